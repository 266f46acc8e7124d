// The page-description object: it turns the events and drawing calls of one job into PCL XL.
//
// The sections below follow the source files. Only the operations of CApiPDL are entered from
// outside the library. Public as well are the building blocks that any drawing call may use, which
// expect an attached core; the steps that make sense only within one event or call are private.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "jobcontrol/pdl_init.h"
#include "pdl/draw/drawing_state.h"
#include "text/text_run.h"
#include "voxmod/pdl.h"
#include "voxmod/render_helper.h"
#include "writer/protocol.h"

namespace voxmod {

class Bitmap;
class CPclXLPrinter;
class GlyphBitmaps;
struct Blit;
struct ImageFormat;
struct ImageStyle;
struct JpegFrame;
struct JpegLayout;
struct PatternBlock;
struct Picture;
struct Sheet;
enum class EnvelopeRule;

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
  // An image can begin at any position below this one.
  int32_t PageLimit() const;

  // --- page/document.cpp ---

  uint32_t EmitStartDoc(uint32_t context) override;
  uint32_t EmitEndDoc() override;

  // --- page/page_start.cpp ---

  uint32_t EmitStartPage(uint32_t context, PageDescriptor page) override;

  // --- page/page_end.cpp ---

  uint32_t EmitEndPage(uint32_t end, uint8_t backSide) override;

  // --- page/added_sheets.cpp ---

  // An empty page on preprinted paper. It is sent only between two pages of a session.
  void SendPrePrintedSheet(CApiDriverCore& core);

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

  // Paints with the current brush and pen. An empty rectangle is one pixel wide or high.
  void SendRectPaint(std::span<const Rect> rects);
  void SendRectPaint(const Rect& rect) { SendRectPaint({&rect, 1}); }

  // --- draw/mask_fills.cpp ---

  // These two answer false, and send nothing, when the core has no surface for a mask.
  bool FillPathByRender(const FillPathRecord& record);
  bool StrokePathByRender(const StrokePathRecord& record);
  // Paints the ink of a 1-bit surface that covers `area`, as far as `clip` shows it.
  void SendImageScanLine(CApiSurface& mask, const Rect& area, CApiClip* clip, RasterOp rop,
                         MaskInk ink);
  // Paints each run of ink among the first `count` pixels of a row.
  void SendRectOnePack(Point start, int32_t count, std::span<const uint8_t> row, MaskInk ink);

  // --- draw/strokes.cpp ---

  uint32_t EmitLineTo(uint32_t context, const LineRecord* record) override;
  uint32_t EmitStrokePath(uint32_t context, const StrokePathRecord* record) override;
  uint32_t EmitStrokeAndFillPath(uint32_t context, const PathDrawRecord* record) override;

  // --- draw/paths.cpp ---

  // These two add to the printer's path. They answer false for an empty path, and when they stopped
  // at a malformed figure.
  bool SendSubPath(CApiPath* path);
  bool SendPath(const PathRecord* first);
  void SendLinePath(std::span<const Point> points);
  void SendRectPath(std::span<const Rect> rects);

  // --- draw/clips.cpp ---

  // Makes `clip` the printer's clip; null stands for the whole page. It may empty the printer's
  // path, so it comes before the figure. A clip that cannot be read leaves the last one in force.
  void SendClipRegion(CApiClip* clip, ClipRegion region = ClipRegion::Interior);
  void SendClipRectRegion(CApiClip& clip, ClipRegion region);
  void SendClipPathRegion(CApiClip& clip, ClipRegion region);
  // The same for a picture, which needs no clip rectangle that it lies inside. The printer's path
  // must be empty.
  void SendClipRegionCheckInner(CApiClip* clip, ClipRegion region, const Area& destination);
  void SendClipRectRegionCheckInner(CApiClip& clip, ClipRegion region, const Area& destination);
  // Narrows the printer's clip until the next one is sent, even if that is the same as the last.
  void IntersectClip(const Rect& box, ClipRegion region = ClipRegion::Interior);
  void SendClipMode(ClipMode mode, bool forceEvenOdd);

  bool IsClipPathDataInCache(const PathRecord* first);
  // False, with the cache left empty, for a path that is too long for it.
  bool CacheClipPathData(const PathRecord* first);

  // --- draw/brushes.cpp ---

