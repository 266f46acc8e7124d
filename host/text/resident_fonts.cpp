/*
 * Answers questions about a fixed table of printer fonts. The list class works with indices from
 * 0, while FindResidentFont and ResidentCharset use numbers from 1, so that 0 can mean no resident
 * font. Both ways meet in FontAt, which replaces an index outside the table by an empty entry.
 */
#include "text/resident_fonts.h"

#include <iterator>

namespace voxprint {
namespace {

constexpr uint16_t kWesternSymbolSet = 629;
constexpr uint16_t kSymbolSymbolSet = 621;

// The number in `info` starts again at 0 in each family of the table and follows the order
// regular, bold, italic, bold italic.
struct ResidentFont {
  const char* printerName;  // Sixteen characters, with the style at the right.
  const char16_t* name;
  const char16_t* style;
  DeviceFontInfo info;
  Charset charset = Charset::Ansi;
};

// The module finds the members of a family by their order.
constexpr ResidentFont kFonts[] = {
    {"Arial           ", u"Arial", u"Regular", {0}},
    {"Arial         Bd", u"Arial Bold", u"Bold", {1}},
    {"Arial         It", u"Arial Italic", u"Italic", {2}},
    {"Arial       BdIt", u"Arial Bold Italic", u"Bold Italic", {3}},
    {"TimesNewRmn     ", u"Times New Roman", u"Regular", {0}},
    {"TimesNewRmn   Bd", u"Times New Roman Bold", u"Bold", {1}},
    {"TimesNewRmn   It", u"Times New Roman Italic", u"Italic", {2}},
    {"TimesNewRmn BdIt", u"Times New Roman Bold Italic", u"Bold Italic", {3}},
    {"Courier         ", u"Courier", u"Regular", {0}},
    {"Courier       Bd", u"Courier Bold", u"Bold", {1}},
    {"Courier       It", u"Courier Italic", u"Italic", {2}},
    {"Courier     BdIt", u"Courier Bold Italic", u"Bold Italic", {3}},
    {"Symbol          ", u"Symbol", u"Regular", {0}, Charset::Symbol},
};

// The empty entry has null names and the Ansi charset. It is static, so the address that GetInfo
// passes on stays valid.
const ResidentFont& FontAt(uint32_t index) {
  static constexpr ResidentFont kNone{};
  return index < std::size(kFonts) ? kFonts[index] : kNone;
}

}  // namespace

// The whole name must match, including case. "Arial Italic" is at index 2 and gives 3.
int32_t FindResidentFont(std::u16string_view name) {
  const auto* font = std::ranges::find(kFonts, name, &ResidentFont::name);
  return font != std::end(kFonts) ? static_cast<int32_t>(font - kFonts) + 1 : 0;
}

Charset ResidentCharset(int32_t deviceFontId) {
  // Number 0 wraps round to the largest index, which is outside the table, and so gives Ansi.
  return FontAt(deviceFontId - 1).charset;
}

uint32_t ResidentFontList::GetCount() {
  return std::size(kFonts);
}

const char* ResidentFontList::GetFontName(uint32_t index) {
  return FontAt(index).printerName;
}

const char16_t* ResidentFontList::GetFamilyName(uint32_t index) {
  return FontAt(index).name;
}

const char16_t* ResidentFontList::GetStyleName(uint32_t index) {
  return FontAt(index).style;
}

uint16_t ResidentFontList::GetSymbolSet(uint32_t index) {
  return FontAt(index).charset == Charset::Symbol ? kSymbolSymbolSet : kWesternSymbolSet;
}

const DeviceFontInfo* ResidentFontList::GetInfo(uint32_t index) {
  return &FontAt(index).info;
}

}  // namespace voxprint
