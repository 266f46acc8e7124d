// The choice of the way in which a run of text reaches the printer.
#pragma once

#include <cstdint>
#include <vector>

#include "voxmod/driver_core.h"
#include "voxmod/font.h"

namespace voxmod {

// The first four are those of TrueTypeOption.
enum class TextMode : int16_t { Bitmap = 1, Download, Resident, Outline, LargeBitmap };

// Decides afresh for each run. It may give the run's font a resident substitute, or take its
// residence away. The substitution table is read into `tableBuffer`, which serves run after run.
TextMode GetTextMode(CApiDriverCore& core, const TextOutRecord& record,
                     std::vector<uint8_t>& tableBuffer);

// Whether the run holds an end-user-defined character, or a glyph index that its font lacks.
bool HasEudcOrMissingGlyph(const TextOutRecord& record);

// Whether the run is in a vertical face and mixes characters of one and of two bytes.
bool IsMixedWidthVerticalText(CApiDriverSettings& settings, const TextOutRecord& record);

}  // namespace voxmod
