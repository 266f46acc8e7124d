// A job for tests of the page-description object, with a fake platform and a recording core:
//
//   TestJob job(ColorMode::Color);
//   job.settings.devMode.dmPrintQuality = 1200;
//   job->EmitFillRect(0, &record);
//   EXPECT_THAT(job.Take().Texts(), ElementsAre("NewPath", ...));
//
// The first `job->` starts the document and its first page. When the job goes out of scope it is
// ended, and the test fails unless the stream reader accepts all of it.
#pragma once

#include <cstddef>

#include "drawing/render_helper.h"
#include "pdl/pdl_pcl_xl.h"
#include "support/fake_platform.h"
#include "support/recording_core.h"
#include "support/stream_reader.h"

namespace voxmod::test {

class TestJob {
 public:
  explicit TestJob(ColorMode colorMode = ColorMode::Monochrome);
  TestJob(const TestJob&) = delete;
  TestJob& operator=(const TestJob&) = delete;
  ~TestJob();

  CPdlPclXL* operator->();

  // The first call also starts the document. Take leaves out what it writes, and all before that.
  void StartPage(PageDescriptor page = {});
  void EndPage(bool backSide = false);
  // A page on which nothing is drawn.
  void PrintPage(PageDescriptor page = {});

  // The operators since the last call or page start, checked against all that went before.
  Stream Take();
  // Ends the document, with any page that is open, and answers the whole job.
  Stream Finish();

  FakePlatform platform;
  voxprint::RenderHelper renderHelper;  // For another, set core.renderHelper before the first page.
  RecordingCore core;
  FakeSettings& settings = core.settings;
  CPdlPclXL pdl;  // Attached to the core. Unlike `job->`, `job.pdl` starts nothing.

 private:
  bool m_bStarted = false;
  size_t m_nMark = 0;
};

}  // namespace voxmod::test
