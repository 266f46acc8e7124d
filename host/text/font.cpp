/*
 * Turns glyph outlines into one-bit bitmaps and describes fonts to the module. FontLibrary keeps
 * one Font for each pair of file and style, and a font's number is its index in m_Fonts, by which
 * GetGlyphBitmap finds it again. A Font takes shapes from its file, scales, slants and turns them
 * with one matrix, and keeps each finished bitmap by character. Fonts and files refer to each
 * other by address, so both sit in deques, which do not move their elements as they grow.
 */
#include "text/font.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/bitmap.h"
#include "text/resident_fonts.h"

namespace voxprint {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kRadiansPerTenth = std::numbers::pi / 1800;
constexpr int32_t kNormalWeight = 400;
constexpr int32_t kBoldWeight = 700;

// These match what a printer makes of the module's simulations.
constexpr double kItalicShear = 0.3162;
constexpr double kBoldnessPerEm = 0.02;

// A bitmap is cut off at this distance from the glyph's origin, which no page exceeds by much.
constexpr double kMaxReach = INT16_MAX / 2;

// The page's y axis points down, hence the signs: at 900 tenths the vector (1, 0) becomes (0, -1),
// which is straight up.
Matrix TurnBy(int32_t tenths) {
  const double sine = std::sin(tenths * kRadiansPerTenth);
  const double cosine = std::cos(tenths * kRadiansPerTenth);
  return {cosine, -sine, sine, cosine};
}

// The pixels whose centres lie within `margin` of the outline's box.
Rect BoxAround(const Outline& outline, double margin) {
  // The box starts inside out, so an outline without points leaves left beyond right and gives no
  // area.
  Vertex low{kMaxReach, kMaxReach};
  Vertex high{-kMaxReach, -kMaxReach};
  for (const Polyline& line : outline) {
    for (const Vertex& vertex : line) {
      low = {std::min(low.x, vertex.x - margin), std::min(low.y, vertex.y - margin)};
      high = {std::max(high.x, vertex.x + margin), std::max(high.y, vertex.y + margin)};
    }
  }
  const auto pixel = [](double position) {
    // Pixel n has its centre at n + 0.5. A left edge of 2.3 gives 2, and a right edge of 5.6 gives
    // 6, which is exclusive, so pixel 5 is the last.
    return static_cast<int32_t>(std::ceil(std::clamp(position, -kMaxReach, kMaxReach) - 0.5));
  };
  return {pixel(low.x), pixel(low.y), pixel(high.x), pixel(high.y)};
}

// Answers the full size even when nothing was copied, so a caller can learn how large a buffer it
// needs.
uint32_t CopyIfFits(std::span<const uint8_t> data, uint8_t* buffer, uint32_t size) {
  if (data.size() <= size) std::copy_n(data.data(), data.size(), buffer);
  return static_cast<uint32_t>(data.size());
}

}  // namespace

GlyphBitmap::GlyphBitmap(const Outline& outline, double boldness, const Rect& box) {
  if (IsEmpty(box)) return;
  m_Info = {{box.left, box.top},
            static_cast<uint32_t>(box.right - box.left),
            static_cast<uint32_t>(box.bottom - box.top)};
  // Rows are padded to whole bytes: 9 pixels take 2.
  const size_t rowSize = (m_Info.width + 7) / 8;
  m_Bits.resize(rowSize * m_Info.height);
  const auto ink = [&](const Rect& run) {
    uint8_t* row = &m_Bits[(run.top - box.top) * rowSize];
    for (int32_t x = run.left; x < run.right; ++x) WritePixel(row, x - box.left, 1, 1);
  };
  ScanOutline(outline, FillRule::NonZero, box, ink);
  // The widened outline is drawn over the plain one. Both passes only set bits, so overlaps do no
  // harm.
  if (boldness > 0) ScanOutline(WidenOutline(outline, boldness), FillRule::NonZero, box, ink);
}

// Describe reads the scale and the turn, so those members must stay declared before m_FreshDesc.
// At 10 points, 600 dpi and 2048 units per em, the scale is 83.33 / 2048, or about 0.0407 pixels
// per unit.
Font::Font(TrueTypeFile& file, const FontStyle& style, uint32_t fontId, uint32_t fileId)
    : m_File(file),
      m_Style(style),
      m_dScale(style.points / kPointsPerInch * style.resolution / file.GetFace().unitsPerEm),
      m_Turn(TurnBy(style.escapement)),
      m_FreshDesc(Describe(fontId, fileId)),
      m_Desc(m_FreshDesc) {}

