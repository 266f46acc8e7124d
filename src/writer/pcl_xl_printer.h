// The PCL XL writer: one operation for each operator, in sections that follow its source files.
//
// A setting that the printer already has is not sent again. Coordinates beyond the 16 bits of the
// stream are clamped. The caller keeps the order of sessions, pages, images and downloads, and ends
// what it began. An operation that throws std::bad_alloc has written no part of an operator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "voxmod/driver_core.h"
#include "voxmod/font.h"
#include "voxmod/windows_types.h"
#include "writer/base_printer.h"
#include "writer/encoder.h"
#include "writer/graphics_state.h"
#include "writer/point16.h"
#include "writer/protocol.h"
#include "writer/raster.h"

namespace voxmod {

// What every form of BeginPage carries. Orientation and source are the printer's codes.
struct PageAttributes {
  uint8_t orientation = 0;
  uint8_t mediaSource = 0;
  DuplexBinding binding = DuplexBinding::Simplex;
  bool startsOnFront = false;  // A duplex page that takes a new sheet.
};

struct CustomMediaSize {
  uint16_t width = 0;
  uint16_t height = 0;
  Measure units = Measure::TenthsOfAMillimeter;
};

// The name of one of the printers' own media-size codes; "LETTER" for any other code.
std::string_view GetMediaSizeName(uint8_t mediaSize);

// Marks a font as a bitmap soft font, whose size is part of its identity, or as a scalable one.
// The cache tells the two apart, so do this before anything else is asked about the font.
void SetOutlineFont(CApiFontObj& font, bool sizeDependent);

class CPclXLPrinter final : public CBasePrinter, private CPclXLEncoder {
 public:
  // pcl_xl_printer.cpp

  CPclXLPrinter();

  // Sets the output and the memory budget. Nothing may be written before.
  void Attach(CApiDriverCore& core);
  // Sends nothing: it takes the printer to be in the state in which a page starts.
  void ResetGraphicsState();

  // cache_hooks.cpp

  bool ComparePattern(const RastPattern& cached, const RastPattern& pattern) const override;
  bool CompareFont(const DownloadFont& record, uint32_t hash, CApiFontObj& font) const override;
  void DeleteFont(const DownloadFont& record) override;
  uint32_t HashFont(CApiFontObj& font) const override;
  uint32_t HashPattern(const RastPattern& pattern) const override;
  void DownloadRastPattern(const RastPattern& pattern) override;

  // session_operators.cpp

  void BeginSession(Measure measure, uint16_t unitsX, uint16_t unitsY, ErrorReport errorReport);
  void OpenDataSource(SourceType type, DataOrg organization);
  // An empty media type is left out.
  void BeginPage(const PageAttributes& page, uint8_t mediaSize, std::string_view mediaType = {});
  void BeginPageCustom(const PageAttributes& page, const CustomMediaSize& size);
  void BeginPageCustomType(const PageAttributes& page, const CustomMediaSize& size,
                           std::string_view mediaType);
  // A negative count is left out; 0 discards the page.
  void EndPage(int32_t copies);
  void CloseDataSource();
  void EndSession();
  void Comment(std::string_view text);
  void PassThrough(std::span<const uint8_t> data);

  // path_operators.cpp

  void NewPath();
  void PaintPath();
  void CloseSubPath();
  void SetCursor(Point point);
  // Sends all 32 bits, for positions at 1200 dpi.
  void SetCursor32(Point point);
  void SetCursorRel(Point16 step);
  // Any number of points; what one operator cannot carry goes in several.
  void LinePath(std::span<const Point16> points);
  void LineRelPath(std::span<const Point16> steps);
  void LinePathPoint(Point16 end);
  void LineRelPathPoint(Point16 step);
  void BezierPath(Point16 control1, Point16 control2, Point16 end);
  void BezierRelPath(Point16 control1, Point16 control2, Point16 end);
  void RectanglePath(const Rect& box);
  void EllipsePath(const Rect& box);
  void Rectangle(const Rect& box);
  void ArcPath(const Rect& box, Point start, Point end);
  void ChordPath(const Rect& box, Point start, Point end);
  void PiePath(const Rect& box, Point start, Point end);

  // These four keep a 32-bit current point of their own, so that lines are clipped to the 16-bit
  // range and keep their direction. LinePathL takes any number of points.
  void SetCursorL(Point point);
  void LinePathL(std::span<const Point> points);
  void BezierPathL(Point control1, Point control2, Point end);
  void CloseSubPathL();

  // clip_operators.cpp

  void SetClipRectangle(ClipRegion region, const Rect& box);
  // These two apply the current path. The id is the caller's name for it; a negative one is none.
  void SetClipReplace(int32_t clipId, ClipRegion region);
  void SetClipIntersect(int32_t clipId, ClipRegion region);
  void SetClipToPage();
  void SetPathToClip();
  void SetClipMode(ClipMode mode);
  // Whether the printer's clip was made from a path, and whether from the one with this id.
  bool IsComplicatedClip() const;
  bool TestComplicatedClip(int32_t clipId) const;

  // state_operators.cpp

  void SetROP(uint8_t rop3);
  void SetFillMode(FillMode mode);
  void SetPaintTxMode(TxMode mode);
  void SetSourceTxMode(TxMode mode);

