#include "text/device_fonts.h"

#include <span>
#include <string>

#include "common/records.h"
#include "common/table.h"
#include "common/text.h"
#include "common/trace.h"

namespace voxmod {
namespace {

constexpr std::u16string_view kPclBitmapFontData = u"JyBitPCL.fdf";
constexpr std::u16string_view kBitmapFontData[] = {kPclBitmapFontData, u"JyBitPS.fdf"};

const FontDataItem* FontDataOf(CApiDriverSettings& settings) {
  return ModelEntry<FontDataItem>(settings, ModelItem::FontData, 0);
}

// The name ends with the item at the latest.
std::u16string NameAt(const FontDataItem& item, size_t offset) {
  const std::span bytes(reinterpret_cast<const uint8_t*>(&item), sizeof(item));
  return offset < bytes.size() ? StoredWideText(bytes.subspan(offset)) : u"";
}

}  // namespace

uint32_t CountDeviceFonts(CApiDriverSettings& settings) {
  CApiDeviceFontList* list = settings.GetDeviceFontList();
  return list != nullptr ? list->GetCount() : 0;
}

std::optional<DeviceFont> FindDeviceFont(CApiDriverSettings& settings, int32_t deviceFontId) {
  CApiDeviceFontList* list = settings.GetDeviceFontList();
  const uint32_t index = static_cast<uint32_t>(deviceFontId) - 1;
  if (list == nullptr || deviceFontId <= 0 || index >= list->GetCount()) return std::nullopt;
  return DeviceFont{.family = CoreText(list->GetFamilyName(index)),
                    .style = CoreText(list->GetStyleName(index)),
                    .symbolSet = list->GetSymbolSet(index),
                    .isVariant = OrEmpty(list->GetInfo(index)).variant != 0,
                    .isSelectable = !CoreText(list->GetFontName(index)).empty()};
}

std::u16string_view FaceOrFamilyName(CApiDriverSettings& settings, const FontDesc& font) {
  if (font.faceName != nullptr || !font.flags.deviceFont) return CoreText(font.faceName);
  return FindDeviceFont(settings, font.deviceFontId).value_or(DeviceFont{}).family;
}

bool PrintsWithBitmapFontData(CApiDriverSettings& settings) {
  const FontDataItem* item = FontDataOf(settings);
  return item != nullptr && settings.GetPlatformCode() != PlatformCode::Ansi &&
         FieldText(item->fileName) == kPclBitmapFontData;
}

bool CDeviceFonts::LoadModelData() const {
  const FontDataItem* item = FontDataOf(m_Settings);
  if (item == nullptr) return false;
  if (!OrEmpty(m_Settings.GetModelRecord()).needsReset) {
    return IsOneOf(FieldText(item->fileName), kBitmapFontData);
  }

  TraceScope trace("CDeviceFonts::LoadModelData()1");
  std::u16string name = NameAt(*item, item->primaryOffset);
  if (!IsPrimaryFontData()) {
    TraceScope alternativeTrace("CDeviceFonts::LoadModelData()2");
    const std::u16string alternative = NameAt(*item, item->alternativeOffset);
    if (alternative.ends_with(u".fdf") || alternative.ends_with(u".FDF")) name = alternative;
  }
  return IsOneOf(name, kBitmapFontData);
}

bool CDeviceFonts::IsPrimaryFontData() const {
  const MdBase* model = m_Settings.GetModelRecord();
  if (model == nullptr || m_Settings.GetDeviceSettings() == nullptr) return false;
  return !model->needsReset || LanguageOf(m_Settings.GetUILanguage()) == Language::Japanese;
}

}  // namespace voxmod
