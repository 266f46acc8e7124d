/*
 * Draws, copies, converts and compresses pixels in memory on behalf of the module. Most drawing
 * calls first turn a surface into a BitmapView and give up when that fails; paths are then
 * flattened, widened if stroked, and scanned into runs of pixels, while copies are reduced to a
 * source area and a destination area. The JPEG stream, clip rectangles and created surfaces are
 * kept in members, so the pointers handed out for them depend on this object and on later calls.
 */
#include "drawing/render_helper.h"

#include <new>

#include "drawing/bitmap.h"
#include "drawing/compression.h"
#include "drawing/outline.h"
#include "drawing/transfer.h"

namespace voxprint {
namespace {

// The most bytes that the pixels of one created surface may take.
constexpr uint64_t kMaxSurfaceBytes = uint64_t{1} << 30;

Color ColorOf(CApiBrush* brush) {
  const LogBrush* logBrush = brush != nullptr ? brush->GetLogBrush() : nullptr;
  return logBrush != nullptr ? logBrush->lbColor : kBlack;
}

Color ColorOf(CApiPen& pen) {
  // Passing false keeps the pen from making up a brush, so a pen without one falls through to its
  // plain colour.
  if (CApiBrush* brush = pen.GetBrush(false)) return ColorOf(brush);
  Color color{};
  pen.GetColor(&color);
  return color;
}

Outline OutlineOf(CApiPath& path) {
  path.Rewind();
  return FlattenPath(path.GetFirstRecord());
}

bool PaintOutline(CApiSurface* surface, const Outline& outline, FillRule rule, Color color) {
  const std::optional<BitmapView> target = BitmapView::Of(surface);
  if (!target) return false;
  const uint32_t value = target->ValueOf(color);
  // The runs are limited to the bounds of the target, so the pixels are written without a further
  // check.
  ScanOutline(outline, rule, target->Bounds(), [&view = *target, value](const Rect& run) {
    for (int32_t x = run.left; x < run.right; ++x) {
      WritePixel(view.Row(run.top), x, view.bitCount, value);
    }
  });
  return true;
}

// Nothing when the clip does not say what it is.
std::optional<std::vector<Rect>> RectsOf(CApiClip& clip) {
  std::vector<Rect> rects;
  if (clip.IsPathClip()) {
    clip.RewindPath();
    // No target is known here, so the scan covers the largest page instead of a surface.
    ScanOutline(FlattenPath(clip.GetPathRecords()), FillRule::EvenOdd, kLargestPage,
                [&rects](const Rect& run) { rects.push_back(run); });
  } else if (const Rect* rect = clip.IsRectangle() ? clip.GetRectangle() : nullptr) {
    rects.push_back(*rect);
  } else if (const RegionData* region = clip.GetRegionData()) {
    // The rectangles start dwSize bytes into the data, as the region itself states, and there are
    // nCount of them.
    const auto* first =
        reinterpret_cast<const Rect*>(reinterpret_cast<const std::byte*>(region) + region->dwSize);
    rects.assign(first, first + region->nCount);
  } else {
    return std::nullopt;
  }
  return rects;
}

// An area of this size that covers the top left corner, with the mirroring of `destination`.
Area AtCorner(Size size, const Area& destination) {
  // A negative length starts at the far edge and runs back. For a size of 10 by 5 and a
  // destination of width -20, the area is {10, 0, -10, 5}: the same pixels, in reverse.
  Area area{0, 0, size.width, size.height};
  if (destination.width < 0) area = {size.width, area.y, -size.width, area.height};
  if (destination.height < 0) area = {area.x, size.height, area.width, -size.height};
  return area;
}

Size SizeOf(const Area& area) {
  // INT32_MIN has no positive counterpart, so it is raised to -INT32_MAX before its sign is
  // dropped.
  const auto magnitude = [](int32_t length) { return std::abs(std::max(length, -INT32_MAX)); };
  return {magnitude(area.width), magnitude(area.height)};
}

// Raising `b` to at least -INT32_MAX keeps the negation from overflowing, and the sum then
// saturates.
int32_t Difference(int32_t a, int32_t b) {
  return SaturatedSum(a, -std::max(b, -INT32_MAX));
}

}  // namespace

PixelLayout RenderHelper::Get16BitLayout(BitmapCompression compression, const void* masks) {
  return LayoutOf(16, compression, masks);
}

PixelLayout RenderHelper::Get32BitLayout(BitmapCompression compression, const void* masks) {
  return LayoutOf(32, compression, masks);
}

uint32_t RenderHelper::CompressRunLength(const uint8_t* data, uint32_t length, uint8_t* result) {
  return static_cast<uint32_t>(EncodeRunLength({data, length}, result));
}

uint32_t RenderHelper::CompressDeltaRow(const uint8_t* row, const uint8_t* seed, uint32_t length,
                                        uint8_t* result) {
  return static_cast<uint32_t>(EncodeDeltaRow({row, length}, seed, result));
}

uint32_t RenderHelper::CompressJPEG(uint32_t width, uint32_t lines, const uint8_t* rows,
                                    const uint8_t** stream) try {
  if (std::min(width, lines) < 1 || std::max(width, lines) > kMaxJpegSide) return 0;
  // The stream belongs to this object and lasts until the next call that gets this far, so a
  // caller has to use or copy it before then.
  m_Jpeg = EncodeJpeg(width, lines, rows);
  *stream = m_Jpeg.data();
  return static_cast<uint32_t>(m_Jpeg.size());
} catch (const std::bad_alloc&) {
  return 0;
}

void RenderHelper::RenderMirroredSource(const Area* sourceArea, const Area* destination,
                                        CApiSurface* source, uint8_t* bits) {
  const std::optional<BitmapView> view = BitmapView::Of(source);
  if (!view || sourceArea->width < 1 || sourceArea->height < 1) return;
  // The copy keeps the source's bit count, layout and palette; only the place, size and stride of
  // the pixels change. The result has the size of the source area, and the destination contributes
  // nothing but its mirroring.
  BitmapView target = *view;
  target.bits = bits;
  target.size = SizeOf(*sourceArea);
  target.stride = RowSize(target.size.width, target.bitCount);
  // `bits` must have room for all these rows. Clearing them gives a fixed value to padding and to
  // pixels that the copy does not reach.
  std::fill_n(bits, target.stride * target.size.height, 0);
  CopyPixels({*view, *sourceArea, AtCorner(target.size, *destination)}, target);
}

bool RenderHelper::RenderClippedMono(CApiSurface* source, const Area* sourceArea,
                                     const Area* destination, const Rect* visible, uint8_t* bits,
                                     uint32_t stride, bool halftone) {
  const std::optional<BitmapView> view = BitmapView::Of(source);
  const Size size{Difference(visible->right, visible->left),
                  Difference(visible->bottom, visible->top)};
  // The stride may be larger than a row needs but not smaller, as the rows would then run into
  // each other.
  if (!view || IsEmpty(*visible) || stride < RowSize(size.width, 1)) return false;

  constexpr uint8_t kAllWhite = 0xFF;
  std::fill_n(bits, size_t{stride} * size.height, kAllWhite);
  // The destination is expressed relative to the corner of the visible part. With the destination
  // at x = 100 and the visible part starting at 130, it moves to -30, so its first 30 columns fall
  // outside the result.
  const Area moved{Difference(destination->x, visible->left),
                   Difference(destination->y, visible->top), destination->width,
                   destination->height};
  ThresholdPixels({*view, *sourceArea, moved}, {bits, stride, size, 1, {}, {}},
                  {visible->left, visible->top}, halftone);
  return true;
}

// Null means that the caller gets no rectangle to cut with: cutting is off, the clip is absent or
// not a rectangle, the picture is mirrored, or it lies wholly inside the clip. A picture from 0 to
// 100 with a clip from 0 to 60 gives the clip's own rectangle, not the intersection.
const Rect* RenderHelper::GetBltClipRect(const Area* destination, CApiClip* clip) {
  if (!m_bCutPictures || clip == nullptr || !clip->IsRectangle()) return nullptr;
  if (destination->width < 0 || destination->height < 0) return nullptr;
  const Rect* rect = clip->GetRectangle();
  const Rect picture = CoveredRect(*destination);
  return rect != nullptr && Intersection(*rect, picture) != picture ? rect : nullptr;
}

void RenderHelper::OffsetPath(PathRecord* first, int32_t dx, int32_t dy) {
  // The sums wrap around, so that the opposite offset always brings the path back.
  const auto add = [](int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} + b); };
  for (PathRecord* record = first; record != nullptr;
       record = const_cast<PathRecord*>(record->Next())) {
    // The points that give an arc its directions move along with its box, so the arc keeps its
    // shape.
    for (Point& point : std::span(record->Points(), record->count)) {
      point = {add(point.x, dx), add(point.y, dy)};
    }
  }
}

