// The search for a resident font that may stand in for the font of a run.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "voxmod/driver_settings.h"
#include "voxmod/font.h"

namespace voxmod {

// Makes the font resident when the printer's table names a substitute for its face. The table is
// read into `tableBuffer` at each call. A font whose codes are glyph indices has no substitute.
void SubstituteDeviceFont(CApiDriverSettings& settings, FontDesc& font,
                          std::vector<uint8_t>& tableBuffer);

// The name by which a font is matched: its face or resident family, less the style at its end. A
// Shift-JIS font that is not resident counts as regular, and loses its italic flag.
std::u16string_view GetFontFaceName(CApiDriverSettings& settings, FontDesc& font);

}  // namespace voxmod
