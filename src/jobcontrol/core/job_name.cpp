// The composition of the job's name.
//
// The name starts as the document's, or as one that the user or the administrator gave. It is
// checked for PJL, reshaped by the model's rules, cut to the model's limit and given a suffix. On a
// system with a conversion code page a document's name stays UTF-8 throughout, but is measured as
// the printer's panel would count it: in the ANSI code page.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "common/trace.h"
#include "jobcontrol/core/job_stamp.h"
#include "jobcontrol/core/names.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/core/time_stamp.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr size_t kMaxDocumentNameUnits = 255;
constexpr size_t kMaxEscapedSize = 256;
// Of a custom name in bytes, and of a name in the UTF-8 builder in units.
constexpr size_t kMaxNameSize = 80;
constexpr size_t kCustomUnitsBeforeSuffix = 15;

constexpr std::string_view kApplicationPrefixes[] = {"Microsoft Word - ",
                                                     "Microsoft PowerPoint - "};

std::u16string_view Shortened(std::u16string_view name) {
  constexpr size_t kLongestKept = 49;
  constexpr size_t kUnitsDropped = 15;
  if (name.size() <= kLongestKept) return name;
  return CutText(name, std::min(name.size() - kUnitsDropped, kLongestKept));
}

std::string Checked(std::string_view name) {
  if (ValidatePJLString(name)) return std::string(name);
  DebugPrint("ValidatePJLString - szString: %s\n", name);
  return {};
}

std::string Utf8ToAnsi(std::string_view text) {
  return WideToMultiByte(MultiByteToWide(text, kUtf8CodePage), kAnsiCodePage);
}

std::string FirstUnits(std::string_view utf8, size_t count) {
  return WideToMultiByte(CutText(MultiByteToWide(utf8, kUtf8CodePage), count), kUtf8CodePage);
}

// The character that reaches or straddles the limit is the last one kept.
std::string CutByAnsiSize(std::string_view utf8, size_t limit) {
  std::string kept;
  size_t ansiSize = 0;
  for (const std::string_view character : CharactersOf(utf8)) {
    if (ansiSize >= limit) break;
    ansiSize += Utf8ToAnsi(character).size();
    kept += character;
  }
  return kept;
}

bool RemovesApplication(CApiDriverCore& core) {
  return ModelOf(core).logonUserName || JobOf(core).name.removeApplication;
}

std::string DisableAppName(std::string name) {
  for (const std::string_view prefix : kApplicationPrefixes) {
    const size_t at = name.find(prefix);
    if (at != std::string::npos) return name.substr(at + prefix.size());
  }
  return name;
}

bool HasJobStamp(CApiDriverCore& core) {
  return ModelOf(core).deviceClass == DeviceClass::StampedJobName;
}

// A job in a user box is stored as a file, so its name must be fit for one.
std::string ModifyJobNameInCustomBox(std::string name, CApiDriverCore& core) {
  constexpr std::string_view kForbidden = R"("*/:<>?\|)";
  if (!ModelOf(core).boxNameRule || !JobOf(core).hold.IsUserBox()) return name;
  if (name.empty()) return std::string(kUnknownName);

  std::string result;
  for (const std::string_view character : CharactersOf(name)) {
    result += character.size() == 1 && Contains(kForbidden, character) ? "_" : character;
  }
  return result;
}

std::string Suffix(CApiDriverCore& core) {
  const JobNameFormat format = JobOf(core).name.format;
  const DeviceSettings& device = DeviceOf(core);
  if (format != JobNameFormat::Underscores || !device.useJobNameSuffix) {
    return TimeStamp(core, format);
  }
  return Checked(CutText(FieldText(device.jobNameSuffix), kSuffixSize));
}

struct SourceName {
  std::string text;
  bool isUtf8 = false;
};