CApiSurface* RenderHelper::CreateSurface(CApiSurface* replaced, int32_t width, int32_t height) try {
  const std::optional<BitmapView> model = BitmapView::Of(replaced);
  // The new surface takes the bit count of the one it replaces, or 24 when that one exists but has
  // no readable pixels.
  const uint16_t bitCount = model ? model->bitCount : replaced != nullptr ? 24 : 1;
  // Dividing the limit by the height avoids a product that could overflow, and the test for a
  // height below 1 has to come first to rule out a division by zero.
  if (width < 1 || height < 1 || RowSize(width, bitCount) > kMaxSurfaceBytes / height) {
    return nullptr;
  }
  const auto palette = model ? model->palette : std::span<const PaletteEntry>();
  // Growing the vector moves the owning pointers but not the surfaces, so those handed out earlier
  // stay where they are.
  m_Surfaces.push_back(
      {std::make_unique<Surface>(Size{width, height}, bitCount, palette), replaced});
  return m_Surfaces.back().surface.get();
} catch (const std::bad_alloc&) {
  return nullptr;
}

// Destroys a surface made by CreateSurface and gives back the one it replaced. Null comes back for
// an unknown surface as well as for one that replaced nothing.
CApiSurface* RenderHelper::ReleaseSurface(CApiSurface* surface) {
  const auto created = std::ranges::find_if(m_Surfaces, [surface](const CreatedSurface& entry) {
    return entry.surface.get() == surface;
  });
  if (created == m_Surfaces.end()) return nullptr;
  // This is read before the erase, which destroys the entry.
  CApiSurface* replaced = created->replaced;
  m_Surfaces.erase(created);
  return replaced;
}

