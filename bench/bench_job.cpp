/*
 * Drives one module object through Start, StartPage, EndPage and End, and throws as soon as a call
 * does not answer kEmitDone.
 */
#include "bench_job.h"

namespace voxprint {

BenchJob::BenchJob(size_t pageCount) {
  core.pageList.resize(pageCount);
  for (uint32_t i = 0; i < pageCount; ++i) core.pageList[i].sequence = i + 1;
  core.pageList.back().lastEntry = true;
  core.pageState.endsSheetSide = true;
  core.pageState.countsInPageList = true;
}

void BenchJob::Start() {
  m_pPdl = m_Module.Create<CApiPDL>(kPdlClassName);
  Expect(m_pPdl != nullptr);
  m_pPdl->AttachCore(&core);
  Expect(m_pPdl->EmitStartDoc(0) == kEmitDone);
  // Back to the first page, so that one BenchJob can run the same job repeatedly.
  m_nPage = 0;
}

void BenchJob::End() {
  Expect(m_pPdl->EmitEndDoc() == kEmitDone);
  m_pPdl.reset();
}

void BenchJob::StartPage() {
  // at() throws when more pages are started than the constructor made.
  Expect(m_pPdl->EmitStartPage(0, core.pageList.at(m_nPage++)) == kEmitDone);
}

void BenchJob::EndPage() {
  constexpr uint32_t kEndPage = 1;
  Expect(m_pPdl->EmitEndPage(kEndPage, 0) == kEmitDone);
}

}  // namespace voxprint
