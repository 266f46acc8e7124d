#include "support/recording_core.h"

#include <algorithm>

#include "common/byte_order.h"
#include "common/text.h"

namespace voxmod::test {
namespace {

template <typename Store, typename Char>
bool ReadFrom(const Store& store, const Char* name, void* buffer, uint32_t* size) {
  const auto found = store.find(name);
  const size_t capacity = std::exchange(*size, found != store.end() ? found->second.size() : 0);
  if (found == store.end() || (buffer != nullptr && *size > capacity)) return false;
  if (buffer != nullptr) std::ranges::copy(found->second, static_cast<uint8_t*>(buffer));
  return true;
}

void StoreIn(ValueStore& store, const char16_t* name, const void* data, uint32_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  store[name].assign(bytes, bytes + size);
}

template <typename Entry>
const Entry* EntryOf(const std::vector<Entry>& table, uint32_t index) {
  return index < table.size() ? &table[index] : nullptr;
}

template <typename Char>
void CopyText(const std::basic_string<Char>& text, Char* result, uint32_t capacity) {
  result[text.copy(result, capacity - 1)] = Char{};
}

}  // namespace

Bytes TextValue(std::string_view text) {
  Bytes value(text.begin(), text.end());
  value.push_back(0);
  return value;
}

Bytes WideTextValue(std::u16string_view text) {
  Bytes value;
  for (const char16_t unit : text) AppendLittleEndian<uint16_t>(value, unit);
  AppendLittleEndian<uint16_t>(value, 0);
  return value;
}

Bytes DwordValue(uint32_t number) {
  Bytes value;
  AppendLittleEndian<uint32_t>(value, number);
  return value;
}

FakeSettings::FakeSettings() {
  devMode.dmOrientation = PageOrientation::Portrait;
  devMode.dmPaperSize = Paper::A4;
  devMode.dmCopies = 1;
  devMode.dmDefaultSource = PaperSource::Auto;
  devMode.dmPrintQuality = 600;
  devMode.dmYResolution = 600;
  devMode.dmTTOption = TrueTypeOption::Download;
  job.copies = 1;
  job.pagesPerSheet = 1;
  job.scale.off = true;
  model.protocol = ProtocolCode::V30;
  device.memoryMegabytes = 64;
  caps.colorClass = DeviceCapsRecord::kColorDevice;
  geometry.paper = Paper::A4;
  geometry.normal = {4760, 6814};
  geometry.turned = {6814, 4760};
  forms = {{Paper::A4, 2100, 2970, 1}};
}

void* FakeSettings::GetSettingsRecord(RecordId id, uint32_t) {
  if (id == RecordId::Job) return GetJobSettings();
  const auto found = extensionRecords.find(id);
  return found != extensionRecords.end() ? &found->second : nullptr;
}

const void* FakeSettings::GetModelData(ModelItem item, uint32_t index) {
  switch (item) {
    case ModelItem::Base:
      return GetModelRecord();
    case ModelItem::Forms:
      return EntryOf(forms, index);
    case ModelItem::MediaTypes:
      return missing.mediaTypes ? nullptr : this;
    case ModelItem::Sources:
      return EntryOf(sources, index);
    case ModelItem::Units:
      return EntryOf(units, index);
    case ModelItem::FontData:
      return fontData ? &*fontData : nullptr;
  }
  return nullptr;
}

uint32_t FakeSettings::GetModelDataCount(ModelItem item) {
  return item == ModelItem::Forms ? forms.size() : 0;
}

PageOrientation FakeSettings::GetOrientationClass(uint32_t orientationIndex) {
  const auto found = orientations.find(orientationIndex);
  return found != orientations.end() ? found->second : devMode.dmOrientation;
}

bool FakeSettings::GetPageOriginRecord(Point* origin, uint32_t) {
  if (pageOrigin) *origin = *pageOrigin;
  return pageOrigin.has_value();
}

PaperSource FakeSettings::MapPaperSource(PaperSource source) {
  const auto found = mappedSources.find(source);
  return found != mappedSources.end() ? found->second : source;
}

bool FakeSettings::GetSourceOverride(SourceQuery query, PaperSource source, uint32_t* value) {
  const auto found = sourceOverrides.find({query, source});
  if (found == sourceOverrides.end()) return false;
  *value = found->second;
  return true;
}

bool FakeSettings::ReadPrinterData(const char16_t* name, void* buffer, uint32_t* size) {
  return ReadFrom(printerData, name, buffer, size);
}

bool FakeSettings::GetPrinterValue(const char16_t* name, void* buffer, uint32_t* size) {
  return ReadFrom(printerValues, name, buffer, size);
}

bool FakeSettings::QueryValue(const char16_t* name, void* buffer, uint32_t* size) {
  return GetPrinterValue(name, buffer, size);
}

bool FakeSettings::WritePrinterData(const char16_t* name, uint32_t, const void* data,
                                    uint32_t size) {
  if (printerDataWritable) StoreIn(printerData, name, data, size);
  return printerDataWritable;
}

bool FakeSettings::SetPrinterValue(const char16_t* name, const void* data, uint32_t,
                                   uint32_t size) {
  if (printerValuesWritable) StoreIn(printerValues, name, data, size);
  return printerValuesWritable;
}

bool FakeSettings::GetNamedValue(const char16_t* name, uint32_t* value) {
  uint32_t size = sizeof(*value);
  return ReadPrinterData(name, value, &size);
}

bool FakeSettings::SetNamedValue(const char16_t* name, uint32_t value) {
  return WritePrinterData(name, 0, &value, sizeof(value));
}

bool FakeSettings::ReadFeatureSet(const char16_t* name, FeatureSet* record) {
  uint32_t size = sizeof(*record);
  return ReadPrinterData(name, record, &size);
}

bool FakeSettings::DeleteUserValue(const char16_t* name) {
  deletedUserValues.emplace_back(name);
  return true;
}

void FakeSettings::LoadCoreString(uint32_t id, char16_t* text, uint32_t capacity) {
  CopyText(strings[id], text, capacity);
}

void FakeSettings::WideToMultiByte(const char16_t* text, char* result, uint32_t capacity) {
  CopyText(CopyWideToNarrow(text), result, capacity);
}

void FakeSettings::MultiByteToWide(const char* text, char16_t* result, uint32_t capacity) {
  CopyText(CopyNarrowToWide(text), result, capacity);
}

void FakeSettings::MultiByteToWideName(const char* name, char16_t* result, uint32_t capacity) {
  MultiByteToWide(name, result, capacity);
}

void FakeSettings::CopyWideString(const char16_t* text, char16_t* result, uint32_t capacity) {
  CopyText(std::u16string(text), result, capacity);
}

RecordingCore::RecordingCore() {
  pageState.endsSheetSide = true;
}

bool RecordingCore::Write(const void* bytes, uint32_t length) {
  written.append(static_cast<const char*>(bytes), length);
  return true;
}

const ExtensionList* RecordingCore::GetExtensionList() {
  m_ExtensionList = {extensions.data(), static_cast<int32_t>(extensions.size())};
  return &m_ExtensionList;
}

const PageDescriptor* RecordingCore::GetPageList() {
  return pageList.empty() ? nullptr : pageList.data();
}

CApiGlyphBitmap* RecordingCore::GetGlyphBitmap(uint32_t, uint16_t code) {
  const auto found = glyphBitmaps.find(code);
  return found != glyphBitmaps.end() ? found->second : nullptr;
}

bool RecordingCore::ReadRegistryValue(PredefinedKey, const char*, const char* name, void* buffer,
                                      uint32_t* size) {
  return ReadFrom(registry, name, buffer, size);
}

}  // namespace voxmod::test