void RenderHelper::FillSurface(CApiSurface* surface, uint8_t value, int32_t width, int32_t height) {
  const std::optional<BitmapView> view = BitmapView::Of(surface);
  if (!view || width < 1) return;
  // `value` is a pattern of bytes, not a colour, so whole bytes are filled. The length is cut to
  // the stride and the rows to the height of the surface, so a larger size does not write past it.
  const size_t length = std::min(RowSize(width, view->bitCount), view->stride);
  for (int32_t y = 0; y < std::min(height, view->size.height); ++y) {
    std::fill_n(view->Row(y), length, value);
  }
}

bool RenderHelper::RenderPathMask(const FillPathRecord* record) try {
  if (record->path == nullptr) return false;
  const FillRule rule = record->fillFlags.nonZeroWinding ? FillRule::NonZero : FillRule::EvenOdd;
  return PaintOutline(record->surface, OutlineOf(*record->path), rule, ColorOf(record->brush));
} catch (const std::bad_alloc&) {
  return false;
}

bool RenderHelper::RenderStrokeMask(const StrokePathRecord* record) try {
  if (record->path == nullptr || record->pen == nullptr) return false;
  // A width of 0 is drawn as one pixel.
  const uint32_t width = std::max(record->pen->GetWidth(), 1U);
  // Pieces of a widened line can overlap, and the even-odd rule would leave holes where they do.
  return PaintOutline(record->surface, WidenOutline(OutlineOf(*record->path), width),
                      FillRule::NonZero, ColorOf(*record->pen));
} catch (const std::bad_alloc&) {
  return false;
}

uint32_t RenderHelper::MixToRop(MixMode mix) {
  constexpr uint8_t kRop3OfMix[] = {0x00, 0x00, 0x05, 0x0A, 0x0F, 0x50, 0x55, 0x5A, 0x5F,
                                    0xA0, 0xA5, 0xAA, 0xAF, 0xF0, 0xF5, 0xFA, 0xFF};
  // This keeps the index within the table, whose last entry is that of White.
  if (mix > MixMode::White) mix = MixMode::CopyPen;
  return RasterOp::FromRop3(kRop3OfMix[static_cast<size_t>(mix)]).code;
}

