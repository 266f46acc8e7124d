/*
 * Drives the page-description object through document and page calls and reads back the bytes that
 * the recording core has collected. A mark in those bytes separates what Take has answered from
 * what is new, while reading always starts at the beginning of the job.
 */
#include "support/test_job.h"

#include <gtest/gtest.h>

#include <utility>

namespace voxmod::test {

TestJob::TestJob(ColorMode colorMode) {
  settings.model.colorModel = settings.colorAvailable = colorMode == ColorMode::Color;
  core.renderHelper = &renderHelper;
  pdl.AttachCore(&core);
}

TestJob::~TestJob() {
  // An exception that left the destructor would end the whole test program, so a refusal is turned
  // into a failure of the current test. This also runs after a test has called Finish itself.
  try {
    Finish();
  } catch (const StreamError& error) {
    ADD_FAILURE() << "A printer would refuse the job: " << error.what();
  }
}

CPdlPclXL* TestJob::operator->() {
  // Only the very first use starts a page; after EndPage the next page needs an explicit
  // StartPage.
  if (!m_bStarted) StartPage();
  return &pdl;
}

void TestJob::StartPage(PageDescriptor page) {
  if (!std::exchange(m_bStarted, true)) {
    EXPECT_EQ(pdl.EmitStartDoc(0), kEmitDone);
  }
  EXPECT_EQ(pdl.EmitStartPage(0, page), kEmitDone);
  m_nMark = core.written.size();
}

void TestJob::EndPage(bool backSide) {
  EXPECT_EQ(pdl.EmitEndPage(1, backSide ? 1 : 0), kEmitDone);
}

void TestJob::PrintPage(PageDescriptor page) {
  StartPage(page);
  EndPage(page.smartDuplexBack);
}

Stream TestJob::Take() {
  // The exchange hands the old mark to Since and moves the mark to the present end, so a second
  // Take right away is empty.
  return ReadJobSoFar(core.written).Since(std::exchange(m_nMark, core.written.size()));
}

Stream TestJob::Finish() {
  pdl.EmitEndDoc();
  return ReadJob(core.written);
}

}  // namespace voxmod::test
