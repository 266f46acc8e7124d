// The glyphs that one run adds to a TrueType soft font.
//
// A glyph record is a format byte, a class byte, the size of all that follows them, in class 1 the
// left bearing and the advance, then the glyph index and the outline as the font stores it. The
// printer files it under the index, so a glyph that is sent again replaces the one before.
//
// Everything is read and checked before anything is sent. A glyph that the printer could not draw
// (it is cut short, contains itself or is composed of too much) is sent without an outline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "text/truetype_data.h"
#include "voxmod/font.h"

namespace voxmod {

class CPclXLPrinter;

// The code of a glyph that is only part of others.
inline constexpr uint16_t kComponentCode = 0xFFFF;

class GlyphDownload {
 public:
  // With metrics the records are of class 1, without them of class 0.
  GlyphDownload(CApiFontObj& font, uint16_t glyphCount, std::optional<HorizontalMetrics> metrics);

  // False when the glyph or a part of it is too long for a record, or cannot be had. Nothing may be
  // sent then.
  bool Add(CApiTrueTypeSource& source, uint16_t code, uint16_t glyphIndex);

  // Each glyph is followed by its components, depth first. A component is sent once, and even
  // when it is empty, because the printer refuses a composite whose parts it lacks.
  void Send(CPclXLPrinter& printer);

 private:
  // What a glyph is composed of, down to the simple glyphs.
  struct Composition {
    std::vector<uint16_t> components;
    size_t partCount = 0;  // Of all levels, each as often as it is drawn.
    size_t depth = 0;
  };

  struct Component {
    std::vector<uint8_t> outline;
    std::optional<Composition>
        composition;  // Nothing while it is being read, or when it is faulty.
    bool sent = false;
  };

  struct Character {
    uint16_t code;
    uint16_t glyphIndex;
    std::span<const uint8_t> outline;
    std::vector<uint16_t> components;
  };

  bool Accept(size_t outlineSize);
  std::optional<Composition> ReadComposition(std::span<const uint8_t> outline, size_t level);
  const Component& ReadComponent(uint16_t glyphIndex, size_t level);

  void SendCompositeGlyph(CPclXLPrinter& printer, std::span<const uint16_t> components);
  void SendGlyph(CPclXLPrinter& printer, uint16_t code, uint16_t glyphIndex,
                 std::span<const uint8_t> outline);

  CApiFontObj& m_Font;
  uint16_t m_nGlyphCount;
  std::optional<HorizontalMetrics> m_Metrics;

  std::vector<Character> m_Characters;
  std::map<uint16_t, Component> m_Components;  // By glyph index.
  size_t m_nOutlineBytes = 0;
  bool m_bSendable = true;
  std::vector<uint8_t> m_Record;  // Has room for the longest.
};

}  // namespace voxmod
