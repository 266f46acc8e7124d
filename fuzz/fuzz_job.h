// The job of one fuzzer input: a module on a fake platform, with a core that records its output.
#pragma once

#include <memory>
#include <string_view>

#include "drawing/render_helper.h"
#include "input.h"
#include "support/fake_platform.h"
#include "support/recording_core.h"
#include "support/stream_reader.h"
#include "voxmod/pdl.h"

namespace voxmod::test {

// Refuses what would only make a run slow, and anything else that it may refuse once it `fails`.
class FrugalRenderHelper : public voxprint::RenderHelper {
 public:
  bool fails = false;

  CApiSurface* CreateSurface(CApiSurface* replaced, int32_t width, int32_t height) override;
  uint32_t CompressJPEG(uint32_t width, uint32_t lines, const uint8_t* rows,
                        const uint8_t** stream) override;
  bool RenderClippedMono(CApiSurface* source, const Area* sourceArea, const Area* destination,
                         const Rect* visible, uint8_t* bits, uint32_t stride,
                         bool halftone) override;

 private:
  bool Accepts(int64_t width, int64_t height) const;
};

struct FuzzJob {
  FuzzJob() { core.renderHelper = &renderHelper; }

  // Chooses the settings that bear on drawing and text.
  void ChoosePrinter(Input& input);
  // Makes the module's object, which looks at the system only then.
  void Attach();
  // The same, and starts the document and its first page.
  void Start();
  void TurnPage(Input& input);
  // Ends the document, and the process unless the stream reader accepts the job.
  Stream Finish();
  // Ends the process with a report. With VOXMOD_FUZZ_OUTPUT set, the job is first saved there.
  [[noreturn]] void Fail(std::string_view reason) const;

  FakePlatform platform;
  FrugalRenderHelper renderHelper;
  RecordingCore core;
  FakeSettings& settings = core.settings;
  std::unique_ptr<CApiPDL, ObjectDestroyer> pdl;
};

}  // namespace voxmod::test