  // Any of these may change the colour space, which may turn the other paint source black: set a
  // null pen or brush afterwards. A missing brush leaves the paint source as it was.
  void SendBrush(CApiBrush* brush) { SendBrushSource(PaintSource::Brush, brush); }
  void SendPen(CApiBrush* brush) { SendBrushSource(PaintSource::Pen, brush); }
  void SendPenBrushStroke(CApiPen& pen);
  void SendBrushSource(PaintSource source, CApiBrush* brush);
  void SetSolidColor(PaintSource source, Color color);
  // The brush, and no pen.
  void SendFillBrush(CApiBrush* brush);

  // --- draw/patterns.cpp ---

  // Makes a brush's bitmap the paint source. Without a bitmap that can be sent, nothing is painted.
  void SendDIBPattern(PaintSource source, uint16_t patternId, CApiBrush& brush,
                      const std::optional<Bitmap>& bitmap);
  // Defines a pattern in the current colour space. The sizes must fit in 16 bits.
  void SendPattern(uint16_t patternId, const Bitmap& bitmap, const ImageFormat& format,
                   Size destination);
  // Selects a pattern. A `scaled` one is made for 600 dpi and enlarged by the job's pattern scale.
  void SendPatternOBJ(PaintSource source, uint16_t patternId, Point origin, Size size, bool scaled);

  // --- draw/pens.cpp ---

  void SendLineCap(PenCap cap);
  void SendLineJoin(PenJoin join);
  void SendLineDash(CApiPen& pen);
  void SendPenWidth(uint32_t width);
  void SendMiterLimit(float limit);
  // All of these but the dash.
  void SendLineShape(const PenStyle& style, uint32_t width, float miterLimit);

  // --- draw/raster_ops.cpp ---

  // These answer false, and send nothing, for an operation that leaves the page as it is.
  bool SendROP(RasterOp rop);
  bool SendROP2To3(MixMode mix);
  // Has `source` copy black or white to the page, and answers false for any other mix.
  bool SendBlackOrWhite(PaintSource source, MixMode mix);

  // --- draw/printable_area.cpp ---

  // Cuts a rectangle to the printable area. False when the core does not say where that is.
  bool RoundTextRegion(Rect& rect);

  // --- draw/text_support.cpp ---

  void SendTextRectFill(const TextOutRecord& record);
  // Narrows the clip to the text's box. `overhang` widens the box to both sides: it is the font's
  // pixel height for sheared characters and otherwise 0.
  void SendTextRctBoundClip(const TextOutRecord& record, ClipRegion region, uint16_t overhang);
  // The printable part of the clip rectangle, or else of the text's box, with its last pixels as
  // right and bottom.
  Rect GetTextRegion(const TextOutRecord& record);

  // --- draw/large_glyphs.cpp ---

  // `bits` are rows of whole 4-byte words, the top row first, with a set bit for ink.
  void SendLargeBitmapFont(std::span<const uint8_t> bits, Point bottomLeft, Size size);
  // Copies such rows as the printer takes them, with a clear bit for ink.
  static void GetLargeBitmapFont(std::span<const uint8_t> bits, std::span<uint8_t> rows);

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

  // --- image/tone_fills.cpp ---

  // These take percentages, and paint with whatever pen is set.
  void SendBrightnessFill(int32_t brightness, const Rect& rect);
  void SendContrastFill(int32_t contrast, const Rect& rect);
  // Lays the job's brightness over the whole page.
  void FillInBrightContrast();

  // --- image/rendered_blits.cpp ---

  // Have the core draw a transfer into `target`.
  uint32_t PDLStretchBlt(CApiSurface& target, const StretchBltRecord& record);
  uint32_t PDLBitBlt(CApiSurface& target, const BltRecord& record);
  // Send a transfer at the device's resolution, through a surface of the destination's size.
  uint32_t StretchBltByRender(const StretchBltRecord& record);
  uint32_t BitBltByRender(const BltRecord& record);

  // --- image/blits.cpp ---

  uint32_t EmitBitBlt(uint32_t context, const BltRecord* record) override;
  uint32_t EmitStretchBlt(uint32_t context, const StretchBltRecord* record) override;

  // --- ../text/text_out.cpp ---

