#include "text/font_sub_list.h"

#include <algorithm>
#include <cstring>

#include "common/code_page.h"
#include "common/records.h"
#include "common/table.h"
#include "common/text.h"
#include "common/trace.h"
#include "platform/platform.h"
#include "text/device_fonts.h"
#include "text/text_run.h"

namespace voxmod {
namespace {

static_assert(sizeof(FontSubRecord) == 66 && sizeof(StoredFontSubRecord) == 128,
              "The records are stored as they lie in memory.");

constexpr const char16_t* kTableValue = u"WzFontSubW";
constexpr uint32_t kBinaryValue = 3;

// The list has an entry for the command language, which is not a font to print with.
constexpr std::u16string_view kCommandLanguageEntry = u"VORTAPINE";
// The only variants that a model with bitmap font data offers.
constexpr std::u16string_view kBitmapVariants[] = {u"ITC Zapf Chancery SWA", u"Audrey Two SWC"};

// The default substitutes of Family::Alternative. The other families match by name.
constexpr CodeValue<std::u16string_view, std::u16string_view> kBuiltInPairs[] = {
    {u"Arial", u"Helvetica"},
    {u"Book Antiqua", u"Palatino"},
    {u"Bookman Old Style", u"ITC Bookman"},
    {u"Century Gothic", u"ITC Avant Garde Gothic"},
    {u"Century Schoolbook", u"New Century Schoolbook"},
    {u"Courier", u"Courier"},
    {u"Courier New", u"Courier"},
    {u"Monotype Corsiva", u"ITC Zapf Chancery"},
    {u"Monotype Sorts", u"ITC Zapf Dingbats"},
    {u"Symbol", u"Symbol"},
    {u"Times New Roman", u"Times New Roman"},
};

std::u16string_view CutToField(std::u16string_view name) {
  return name.substr(0, kFontNameUnits - 1);
}

// What stands before the style and its blank.
std::u16string_view NameBeforeStyle(const DeviceFont& font) {
  const size_t start = font.family.find(font.style);
  if (start == 0 || start == std::u16string_view::npos) return font.family;
  return font.family.substr(0, start - 1);
}

template <typename Record>
std::vector<Record> RecordsIn(std::span<const uint8_t> value,
                              std::optional<std::u16string_view> onlyFace) {
  std::vector<Record> records;
  for (; value.size() >= sizeof(Record); value = value.subspan(sizeof(Record))) {
    Record record{};
    std::memcpy(&record, value.data(), sizeof(record));
    if (!onlyFace || IsSameFaceName(FieldText(record.face), *onlyFace)) records.push_back(record);
  }
  return records;
}

}  // namespace

std::span<const FontSubRecord> CFontSubList::GetFontSubData(bool rebuild) {
  m_Table.clear();
  if (!rebuild) {
    std::vector<uint8_t> buffer;
    m_Table = ReadStoredTable(std::nullopt, buffer);
  } else if (EnsureLists() == FontListResult::Ok) {
    BuildDefaultTable();
  } else {
    DebugPrint("CFontSubList::GetFontSubData(): Error - Failed to Initialize Font List!\n");
  }
  return m_Table;
}

FontListResult CFontSubList::Init(bool rebuild) {
  if (!rebuild && HasStoredTable()) return FontListResult::Ok;
  if (EnsureLists() != FontListResult::Ok) return FontListResult::Failed;
  BuildDefaultTable();
  const bool stored = SaveTable();
  return stored || m_Table.empty() ? FontListResult::Ok : FontListResult::Failed;
}

bool CFontSubList::HasStoredTable() {
  uint32_t size = 0;
  return GetRegData(kTableValue, nullptr, size) || size != 0;
}

bool CFontSubList::SaveTableFrom(std::span<const FontSubRecord> table) {
  const std::vector<StoredFontSubRecord> stored = ToStoredRecords(table);
  return SetRegData(kTableValue, kBinaryValue, std::as_bytes(std::span(stored))) && !table.empty();
}

std::string CFontSubList::CopyString(std::u16string_view text) const {
  return TextCopier{m_Settings.GetCodePage(), "CFontSubList"}.CopyString(text);
}

std::string CFontSubList::CopyNarrow(std::u16string_view text) {
  return CopyWideToNarrow(text);
}

bool CFontSubList::GetRegData(const char16_t* name, void* buffer, uint32_t& size) {
  const uint32_t capacity = size;
  if (m_Settings.ReadPrinterData(name, buffer, &size)) return true;
  if (size != 0) return false;

  // The store that lacks the value has set the size to 0.
  size = capacity;
  if (m_Settings.GetPrinterValue(name, buffer, &size)) return true;
  if (size == 0) DebugPrint("CFontSubList::GetRegData(): Warning - Registry key not found!\n");
  return false;
}

bool CFontSubList::SetRegData(const char16_t* name, uint32_t type,
                              std::span<const std::byte> data) {
  const auto size = static_cast<uint32_t>(data.size());
  if (m_Settings.WritePrinterData(name, type, data.data(), size) ||
      m_Settings.SetPrinterValue(name, data.data(), type, size)) {
    return true;
  }
  DebugPrint("CFontSubList::SetRegData(): Error - Failed to write to registry!\n");
  return false;
}

// Empty when the value has changed its size since it was asked for.
std::span<const uint8_t> CFontSubList::ReadStoredValue(std::vector<uint8_t>& buffer) {
  uint32_t size = 0;
  GetRegData(kTableValue, nullptr, size);
  if (size == 0) return {};
  buffer.resize(size);
  if (!GetRegData(kTableValue, buffer.data(), size) || size != buffer.size()) return {};
  return buffer;
}

std::vector<FontSubRecord> CFontSubList::ReadStoredTable(
    std::optional<std::u16string_view> onlyFace, std::vector<uint8_t>& buffer) {
  const std::span<const uint8_t> value = ReadStoredValue(buffer);
  if (value.size() % sizeof(StoredFontSubRecord) == 0) {
    return FromStoredRecords(RecordsIn<StoredFontSubRecord>(value, onlyFace));
  }
  if (value.size() % sizeof(FontSubRecord) == 0) return RecordsIn<FontSubRecord>(value, onlyFace);
  DebugPrint("CFontSubList::GetFontSubData(): Error - Invalid Font Substitution Table!\n");
  return {};
}

FontListResult CFontSubList::EnsureLists() {
  if (m_Faces.empty() && EnumTrueTypeFaces() != FontListResult::Ok) return FontListResult::Failed;
  if (m_DeviceFontNames.empty()) LoadDeviceFonts();
  return FontListResult::Ok;
}

FontListResult CFontSubList::EnumTrueTypeFaces() {
  m_Faces.clear();
  const InstalledFonts installed = GetPlatform().ListFonts();
  if (installed.status == InstalledFonts::Status::NoScreen) return FontListResult::NoScreen;
  if (installed.status != InstalledFonts::Status::Listed) return FontListResult::Failed;

  for (const InstalledFont& font : installed.fonts) {
    if (font.isTrueType) AddFace(CutToField(font.face));
  }
  std::ranges::sort(m_Faces);
  return FontListResult::Ok;
}

void CFontSubList::AddFace(std::u16string_view face) {
  if (IsVerticalFace(face) || m_Faces.size() == kMaxFaces) return;
  if (std::ranges::find(m_Faces, face) == m_Faces.end()) m_Faces.emplace_back(face);
}

void CFontSubList::LoadDeviceFonts() {
  const size_t count = std::min<size_t>(CountDeviceFonts(m_Settings), UINT16_MAX);
  const bool bitmapFontData = CDeviceFonts(m_Settings).LoadModelData();
  std::vector<NamedFont> fonts;
  fonts.reserve(std::min(count, kMaxDeviceFonts));
  for (size_t index = 0; index < count; ++index) {
    const auto id = static_cast<uint16_t>(index + 1);
    const std::optional<DeviceFont> font = FindDeviceFont(m_Settings, id);
    if (!font || font->family == kCommandLanguageEntry) continue;
    if (!bitmapFontData || !font->isVariant || font->style == kRegularStyle) {
      AddDeviceFont(fonts, {CutToField(NameBeforeStyle(*font)), id});
    } else if (IsOneOf(font->family, kBitmapVariants)) {
      AddDeviceFont(fonts, {font->family, id});
    }
  }

  m_IdOfEntry.assign(fonts.size() + 1, 0);
  m_EntryOfId.assign(count + 1, 0);
  m_DeviceFontNames.resize(fonts.size());
  for (size_t index = 0; index < fonts.size(); ++index) {
    m_DeviceFontNames[index] = fonts[index].name;
    m_IdOfEntry[index + 1] = fonts[index].id;
    m_EntryOfId[fonts[index].id] = static_cast<uint16_t>(index + 1);
  }
}

// Keeps `fonts` sorted. Of two fonts with one name the first stays.
void CFontSubList::AddDeviceFont(std::vector<NamedFont>& fonts, NamedFont font) {
  const auto place = std::ranges::lower_bound(fonts, font.name, {}, &NamedFont::name);
  const bool listed = place != fonts.end() && place->name == font.name;
  if (!listed && fonts.size() < kMaxDeviceFonts) fonts.insert(place, font);
}

uint16_t CFontSubList::IdOf(std::u16string_view deviceFontName) const {
  const auto place = std::ranges::lower_bound(m_DeviceFontNames, deviceFontName);
  if (place == m_DeviceFontNames.end() || *place != deviceFontName) return 0;
  return m_IdOfEntry[static_cast<size_t>(place - m_DeviceFontNames.begin()) + 1];
}

void CFontSubList::BuildDefaultTable() {
  const bool usesPairs = OrEmpty(m_Settings.GetDeviceSettings()).family == Family::Alternative;
  m_Table.clear();
  for (const std::u16string_view face : m_Faces) {
    const std::optional<std::u16string_view> name = usesPairs ? ValueOf(kBuiltInPairs, face) : face;
    FontSubRecord record{.face = {}, .deviceFontId = name ? IdOf(*name) : uint16_t{0}};
    SetFieldText(record.face, face);
    if (record.deviceFontId != 0) m_Table.push_back(record);
  }
}

std::vector<FontSubRecord> CFontSubList::FromStoredRecords(
    std::span<const StoredFontSubRecord> stored) {
  if (!stored.empty() && m_DeviceFontNames.empty()) LoadDeviceFonts();
  std::vector<FontSubRecord> table(stored.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    std::ranges::copy(stored[i].face, table[i].face);
    table[i].deviceFontId = IdOf(FieldText(stored[i].deviceFont));
  }
  return table;
}

// A font that is not listed gets no name.
std::vector<StoredFontSubRecord> CFontSubList::ToStoredRecords(
    std::span<const FontSubRecord> table) {
  if (m_DeviceFontNames.empty()) LoadDeviceFonts();
  std::vector<StoredFontSubRecord> stored(table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    SetFieldText(stored[i].face, FieldText(table[i].face));
    const size_t id = table[i].deviceFontId;
    const size_t entry = id < m_EntryOfId.size() ? m_EntryOfId[id] : 0;
    if (entry != 0) SetFieldText(stored[i].deviceFont, m_DeviceFontNames[entry - 1]);
  }
  return stored;
}

}  // namespace voxmod
