// The tray that a sheet comes from, in each of the printer's vocabularies.
//
// The printer numbers its sources from 0, the manual feed; 99 is the envelope feeder. The command
// language takes these numbers as they are. PCL XL has 0 for the default source, 1 for automatic
// selection, and the printer's numbers plus 100.
#include <optional>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pagesetup/command.h"
#include "jobcontrol/pagesetup/model_id.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr uint8_t kOwnSources = 100;

constexpr uint8_t kEnvelopeFeeder = 99;
constexpr uint8_t kAnyTray = 100;

struct SourceRow {
  PaperSource code;
  uint8_t tray;
  std::string_view pjlName;
};

// clang-format off
constexpr SourceRow kSources[] = {
    {PaperSource::Upper,         1,               "INTRAY2"},
    {PaperSource::Lower,         3,               "INTRAY5"},
    {PaperSource::Middle,        2,               "INTRAY3"},
    {PaperSource::Manual,        0,               "INTRAY1"},
    {PaperSource::Envelope,      kEnvelopeFeeder, "INTRAY4"},
    {PaperSource::LargeCapacity, 5,               ""},
    {PaperSource::Cassette,      1,               "INTRAY2"},
    {PaperSource{257},           4,               "INTRAY6"},
    {PaperSource{258},           5,               "INTRAY7"},
    {PaperSource{259},           6,               "INTRAY8"},
    {PaperSource{260},           kEnvelopeFeeder, ""},
    {PaperSource{261},           6,               "INTRAY4"},
    {PaperSource{262},           0,               "INTRAY1"},
    {PaperSource{263},           3,               "INTRAY5"},
    {PaperSource{264},           3,               "INTRAY5"},
    {PaperSource{265},           4,               "INTRAY6"},
    {PaperSource{266},           5,               "INTRAY7"},
    {PaperSource{267},           6,               ""},
    {PaperSource{268},           2,               "INTRAY3"},
    {PaperSource{269},           3,               "INTRAY5"},
    {PaperSource{270},           4,               "INTRAY6"},
    {PaperSource{271},           5,               "INTRAY7"},
    {PaperSource{272},           7,               "INTRAY9"},
    {PaperSource{273},           3,               "INTRAY5"},
    {PaperSource{274},           4,               "INTRAY6"},
    {PaperSource{275},           6,               "INTRAY8"},
    {PaperSource{276},           7,               "INTRAY9"},
};
// clang-format on

// The sources that have another number on DeviceClass::MergedTrays.
constexpr PaperSource kMergedSources[] = {PaperSource{258}, PaperSource{259}};
constexpr uint8_t kMergedTray = 4;

// The sources that have another number on some models.
constexpr PaperSource kRenumberedSources[] = {PaperSource{261}, PaperSource{267}};
constexpr uint8_t kRenumberedTray = 5;
constexpr ModelId kRenumberingModels[] = {
    {1, 46}, {2, 39}, {2, 42}, {2, 43}, {2, 44}, {2, 53}, {2, 54}, {2, 55},
    {2, 56}, {2, 92}, {2, 93}, {2, 94}, {2, 95}, {3, 34}, {3, 51}, {3, 52},
    {3, 58}, {3, 59}, {3, 61}, {3, 62}, {3, 63}, {3, 64}, {3, 65},
};

// The sources that PCL XL leaves to the printer's default although they have a number.
constexpr PaperSource kDefaultForPages[] = {PaperSource{260}, PaperSource{267}};
constexpr PaperSource kDefaultForSpecialSheets[] = {PaperSource{260}, PaperSource::Upper};

// Where the numbers of the CASS command differ from those of PSRC.
constexpr CodeValue<int32_t, int32_t> kCassetteNumbers[] = {{kEnvelopeFeeder, 4}, {kAnyTray, 1}};

std::optional<uint8_t> TrayOf(const MdBase& model, PaperSource source) {
  if (model.deviceClass == DeviceClass::MergedTrays && IsOneOf(source, kMergedSources)) {
    return kMergedTray;
  }
  if (IsOneOf(source, kRenumberedSources) && IsOneOf(ModelIdOf(model), kRenumberingModels)) {
    return kRenumberedTray;
  }
  if (const SourceRow* row = FindRow(kSources, source)) return row->tray;
  return std::nullopt;
}

