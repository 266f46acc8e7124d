// What several writers need to know about the job, where the answer takes more than one record.
#pragma once

#include <cstdint>
#include <string_view>

#include "voxmod/driver_core.h"

namespace voxmod {

// Paper.

// The form that the job prints on, or null when the model has no such form.
const FormEntry* FormOf(CApiDriverCore& core);

// The document's paper, or the form's when the job is scaled; `withoutForm` when that is missing.
Paper OutputPaper(CApiDriverCore& core, Paper withoutForm = Paper::Custom);

// The envelopes whose flap, 60 mm long, an older model counts as part of the sheet.
constexpr bool HasEnvelopeFlap(Paper paper) {
  return paper == Paper::EnvelopeKaku2 || paper == Paper::EnvelopeChou3 ||
         paper == Paper::EnvelopeChou4;
}

// The envelopes that only some models know by name.
constexpr bool IsJapaneseEnvelope(Paper paper) {
  return HasEnvelopeFlap(paper) || paper == Paper::EnvelopeYounaga3;
}

// The papers whose custom size comes from the form table and not from the job.
constexpr bool IsSizedByForm(Paper paper) {
  return IsJapaneseEnvelope(paper) || (paper >= Paper::SizedForm1 && paper <= Paper::SizedForm4);
}

// Orientation.

PageOrientation PageOrientationOf(CApiDriverCore& core);
PageOrientation JobOrientationOf(CApiDriverCore& core);

inline bool IsLandscapePage(CApiDriverCore& core) {
  return PageOrientationOf(core) == PageOrientation::Landscape;
}

bool IsFeedEdgeInForce(CApiDriverCore& core);

// In the special layout mode a staple or punch setting decides which way up the pages lie.
bool IsOrientedByFinishing(CApiDriverCore& core);

// Duplex.

bool IsDuplexAsked(CApiDriverCore& core);

// On a printer without a duplex unit, makes the job simplex in its record for every later reader.
void DropUnavailableDuplex(CApiDriverCore& core);

// Copies.

// By the job's switch or by the document's, whichever the printer is set up to follow.
bool IsCollationAsked(CApiDriverCore& core);

// By either of the two.
bool IsCollationAskedAnywhere(CApiDriverCore& core);

bool PrinterCollates(CApiDriverCore& core);

// Whether a model without a finisher spools the job to make collated sets or a booklet of it.
bool IsSortedInPrinter(CApiDriverCore& core, bool collated);

// The document's copies or the job's, whichever the printer is set up to follow.
int32_t RequestedCopies(CApiDriverCore& core);

// Finishing and storage.

// The code of the job's output unit, or 0 when the model has no such unit.
uint16_t UnitCodeOf(CApiDriverCore& core);

// Whether the first or second storage option can keep a job.
bool CanKeepJobs(CApiDriverCore& core);

// The host.

// Whether the job is rendered in a process whose path holds this file name, in any case.
bool IsHostProcess(std::u16string_view fileName);

// The first of the narrow-text systems has neither UTF-8 nor a usable address library.
bool IsFirstAnsiSystem(CApiDriverCore& core);

}  // namespace voxmod
