// Media-type names and custom sizes. All lengths here are tenths of a millimetre.
#include "pdl/page/sheet.h"

#include <optional>

#include "common/records.h"
#include "common/saturate.h"
#include "common/table.h"
#include "jobcontrol/core/job_facts.h"

namespace voxmod {
namespace {

// Gives each sheet its media type name and, where the paper has no standard size, its width and
// length. Page code passes in a model or the core, and the answers are built from these tables,
// the job settings, the current form and the DevMode. Computed lengths go through ToSide on their
// way to 16 bits. Nothing is kept here between calls; the one lasting effect is that
// ApplyIndexTabSize writes the DevMode.
constexpr CodeName<MediaType> kMediaTypeNames[] = {
    {MediaType::Plain, "Plain"},
    {MediaType::Transparency, "Transparency"},
    {MediaType::Bond, "Bond"},
    {MediaType::Recycled, "Recycled"},
    {MediaType::Vellum, "Vellum"},
    {MediaType::Rough, "Rough"},
    {MediaType::Letterhead, "LetterHead"},
    {MediaType::Color, "Color"},
    {MediaType::Prepunched, "Prepunched"},
    {MediaType::Envelope, "Envelope"},
    {MediaType::CardStock, "Card Stock"},
    {MediaType::Custom1, "Custom1"},
    {MediaType::Custom2, "Custom2"},
    {MediaType::Custom3, "Custom3"},
    {MediaType::Custom4, "Custom4"},
    {MediaType::Custom5, "Custom5"},
    {MediaType::Custom6, "Custom6"},
    {MediaType::Custom7, "Custom7"},
    {MediaType::Custom8, "Custom8"},
    {MediaType::IndexTabs, "IndexTabs"},
    {MediaType::Labels, "Labels"},
    {MediaType::Preprinted, "Preprinted"},
    {MediaType::Auto, kAutoMediaName},
    {MediaType::AutoSelect, kAutoMediaName},
    {MediaType::Coated, "Coated"},
    {MediaType::SecondSide, "2nd Side"},
    {MediaType::Thick, "Thick"},
    {MediaType::Fine, "Fine"},
    {MediaType::Unspecified, "None"},
};

constexpr CustomMediaSize kA4 = {2100, 2970};
constexpr uint16_t kLetterLength = 2794;
constexpr uint16_t kEnvelopeFlapLength = 600;

// Keyed by tab class. A class listed here fixes both sides, whatever base and extension the job
// gives.
constexpr CodeValue<uint32_t, CustomMediaSize> kIndexTabSizes[] = {
    {2, {2286, kLetterLength}}, {3, {2286, kLetterLength}}, {4, {2220, kA4.height}},
    {5, {2220, kA4.height}},    {6, {2240, kA4.height}},    {7, {2400, kA4.height}},
    {8, {2400, kA4.height}},    {9, {2400, kA4.height}},    {10, {2400, kA4.height}},
    {11, {2250, kA4.height}},
};

// A plain cast of a double outside the range of uint16_t is undefined in C++, so computed lengths
// are narrowed by Saturate.
uint16_t ToSide(double length) {
  return Saturate<uint16_t>(length);
}

// A thousandth of an inch is 0.254 tenths of a millimetre: 8500 gives 2159 before the half is
// added. The half makes a conversion that drops the fraction round to the nearest.
uint16_t SideFromThousandths(uint32_t thousandthsOfAnInch) {
  constexpr float kTenthsPerThousandth = 0.254F;
  return ToSide(static_cast<float>(thousandthsOfAnInch) * kTenthsPerThousandth + 0.5F);
}

// The extension is in millimetres and widens the sheet only: 10 on an A4 base gives (10 + 210) *
// 10 = 2200 by 2970.
std::optional<CustomMediaSize> IndexTabSize(const IndexTabs& tabs) {
  constexpr double kLetterMillimetres = 215.9;
  constexpr float kA4Millimetres = 210;
  if (const auto size = ValueOf(kIndexTabSizes, tabs.tabClass)) return size;
  switch (tabs.base) {
    case IndexTabBase::Letter:
      return CustomMediaSize{ToSide((tabs.extension + kLetterMillimetres) * 10), kLetterLength};
    case IndexTabBase::A4:
      return CustomMediaSize{ToSide((tabs.extension + kA4Millimetres) * 10), kA4.height};
  }
  // A base that is neither Letter nor A4 has no size here, and ApplyIndexTabSize then takes the
  // one in the DevMode.
  return std::nullopt;
}

bool HasArea(CustomMediaSize size) {
  return size.width != 0 && size.height != 0;
}

}  // namespace

std::string_view GetMediaTypeName(const MdBase& model, uint16_t code) {
  const auto type = static_cast<MediaType>(code);
  // The spelling depends on the model, so correcting this literal would leave the flag without
  // effect.
  if (type == MediaType::Envelope && !model.spellsEnvelope) return "Emvelope";
  // MediaType::Default has no row in the table and so ends at the model's default name.
  return NameOf(kMediaTypeNames, type, model.unspecifiedMediaDefault ? "None" : kAutoMediaName);
}

std::string_view GetMediaTypeName(const MdBase& model, MediaType type) {
  return GetMediaTypeName(model, static_cast<uint16_t>(type));
}

std::string_view BackingSheetMediaName(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  // These models get Plain even if the job chooses another type for the backing sheets.
  if (!TakesMediaNames(model)) return GetMediaTypeName(model, MediaType::Plain);
  const SheetChoice media = JobOf(core).interleave.media;
  return media.chosen ? GetMediaTypeName(model, media.code)
                      : GetMediaTypeName(model, MediaType::Default);
}

CustomMediaSize CustomSizeOfJob(CApiDriverCore& core) {
  const FormEntry* form = FormOf(core);
  if (form != nullptr && IsSizedByForm(form->paper)) {
    // The flap adds to the length alone: a form 2200 long is sent as 2800.
    const int flap = HasEnvelopeFlap(form->paper) ? kEnvelopeFlapLength : 0;
    return {form->width, ToSide(form->length + flap)};
  }
  const CustomSize& size = JobOf(core).OutputCustomSize();
  // Metric sizes are tenths of a millimetre already; the others are thousandths of an inch.
  if (size.metric) return {ToSide(size.width), ToSide(size.length)};
  return {SideFromThousandths(size.width), SideFromThousandths(size.length)};
}

CustomMediaSize ApplyIndexTabSize(CApiDriverCore& core) {
  const std::optional<CustomMediaSize> size = IndexTabSize(JobOf(core).indexTabs);
  if (!size) return {ToSide(DevModeOf(core).dmPaperWidth), ToSide(DevModeOf(core).dmPaperLength)};
  // Without a DevMode the size is still returned, just not stored.
  if (DevMode* devMode = SettingsOf(core).GetDevMode()) {
    devMode->dmPaperWidth = static_cast<int16_t>(size->width);
    devMode->dmPaperLength = static_cast<int16_t>(size->height);
  }
  return *size;
}

CustomMediaSize PrintableSize(CApiDriverCore& core, CustomMediaSize size) {
  // One side of 0 is enough to replace both, so a valid width is not combined with the form's
  // length.
  if (HasArea(size)) return size;
  const FormEntry& form = OrEmpty(FormOf(core));
  const CustomMediaSize formSize = {form.width, form.length};
  return HasArea(formSize) ? formSize : kA4;
}

}  // namespace voxmod
