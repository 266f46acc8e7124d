// The page-description object: it turns the events and drawing calls of one job into PCL XL.
//
// The sections below follow the source files. Only the operations of CApiPDL are entered from
// outside the library; the others are public so that they can be tested one by one, and they expect
// an attached core.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>

#include "jobcontrol/pdl_init.h"
#include "voxmod/pdl.h"
#include "voxmod/render_helper.h"
#include "writer/protocol.h"

namespace voxmod {

class Bitmap;
class CPclXLPrinter;
struct ImageFormat;
struct PatternBlock;

enum class ColorMode : uint8_t { Monochrome = 1, Color = 2 };

// Which of the printer's two paint sources a colour or pattern is for.
enum class PaintSource : uint8_t { Brush, Pen };

class CPdlPclXL : public Implementation<CApiPDL>, public CPDLInit {
 public:
  // --- pdl_pcl_xl.cpp ---

  CPdlPclXL();
  ~CPdlPclXL() override;

  void AttachCore(CApiDriverCore* core) override;
  void RefreshCoreObject() override;
  void SetOption(uint32_t value) override { m_nOption = value; }
  uint32_t GetOption() override { return m_nOption; }
  uint32_t EmitPassThrough(uint32_t context, const PassThroughRecord* record) override;
  uint32_t SetNoBltShortcut() override;
  uint8_t IsColorPage() override { return m_bColorUsed ? 1 : 0; }
  void SetBrightContrast(int32_t brightness, int32_t contrast) override;

  uint32_t Reserved19(uint32_t, const void*) override { return 0; }
  uint32_t Reserved23() override { return 1; }
  void Reserved24() override {}
  uint32_t Reserved25() override { return 1; }
  uint32_t Reserved26() override { return 0; }
  uint32_t Reserved27() override { return 1; }
  void Reserved28() override {}
  void Reserved30() override {}
  uint32_t Reserved33() override { return 1; }
  void Reserved34() override {}

  // Moves the cursor to where an image or a run of text begins.
  void SendCursor(Point position);

  // --- page/document.cpp ---

  uint32_t EmitStartDoc(uint32_t context) override;
  uint32_t EmitEndDoc() override;

  // --- page/page_start.cpp ---

  uint32_t EmitStartPage(uint32_t context, PageDescriptor page) override;

  // --- page/page_end.cpp ---

  uint32_t EmitEndPage(uint32_t end, uint8_t backSide) override;

  // --- page/metadata.cpp ---

  enum class MetadataMode { BeginObject, EndObject };
  enum class ObjectTag : char { Text = 't', Raster = 'r', Vector = 'v' };

  // Says that what follows is sent as one kind of object and stands for another. Never throws.
  void EmitMetadata(MetadataMode mode, ObjectTag sentAs = ObjectTag::Raster,
                    ObjectTag standsFor = ObjectTag::Text);

  // Marks the images that are sent while it lives as text, in colour and on the models that care.
  class TextImageScope {
   public:
    explicit TextImageScope(CPdlPclXL& pdl, bool carriesText = true);
    TextImageScope(const TextImageScope&) = delete;
    TextImageScope& operator=(const TextImageScope&) = delete;
    ~TextImageScope();

   private:
    CPdlPclXL& m_Pdl;
    bool m_bMarked;
  };

  // --- page/extensions.cpp ---

  uint32_t ForwardToExtension2(CallStage stage, void* first, void* second, float factor,
                               uint32_t value, void* record) override;
  uint32_t ForwardToExtension11(CallStage stage, void* first, void* second, float factor,
                                uint32_t value, MarkedCallRecord* record) override;
  void ForwardToExtensionHook() override;
  uint32_t ForwardToExtensionHookEx(CallStage stage, void* first, void* second, float factor,
                                    uint32_t value, void* record) override;

  // --- draw/fills.cpp ---

  uint32_t EmitFillRect(uint32_t context, const FillRectRecord* record) override;
  uint32_t EmitPatBlt(uint32_t context, const PatBltRecord* record) override;
  uint32_t EmitFillPath(uint32_t context, const FillPathRecord* record) override;
  uint32_t EmitScanLines(uint32_t context, const ScanLinesRecord* record) override;

  // --- draw/strokes.cpp ---

  uint32_t EmitLineTo(uint32_t context, const LineRecord* record) override;
  uint32_t EmitStrokePath(uint32_t context, const StrokePathRecord* record) override;
  uint32_t EmitStrokeAndFillPath(uint32_t context, const PathDrawRecord* record) override;

  // --- draw/paths.cpp ---

  // --- draw/clips.cpp ---

  // --- draw/brushes.cpp ---

  // --- image/colors.cpp ---