FontDesc Font::Describe(uint32_t fontId, uint32_t fileId) const {
  const Face& face = m_File.GetFace();
  const auto scaled = [this](double factor) { return static_cast<float>(factor * m_dScale); };
  FontDesc desc{};
  desc.fontId = fontId;
  desc.transform = {
      scaled(m_Turn.m11), scaled(m_Turn.m12), scaled(m_Turn.m21), scaled(m_Turn.m22), 0, 0};
  desc.unitsPerEm = face.unitsPerEm;
  desc.height = m_Style.points;
  desc.escapement = desc.orientation = m_Style.escapement;
  desc.weight = face.bold ? kBoldWeight : kNormalWeight;
  desc.averageWidth = ToPixels(face.unitsPerEm / 2);
  desc.maxWidth = ToPixels(face.maxAdvance);
  desc.flags.italic = face.italic;
  desc.flags.simulatesBold = m_Style.bold;
  desc.flags.simulatesItalic = m_Style.italic;
  if (m_Style.deviceFontId != 0) {
    desc.deviceFontId = m_Style.deviceFontId;
    desc.charset = ResidentCharset(m_Style.deviceFontId);
    desc.flags.deviceFont = true;
  } else {
    desc.descriptionWord = fileId;
    // The names point into the file's strings, another reason why the file must outlive the font.
    desc.faceName = face.name.c_str();
    desc.styleName = face.style.c_str();
    desc.flags.trueType = true;
  }
  return desc;
}

double Font::Shear() const {
  return m_Style.italic ? kItalicShear : 0;
}

double Font::Boldness() const {
  // Scale times units per em is the em in pixels: 83.33 of them give about 1.67 pixels of
  // boldness.
  return m_Style.bold ? kBoldnessPerEm * m_dScale * m_File.GetFace().unitsPerEm : 0;
}

int32_t Font::ToPixels(int32_t units) const {
  return static_cast<int32_t>(
      std::clamp<double>(std::round(units * m_dScale), -INT16_MAX, INT16_MAX));
}

Point Font::Turned(Point offset) const {
  if (m_Style.escapement == 0) return offset;
  const Vertex turned = m_Turn.Apply({1.0 * offset.x, 1.0 * offset.y});
  return {static_cast<int32_t>(std::lround(turned.x)), static_cast<int32_t>(std::lround(turned.y))};
}

Rect Font::Reach(const Rect& units) const {
  // In `units` y points down, so ink above the baseline leans right: a top of -1000 adds 316 to
  // the right edge, and a bottom of 200 takes 63 from the left.
  const auto lean = [this](int32_t y) { return static_cast<int32_t>(-y * Shear()); };
  // The extra pixel makes up for rounding.
  const int32_t margin = 1 + static_cast<int32_t>(std::min(Boldness(), kMaxReach));
  return {ToPixels(units.left + lean(units.bottom)) - margin, ToPixels(units.top) - margin,
          ToPixels(units.right + lean(units.top)) + margin, ToPixels(units.bottom) + margin};
}

GlyphBitmap Font::Render(const Glyph& glyph) const {
  const Vertex along = m_Turn.Apply({m_dScale, 0});
  // Font units have y upwards, hence the minus sign. The two vectors are where one unit along and
  // one unit up land on the page, and they form the rows of the matrix.
  const Vertex up = m_Turn.Apply({m_dScale * Shear(), -m_dScale});
  const Outline outline = FlattenShape(glyph.shape, {along.x, along.y, up.x, up.y});
  return {outline, Boldness(), BoxAround(outline, Boldness() / 2)};
}

CApiGlyphBitmap* Font::GetGlyphBitmap(uint16_t character) noexcept {
  if (const auto known = m_Bitmaps.find(character); known != m_Bitmaps.end()) return &known->second;
  try {
    // Map nodes stay put when the map grows, so pointers handed out earlier remain valid. A glyph
    // that fails is not stored and is tried again at the next request.
    return &m_Bitmaps.emplace(character, Render(m_File.GlyphOf(character))).first->second;
  } catch (const std::exception&) {
    return nullptr;
  }
}

uint32_t Font::GetFontTable(CApiFontFile*, TableTag tag, uint8_t* buffer, uint32_t size) {
  return CopyIfFits(m_File.Table(tag), buffer, size);
}

uint32_t Font::GetGlyphData(CApiFontFile*, uint16_t glyphIndex, uint8_t* buffer, uint32_t size) {
  return CopyIfFits(m_File.GlyphData(glyphIndex), buffer, size);
}

uint32_t FontLibrary::AddFile(std::vector<uint8_t> bytes) {
  m_Files.emplace_back(std::move(bytes));
  return static_cast<uint32_t>(m_Files.size() - 1);
}

Font& FontLibrary::GetFont(uint32_t fileId, const FontStyle& style) {
  // A new key starts as null. If making the font throws, the null stays and the next call tries
  // again.
  Font*& font = m_FontsByStyle[{fileId, style}];
  if (font == nullptr) {
    const auto fontId = static_cast<uint32_t>(m_Fonts.size());
    font = &m_Fonts.emplace_back(m_Files.at(fileId), style, fontId, fileId);
  }
  return *font;
}

CApiGlyphBitmap* FontLibrary::GetGlyphBitmap(uint32_t fontId, uint16_t code) {
  return fontId < m_Fonts.size() ? m_Fonts[fontId].GetGlyphBitmap(code) : nullptr;
}

}  // namespace voxprint
