/*
 * Places the characters of one line and hands the result to the module as a record. LayOut must
 * come first: it walks a pen along the unturned baseline, stores codes, glyph indices and
 * positions, and works out the boxes. MakeRecord only points into this storage, so a record is
 * good until the next LayOut or the end of the line's life.
 */
#include "text/text_line.h"

namespace voxprint {
namespace {

// This operation takes the brush alone and ignores what was on the page.
constexpr RasterOp kOpaqueText = RasterOp::FromRop3(0xF0);

Point OnPage(const Font& font, Point origin, Point offset) {
  const Point turned = font.Turned(offset);
  return {origin.x + turned.x, origin.y + turned.y};
}

// The upright box around a rectangle that is turned with the baseline.
Rect OnPage(const Font& font, Point origin, const Rect& rect) {
  // After a turn any corner may be the outermost, so all four are needed.
  const Point a = OnPage(font, origin, Point{rect.left, rect.top});
  const Point b = OnPage(font, origin, Point{rect.right, rect.top});
  const Point c = OnPage(font, origin, Point{rect.left, rect.bottom});
  const Point d = OnPage(font, origin, Point{rect.right, rect.bottom});
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
  return {left, top, right, bottom};
}

}  // namespace

void TextLine::LayOut(Font& font, std::u16string_view text, Point origin,
                      std::span<const int16_t> advances) {
  m_pFont = &font;
  m_Codes.assign(text.begin(), text.end());
  m_GlyphIndices.resize(text.size());
  m_Increments.resize(text.size());
  m_Positions.resize(text.size());

  int32_t pen = 0;
  int32_t firstOrigin = 0;
  int32_t lastOrigin = 0;
  Rect ink{};
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = font.File().GlyphOf(text[i]);
    m_GlyphIndices[i] = glyph.index;
    m_Increments[i] = advances.empty() ? font.ToPixels(glyph.advance) : advances[i];
    m_Positions[i] = OnPage(font, origin, Point{pen, 0});
    // Ink is gathered in font units as if all glyphs shared one origin; the spread of the origins
    // is added after the loop.
    ink = Enclosure(ink, glyph.ink);
    // Advances may be negative, so the pen can go left of its start.
    firstOrigin = std::min(firstOrigin, pen);
    lastOrigin = std::max(lastOrigin, pen);
    pen += m_Increments[i];
  }

  const Face& face = font.File().GetFace();
  m_Cells =
      OnPage(font, origin, Rect{0, -font.ToPixels(face.ascent), pen, font.ToPixels(face.descent)});
  Rect reach = font.Reach(ink);
  // With origins from 0 to 110 and a reach of -3 to 60, the line reaches from -3 to 170. This may
  // be wider than the ink but not narrower.
  reach.left += firstOrigin;
  reach.right += lastOrigin;
  m_Box = Enclosure(m_Cells, OnPage(font, origin, reach));
}

TextOutRecord TextLine::MakeRecord(CApiBrush& brush, CApiClip* clip, CApiBrush* background) {
  // The module may have changed the description during an earlier call.
  m_pFont->ResetDesc();
  const FontStyle& style = m_pFont->Style();
  // Increments only move a printer's cursor to the right, whatever the angle of the characters.
  const SpacingMode spacing =
      style.escapement == 0 ? SpacingMode::Increments : SpacingMode::Positions;
  // A resident font gets no glyph indices, since those of the file mean nothing to it; the codes
  // must do.
  return {.font = m_pFont,
          .clip = clip,
          .foreBrush = &brush,
          .opaqueBrush = background,
          .box = m_Box,
          .codes = m_Codes.data(),
          .count = static_cast<int32_t>(m_Codes.size()),
          .positions = m_Positions.data(),
          .spacingMode = spacing,
          .increments = m_Increments.data(),
          .opaqueRect = background != nullptr ? &m_Cells : nullptr,
          .foreMix = kOpaqueText,
          .opaqueMix = MixMode::CopyPen,
          .glyphIndices = style.deviceFontId == 0 ? m_GlyphIndices.data() : nullptr};
}

}  // namespace voxprint
