// JPEG pass-through. The stream goes to the printer as it is, so a part of the picture is shown by
// laying out the whole of it, with that part on the destination, and clipping away the rest.
//
// After the start-of-image marker come segments: 0xFF, a marker byte, and a big-endian length that
// counts itself. Further bytes of 0xFF may precede a segment.
#include "pdl/image/jpeg.h"

#include <algorithm>
#include <optional>

#include "common/byte_order.h"
#include "common/table.h"
#include "common/trace.h"
#include "pdl/draw/geometry.h"
#include "pdl/image/blit.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr uint16_t kStartOfImage = 0xFFD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kMarkerPrefix = 0xFF;
constexpr size_t kMarkerSize = 2;
constexpr uint8_t kStartOfFrame[] = {0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7,
                                     0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF};

// Within a start-of-frame segment.
constexpr size_t kHeightOffset = 5;
constexpr size_t kWidthOffset = 7;
constexpr size_t kComponentsOffset = 9;

constexpr uint16_t kGrayBits = 8;

constexpr uint16_t kLargestUnit = 256;

bool StartsAsJpeg(std::span<const uint8_t> stream) {
  return ByteView(stream).BigEndian<uint16_t>(0) == kStartOfImage;
}

std::optional<JpegFrame> ReadFrame(ByteView bytes, size_t position) {
  const std::optional<uint8_t> components = bytes.Byte(position + kComponentsOffset);
  if (!components) return std::nullopt;
  JpegFrame frame;
  if (components == 1) frame.bitsPerPixel = kGrayBits;
  frame.width = bytes.BigEndian<uint16_t>(position + kWidthOffset).value_or(0);
  frame.height = bytes.BigEndian<uint16_t>(position + kHeightOffset).value_or(0);
  return frame;
}

// One axis of all the picture's pixels, placed so that those of `shown` are on their destination.
// Where the stream and the core disagree on the size, the source size means nothing and the
// picture's own is scaled to the destination.
std::optional<Stretch> WholePicture(Stretch shown, uint16_t frameSize, int32_t headerSize) {
  const int64_t size = frameSize != 0 ? frameSize : headerSize;
  if (size != headerSize) shown.count = size;
  if (size < 1 || shown.count < 1 || shown.from >= size) return std::nullopt;
  shown.mirrored = false;
  return shown.Steps(-shown.from, size - shown.from);
}

// A small part that is much enlarged lays out the whole beyond 16 bits, and a stream cannot be cut
// into pieces. It is then placed in larger units: powers of two, which the printer undoes exactly.
std::optional<uint16_t> UnitOf(const std::optional<Stretch>& whole, int32_t pageLimit) {
  if (!whole || whole->to >= pageLimit || whole->End() <= 0) return std::nullopt;
  for (uint16_t unit = 1; unit <= kLargestUnit; unit *= 2) {
    if (FitsPrinter(whole->InUnitsOf(unit), pageLimit)) return unit;
  }
  return std::nullopt;
}

}  // namespace

bool IsJPEG(CApiSurface* surface) {
  const BitmapInfoHeader* header = surface != nullptr ? surface->GetBitmapInfoHeader() : nullptr;
  return header != nullptr && header->biCompression == BitmapCompression::Jpeg;
}

JpegFrame GetBitsPerComponent(std::span<const uint8_t> stream) {
  if (!StartsAsJpeg(stream)) return {};
  const ByteView bytes(stream);
  size_t position = kMarkerSize;
  while (const auto length = bytes.BigEndian<uint16_t>(position + kMarkerSize)) {
    if (stream[position] != kMarkerPrefix) return {};
    const uint8_t marker = stream[position + 1];
    if (IsOneOf(marker, kStartOfFrame)) {
      if (const auto frame = ReadFrame(bytes, position)) return *frame;
      break;
    }
    position += marker == kMarkerPrefix ? 1 : kMarkerSize + *length;
  }
  DebugPrint("CPdlPclXL::GetBitsPerComponent() End of JPEG data encountered!\n");
  return {};
}