// Returns 0 without a clip, leaving `rects` untouched, and -1 when the clip cannot be read or
// memory runs out. Otherwise the count is at least 1 and the list stays valid until a later call
// replaces it.
int32_t RenderHelper::EnumClipRects(CApiClip* clip, const Rect** rects) try {
  if (clip == nullptr) return 0;
  std::optional<std::vector<Rect>> found = RectsOf(*clip);
  if (!found) return -1;
  m_ClipRects = std::move(*found);
  // A clip that hides everything must not answer 0, which stands for no clip.
  if (m_ClipRects.empty()) m_ClipRects.push_back({});
  *rects = m_ClipRects.data();
  return static_cast<int32_t>(m_ClipRects.size());
} catch (const std::bad_alloc&) {
  return -1;
}

// Copies the pixels from `first` up to but not including `end`, so that pixel `first` lands at the
// start of `result`. With one bit for each pixel and `first` at 3, bit 3 of the row becomes bit 0.
void RenderHelper::ShiftBits(uint32_t bitCount, uint32_t first, uint32_t end, const uint8_t* row,
                             uint8_t* result, uint32_t stride) {
  if (std::ranges::count(kBitCounts, bitCount) == 0) return;
  // The end is cut to what a row of `stride` bytes holds: 4 bytes have 32 pixels of 1 bit, but
  // only one whole pixel of 24 bits.
  const size_t last = std::min<size_t>(end, size_t{stride} * 8 / bitCount);
  for (size_t x = first; x < last; ++x) {
    WritePixel(result, x - first, bitCount, ReadPixel(row, x, bitCount));
  }
}

bool RenderHelper::RenderStretchBlt(CApiSurface* target, const StretchBltRecord* record) {
  const std::optional<BitmapView> from = BitmapView::Of(record->source);
  const std::optional<BitmapView> to = BitmapView::Of(target);
  if (!from || !to) return false;
  // The target stands for the destination alone, so its position is dropped and its size and
  // mirroring are kept: {50, 60, -20, 10} becomes {20, 0, -20, 10}.
  const Area destination = AtCorner(SizeOf(record->destination), record->destination);
  CombinePixels({*from, record->sourceArea, destination}, *to, record->rop, ColorOf(record->brush));
  return true;
}

bool RenderHelper::RenderBitBlt(CApiSurface* target, const BltRecord* record) {
  const Size size = SizeOf(record->destination);
  // An operation that needs no source ignores the one that stands in for it.
  const bool hasSource = record->source != nullptr;
  const Point from = hasSource ? record->sourcePoint : Point{};
  // A plain copy is a stretch between areas of equal size. The target takes the place of a missing
  // source because RenderStretchBlt fails without one, and the source lengths are not negative, so
  // mirroring comes from the destination alone.
  const StretchBltRecord stretch{hasSource ? record->source : target,
                                 record->brush,
                                 record->clip,
                                 {from.x, from.y, size.width, size.height},
                                 record->destination,
                                 record->rop,
                                 record->flags};
  return RenderStretchBlt(target, &stretch);
}

bool RenderHelper::BlitSurfaces(const SurfaceBlit* blit) {
  const std::optional<BitmapView> from = BitmapView::Of(blit->source);
  const uint16_t bitCount = blit->bitCount;
  if (!from || blit->bits == nullptr || blit->stride < 1) return false;
  if (std::ranges::count(kBitCounts, bitCount) == 0) return false;
  // The table must have an entry for each possible index, 16 for 4 bits, since the view below
  // spans that many.
  if (IsIndexed(bitCount) && blit->colorTable == nullptr) return false;

  // The width is what the stride can hold, padding included: 12 bytes at 24 bits make 4 pixels.
  // The 64-bit product cannot overflow.
  const auto width = static_cast<int32_t>(int64_t{blit->stride} * 8 / bitCount);
  const BitmapView to{blit->bits,
                      static_cast<size_t>(blit->stride),
                      {width, blit->height},
                      bitCount,
                      LayoutOf(bitCount, BitmapCompression::Rgb, nullptr),
                      {blit->colorTable, IsIndexed(bitCount) ? size_t{1} << bitCount : 0}};
  // Here the destination keeps its position, as `bits` is the whole bitmap and not just the
  // destination. Black stands in for the brush.
  CombinePixels({*from, blit->sourceArea, blit->destination}, to, blit->rop, kBlack);
  return true;
}

}  // namespace voxprint
