#include "text/substitution.h"

#include <utility>

#include "common/text.h"
#include "text/device_fonts.h"
#include "text/font_sub_list.h"

namespace voxmod {
namespace {

constexpr int32_t kNormalWeight = 400;

// A family's entries follow each other: regular, bold, italic, bold italic.
constexpr int32_t kBoldStep = 1;
constexpr int32_t kItalicStep = 2;

// The style and the blank before it are taken to be there.
std::u16string_view WithoutStyle(std::u16string_view name, std::u16string_view style) {
  if (style.empty() || style == kRegularStyle || style.size() >= name.size()) return name;
  return name.substr(0, name.size() - style.size() - 1);
}

void ChooseVariant(CApiDriverSettings& settings, FontDesc& font) {
  const int32_t regularId = font.deviceFontId;
  const std::u16string_view family = GetFontFaceName(settings, font);
  const auto step = [&font, count = CountDeviceFonts(settings)](int32_t entries) {
    if (std::cmp_less(font.deviceFontId + entries, count)) font.deviceFontId += entries;
  };
  const bool heavy = font.weight > kNormalWeight;
  if (font.flags.simulatesItalic) font.flags.italic = true;
  if (heavy || font.flags.simulatesBold) step(kBoldStep);
  if (font.flags.italic) step(kItalicStep);
  if (IsSameFaceName(GetFontFaceName(settings, font), family)) return;

  // That entry belongs to the next family.
  font.deviceFontId = regularId;
  if (heavy) font.flags.simulatesBold = true;
  if (font.flags.italic) font.flags.simulatesItalic = true;
  font.flags.italic = false;
}

}  // namespace

std::u16string_view GetFontFaceName(CApiDriverSettings& settings, FontDesc& font) {
  if (font.IsResident()) {
    const DeviceFont entry = FindDeviceFont(settings, font.deviceFontId).value_or(DeviceFont{});
    return WithoutStyle(entry.family, entry.style);
  }
  const std::u16string_view face = CoreText(font.faceName);
  if (font.charset == Charset::ShiftJis) {
    font.flags.italic = false;
    return face;
  }
  const bool endsWithStyle =
      font.flags.deviceFont || settings.GetPlatformCode() != PlatformCode::Ansi;
  return endsWithStyle ? WithoutStyle(face, CoreText(font.styleName)) : face;
}

void SubstituteDeviceFont(CApiDriverSettings& settings, FontDesc& font,
                          std::vector<uint8_t>& tableBuffer) {
  if (font.flags.glyphIndices) return;
  CFontSubList list(settings);
  const std::u16string_view face = GetFontFaceName(settings, font);
  for (const FontSubRecord& record : list.GetRecordsOf(face, tableBuffer)) {
    // A table may outlive the model that it was made for.
    if (!FindDeviceFont(settings, record.deviceFontId)) continue;
    font.flags.deviceFont = true;
    font.deviceFontId = record.deviceFontId;
    if (font.charset != Charset::ShiftJis) ChooseVariant(settings, font);
    return;
  }
}

}  // namespace voxmod
