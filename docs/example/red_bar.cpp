// Prints one page with a red bar to standard output, the way a driver core would.
//
// The core's own objects come from voxprint. A real core implements CApiDriverCore,
// CApiDriverSettings and the drawing objects itself, against include/voxmod/ alone.

#include <cstdio>
#include <memory>

#include "core/core.h"
#include "drawing/brush.h"
#include "program/system.h"
#include "voxmod/exports.h"
#include "voxmod/pdl.h"

using namespace voxmod;

namespace {

class StandardOutput final : public voxprint::ByteSink {
 public:
  bool Write(std::span<const uint8_t> bytes) noexcept override {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  }
  void Check() const override {}
};

}  // namespace

int main(int argc, char** argv) {
  voxprint::StartProcess(argc, argv);
  StandardOutput output;
  voxprint::Core core(output);
  core.documentName = u"Red bar";
  core.pageState.endsSheetSide = true;

  // Load the library and ask it for a page-description object, which is ours to destroy.
  const auto library = voxprint::OpenLibrary(voxprint::LibraryPath());
  const auto getClass =
      reinterpret_cast<GetClassFunction>(voxprint::FindEntry(library, "GetClass"));
  const std::unique_ptr<CApiPDL, ObjectDestroyer> pdl(
      static_cast<CApiPDL*>(getClass(kPdlClassName, kInterfaceVersion)));
  if (!pdl) return 1;

  PageDescriptor page{};
  page.sequence = 1;
  page.lastEntry = true;
  voxprint::Brush red(Color{0xC0, 0x00, 0x00});
  const Rect bar{0, 0, 4760, 300};
  const FillRectRecord fill{.brush = &red, .clip = nullptr, .rects = &bar, .count = 1};

  pdl->AttachCore(&core);
  const bool printed = pdl->EmitStartDoc(0) == kEmitDone &&
                       pdl->EmitStartPage(0, page) == kEmitDone &&
                       pdl->EmitFillRect(0, &fill) == kEmitDone &&
                       pdl->EmitEndPage(1, 0) == kEmitDone && pdl->EmitEndDoc() == kEmitDone;

  // The module does not look at the answer of Write, so the core checks its own output.
  return printed && std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
