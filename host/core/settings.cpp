/*
 * Answers questions about printer, page and job from plain records. FollowDevMode carries the
 * document's choices from `devMode` to `job`, and the page queries work out their sizes from both
 * when asked: PaperSize gives the sheet, GetPaperExtent turns it, and GetPageSizePixels takes off
 * the margins. Reads and writes of named values end in ReadValue and WritePrinterData on one map,
 * and the text conversions end in CopyText. Whoever changes `devMode` must call FollowDevMode
 * afterwards, or `job` still describes the earlier document.
 */
#include "core/settings.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/papers.h"
#include "core/strings.h"

namespace voxprint {
namespace {

constexpr int32_t kDefaultResolution = 600;
constexpr int32_t kGeometryResolution = 600;
constexpr int64_t kTenthsOfMmPerInch = 254;
constexpr int64_t kThousandthsPerInch = 1000;
constexpr int16_t kMonochromeDocument = 1;     // Of dmColor.
constexpr uint32_t kFirstPaperNameId = 10000;  // Above those of the string table.

// The margin on each side of the printable area: a sixth of an inch.
constexpr int32_t Margin(int32_t dpi) {
  return dpi / 6;
}

// A4 at 600 dpi is 4960 by 7015 pixels and loses 100 on each side, which leaves 4760 by 6815. The
// lower limit of 1 keeps a tiny custom paper from getting an empty or negative area.
constexpr Size PrintableArea(Size paper, int32_t dpi) {
  return {std::max(paper.width - 2 * Margin(dpi), 1), std::max(paper.height - 2 * Margin(dpi), 1)};
}

// The index is unsigned, so a caller's subtraction that falls below zero wraps to a huge number
// and gives null too.
template <class Entry>
const Entry* EntryOf(std::span<const Entry> table, uint32_t index) {
  return index < table.size() ? &table[index] : nullptr;
}

// Unit by unit, cut to the buffer.
template <class From, class To>
void CopyText(std::basic_string_view<From> text, To* result, uint32_t capacity) {
  if (capacity == 0) return;
  // The capacity includes the terminator: "Letter" into 5 units becomes "Lett" and a zero. Going
  // through the unsigned type keeps a char of 0xE9 at 0x00E9 where char is signed; it would widen
  // to 0xFFE9 otherwise.
  for (const From unit : text.substr(0, capacity - 1)) {
    *result++ = static_cast<To>(static_cast<std::make_unsigned_t<From>>(unit));
  }
  *result = To{};
}

}  // namespace

// On entry `*size` is the buffer's capacity, on return the value's full size, or 0 if there is no
// such value. A null buffer just asks for the size and succeeds. For a value of 4 bytes a capacity
// of 2 gives false, a size of 4 and an untouched buffer.
bool ReadValue(const StoredValues& values, std::u16string_view name, void* buffer, uint32_t* size) {
  const auto found = values.find(name);
  const uint32_t capacity = std::exchange(*size, 0);
  if (found == values.end()) return false;
  *size = static_cast<uint32_t>(found->second.size());
  if (buffer == nullptr) return true;
  if (*size > capacity) return false;
  std::copy_n(found->second.data(), *size, static_cast<uint8_t*>(buffer));
  return true;
}

Settings::Settings() {
  devMode.dmSize = sizeof(devMode);
  devMode.dmFields = kDevModeCollate;
  devMode.dmOrientation = PageOrientation::Portrait;
  devMode.dmPaperSize = Paper::A4;
  devMode.dmCopies = 1;
  devMode.dmDefaultSource = PaperSource::Auto;
  devMode.dmPrintQuality = kDefaultResolution;
  devMode.dmYResolution = kDefaultResolution;
  devMode.dmDuplex = DuplexMode::Simplex;
  devMode.dmTTOption = TrueTypeOption::Download;

  model.protocol = ProtocolCode::V30;
  model.colorModel = true;
  model.duplexUnit = true;
  model.printsA3 = true;
  model.jpegOption = true;

  device.memoryMegabytes = 64;
  device.duplexUnitInstalled = true;
  // Other makes do not know the media type "Auto".
  device.noAutoMediaSwitching = true;

  job.pagesPerSheet = 1;
  job.scale.off = true;
  job.name.noTimeStamp = true;
  // Comes last because it derives the job's copies, form, duplex and binding from the document
  // fields set above.
  FollowDevMode();
}

void Settings::FollowDevMode() {
  // A count of zero or less becomes one copy.
  job.copies = static_cast<uint16_t>(std::max<int16_t>(devMode.dmCopies, 1));
  job.collate = devMode.AsksCollation();
  job.formIndex = FormIndexOf(devMode.dmPaperSize);
  job.customSize.width = std::max<int16_t>(devMode.dmPaperWidth, 0);
  job.customSize.length = std::max<int16_t>(devMode.dmPaperLength, 0);
  // Marks the custom size as tenths of a millimetre, which PaperSize goes by.
  job.customSize.metric = 1;
  job.duplex.enabled = devMode.AsksDuplex();
  job.duplex.automatic = devMode.AsksDuplex();
  job.binding = devMode.AsksDuplex() ? devMode.dmDuplex : DuplexMode::LongEdge;
  // Other values of dmColor leave the job's colour mode as it was.
  if (devMode.dmColor == kMonochromeDocument) job.colorMode = JobColorMode::Monochrome;
}

bool Settings::HasCustomSize() const {
  return devMode.dmPaperSize == Paper::User || devMode.dmPaperSize >= Paper::Custom;
}

int32_t Settings::Resolution() const {
  return devMode.dmPrintQuality > 0 ? devMode.dmPrintQuality : kDefaultResolution;
}

Size Settings::PaperSize(int32_t dpi) const {
  const auto pixels = [&](int64_t length, int64_t unitsPerInch) {
    // Multiplied in 64 bits and before the division, which then drops the fraction: 2100 * 600 /
    // 254 gives 4960. Longer results stop at INT32_MAX.
    return static_cast<int32_t>(std::min<int64_t>(length * dpi / unitsPerInch, INT32_MAX));
  };
  const CustomSize& custom = job.customSize;
  // A custom paper with a side of 0 goes on to the table, which does not list it, and so ends up
  // as A4.
  if (HasCustomSize() && custom.width != 0 && custom.length != 0) {
    const int64_t unitsPerInch = custom.metric != 0 ? kTenthsOfMmPerInch : kThousandthsPerInch;
    return {pixels(custom.width, unitsPerInch), pixels(custom.length, unitsPerInch)};
  }
  const KnownPaper* known = EntryOf(KnownPapers(), FormIndexOf(devMode.dmPaperSize));
  const FormEntry& form = known != nullptr ? known->form : KnownPapers().front().form;
  return {pixels(form.width, kTenthsOfMmPerInch), pixels(form.length, kTenthsOfMmPerInch)};
}

const DeviceCapsRecord* Settings::GetDeviceCapsRecord() {
  static constexpr DeviceCapsRecord kCaps{DeviceCapsRecord::kColorDevice, 0};
  return &kCaps;
}

void* Settings::GetSettingsRecord(RecordId id, uint32_t) {
  return id == RecordId::Job ? GetJobSettings() : nullptr;
}

const void* Settings::GetModelData(ModelItem item, uint32_t index) {
  switch (item) {
    case ModelItem::Base:
      return GetModelRecord();
    case ModelItem::Forms:
      return index < KnownPapers().size() ? &KnownPapers()[index].form : nullptr;
    case ModelItem::MediaTypes:
      return this;  // The module only asks whether there is such a table.
    case ModelItem::Sources:
      // The entry type is spelled out because a template cannot deduce it from a vector that has
      // yet to become a span.
      return EntryOf<SourceEntry>(sources, index);
    case ModelItem::Units:
      return EntryOf<UnitEntry>(units, index);
    case ModelItem::FontData:
      break;
  }
  return nullptr;
}

// Sources and units count as 0 here even when there are some; their end shows in the null from
// GetModelData.
uint32_t Settings::GetModelDataCount(ModelItem item) {
  return item == ModelItem::Forms ? static_cast<uint32_t>(KnownPapers().size()) : 0;
}

const PageGeometry* Settings::GetPageGeometry() {
  // Measured at 600 dpi whatever the job's resolution. `normal` is the upright sheet and `turned`
  // its sides swapped, so the document's orientation plays no part.
  const Size area = PrintableArea(PaperSize(kGeometryResolution), kGeometryResolution);
  const auto width = static_cast<uint16_t>(std::min<int32_t>(area.width, UINT16_MAX));
  const auto height = static_cast<uint16_t>(std::min<int32_t>(area.height, UINT16_MAX));
  m_Geometry.paper = devMode.dmPaperSize;
  m_Geometry.nameId = kFirstPaperNameId + FormIndexOf(devMode.dmPaperSize);
  m_Geometry.normal = {width, height};
  m_Geometry.turned = {height, width};
  // The record is a member, so the next call overwrites what an earlier caller still points to.
  return &m_Geometry;
}

bool Settings::GetPageOriginRecord(Point* origin, uint32_t) {
  *origin = {Margin(Resolution()), Margin(Resolution())};
  return true;
}

void Settings::GetPageSizePixels(uint32_t orientationIndex, Size* size) {
  GetPaperExtent(orientationIndex, size);
  *size = PrintableArea(*size, Resolution());
}

void Settings::GetPaperExtent(uint32_t, Size* size) {
  *size = PaperSize(Resolution());
  if (devMode.dmOrientation == PageOrientation::Landscape) std::swap(size->width, size->height);
}

bool Settings::ReadPrinterData(const char16_t* name, void* buffer, uint32_t* size) {
  return ReadValue(stored, name, buffer, size);
}

bool Settings::GetPrinterValue(const char16_t* name, void* buffer, uint32_t* size) {
  return ReadValue(stored, name, buffer, size);
}

bool Settings::QueryValue(const char16_t* name, void* buffer, uint32_t* size) {
  return ReadValue(stored, name, buffer, size);
}

bool Settings::WritePrinterData(const char16_t* name, uint32_t, const void* data, uint32_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  // Replaces the old value, length included, or creates the entry. The bytes are copied, so the
  // caller may reuse its buffer.
  stored[name].assign(bytes, bytes + size);
  return true;
}

bool Settings::SetPrinterValue(const char16_t* name, const void* data, uint32_t type,
                               uint32_t size) {
  return WritePrinterData(name, type, data, size);
}

bool Settings::GetNamedValue(const char16_t* name, uint32_t* value) {
  // A stored value of more than four bytes does not fit and gives false.
  uint32_t size = sizeof(*value);
  return ReadValue(stored, name, value, &size);
}

bool Settings::SetNamedValue(const char16_t* name, uint32_t value) {
  return WritePrinterData(name, 0, &value, sizeof(value));
}

void Settings::LoadCoreString(uint32_t id, char16_t* text, uint32_t capacity) {
  // The string table has precedence, then the papers, then "Custom". Id 10001 is entry 1,
  // "Letter"; 10029, which GetPageGeometry gives for a paper outside the table, is past the end
  // and reads "Custom".
  const KnownPaper* paper = EntryOf(KnownPapers(), id - kFirstPaperNameId);
  CopyText<char16_t>(FindString(id).value_or(paper != nullptr ? paper->name : u"Custom"), text,
                     capacity);
}

void Settings::WideToMultiByte(const char16_t* text, char* result, uint32_t capacity) {
  // No code page is involved: each unit is cut to its low byte, so U+20AC becomes 0xAC.
  CopyText<char16_t>(text, result, capacity);
}

void Settings::MultiByteToWide(const char* text, char16_t* result, uint32_t capacity) {
  CopyText<char>(text, result, capacity);
}

void Settings::MultiByteToWideName(const char* name, char16_t* result, uint32_t capacity) {
  CopyText<char>(name, result, capacity);
}

void Settings::CopyWideString(const char16_t* text, char16_t* result, uint32_t capacity) {
  CopyText<char16_t>(text, result, capacity);
}

}  // namespace voxprint