  uint32_t EmitTextOut(uint32_t context, const TextOutRecord* record) override;

  // --- ../text/rendered_text.cpp ---

  // These three expect the run's clip and background to have been sent. The first makes a bitmap
  // soft font, the second an image of each character, the third one image of the whole run.
  void SendBitmapFontTextAlt(const TextOutRecord& record);
  void SendLargeGlyphText(const TextOutRecord& record);
  void SendLargeBitmapText(const TextOutRecord& record);
  // A bound on the bytes of one glyph's bitmap.
  size_t EstimateGlyphSize(const FontDesc& font) const;

 private:
  // --- pdl_pcl_xl.cpp ---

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

  bool IsPageOpen() const { return m_nStreamLevel == StreamLevel::Page; }
  bool IsMonochrome() const { return m_nColorMode == ColorMode::Monochrome; }

  // Paints the strokes that were held back for merging. Whatever is not such a stroke comes after.
  void PaintPendingStroke();
  // The same, for a call that leaves a mark on the page.
  void BeginDrawing();

  // --- page/framing.cpp ---

  // RunSlot for a document or page event. An exception fails the job for good.
  template <typename Body>
  uint32_t RunJobEvent(Body&& body) noexcept;
  void AbandonJob() noexcept;

  // Only these four change m_nStreamLevel. The last two do nothing when there is nothing to close.
  void OpenSession();
  void OpenPage(const Sheet& sheet);
  void ClosePage(int32_t copies);
  void CloseSession();

  // --- page/document.cpp ---

  void SendJobPreamble(PageDescriptor firstPage);
  void RestartJob();
  void EndDocument();
  void SendJobTrailer();
  void ReportPageCounts();

  // --- page/page_start.cpp ---

  void StartPage(PageDescriptor page);
  bool PassSmartDuplexGate(PageDescriptor page);
  void ActivateSmartDuplex(PageDescriptor page);
  Sheet ChooseJobSheet(PageDescriptor page);
  void OpenChosenSheet(PageDescriptor page, const Sheet& jobSheet);
  void OpenIndexTab(Sheet sheet);
  void OpenInterleavedPage(Sheet sheet);
  bool TakeBackingTurn();
  void OpenOrdinaryPage(PageDescriptor page, Sheet sheet);
  void SendPageDefaults();

  // --- page/page_end.cpp ---

  void EndPage(bool backSide);
  bool EndSmartDuplexSide(bool backSide);
  bool IsEndOfFirstPass();
  void EndSheetSide();
  void SendPageEnd(bool discard);

  // --- page/special_sheets.cpp ---

  bool ClassifySheet(PageDescriptor page);
  void SelectSheetMedia(bool special, PageDescriptor page);
  void SelectMediaThenTray(bool special, PageDescriptor page);
  void SelectTrayThenMedia(bool special, PageDescriptor page);
  void SelectMediaOrTray(bool special, PageDescriptor page, bool hasBackCover);
  void NameSheetMedia(PageDescriptor page, std::optional<uint16_t> coverMedia);
  void FeedSheetFromTray();
  void OpenSpecialSheet(Sheet sheet);
  void OpenSheetContinuation(Sheet sheet);
  void FollowUpSpecialSheet();
  void ChooseContinuationMedia();

  // --- page/added_sheets.cpp ---

  void SendBackingSheet(EnvelopeRule rule);
  void SendExtraSheet();

  // --- page/page_origin.cpp ---

  void SendPageOrigin(EnvelopeRule rule);

  // --- page/metadata.cpp ---

  void SendPaperSizeComment();
  // Also counts the page.
  void SendPageComment(bool color, int32_t copies);
  void SendJobMetadata(CApiDriverCore& core);
  void SendPageTotalsComment();

  // --- page/extensions.cpp ---

  void NotifyJobEvent(JobEvent event, uint32_t argument);

  // --- draw/fills.cpp ---

  void FillPath(const FillPathRecord& record);
  // False for a path without records.
  bool SendScanLines(CApiPath* boxes);

  // --- draw/transparent_hatch.cpp ---

  // Paints the lines of a hatch and leaves its gaps as they are.
  void EmitFillPathTransparent(const FillPathRecord& record);

  // --- draw/strokes.cpp ---

