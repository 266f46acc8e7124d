// The paper by its width and length, for the command language.
#include "common/records.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/pagesetup/command.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

struct Unit {
  std::string_view letter;
  double formSteps;    // How many steps of a FormEntry make one unit.
  double customSteps;  // The same for a CustomSize.
  double envelopeFlap;
};

constexpr Unit kInches = {"i", 254, 1000, 2.36};
constexpr Unit kMillimetres = {"m", 10, 10, 60};

bool NeedsCustomSize(CApiDriverCore& core, bool knowsJapaneseEnvelopes) {
  const Paper paper = OutputPaper(core);
  if (IsSizedByForm(paper)) return !(IsJapaneseEnvelope(paper) && knowsJapaneseEnvelopes);
  if (paper > Paper::Custom) return !JobOf(core).scale.IsScaled();
  return paper == Paper::Custom || paper == Paper::User;
}

Size PaperExtent(CApiDriverCore& core) {
  Size extent{};
  SettingsOf(core).GetPaperExtent(PageStateOf(core).orientationIndex, &extent);
  return extent;
}

uint16_t ToDecipoints(int32_t pixels, int32_t resolution) {
  constexpr float kDecipointsPerInch = 720;
  if (resolution == 0) return 0;
  const float decipoints =
      static_cast<float>(pixels) * (kDecipointsPerInch / static_cast<float>(resolution));
  return static_cast<uint16_t>(static_cast<int64_t>(decipoints));
}

}  // namespace

void CPDLInit::SendVortapine_SCSZ(CApiDriverCore& core) {
  UpdateModelInfo(&core);
  if (!NeedsCustomSize(core, m_bJapaneseEnvelopes)) return;

  const CustomSize& size = JobOf(core).OutputCustomSize();
  const Unit& unit = size.metric != 0 ? kMillimetres : kInches;
  double width = size.width / unit.customSteps;
  double length = size.length / unit.customSteps;
  if (const FormEntry& form = OrEmpty(FormOf(core)); IsSizedByForm(form.paper)) {
    width = form.width / unit.formSteps;
    length = form.length / unit.formSteps + (HasEnvelopeFlap(form.paper) ? unit.envelopeFlap : 0);
  }
  WriteCommand(
      core, "SCSZ ",
      {Parameter::Real(width, 2), Parameter::Real(length, 2), Parameter::Word(unit.letter)});
}

uint16_t CPDLInit::GetPaperWidth720(CApiDriverCore& core, int32_t resolution) {
  return ToDecipoints(PaperExtent(core).width, resolution);
}

uint16_t CPDLInit::GetPaperHeight720(CApiDriverCore& core, int32_t resolution) {
  return ToDecipoints(PaperExtent(core).height, resolution);
}

}  // namespace voxmod
