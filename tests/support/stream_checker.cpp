// Nesting, the current point, colour spaces, and the fonts and patterns that the printer holds.
#include "support/stream_checker.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace voxmod::test::xl {
namespace {

constexpr size_t kGrayComponents = 1;
constexpr size_t kRgbComponents = 3;
constexpr int kSessionPersistence = 2;

// A kind of block with the operators that open and close it.
struct Block {
  Scope scope;
  std::string_view begin;
  std::string_view end;
};

constexpr Block kBlocks[] = {
    {Scope::Image, "BeginImage", "EndImage"},
    {Scope::Pattern, "BeginRastPattern", "EndRastPattern"},
    {Scope::Scan, "BeginScan", "EndScan"},
    {Scope::FontHeader, "BeginFontHeader", "EndFontHeader"},
    {Scope::Char, "BeginChar", "EndChar"},
};

bool IsOneOf(const StreamOperator& op, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, op.name) != names.end();
}

// Requires `state` to be `value`, which it is known to be from here on.
void Settle(std::optional<bool>& state, bool value, std::string_view complaint) {
  // An unset state takes on the wanted value and passes, but a later operator that implies the
  // opposite then fails.
  Require(state.value_or(value) == value, complaint);
  state = value;
}

// The module names its soft fonts with a hexadecimal number. Any other name is a resident font's.
bool IsSoftFontName(std::string_view name) {
  // Lower-case letters make a name resident. The empty name passes, so TrackText rules it out
  // before it asks.
  return name.size() <= 8 && name.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

size_t BigEndian(std::span<const uint8_t> bytes, size_t offset, size_t length) {
  Require(offset + length <= bytes.size(), "the font data ends too early");
  size_t value = 0;
  for (const uint8_t byte : bytes.subspan(offset, length)) value = value * 256 + byte;
  return value;
}

// Eight bytes of descriptor, then segments of a 16-bit id and a 32-bit size up to the null segment.
void CheckFontHeader(std::span<const uint8_t> header) {
  constexpr size_t kSegmentHead = 6;
  constexpr size_t kNullSegment = 0xFFFF;
  size_t offset = 8;
  // Each round moves on by at least 6 bytes, and BigEndian complains at the end of the data, so a
  // missing null segment cannot loop forever. A segment with 4 bytes of data moves the offset by
  // 10.
  while (BigEndian(header, offset, 2) != kNullSegment) {
    offset += kSegmentHead + BigEndian(header, offset + 2, 4);
  }
  Require(BigEndian(header, offset + 2, 4) == 0 && offset + kSegmentHead == header.size(),
          "the font header does not end with its null segment");
}

// Format 0 is a bitmap behind ten bytes of head, format 1 a TrueType glyph that states its size.
void CheckGlyph(std::span<const uint8_t> glyph) {
  const size_t format = BigEndian(glyph, 0, 1);
  Require(format <= 1, "unknown character format");
  if (format == 1) {
    // The stated size leaves out the first two bytes, so a glyph of 20 bytes states 18.
    Require(BigEndian(glyph, 2, 2) + 2 == glyph.size(), "the glyph has not the size it states");
    return;
  }
  const size_t width = BigEndian(glyph, 6, 2);
  const size_t height = BigEndian(glyph, 8, 2);
  Require(width != 0 && height != 0, "a bitmap character has no pixels");
  // Rows are padded to whole bytes: 9 by 2 pixels take 10 + 2 * 2 = 14 bytes.
  Require(glyph.size() == 10 + (width + 7) / 8 * height, "the glyph has not the size it states");
}

Colors ColorsOf(const StreamOperator& op) {
  Colors colors{op.Integer("ColorSpace") == 1 ? kGrayComponents : kRgbComponents, {}};
  if (!op.Has("PaletteData")) return colors;

  const std::string palette = op.String("PaletteData");
  colors.palette.assign(palette.begin(), palette.end());
  // Counts entries, not bytes: 16 entries are 16 bytes in gray and 48 in RGB.
  const auto hasEntries = [&](size_t count) { return palette.size() == count * colors.components; };
  Require(hasEntries(2) || hasEntries(16) || hasEntries(256), "illegal palette size");
  return colors;
}

}  // namespace

