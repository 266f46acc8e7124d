// Where the glyphs of a run of text lie against its clip.
#include <algorithm>
#include <optional>
#include <span>

#include "jobcontrol/pdl_init.h"
#include "voxmod/font.h"

namespace voxmod {
namespace {

constexpr uint32_t kJapaneseCodePage = 932;
constexpr uint16_t kIdeographicSpace = 0x3000;

TextClip ClassifyGlyph(Point position, const GlyphBitmapInfo& glyph, const Rect& box) {
  const int64_t left = int64_t{position.x} + glyph.origin.x;
  const int64_t top = int64_t{position.y} + glyph.origin.y;
  const int64_t right = left + glyph.width;
  const int64_t bottom = top + glyph.height;
  if (left >= box.left && top >= box.top && right <= box.right && bottom <= box.bottom) {
    return TextClip::Inside;
  }
  if (right <= box.left || bottom <= box.top || left >= box.right || top >= box.bottom) {
    return TextClip::Outside;
  }
  return TextClip::Crossing;
}

}  // namespace

TextClip CPDLInit::ClassifyTextClip(CApiDriverCore& core, const TextOutRecord& text) const {
  const std::span positions(text.positions, std::max(text.count, 0));
  const Rect* box = text.clip != nullptr ? text.clip->GetRectangle() : nullptr;
  if (box == nullptr) {
    const auto isOffPage = [](Point position) { return position.x < 0 || position.y < 0; };
    return std::ranges::any_of(positions, isOffPage) ? TextClip::Crossing : TextClip::Inside;
  }

  std::optional<TextClip> run;
  for (size_t i = 0; i < positions.size(); ++i) {
    if (m_nCodePage == kJapaneseCodePage && text.codes[i] == kIdeographicSpace) continue;
    CApiGlyphBitmap* bitmap = core.GetGlyphBitmap(text.font->GetFontDesc()->fontId, text.codes[i]);
    const GlyphBitmapInfo* info = bitmap != nullptr ? bitmap->GetInfo(0) : nullptr;
    if (info == nullptr) continue;

    const TextClip glyph = ClassifyGlyph(positions[i], *info, *box);
    if (run.value_or(glyph) != glyph) return TextClip::Crossing;
    run = glyph;
  }
  return run.value_or(TextClip::Inside);
}

}  // namespace voxmod
