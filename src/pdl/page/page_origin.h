// Where the core's coordinates begin on the paper, in dots from its top left corner.
//
// That is a sixth of an inch from both edges. A model that has no names for the Japanese envelopes
// takes their flap for a part of the sheet, so there the image is shifted by the flap's 60 mm.
#pragma once

#include <cstdint>
#include <optional>

#include "voxmod/driver_core.h"

namespace voxmod {

// Which landscape orientation has the flap on its left.
enum class EnvelopeRule {
  Landscape,
  ByModel,  // Reverse landscape on the models that feed envelopes the other way round.
};

int16_t GetDefaultPageOrigin(CApiDriverCore& core);
int16_t GetEnvelopeShift(int16_t dpi);
int16_t AddEnvelopeShift(int16_t dpi, int16_t value);

bool IsReverseEnvelopeModel(CApiDriverCore& core);
bool LacksJapaneseEnvelopes(CApiDriverCore& core);

// The origin to send for one that the core proposes; none when the job has no form to judge it by.
std::optional<Point> AdjustPageOrigin(CApiDriverCore& core, Point origin, uint8_t orientation);

}  // namespace voxmod