  void StrokeLine(const LineRecord& record);
  void StrokePath(const StrokePathRecord& record);
  // Sends all of a stroke but its PaintPath. This and the next need a record with a pen.
  void BeginStroke(const StrokePathRecord& record, const StrokeAttributes& stroke);
  void StrokeAndFillPath(const PathDrawRecord& record);

  // --- draw/clips.cpp ---

  void SendClipRects(std::span<const Rect> rects, int32_t clipId, ClipRegion region);

  // --- image/images.cpp ---

  // Sends what can be drawn of a surface's part, under the clip and operation that are set.
  void SendImage(CApiSurface* surface, const Area& source, const Area& destination);
  void SendImage(const Blit& blit);
  // For `size` pixels of the transfer that go to `destination`.
  ImageStyle ImageStyleOf(const Blit& blit, Size size, const Area& destination) const;
  // One image, or several where the numbers are too large for one.
  void SendTiles(const Blit& blit, const ImageStyle& style);
  // SendImageColors for a transfer, whose brush must outlast the change of colour space.
  void SendTransferColors(const Bitmap& colors, const ImageFormat& format);
  // The cursor, the colour space or the palette of `colors`, and the pixels by one of the next two.
  void SendPicture(const Picture& picture, const Bitmap& colors, const ImageStyle& style);
  void SendPictureBands(const Picture& picture, const ImageFormat& format);
  // False, with nothing sent, when the core cannot compress the picture.
  bool SendJPEGData(const Picture& picture);

  // --- image/clipped.cpp ---

  // These three answer kEmitFailed when the destination lies outside the rectangle, and when the
  // core cannot render it.
  uint32_t StretchBltClip(const StretchBltRecord& record, const Rect& clip);
  uint32_t BitBltClip(const BltRecord& record, const Rect& clip);
  uint32_t SendVisiblePart(const Blit& blit, const Rect& clip);
  // `visible` lies within the destination and on the page, and is not empty.
  void SendSrcImageBoundClip(const Blit& blit, const Area& visible);
  bool SendImageClip(const Blit& blit, const Area& visible);
  void SendImageBoundClipColor(const Blit& blit, const Area& visible);

  // --- image/jpeg.cpp ---

  // The source must be a JPEG stream with bits, and the source position must not be negative.
  void EmitJPEGBlt(const StretchBltRecord& record);
  void EmitJPEGBlt(const BltRecord& record);
  void SendJpegPart(CApiSurface& surface, const Area& source, const Area& destination,
                    CApiClip* clip);
  // The record's clip, narrowed to the destination where the whole picture reaches beyond it.
  void SendJpegClip(CApiClip* clip, const Rect& shown, const Rect& whole, bool isScaled);
  void SendJpegStream(std::span<const uint8_t> stream, const JpegFrame& frame,
                      const JpegLayout& layout);

  // --- image/rendered_blits.cpp ---

  uint32_t SendRendered(CApiSurface* source, const Area& destination,
                        const std::function<bool(CApiSurface&)>& draw);

  // --- image/blits.cpp ---

  uint32_t SendBitBlt(const BltRecord& record);
  uint32_t SendStretchBlt(const StretchBltRecord& record);
  // The rectangle to which the core lets a picture be cut in place of sending its clip.
  std::optional<Rect> BltClipRect(const Area& destination, CApiClip* clip) const;

  // --- ../text/text_out.cpp ---

  // A sender prints the characters of a run whose clip and background have been sent.
  using TextSender = void (CPdlPclXL::*)(const TextOutRecord&);

  void SendTextRun(const TextOutRecord& record);
  // Hands the run over in pieces whose characters take equally many bytes.
  void SplitTextRuns(const TextOutRecord& record, TextSender send);
  // The cursor and the Text operator. `codes` stand for those of the record, one for one.
  void SendSpacedText(const TextOutRecord& record, std::span<const uint16_t> codes, Point start);

  // --- ../text/truetype_text.cpp ---

  // Prints from bitmaps when the printer cannot be given the font.
  void SendTrueTypeText(const TextOutRecord& record);

  // --- ../text/device_font_text.cpp ---

  // Prints from bitmaps when the printer does not have the font.
  void SendDeviceFontText(const TextOutRecord& record);

  // --- ../text/bitmap_text.cpp ---