std::optional<uint32_t> CoreAnswer(CApiDriverCore& core, SourceQuery query, PaperSource source) {
  uint32_t value = 0;
  if (!SettingsOf(core).GetSourceOverride(query, source, &value)) return std::nullopt;
  return value;
}

uint8_t MediaSourceOf(CApiDriverCore& core, PaperSource source, bool leftToDefault) {
  if (const auto answer = CoreAnswer(core, SourceQuery::MediaSource, source)) {
    return static_cast<uint8_t>(*answer);
  }
  if (source == PaperSource::Auto || source == PaperSource::FormSource) return kAutoSelect;
  const std::optional<uint8_t> tray = TrayOf(ModelOf(core), source);
  return tray && !leftToDefault ? kOwnSources + *tray : kDefaultSource;
}

PaperSource DocumentSource(CApiDriverCore& core) {
  const PaperSource source = DevModeOf(core).dmDefaultSource;
  return DeviceOf(core).mapsPaperSource ? SettingsOf(core).MapPaperSource(source) : source;
}

PaperSource SpecialSheetSource(const JobSettings& job, bool insertSheet, bool firstSheetDone) {
  const auto sourceOf = [](SheetChoice tray) { return static_cast<PaperSource>(tray.code); };
  if (insertSheet) return sourceOf(job.inserts.tray);
  if (job.interleave.on) return sourceOf(job.interleave.tray);
  if (job.covers.on) return sourceOf(firstSheetDone ? job.covers.laterTray : job.covers.firstTray);
  return PaperSource::None;
}

}  // namespace

uint8_t CPDLInit::GetXLMediaSource(CApiDriverCore& core) {
  const PaperSource source = DocumentSource(core);
  return MediaSourceOf(core, source, IsOneOf(source, kDefaultForPages));
}

uint8_t CPDLInit::GetXLMediaSourceForSheet(CApiDriverCore& core, bool insertSheet) const {
  const JobSettings& job = JobOf(core);
  PaperSource source = SpecialSheetSource(job, insertSheet, GetFirstSheetFlag());
  // Backing sheets that are chosen by their media type may come from any tray.
  if (job.interleave.on && job.interleave.media.chosen) source = PaperSource::None;
  if (source == PaperSource::None && ModelOf(core).automaticTray) source = PaperSource::Auto;
  return MediaSourceOf(core, source, IsOneOf(source, kDefaultForSpecialSheets));
}

void CPDLInit::SendVortapine_PSRC(CApiDriverCore& core) {
  const PaperSource asked = DevModeOf(core).dmDefaultSource;
  if (CoreAnswer(core, SourceQuery::SuppressCommand, asked)) return;

  const MdBase& model = ModelOf(core);
  const uint8_t ownTray = TrayOf(model, DocumentSource(core)).value_or(kAnyTray);
  const auto tray =
      static_cast<int32_t>(CoreAnswer(core, SourceQuery::CommandSource, asked).value_or(ownTray));
  if (model.cassetteCommand) {
    WriteCommand(core, "CASS", {ValueOf(kCassetteNumbers, tray).value_or(tray)});
  } else {
    WriteCommand(core, "PSRC", {tray});
  }
}

void CPDLInit::SendVortapine_PSRCOnly(CApiDriverCore& core, bool insertSheet) {
  const PaperSource source = SpecialSheetSource(JobOf(core), insertSheet, false);
  const uint8_t tray = TrayOf(ModelOf(core), source).value_or(kAnyTray);
  WriteCommand(core, "PSRC", {source == PaperSource::Upper ? kAnyTray : tray});
}

void CPDLInit::SendPJL_ZINTRAYSELECT(CApiDriverCore& core) {
  const SourceRow* row = FindRow(kSources, DocumentSource(core));
  if (row != nullptr && !row->pjlName.empty()) {
    PjlWriter(core).Set("ZINTRAYSELECT", row->pjlName, LineEnd::Lf);
  }
}

}  // namespace voxmod