std::span<const uint8_t> ValidateJPEGData(std::span<const uint8_t> stream) {
  const auto end = std::find(stream.rbegin(), stream.rend(), kEndOfImage);
  return end == stream.rend() ? stream : std::span(stream.begin(), end.base());
}

void CPdlPclXL::EmitJPEGBlt(const StretchBltRecord& record) {
  SendJpegPart(*record.source, record.sourceArea, record.destination, record.clip);
}

void CPdlPclXL::EmitJPEGBlt(const BltRecord& record) {
  SendJpegPart(*record.source, SourceAreaOf(record), record.destination, record.clip);
}

void CPdlPclXL::SendJpegPart(CApiSurface& surface, const Area& source, const Area& destination,
                             CApiClip* clip) {
  TraceScope trace("CPdlPclXL::EmitJPEGBlt");
  PaintPendingStroke();
  const BitmapInfoHeader& header = *surface.GetBitmapInfoHeader();
  const std::span<const uint8_t> stream = ValidateJPEGData({surface.GetBits(), header.biSizeImage});
  const JpegFrame frame = GetBitsPerComponent(stream);

  const Stretch shownX = Stretch::Of(source.x, source.width, destination.x, destination.width);
  const Stretch shownY = Stretch::Of(source.y, source.height, destination.y, destination.height);
  const std::optional<Stretch> x = WholePicture(shownX, frame.width, header.biWidth);
  const std::optional<Stretch> y = WholePicture(shownY, frame.height, header.biHeight);
  const std::optional<uint16_t> unitX = UnitOf(x, PageLimit());
  const std::optional<uint16_t> unitY = UnitOf(y, PageLimit());
  if (!StartsAsJpeg(stream) || !unitX || !unitY) {
    DebugPrint("A picture that is no JPEG stream, empty or out of reach is dropped\n");
    return;
  }
  if (shownX.mirrored || shownY.mirrored) DebugPrint("A JPEG picture cannot be mirrored\n");

  const bool isScaled = shownX.count != shownX.length || shownY.count != shownY.length;
  SendJpegClip(clip, BoundsOf(destination), BoundsOf(*x, *y), isScaled);
  SendJpegStream(stream, frame, {*x, *y, {*unitX, *unitY}});
}

void CPdlPclXL::SendJpegClip(CApiClip* clip, const Rect& shown, const Rect& whole, bool isScaled) {
  SendClipRegion(clip);
  const bool spills = !Contains(shown, whole);
  if (clip == nullptr && (spills || isScaled)) {
    m_pPrinter->SetClipRectangle(ClipRegion::Interior, shown);
  } else if (spills) {
    IntersectClip(shown);
  }
}

void CPdlPclXL::SendJpegStream(std::span<const uint8_t> stream, const JpegFrame& frame,
                               const JpegLayout& layout) {
  const auto [unitX, unitY] = layout.unit;
  const bool hasLargeUnits = unitX > 1 || unitY > 1;
  const Area pixels = SourceOf(layout.x, layout.y);
  const Area place = DestinationOf(layout.x.InUnitsOf(unitX), layout.y.InUnitsOf(unitY));

  if (hasLargeUnits) m_pPrinter->SetPageScale(unitX, unitY);
  SendCursor({place.x, place.y});
  const FillSource brush = m_pPrinter->GetBrush();
  SendColorSpace(frame.bitsPerPixel == kGrayBits ? ColorSpace::Gray : ColorSpace::Rgb);
  m_pPrinter->RestoreBrush(brush);
  SendJpegImage(*m_pPrinter, {pixels.width, pixels.height}, {place.width, place.height}, stream);
  if (hasLargeUnits) m_pPrinter->SetPageScaleReal(1.0F / unitX, 1.0F / unitY);
}

}  // namespace voxmod
