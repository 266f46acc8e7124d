/*
 * Turns fuzzer bytes into surfaces, brushes, pens, paths and clips, some ordinary and some
 * deliberately odd. The objects pass through Make, which records each in m_Objects and hands back
 * a bare pointer, so a result lives as long as the Objects instance and callers must not free it.
 * Larger objects are built from smaller ones: a pen may take a brush, a brush may take a bitmap,
 * and paths and clips share Figures. Since all draws come from one input in sequence, their order
 * decides what a saved input means.
 */
#include "objects.h"

#include <bit>
#include <utility>

#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/clip.h"
#include "drawing/pen.h"
#include "drawing/surface.h"

namespace voxmod::test {
namespace {

// Its colour table is no longer than its header says.
class TightSurface : public voxprint::Surface {
 public:
  using Surface::Surface;

  // Left empty when the bitmap has no table, and GetColorTable then answers null.
  std::vector<PaletteEntry> table;

  PaletteEntry* GetColorTable() override { return table.empty() ? nullptr : table.data(); }
};

}  // namespace

template <typename Object, typename... Arguments>
Object* Objects::Make(Arguments&&... arguments) {
  // The list uses ObjectDestroyer and make_unique the default deleter, so ownership has to be
  // released before the list can take it.
  Object* object = std::make_unique<Object>(std::forward<Arguments>(arguments)...).release();
  m_Objects.emplace_back(object);
  return object;
}

Color Objects::AnyColor() {
  return m_Input.Flag() ? m_Input.Any<Color>() : m_Input.OneOf({kBlack, kWhite, {128, 128, 128}});
}

MixMode Objects::AnyMix() {
  if (!m_Input.Flag()) return MixMode::CopyPen;
  // Normally one of the codes 1 to 16; a rare draw takes any number at all.
  return static_cast<MixMode>(m_Input.Rarely() ? m_Input.Number() : 1 + m_Input.Below(16));
}

RasterOp Objects::AnyRop() {
  if (!m_Input.Flag()) return kSourceCopy;
  if (m_Input.Rarely()) return m_Input.Any<RasterOp>();
  if (m_Input.Flag()) return RasterOp::FromRop3(m_Input.Byte());
  return {m_Input.OneOf<uint32_t>({0x00F00021, 0x008800C6, 0x00EE0086, 0x00660046, 0x00B8074A,
                                   0x00E20746, 0x005A0049, 0x00330008, 0x00AA0029, 0x00000042})};
}

std::vector<Point> Objects::Points(size_t count) {
  if (count < 16) return m_Input.List<Point>(count, [&] { return m_Input.AnyPoint(); });
  // A long list repeats a few points, so that it costs little input.
  const std::vector<Point> few = Points(1 + m_Input.Below(5));
  size_t next = 0;
  return m_Input.List<Point>(count, [&] { return few[next++ % few.size()]; });
}

std::vector<Rect> Objects::Rects(size_t count) {
  return m_Input.List<Rect>(count, [&] { return m_Input.AnyRect(); });
}

CApiSurface* Objects::AnyBitmap() {
  // Either side runs from 0 to 39, so empty bitmaps occur too.
  Size size = {static_cast<int32_t>(m_Input.Below(40)), static_cast<int32_t>(m_Input.Below(40))};
  if (m_Input.Rarely()) size = m_Input.OneOf<Size>({{8, 8}, {200, 150}, {66'000, 1}, {1, 700}});
  const uint16_t bitCount = voxprint::kBitCounts[m_Input.Below(voxprint::kBitCounts.size())];
  auto* surface = Make<TightSurface>(size, bitCount);
  BitmapInfoHeader& header = *surface->GetBitmapInfoHeader();
  // Fills exactly the size in the header, so it has to happen before the header is altered further
  // down.
  m_Input.Spoil({surface->GetBits(), header.biSizeImage});

  if (voxprint::IsIndexed(bitCount)) {
    const size_t values = size_t{1} << bitCount;
    // A count of 0 stands for a full table, as usual in Windows bitmaps. At 4 bits a 0 gives 16
    // entries and a 5 gives 5.
    header.biClrUsed = m_Input.Below(values);
    surface->table.resize(header.biClrUsed != 0 ? header.biClrUsed : values);
    // Colours go to the last two entries, or to the one there is, which saves input and puts them
    // right at the table's end.
    for (PaletteEntry& entry : std::span(surface->table).last(surface->table.size() > 1 ? 2 : 1)) {
      entry = std::bit_cast<PaletteEntry>(AnyColor());
    }
  } else if (m_Input.Flag()) {
    // The masks are drawn without regard to the bit count, so the two may disagree. The empty
    // choice declares BitFields with no mask that has a bit set.
    const auto masks = m_Input.OneOf({voxprint::kRgb565Masks, voxprint::kBgr888Masks, {}});
    header.biCompression = BitmapCompression::BitFields;
    surface->table.resize(masks.size());
    for (size_t i = 0; i < masks.size(); ++i) {
      surface->table[i] = std::bit_cast<PaletteEntry>(masks[i]);
    }
  }

  // From here on the header alone changes; the bits and the table keep the size they were made
  // with.
  if (m_Input.Rarely()) {
    // None of these promises more bits than there are.
    header.biWidth = std::min(header.biWidth, m_Input.Number());
    header.biHeight = std::min(header.biHeight, m_Input.Number());
    if (m_Input.Flag()) header.biBitCount = m_Input.OneOf({0, 2, 15, 64});
  }
  return surface;
}

CApiSurface* Objects::AnyJpeg() {
  Size size = {m_Input.Byte(), m_Input.Byte()};
  const auto width = static_cast<uint8_t>(size.width);
  const auto height = static_cast<uint8_t>(size.height);
  const auto components = m_Input.OneOf<uint8_t>({3, 1});
  std::vector<uint8_t> stream = {0xFF, 0xD8, 0xFF, 0xE0,   0, 2,     0xFF,       0xC0, 0,
                                 8,    8,    0,    height, 0, width, components, 0xFF, 0xD9};
  if (m_Input.Flag()) m_Input.Poke(stream);
  if (m_Input.Rarely()) stream = m_Input.Bytes(m_Input.Below(64));
  // Changed after the stream was built, so the size given to the surface no longer agrees with the
  // one in the stream.
  if (m_Input.Rarely()) size = {m_Input.Number(), m_Input.Number()};
  return Make<voxprint::Surface>(size, std::move(stream));
}

CApiSurface* Objects::AnySurface() {
  if (m_Input.Rarely()) return nullptr;
  return m_Input.Below(6) == 5 ? AnyJpeg() : AnyBitmap();
}

CApiBrush* Objects::AnyBrush() {
  using voxprint::Brush;
  if (m_Input.Rarely()) return nullptr;
  if (!m_Input.Flag()) return Make<Brush>(AnyColor());

  const auto hatch = static_cast<voxprint::Hatch>(m_Input.Below(6));
  // AnyBitmap does not answer null, so it can be dereferenced, and m_Objects keeps the bitmap
  // alive beside the brush.
  Brush* brush = m_Input.Flag() ? Make<Brush>(*AnyBitmap()) : Make<Brush>(hatch, AnyColor());
  brush->SetOrigin(m_Input.AnyPoint());
  brush->SetFixedSize(m_Input.Flag());
  // Comes last, so that the style contradicts what the brush was built from.
  if (m_Input.Rarely()) brush->GetLogBrush()->lbStyle = BrushStyle{1};
  return brush;
}

CApiPen* Objects::AnyPen() {
  const Color color = AnyColor();
  const uint32_t width = m_Input.Flag() ? m_Input.Number() : 1;
  const PenStyle style = m_Input.Flag() ? m_Input.Any<PenStyle>() : PenStyle{};
  auto* pen = Make<voxprint::Pen>(color, width, style);
  if (m_Input.Below(4) == 3) {
    pen->SetDashes(m_Input.List<uint32_t>(m_Input.Below(24), [&] { return m_Input.Number(); }));
    pen->SetKeepsStyle(m_Input.Flag());
  }
  // AnyBrush may answer null, so this also tries a pen that is given no brush.
  if (m_Input.Below(4) == 3) pen->SetBrush(AnyBrush());
  return m_Input.RarelyNull(pen);
}

voxprint::Path Objects::Figures() {
  voxprint::Path path;
  for (size_t count = m_Input.Below(4); count > 0; --count) {
    switch (m_Input.Below(6)) {
      case 0:
        path.AddRecord(FLAG_PATH_BEGINSUBPATH, Points(2));
        break;
      case 1:
        path.Box(m_Input.AnyRect());
        break;
      case 2:
        path.Ellipse(m_Input.AnyRect());
        break;
      case 3: {
        const uint32_t flags = m_Input.OneOf({FLAG_PATH_ARC, FLAG_PATH_CHORD, FLAG_PATH_PIE});
        path.AddRecord(flags, Points(5));
        break;
      }
      default: {
        // The path itself marks its last record.
        const uint32_t flags = m_Input.Rarely() ? m_Input.Any<uint16_t>() : m_Input.Byte();
        // The rare case gives multiples of 8 up to 2040. Points makes such a list from a few
        // repeated points, so it stays cheap.
        const size_t points = m_Input.Rarely() ? 8 * m_Input.Byte() : m_Input.Below(8);
        path.AddRecord(flags & ~FLAG_PATH_END_FIGURE, Points(points));
      }
    }
  }
  // A copy has no spare room behind its last record.
  return {std::as_const(path)};
}

CApiPath* Objects::AnyPath() {
  return m_Input.RarelyNull(Make<voxprint::Path>(Figures()));
}

CApiClip* Objects::AnyClip() {
  using voxprint::Clip;
  if (!m_Input.Flag()) return nullptr;
  // With so few numbers to choose from, separate clips often share an id although their shapes
  // differ.
  const int32_t id = m_Input.OneOf({Clip::kNoId, 0, 1, 2});
  switch (m_Input.Below(3)) {
    case 0:
      return Make<Clip>(m_Input.AnyRect(), id);
    case 1:
      return Make<Clip>(Rects(m_Input.Below(5)), id);
    default:
      return Make<Clip>(Figures(), id);
  }
}

}  // namespace voxmod::test