// The scope is judged first, against the state that earlier operators left. TrackSession may then
// change that state, for instance when a page begins, and the later trackers work on the result.
void StreamChecker::Check(Scope scope, const StreamOperator& op) {
  CheckScope(scope, op);
  TrackSession(op);
  TrackPath(op);
  TrackColors(op);
  TrackRasters(op);
  TrackDownloads(op);
  TrackText(op);
}

void StreamChecker::RequireNoOpenBlock() const {
  Require(!m_Block, "an image, pattern, scan or download was begun and not ended");
}

void StreamChecker::CheckScope(Scope scope, const StreamOperator& op) {
  if (scope == Scope::Anywhere) return;
  // Relies on the order of the enumeration, in which the scopes of blocks come from Image on. With
  // no block open, m_Block equals no scope, so a stray read or end fails too.
  if (scope >= Scope::Image) {
    Require(m_Block == scope, "outside the block that it belongs to");
  } else {
    // The operators that begin a block have a scope outside blocks, so this also keeps blocks from
    // nesting.
    RequireNoOpenBlock();
    const bool inSession = scope != Scope::OutsideSession;
    Settle(m_bInSession, inSession, inSession ? "outside a session" : "inside a session");
    if (scope == Scope::Page) Settle(m_bInPage, true, "outside a page");
    if (scope == Scope::BetweenPages) Settle(m_bInPage, false, "inside a page");
  }
  // Comes after the checks, so that a begin operator is judged outside its block and an end
  // operator still inside it.
  for (const Block& block : kBlocks) {
    if (op.name == block.begin) m_Block = block.scope;
    if (op.name == block.end) m_Block.reset();
  }
}

void StreamChecker::TrackSession(const StreamOperator& op) {
  if (op.hasData) Settle(m_bSourceOpen, true, "no data source is open");

  if (op.name == "BeginSession") {
    // From here on the cleared maps are complete, so a font or pattern that is not in them is
    // known to be missing.
    m_bInSession = m_bWholeSession = true;
    m_bInPage = m_bSourceOpen = false;
    m_Fonts.clear();
    m_Patterns.clear();
  } else if (op.name == "EndSession") {
    Settle(m_bSourceOpen, false, "the data source is still open");
    m_bInSession = false;
  } else if (op.name == "OpenDataSource") {
    Settle(m_bSourceOpen, false, "the data source is open already");
    Require(op.Integer("DataOrg") == 1, "the data is not low byte first");
    m_bSourceOpen = true;
  } else if (op.name == "CloseDataSource") {
    Settle(m_bSourceOpen, true, "no data source is open");
    m_bSourceOpen = false;
  } else if (op.name == "BeginPage") {
    m_bInPage = true;
    // A new page has no cursor and no font, which is knowledge, whereas its colour space stays
    // unknown until SetColorSpace.
    m_Page = {.hasCursor = false, .evenOddClip = false, .colors = std::nullopt, .font = ""};
  } else if (op.name == "EndPage") {
    m_bInPage = false;
    // Only patterns that were defined to last for the session remain after the page.
    std::erase_if(m_Patterns, [](const auto& pattern) { return !pattern.second; });
  }
}

void StreamChecker::TrackPath(const StreamOperator& op) {
  if (op.name == "SetClipMode") m_Page.evenOddClip = op.Integer("ClipMode") == 1;
  if (op.Has("ClipRegion") && op.Integer("ClipRegion") == 1) {
    Settle(m_Page.evenOddClip, true, "an exterior clip needs the even-odd mode");
  }

  // The order of the branches matters. SetClipRectangle has both a ClipRegion and a BoundingBox,
  // and must lose the cursor, not gain one.
  if (IsOneOf(op, {"SetCursorRel", "LinePath", "LineRelPath", "BezierPath", "BezierRelPath", "Text",
                   "BeginImage"})) {
    Settle(m_Page.hasCursor, true, "there is no current point");
  } else if (op.Has("ClipRegion") || IsOneOf(op, {"NewPath", "SetClipToPage"})) {
    m_Page.hasCursor = false;
  } else if (op.Has("BoundingBox") || IsOneOf(op, {"SetCursor", "SetPathToClip"})) {
    m_Page.hasCursor = true;
  }
}

