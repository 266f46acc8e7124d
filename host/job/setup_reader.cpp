// The settings of a job file, and its page list.

#include <algorithm>

#include "job/files.h"
#include "job/job_player.h"
#include "job/record_fields.h"
#include "job/text_reader.h"

namespace voxprint {
namespace {

// The machine-wide values that the module reads through the core. It reads the others from the
// system itself.
constexpr std::string_view kRegistryNames[] = {"IsVortapine",        "IsUnicodeModel",
                                               "DisableOutlineFont", "DefaultUserName",
                                               "DefaultDomainName",  "username"};

template <class Record>
void ReadRecord(JsonNode owner, std::string_view key, Record& record) {
  // Without the key, the record keeps the values it came with, so those serve as the defaults.
  if (const auto fields = owner.Find(key)) ReadFields(*fields, record);
}

// One of the core's records. Null stands for one that the core does not have.
template <class Record>
void ReadCoreRecord(JsonNode owner, std::string_view key, Record& record, bool& missing) {
  // Three cases come out of this: an absent key leaves the record as it is and `missing` false, a
  // null sets `missing` and reads nothing, and a value is read into the record.
  const auto fields = owner.Find(key);
  missing = fields && fields->IsNull();
  if (fields && !missing) ReadFields(*fields, record);
}

template <class Visit>
void ForEachElement(JsonNode owner, std::string_view key, Visit visit) {
  const auto list = owner.Find(key);
  // An absent list gives no visits, the same as an empty one.
  for (size_t i = 0; list && i < list->Count(); ++i) visit(list->At(i));
}

template <class Unit>
std::vector<uint8_t> LittleEndianBytes(std::span<const Unit> units) {
  std::vector<uint8_t> bytes;
  for (const Unit unit : units) {
    // The shift takes the low byte first whatever the byte order of the host: the char16_t 0x0041
    // becomes 41 00.
    for (size_t i = 0; i < sizeof(Unit); ++i) bytes.push_back(static_cast<uint8_t>(unit >> 8 * i));
  }
  return bytes;
}

// A number is a DWORD and a text is terminated, as the driver's user interface stores them.
std::vector<uint8_t> ReadStoredValue(JsonNode value) {
  // The terminator is added by hand because the span covers just the string's own length: "AB" is
  // stored as 41 42 00.
  if (value.IsString()) return LittleEndianBytes<char>(std::string(value.AsString()) + '\0');
  if (!value.IsObject()) {
    const uint32_t number[] = {value.AsInteger<uint32_t>()};
    return LittleEndianBytes<uint32_t>(number);
  }
  value.AllowKeys({"wide", "hex"});
  // "wide" is looked up first, and "hex" is read only without it. The bytes of "hex" are stored as
  // given, with no terminator added.
  if (const auto text = value.Find("wide")) {
    return LittleEndianBytes<char16_t>(WideFromUtf8(text->AsString()) + u'\0');
  }
  return value.Get("hex").AsHexBytes();
}

void ReadStoredValues(JsonNode owner, std::string_view key, StoredValues& values) {
  const auto object = owner.Find(key);
  if (!object) return;
  for (const auto& [name, value] : object->Members()) {
    // A name that `values` already holds gets the new value.
    values[WideFromUtf8(name)] = ReadStoredValue(value);
  }
}

void ReadRegistry(JsonNode root, StoredValues& values) {
  // The names are checked here because ReadStoredValues, which "stored" shares, takes any name.
  if (const auto object = root.Find("registry")) object->AllowKeys({}, kRegistryNames);
  ReadStoredValues(root, "registry", values);
}

// The table is stored as pairs of terminated names of a fixed size: a face and its resident font.
void ReadSubstitutions(JsonNode root, StoredValues& values) {
  constexpr size_t kNameUnits = 32;
  const auto object = root.Find("substitutions");
  if (!object) return;
  std::u16string table;
  for (const auto& [face, resident] : object->Members()) {
    // Called for its check alone: the number is dropped, and a name that is no resident font fails
    // here.
    ReadResidentFont(resident);
    for (std::u16string name : {WideFromUtf8(face), WideFromUtf8(resident.AsString())}) {
      // A name may have 31 units at most, so that resizing leaves at least one zero behind it.
      // "Arial" gets 27 zeros, and each pair takes 64 units, or 128 bytes.
      if (name.size() >= kNameUnits) resident.Fail("the face's name is too long");
      name.resize(kNameUnits);
      table += name;
    }
  }
  // This replaces a "WzFontSubW" entry from "stored", since ReadSettings reads that object first.
  // Without "substitutions" such an entry stays.
  values[u"WzFontSubW"] = LittleEndianBytes<char16_t>(table);
}

void ReadDevMode(JsonNode root, Settings& settings) {
  const auto fields = root.Find("devmode");
  if (!fields) return;
  DevMode& devMode = settings.devMode;
  ReadFields(*fields, devMode);
  // One resolution is enough for both axes: a print quality of 600 alone also makes dmYResolution
  // 600.
  if (!fields->Find("dmYResolution")) devMode.dmYResolution = devMode.dmPrintQuality;
  // Comes after the fallback above, so that it works from the finished DEVMODE. Without a
  // "devmode" object it is not called.
  settings.FollowDevMode();
}

void ReadModelTables(JsonNode root, Settings& settings) {
  ForEachElement(root, "options", [&](JsonNode option) {
    auto& entries = settings.options.entries;
    // The range keeps the index inside the array. Entries that are not listed keep their values,
    // and listing one twice changes nothing more.
    entries[option.AsInteger<uint32_t>(0, std::size(entries) - 1)] = INT16_MIN;
  });
  ForEachElement(root, "sources", [&](JsonNode source) {
    settings.sources.push_back({static_cast<PaperSource>(source.AsInteger<int16_t>())});
  });
  ForEachElement(root, "units",
                 [&](JsonNode unit) { settings.units.push_back({unit.AsInteger<uint16_t>()}); });
}

void ReadSettings(JsonNode root, Settings& settings) {
  // The DEVMODE goes first, so that values given in the records below are written after
  // FollowDevMode and win over it.
  ReadDevMode(root, settings);
  Settings::Missing& missing = settings.missing;
  ReadCoreRecord(root, "model", settings.model, missing.model);
  ReadCoreRecord(root, "job", settings.job, missing.job);
  ReadCoreRecord(root, "device", settings.device, missing.device);
  ReadCoreRecord(root, "output", settings.output, missing.output);
  ReadCoreRecord(root, "systemInfo", settings.systemInfo, missing.systemInfo);
  ReadModelTables(root, settings);
  ReadStoredValues(root, "stored", settings.stored);
  ReadSubstitutions(root, settings.stored);
  if (const auto name = root.Find("printer")) settings.printerName = WideFromUtf8(name->AsString());
  // An absent language keeps the value in the settings, while the two switches below are set to
  // false.
  settings.language = root.IntegerOr("language", settings.language);
  settings.commandLanguage = root.BoolOr("commandLanguage", false);
  settings.specialLayout = root.BoolOr("specialLayout", false);
}

std::vector<PageDescriptor> ReadPageList(JsonNode pages) {
  std::vector<PageDescriptor> list(pages.Count());
  for (size_t i = 0; i < list.size(); ++i) {
    const JsonNode page = pages.At(i);
    // "draw" and "state" may stand in a page but are not read here; only the flags go into the
    // descriptor.
    page.AllowKeys({"draw", "flags", "state"});
    // Pages count from 1, so the one at index 0 gets sequence 1.
    list[i].sequence = static_cast<uint32_t>(i + 1);
    ReadRecord(page, "flags", list[i]);
  }
  // Set after the flags have been read, so they cannot undo it. An empty list has no back() to
  // mark.
  if (!list.empty()) list.back().lastEntry = true;
  return list;
}

}  // namespace

void ReadSetup(JsonNode root, Core& core) {
  // A key that one of the readers below looks up at the top level has to be in this list too.
  root.AllowKeys({"document", "devmode", "model", "job", "device", "output", "systemInfo",
                  "options", "sources", "units", "stored", "registry", "printer", "language",
                  "commandLanguage", "specialLayout", "substitutions", "pages"});
  ReadSettings(root, core.settings);
  ReadRegistry(root, core.registry);
  if (const auto name = root.Find("document")) core.documentName = WideFromUtf8(name->AsString());
  core.pageList = ReadPageList(root.Get("pages"));
}

}  // namespace voxprint
