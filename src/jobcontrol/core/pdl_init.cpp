// The life of the job-control object, and what the drawing code asks of it.
#include "jobcontrol/pdl_init.h"

#include "common/code_page.h"
#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/cluster_api.h"

namespace voxmod {
namespace {

constexpr uint32_t kCoarsePatternScale = 4;
constexpr CodeValue<uint16_t, uint32_t> kPatternScales[] = {
    {1, kCoarsePatternScale}, {2, 2}, {3, 1}};

}  // namespace

CPDLInit::CPDLInit() : m_nCodePage(ConversionCodePage()) {
  if (IsClusterCapableOS()) LoadClusterApi();
  m_bClusterServer = IsClusterServer();
}

CPDLInit::~CPDLInit() = default;

const MdBase* CPDLInit::UpdateModelInfo(CApiDriverCore* core) {
  const MdBase* model = core != nullptr ? SettingsOf(*core).GetModelRecord() : nullptr;
  if (model == nullptr) return nullptr;

  m_nModelClass = model->modelClass;
  m_nModelCode = model->ModelCode();
  if (model->KnowsJapaneseEnvelopes()) m_bJapaneseEnvelopes = true;
  if (model->IsNewerModel()) m_bNewerModel = true;
  return model;
}

bool CPDLInit::IsNewerModelFamily(CApiDriverCore& core) {
  constexpr uint32_t kModelOutsideFamily = 70;
  const MdBase& model = ModelOf(core);
  return model.IsNewerModel() && model.ModelCode() != kModelOutsideFamily;
}

uint32_t CPDLInit::GetPatternScale() const {
  return ValueOf(kPatternScales, JobOf(*m_pDriverCore).patternScale).value_or(kCoarsePatternScale);
}

bool CPDLInit::IsTransparentHatch(CApiBrush* brush, MixMode mix, MixMode backMix) {
  return brush != nullptr && (brush->IsHatch() || brush->IsFixedSizePattern()) &&
         mix == MixMode::CopyPen && backMix == MixMode::NoOperation;
}

}  // namespace voxmod
