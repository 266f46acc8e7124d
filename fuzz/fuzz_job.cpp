/*
 * Carries a fuzzed job from its settings to the verdict on its output. ChoosePrinter fills the
 * fake settings, Start attaches a new module object to the recording core and opens the first
 * page, and Finish ends the document and reads back what the core recorded. The answers of the
 * module's calls are ignored, since a refused call is no fault. Only an unbalanced saved state or
 * a stream that the reader rejects leads to Fail.
 */
#include "fuzz_job.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "pdl/module/exports.h"

namespace voxmod::test {

bool FrugalRenderHelper::Accepts(int64_t width, int64_t height) const {
  constexpr int64_t kMaxPixels = 100'000;
  // A picture of 400 by 250 is just accepted, one of 400 by 251 is not. Once `fails` is set, the
  // size no longer matters.
  return !fails && width * height <= kMaxPixels;
}

CApiSurface* FrugalRenderHelper::CreateSurface(CApiSurface* replaced, int32_t width,
                                               int32_t height) {
  return Accepts(width, height) ? RenderHelper::CreateSurface(replaced, width, height) : nullptr;
}

uint32_t FrugalRenderHelper::CompressJPEG(uint32_t width, uint32_t lines, const uint8_t* rows,
                                          const uint8_t** stream) {
  return Accepts(width, lines) ? RenderHelper::CompressJPEG(width, lines, rows, stream) : 0;
}

bool FrugalRenderHelper::RenderClippedMono(CApiSurface* source, const Area* sourceArea,
                                           const Area* destination, const Rect* visible,
                                           uint8_t* bits, uint32_t stride, bool halftone) {
  // Widened before the subtraction, because edges such as 2147483647 and -1 lie further apart than
  // 32 bits can hold.
  return Accepts(int64_t{visible->right} - visible->left,
                 int64_t{visible->bottom} - visible->top) &&
         RenderHelper::RenderClippedMono(source, sourceArea, destination, visible, bits, stride,
                                         halftone);
}

void FuzzJob::ChoosePrinter(Input& input) {
  MdBase& model = settings.model;
  JobSettings& job = settings.job;
  // One flag sets both fields, so that the model and the settings agree about colour. The JPEG and
  // metadata choices below are paired likewise.
  model.colorModel = settings.colorAvailable = input.Flag();
  model.protocol =
      input.OneOf({ProtocolCode::V30, ProtocolCode::V21, ProtocolCode::V20, ProtocolCode::V11});
  model.classOneGlyphs = input.Flag();
  model.jpegOption = job.jpeg = input.Flag();
  model.metadata = settings.device.metadata = input.Flag();
  model.bitsPerPixel = input.OneOf({1, 2, 4, 8});
  job.patternScale = input.Below(4);
  job.thinLines = static_cast<ThinLineOption>(input.Below(4));
  job.firstBltFlag = input.Flag();
  job.brightness = input.Flag() ? input.Number() : 0;
  job.contrast = input.Flag() ? input.Number() : 0;
  settings.devMode.dmPrintQuality = settings.devMode.dmYResolution =
      input.Rarely() ? input.Number() : input.OneOf({600, 1200, 300});
  settings.devMode.dmOrientation =
      input.OneOf({PageOrientation::Portrait, PageOrientation::Landscape});
  settings.device.memoryMegabytes = input.OneOf({64, 0, 1, 2});
  settings.device.family = input.OneOf({Family::Standard, Family::Alternative});
  settings.caps.thinPenThreshold = input.Below(8);
  settings.platformCode = input.Rarely() ? PlatformCode::Ansi : PlatformCode::Wide;
  settings.specialLayoutMode = input.Rarely();
  // Spoiling comes after the plausible choices, which would otherwise overwrite the spoilt bytes.
  if (input.Rarely()) input.Spoil(BytesOfRecord(model));
  if (input.Rarely()) input.Spoil(BytesOfRecord(job));
  if (input.Rarely()) platform.TurnTraceOn();
}

void FuzzJob::Attach() {
  // On a second call the new object is made before reset destroys the old one.
  pdl.reset(static_cast<CApiPDL*>(GetClass("CPdlPclXL", kInterfaceVersion)));
  pdl->AttachCore(&core);
}

void FuzzJob::Start() {
  Attach();
  pdl->EmitStartDoc(0);
  pdl->EmitStartPage(0, {});
}

void FuzzJob::TurnPage(Input& input) {
  pdl->EmitEndPage(1, 0);
  pdl->EmitStartPage(0, input.Rarely() ? input.Any<PageDescriptor>() : PageDescriptor{});
}

Stream FuzzJob::Finish() {
  pdl->EmitEndDoc();
  // Checked only after EmitEndDoc, the module's last chance to restore the state.
  if (core.openSavedStates != 0) Fail("the core's saved state was not restored");
  try {
    return ReadJob(core.written);
  } catch (const StreamError& error) {
    // Fail never returns, so no stream is needed on this path.
    Fail(error.what());
  }
}

void FuzzJob::Fail(std::string_view reason) const {
  if (const char* path = std::getenv("VOXMOD_FUZZ_OUTPUT")) {
    // The temporary stream is closed at the end of this statement, so the job is on disk before
    // abort, which would not flush it.
    std::ofstream(path, std::ios::binary) << core.written;
  }
  std::cerr << "Faulty job: " << reason << '\n';
  std::abort();
}

}  // namespace voxmod::test