SourceName NarrowDocumentName(CApiDriverCore& core) {
  if (!SystemVersion().isNt) return {CopyWideToNarrow(DocumentNameOf(core))};
  const std::u16string_view wide = Shortened(DocumentNameOf(core));
  const std::string utf8 = WideToMultiByte(wide, kUtf8CodePage);
  if (utf8.size() > wide.size()) return {utf8, true};
  return {WideToMultiByte(wide, kAnsiCodePage)};
}

SourceName ChooseSourceName(CApiDriverCore& core) {
  const JobName& choice = JobOf(core).name;
  if (const std::string_view fixed = FieldText(choice.fixed); !fixed.empty()) {
    return {Checked(fixed)};
  }

  SourceName name =
      choice.useCustom ? SourceName{std::string(CustomJobName(choice))} : NarrowDocumentName(core);
  name.text = Checked(DoubleBackslashes(name.text, kMaxEscapedSize));
  // The second custom name may be longer.
  if (choice.useCustom && !FieldText(choice.custom).empty()) {
    name.text.resize(CutText(name.text, kMaxNameSize).size());
  }
  return name;
}

std::string ApplyModelRules(std::string name, CApiDriverCore& core) {
  if (RemovesApplication(core)) name = DisableAppName(name);
  if (HasJobStamp(core)) name = AppendJobStamp(name, core);
  name = ModifyJobNameInCustomBox(name, core);

  const JobName& choice = JobOf(core).name;
  if (choice.noTimeStamp != 0) return name;
  if (choice.useCustom) return FirstUnits(name, kCustomUnitsBeforeSuffix) + Suffix(core);
  return WithSuffix(name, Suffix(core), JobNameLimit(core));
}

// A name in UTF-8 beside its form in the ANSI code page. A fixed name is both as it stands.
struct NameForms {
  std::string utf8;
  std::string ansi;
};

NameForms ChooseSourceForms(CApiDriverCore& core) {
  const JobName& choice = JobOf(core).name;
  if (const std::string_view fixed = FieldText(choice.fixed); !fixed.empty()) {
    const std::string name = Checked(fixed);
    return {name, name};
  }

  std::u16string_view wide = CutText(DocumentNameOf(core), kMaxDocumentNameUnits);
  if (choice.noTimeStamp == 0) wide = Shortened(wide);
  if (Checked(WideToMultiByte(wide, kUtf8CodePage)).empty()) return {};
  wide = CutText(wide, kMaxNameSize);
  return {WideToMultiByte(wide, kUtf8CodePage), WideToMultiByte(wide, kAnsiCodePage)};
}

}  // namespace

std::string CPDLInit::ModifyJobName(CApiDriverCore& core) {
  if (!m_szJobNameCache.empty()) return m_szJobNameCache;

  TraceScope trace("CPDLInit::ModifyJobName");
  if (m_nCodePage != 0 && !JobOf(core).name.useCustom) {
    m_szJobNameCache = ModifyJobNameUTF8(core);
  } else {
    const SourceName source = ChooseSourceName(core);
    m_bUtf8JobName = source.isUtf8;
    m_szJobNameCache = ApplyModelRules(source.text, core);
  }
  return m_szJobNameCache;
}

std::string CPDLInit::ModifyJobNameUTF8(CApiDriverCore& core) const {
  auto [name, ansi] = ChooseSourceForms(core);
  if (RemovesApplication(core)) {
    name = DisableAppName(name);
    ansi = Utf8ToAnsi(name);
  }
  ansi.resize(std::min(ansi.size(), kMaxNameSize));
  if (HasJobStamp(core)) {
    // The conversion may have chosen a double quote as a look-alike.
    ansi = AppendJobStamp(Checked(ansi), core);
    name = WideToMultiByte(CopyString(ansi), kUtf8CodePage);
  }
  name = ModifyJobNameInCustomBox(name, core);

  if (JobOf(core).name.noTimeStamp != 0) return name;
  const size_t limit = JobNameLimit(core);
  return (ansi.size() > limit ? CutByAnsiSize(name, limit) : name) + Suffix(core);
}

}  // namespace voxmod