  void SetColorSpace(ColorSpace space);
  // Takes 2, 16 or 256 entries of a gray byte or of red, green and blue. False for anything else.
  bool SetColorSpacePalette(ColorSpace space, std::span<const uint8_t> palette);
  void SetRGBBrush(Color color);
  void SetGrayBrush(uint8_t level);
  void SetNullBrush();
  void SetPatternBrush(uint16_t patternId, Point origin, Size16 size);
  FillSource GetBrush() const { return m_State.brush; }
  // Sets a brush again that a new colour space may have taken away, if the raster operation reads
  // it and that colour space can express it.
  void RestoreBrush(const FillSource& brush);
  void SetRGBPen(Color color);
  void SetGrayPen(uint8_t level);
  void SetNullPen();
  void SetPatternPen(uint16_t patternId, Point origin, Size16 size);

  void SetLineCap(LineCap style);
  void SetLineJoin(LineJoin style);
  void SetMiterLimit(uint16_t length);
  void SetPenWidth(uint16_t width);
  // No lengths make a solid line.
  void SetLineDash(std::span<const uint16_t> lengths, uint16_t offset = 0);

  // The page transform is always sent. Set it before the cursor and the clip of the page.
  void SetPageDefaultCTM();
  void SetPageOrigin(Point origin);
  void SetPageRotation(int16_t degrees);
  void SetPageScale(uint16_t x, uint16_t y);
  void SetPageScaleReal(float x, float y);

  // A width of 0 chooses the printer's own matrix. No matrix data is written.
  void SetHalftoneMethod(Size16 matrix, uint16_t originX, uint16_t originY);

  // raster_operators.cpp

  // A destination size of 0 is sent as 1.
  void BeginImage(const RasterFormat& format);
  void ReadImage(const RasterBlock& block, std::span<const uint8_t> data);
  void EndImage();

  // The pattern is sent at EndRastPattern, unless the printer has an equal one, and lasts for the
  // session. An indexed pattern takes the palette that was set last.
  void BeginRastPattern(const RasterFormat& format, uint16_t patternId);
  void ReadRastPattern(const RasterBlock& block, std::span<const uint8_t> data);
  void EndRastPattern();

  void BeginScan();
  void ScanLineRel(uint16_t lineCount, std::span<const uint8_t> data);
  void EndScan();

  // font_operators.cpp (CountNewChars and CollectNewChars are the base's)

  // Whether the printer has the font's header.
  bool GetFontDownloadState(CApiFontObj& font);
  void ReserveFontMemory(uint64_t bytes);
  // False when the printer has the header already: nothing was sent and nothing is to be ended.
  bool BeginFontHeader(CApiFontObj& font);
  // Any length; it is cut into chunks.
  void ReadFontHeader(std::span<const uint8_t> bytes);
  void EndFontHeader();
  void BeginChar(CApiFontObj& font);
  // False for a glyph of more than kMaxCount bytes, which is neither sent nor marked as sent. It
  // may throw, and EndChar is due then too.
  bool ReadChar(uint16_t code, std::span<const uint8_t> glyph);
  void EndChar();
  void RemoveFont(const DownloadFont& record);
  // Asks the font being downloaded.
  bool IsCharDownloaded(uint16_t code) const;
  // Leaves the codes that the font lacks, each once. The first takes the list to end at a 0, which
  // among glyph indices is a code when it comes first; the second drops every 0.
  void RemoveDownloadedChars(CApiFontObj& font, std::vector<uint16_t>& codes);
  void RemoveDownloadedCharsN(CApiFontObj& font, std::vector<uint16_t>& codes);
  // The end of a run. The font stays in the printer until its memory is needed.
  void ReleaseFont(CApiFontObj& /*font*/) {}

  // text_operators.cpp

  void SetFont(CApiFontObj& font, uint16_t size, uint16_t symbolSet);
  void SetFontReal(CApiFontObj& font, uint16_t symbolSet, float size);
  void SetCharAngle(float degrees);
  void SetCharScale(float x, float y);
  void SetCharShear(float x, float y);
  void SetCharBoldValue(float value);
  void SetCharAttributes(WritingMode mode);
  void SetCharSubMode(std::span<const uint8_t> modes);
  // Any number of codes. A spacing counts only when it has a value for each of them.
  void SendText(std::span<const uint16_t> codes, std::span<const int16_t> xSpacing = {},
                std::span<const int16_t> ySpacing = {});

 private:
  void SendBeginPage(const PageAttributes& page, std::string_view mediaType);

  bool SendAsByteSteps(std::span<const Point16> points);
  void SendPoints(Op op, std::span<const Point16> points);
  void SendBezier(Op op, Point16 control1, Point16 control2, Point16 end);
  void SendShape(Op op, const Rect& box);
  void SendArc(Op op, const Rect& box, Point start, Point end);
  void SendPathClip(Op op, int32_t clipId, ClipRegion region);

  template <class Mode>
  void SetMode(Mode& cached, Mode mode, Attr id, Op op);
  void SendColorSpace();
  void SetRGBSource(FillSource& source, Color color, Op op);
  void SetGraySource(FillSource& source, uint8_t level, Op op);
  void SetNullSource(FillSource& source, Attr id, Op op);
  void SetPatternSource(FillSource& source, const PatternSource& pattern, Op op);

  void AttrRasterFormat(const RasterFormat& format);
  void SendRasterBlock(Op op, const RasterBlock& block, std::span<const uint8_t> data);

  void AttrFontName(const DownloadFont& record);
  void EndDownload(Op op);

  GraphicsStateCache m_State;
  Point m_SubPathStart{};
  Point m_CurrentPoint{};
  std::vector<Point16> m_ClippedLine;  // Kept from line to line, to spare each an allocation.
};

// Sends a setting of one enumerated attribute.
template <class Mode>
void CPclXLPrinter::SetMode(Mode& cached, Mode mode, Attr id, Op op) {
  if (!CheckAndSet(cached, mode) || mode == Mode::Unset) return;
  AttrUByte(id, mode);
  Operator(op);
}

}  // namespace voxmod
