// The printer's resident fonts, and the model's files that describe them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "voxmod/driver_settings.h"
#include "voxmod/font.h"

namespace voxmod {

inline constexpr std::u16string_view kRegularStyle = u"Regular";

// An entry of the core's list. The texts are the core's own.
struct DeviceFont {
  std::u16string_view family;  // It may end with the style.
  std::u16string_view style;
  uint16_t symbolSet = 0;
  bool isVariant = false;
  bool isSelectable = false;  // The printer has a name for it.
};

uint32_t CountDeviceFonts(CApiDriverSettings& settings);
// Nothing for a number that is not in the list. Numbers count from 1.
std::optional<DeviceFont> FindDeviceFont(CApiDriverSettings& settings, int32_t deviceFontId);

// The font's face name or, for a resident font without one, the name of its family.
std::u16string_view FaceOrFamilyName(CApiDriverSettings& settings, const FontDesc& font);

// Whether the model wants bitmaps for every font that it does not hold.
bool PrintsWithBitmapFontData(CApiDriverSettings& settings);

class CDeviceFonts {
 public:
  explicit CDeviceFonts(CApiDriverSettings& settings) : m_Settings(settings) {}

  // Whether the model's font-data file is one of the two for bitmap fonts.
  bool LoadModelData() const;
  // On a model with two such files: whether the first applies.
  bool IsPrimaryFontData() const;

 private:
  CApiDriverSettings& m_Settings;
};

}  // namespace voxmod