  ColorSpace JobColorSpace() const { return IsMonochrome() ? ColorSpace::Gray : ColorSpace::Rgb; }
  // Whether a colour that is not a gray would be news for m_bColorUsed.
  bool IsLookingForColor() const { return m_bMetadata && !m_bColorUsed && !IsMonochrome(); }
  uint8_t TransferGrayBrightContrast(uint8_t gray) const;
  void SendColorSpace(ColorSpace space);
  // The job's colour space, with the colours of an indexed bitmap or their transferred grays.
  void SendColorSpacePalette(const Bitmap& bitmap);
  // Whichever of the two the format needs.
  void SendImageColors(const Bitmap& bitmap, const ImageFormat& format);

  // --- image/band_readers.cpp ---

  // Writes all lines of `band` as padded rows, the top line first, through one of the next three.
  void ReadBand(const Bitmap& band, const ImageFormat& format, std::span<uint8_t> rows);
  void GetReverseBitmapDirect(const Bitmap& band, std::span<uint8_t> rows) const;
  void GetReverseBitmapIndexed(const Bitmap& band, std::span<uint8_t> rows);
  void GetReverseBitmapDirectRGB(const Bitmap& band, std::span<uint8_t> rows, size_t rowSize);
  // These two keep the order in which the rows are stored.
  void GetNormalBitmapDirect(const Bitmap& band, std::span<uint8_t> rows) const;
  void GetNormalBitmapIndexed(const Bitmap& band, std::span<uint8_t> rows);
  // The helper's stream, which lasts until its next one. Empty on failure.
  std::span<const uint8_t> EncodeJpeg(const Bitmap& bitmap);
  // A whole bitmap of at most 65535 pixels a side as the one block of a raster pattern: JPEG or
  // delta row for RGB pixels, otherwise uncompressed. It sends nothing.
  PatternBlock EncodePattern(const Bitmap& bitmap, const ImageFormat& format);

  // --- image/blits.cpp ---

  uint32_t EmitBitBlt(uint32_t context, const BltRecord* record) override;
  uint32_t EmitStretchBlt(uint32_t context, const StretchBltRecord* record) override;

  // --- ../text/text_out.cpp ---

  uint32_t EmitTextOut(uint32_t context, const TextOutRecord* record) override;

 private:
  enum class JobState { Idle, PreamblePending, Printing, Ending, Failed };
  // The innermost thing that the stream has begun and not ended.
  enum class StreamLevel { Outside, Session, Page };

  // Runs the body of a slot, and answers what the body answers, or kEmitDone for a body without an
  // answer. An exception ends here, with kEmitFailed, as does a call without a core that has
  // settings.
  template <typename Body>
  uint32_t RunSlot(Body&& body) noexcept;

  // The same for a drawing call, which has nothing to do unless a page is open.
  template <typename Body>
  uint32_t RunDrawingSlot(Body&& body) noexcept;

  // Paints the strokes that were held back for merging. Whatever is not such a stroke comes after.
  void PaintPendingStroke();
  // The same, for a call that leaves a mark on the page.
  void BeginDrawing();

  bool IsPageOpen() const { return m_nStreamLevel == StreamLevel::Page; }
  bool IsMonochrome() const { return m_nColorMode == ColorMode::Monochrome; }

  std::unique_ptr<CPclXLPrinter> m_pPrinter;
  uint32_t m_nOption = 0;

  // The job.
  JobState m_nJobState = JobState::Idle;
  StreamLevel m_nStreamLevel = StreamLevel::Outside;
  ColorMode m_nColorMode = ColorMode::Monochrome;
  bool m_bMetadata = false;  // Comments describe and count the pages.

  // The page.
  bool m_bPageBlank = false;  // Nothing is drawn yet, and the page may be dropped.
  bool m_bColorUsed = false;  // Kept only while m_bMetadata is set.
  bool m_bIndexTabPage = false;
  uint16_t m_nFirstBltOfPage = 0;
  int32_t m_nGrayBright = 0;
  int32_t m_nGrayContrast = 0;

  // Drawing.
  bool m_bStrokePending = false;  // The printer's path holds strokes that are not painted yet.
  uint16_t m_nDIBPatternID = 0;   // The last id given to a bitmap brush in this session.

  // Images.
  bool m_bNoBltShortcut = false;

  // Text.
};

template <typename Body>
uint32_t CPdlPclXL::RunSlot(Body&& body) noexcept {
  try {
    if (m_pDriverCore == nullptr || m_pDriverCore->GetSettings() == nullptr) return kEmitFailed;
    if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
      body();
      return kEmitDone;
    } else {
      return body();
    }
  } catch (...) {
    return kEmitFailed;
  }
}

template <typename Body>
uint32_t CPdlPclXL::RunDrawingSlot(Body&& body) noexcept {
  if (m_nJobState == JobState::Failed) return kEmitFailed;
  return IsPageOpen() ? RunSlot(body) : kEmitDone;
}

}  // namespace voxmod