void StreamChecker::TrackColors(const StreamOperator& op) {
  if (op.name == "SetColorSpace") m_Page.colors = ColorsOf(op);

  if (m_Page.colors && (op.Has("GrayLevel") || op.Has("RGBColor"))) {
    Require(m_Page.colors->components == (op.Has("GrayLevel") ? kGrayComponents : kRgbComponents),
            "the colour does not fit the colour space");
  }
  // Without the start of the session, the pattern may have been defined before the first operator
  // read.
  if (m_bWholeSession && op.Has("PatternSelectID")) {
    Require(m_Patterns.contains(op.Integer("PatternSelectID")), "the pattern is not defined");
  }
}

void StreamChecker::TrackRasters(const StreamOperator& op) {
  // The decoder is given the colours in force at the beginning of the raster, which may still be
  // unknown.
  if (IsOneOf(op, {"BeginImage", "BeginRastPattern"})) m_Raster.emplace(op, m_Page.colors);
  if (!m_Raster) return;

  if (op.name == "BeginRastPattern") {
    // A later definition with the same id replaces the persistence of the earlier one.
    m_Patterns[op.Integer("PatternDefineID")] =
        op.Integer("PatternPersistence") == kSessionPersistence;
  } else if (IsOneOf(op, {"ReadImage", "ReadRastPattern"})) {
    m_Raster->ReadBlock(op);
  } else if (IsOneOf(op, {"EndImage", "EndRastPattern"})) {
    (op.name == "EndImage" ? m_Stream.images : m_Stream.patterns).push_back(m_Raster->Finish());
    m_Raster.reset();
  }
}

void StreamChecker::TrackDownloads(const StreamOperator& op) {
  if (op.name == "BeginFontHeader") {
    const std::string name = op.String("FontName");
    // Tests for the entry first, as the index operator would add one that counts as present. A
    // removed font may be downloaded again.
    Require(!m_Fonts.contains(name) || !m_Fonts[name].present, "the font exists already");
    m_Fonts[name] = {.present = true, .wholeHistory = true, .codes = {}};
    m_FontHeader.clear();
  } else if (op.name == "ReadFontHeader") {
    // The header can arrive in several pieces, so it is gathered here and checked only when it
    // ends.
    m_FontHeader.insert(m_FontHeader.end(), op.data.begin(), op.data.end());
  } else if (op.name == "EndFontHeader") {
    CheckFontHeader(m_FontHeader);
  } else if (op.name == "BeginChar") {
    // ReadChar does not name its font, so the name is kept for it.
    m_DownloadName = op.String("FontName");
    // Called only for its check that the font is there.
    DownloadedFont(m_DownloadName);
  } else if (op.name == "ReadChar") {
    CheckGlyph(op.data);
    DownloadedFont(m_DownloadName).codes.insert(op.Integer("CharCode"));
  } else if (op.name == "RemoveFont") {
    // The entry stays, marked as absent, so later use fails even if the start of the session was
    // not seen.
    DownloadedFont(op.String("FontName")).present = false;
  }
}

void StreamChecker::TrackText(const StreamOperator& op) {
  if (op.name == "SetFont") {
    m_Page.font = op.String("FontName");
    if (IsSoftFontName(*m_Page.font)) DownloadedFont(*m_Page.font);
  }
  if (op.name != "Text" || !m_Page.font) return;

  Require(!m_Page.font->empty(), "no font is selected");
  if (!IsSoftFontName(*m_Page.font)) return;
  const SoftFont& font = DownloadedFont(*m_Page.font);
  for (const int code : op.Integers("TextData")) {
    // A font whose header was not seen may hold characters that `codes` does not list, so any code
    // passes.
    if (font.wholeHistory && !font.codes.contains(code)) {
      throw StreamError("the font lacks character " + std::to_string(code));
    }
  }
}

StreamChecker::SoftFont& StreamChecker::DownloadedFont(const std::string& name) {
  // A font never heard of is accepted only while the start of the session is unseen. The index
  // below then adds it as present, with an incomplete history.
  const bool present = m_Fonts.contains(name) ? m_Fonts[name].present : !m_bWholeSession;
  Require(present, "font " + name + " is not downloaded");
  return m_Fonts[name];
}

}  // namespace voxmod::test::xl
