// What the colour lines share with the other lines of the PJL header.
#pragma once

namespace voxmod {

class CApiDriverCore;

// Where the printer's settings or the job force it on a model that takes its colour settings in
// PJL, makes the job monochrome in its record for every later reader.
void ApplyForcedMonochrome(CApiDriverCore& core);

// Whether the job has colour adjustments and colour to apply them to.
bool IsColorAdjusted(CApiDriverCore& core);

// The lines of the job's kind of adjustment, whether or not that is switched on.
void SendColorAdjustments(CApiDriverCore& core);

}  // namespace voxmod
