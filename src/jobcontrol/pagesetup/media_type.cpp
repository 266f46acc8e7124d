// The job's media type in each of the printer's vocabularies.
#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pagesetup/command.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// Turns the job's media type into a command-language number, a PJL name and a name for the job
// comment by one table lookup. JobMedia settles which row stands for the job, and the MTYP command
// and the PJL line both start from that row. The comment goes to RowOf directly with the type from
// the device mode, so for a job with special sheets it still names that type while the other two
// say automatic.
struct MediaRow {
  MediaType code;
  int number;
  std::string_view pjlName;
  std::string_view commentName;
};

// Named apart from the table because RowOf and JobMedia also hand them out as fallbacks, by
// reference or pointer. The table holds copies of them.
constexpr MediaRow kAutomatic = {MediaType::Auto, 0, "AUTO", "AUTO"};
constexpr MediaRow kUnspecified = {MediaType::Unspecified, 99, "NONE", "UNSPECIFIED"};

// clang-format off
constexpr MediaRow kMediaTypes[] = {
    {MediaType::Plain,        1,  "PLAIN",        "PLAIN"},
    {MediaType::Transparency, 2,  "TRANSPARENCY", "TRANSPARENCY"},
    {MediaType::Bond,         5,  "BOND",         "BOND"},
    {MediaType::Recycled,     6,  "RECYCLED",     "RECYCLE"},
    {MediaType::Vellum,       7,  "VELLUM",       "VELLUM"},
    {MediaType::Rough,        8,  "ROUGH",        "ROUGH"},
    {MediaType::Letterhead,   9,  "LETTERHEAD",   "LETTERHEAD"},
    {MediaType::Color,        10, "COLOR",        "COLOR"},
    {MediaType::Prepunched,   11, "PREPUNCHED",   "PREPUNCHED"},
    {MediaType::Envelope,     12, "ENVELOPE",     "ENVELOPE"},
    {MediaType::CardStock,    13, "CARDSTOCK",    "CARDSTOCK"},
    {MediaType::Custom1,      21, "CUSTOM1",      "CUSTOM1"},
    {MediaType::Custom2,      22, "CUSTOM2",      "CUSTOM2"},
    {MediaType::Custom3,      23, "CUSTOM3",      "CUSTOM3"},
    {MediaType::Custom4,      24, "CUSTOM4",      "CUSTOM4"},
    {MediaType::Custom5,      25, "CUSTOM5",      "CUSTOM5"},
    {MediaType::Custom6,      26, "CUSTOM6",      "CUSTOM6"},
    {MediaType::Custom7,      27, "CUSTOM7",      "CUSTOM7"},
    {MediaType::Custom8,      28, "CUSTOM8",      "CUSTOM8"},
    {MediaType::IndexTabs,    18, "INDEXTABS",    "INDEXTABS"},
    {MediaType::Labels,       4,  "LABELS",       "LABELS"},
    {MediaType::Preprinted,   3,  "PREPRINTED",   "PREPRINTED"},
    kAutomatic,
    {MediaType::AutoSelect,   0,  "AUTO",         "AUTO"},
    {MediaType::Coated,       14, "COATED",       "COATED"},
    {MediaType::SecondSide,   15, "SECONDSIDE",   "_2ND_SIDE"},
    {MediaType::Thick,        16, "THICK",        "THICK"},
    {MediaType::Fine,         17, "FINE",         "HIGH_QUALITY"},
    kUnspecified,
};
// clang-format on

const MediaRow& RowOf(const MdBase& model, MediaType type) {
  // A type without a row is no error: it becomes 99 and NONE on a model that defaults to
  // unspecified, and 0 and AUTO on any other.
  if (const MediaRow* row = FindRow(kMediaTypes, type)) return *row;
  return model.unspecifiedMediaDefault ? kUnspecified : kAutomatic;
}

// Null for a model without media types. A job with special sheets has no one type.
const MediaRow* JobMedia(CApiDriverCore& core) {
  if (SettingsOf(core).GetModelData(ModelItem::MediaTypes, 0) == nullptr) return nullptr;
  if (JobOf(core).HasSpecialSheets()) return &kAutomatic;
  return &RowOf(ModelOf(core), DevModeOf(core).dmMediaType);
}

}  // namespace

void CPDLInit::SendVortapine_MTYP(CApiDriverCore& core) {
  const MediaRow* media = JobMedia(core);
  if (media == nullptr) return;
  // Compared by number and not by address, since Auto is found as the table's copy and AutoSelect
  // has the number 0 too. Both are held back here on such a device, while the PJL line is still
  // written.
  if (media->number == kAutomatic.number && DeviceOf(core).noAutoMediaSwitching) return;
  WriteCommand(core, "MTYP", {media->number});
}

// Takes the plain number. One that has no row gets the fallback name of RowOf, so the answer
// always comes from a row.
std::string_view CPDLInit::GetCmntMediaTypeName(CApiDriverCore& core, uint16_t mediaType) {
  return RowOf(ModelOf(core), MediaType{mediaType}).commentName;
}

void CPDLInit::SendVortapine_CMNTMediaType(CApiDriverCore& core) {
  const DevMode* devMode = SettingsOf(core).GetDevMode();
  if (devMode == nullptr || !DeviceOf(core).WantsJobComments()) return;
  const auto mediaType = static_cast<uint16_t>(devMode->dmMediaType);
  WriteCommands(core, CommentBlock("MediaType", GetCmntMediaTypeName(core, mediaType)));
}

void CPDLInit::SendPJL_MEDIATYPE(CApiDriverCore& core) {
  if (const MediaRow* media = JobMedia(core)) {
    PjlWriter(core).Set("MEDIATYPE", media->pjlName, LineEnd::Lf);
  }
}

}  // namespace voxmod