  void SendBitmapText(const TextOutRecord& record);
  void SendBitmapSoftFont(const GlyphBitmaps& bitmaps, const TextOutRecord& record);
  // For a run whose characters the printer has.
  void SendBitmapRun(const TextOutRecord& record);
  void SendBitmapGlyphImages(const GlyphBitmaps& bitmaps, const TextOutRecord& record);

  // --- ../text/rendered_text.cpp ---

  // The run's length must be a multiple of `codesPerImage`.
  void SendRenderedImages(const TextOutRecord& record, size_t codesPerImage);

  // --- State ---

  std::unique_ptr<CPclXLPrinter> m_pPrinter;
  uint32_t m_nOption = 0;

  // The job.
  JobState m_nJobState = JobState::Idle;
  StreamLevel m_nStreamLevel = StreamLevel::Outside;
  ColorMode m_nColorMode = ColorMode::Monochrome;
  bool m_bMetadata = false;  // Comments describe and count the pages.
  CApiPageControl* m_pPageControl = nullptr;
  uint32_t m_nPageNumber = 0;     // Of the current page, from 1.
  uint32_t m_nPagesStarted = 0;   // Without those that the core marks as uncounted.
  uint32_t m_nPageListIndex = 0;  // Of the page after the current one.
  uint32_t m_nPageListPos = 0;    // Of the next page that counts in the page list.
  uint32_t m_nColorPages = 0;
  uint32_t m_nMonoPages = 0;

  // Smart duplex, which leaves out the empty back of a sheet.
  bool m_bSmartDuplex = false;
  bool m_bSmartDuplexLast = false;      // It ends with the next back side.
  bool m_bSmartDuplexStarted = false;   // An empty back was sent after all.
  bool m_bSmartDuplexNoCopies = false;  // The open page is one, and is not to be printed.

  // Special sheets: covers and inserts. The first group is the choice for the current page.
  bool m_bInsertSheet = false;
  bool m_bNoMediaName = false;
  bool m_bDefaultSheetMedia = false;  // No media type is chosen, so a tray is.
  std::string_view m_pszMediaTypeName;
  uint8_t m_nSheetMediaSource = 0;
  // Where one cover is chosen by tray and the other by media type, they take turns.
  bool m_bSheetToggle = false;  // The later cover is next.
  bool m_bLaterMediaDue = false;
  bool m_bLaterTrayDue = false;
  // A two-sided special sheet has the page after it on its back.
  bool m_bSpecialSheetBegun = false;
  bool m_bSheetIsTwoSided = false;
  bool m_bContinuesSheet = false;
  uint8_t m_nContinuationSource = 0;
  uint16_t m_nSheetMediaType = 0;

  // The page.
  bool m_bPageHeldOpen = false;  // The core's next page is drawn onto the same side.
  uint8_t m_nPageOrientation = 0;
  uint16_t m_nCustomWidth = 0;  // Tenths of a millimetre, as is the height.
  uint16_t m_nCustomHeight = 0;
  bool m_bPageBlank = false;  // Nothing is drawn yet, and the page may be dropped.
  bool m_bColorUsed = false;  // Kept only while m_bMetadata is set.
  bool m_bIndexTabPage = false;
  int32_t m_nGrayBright = 0;
  int32_t m_nGrayContrast = 0;

  // Drawing.
  bool m_bStrokePending = false;  // The printer's path holds strokes that are not painted yet.
  uint32_t m_nMergedStrokes = 0;  // How many.
  StrokeAttributes m_Stroke;      // What they have in common.
  ClipPathCache m_ClipPathCache;  // Valid while the printer's clip is a complicated one.
  uint16_t m_nDIBPatternID = 0;   // The last id given to a bitmap brush in this session.

  // Images.
  bool m_bNoBltShortcut = false;

  // Text. Kept from run to run, to spare each its allocations.
  TextSpacing m_TextSpacing;
  std::vector<uint16_t> m_TextCodes;
  std::vector<uint8_t> m_FontSubBuffer;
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

template <typename Body>
uint32_t CPdlPclXL::RunJobEvent(Body&& body) noexcept {
  if (m_nJobState == JobState::Failed) return kEmitFailed;
  if (RunSlot(body) == kEmitDone) return kEmitDone;
  AbandonJob();
  return kEmitFailed;
}

}  // namespace voxmod
