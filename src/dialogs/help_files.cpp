/*
 * Builds the names of the help files from a six-character stem, a two-letter language tag and an
 * extension. Translation joins the parts for the sets that have translations; the tips and the
 * index go by one name whatever the language. Nothing here looks whether a file exists.
 */
#include "dialogs/help_files.h"

#include <string_view>

#include "common/table.h"

namespace voxmod {
namespace {

using enum Language;

// English has no row in the table below and gets its tag through the fallback in Translation.
constexpr std::u16string_view kEnglishTag = u"EN";

// The languages of the compiled help.
constexpr CodeValue<Language, std::u16string_view> kLanguageTags[] = {
    {Arabic, u"AR"},
    {Czech, u"CS"},
    {Danish, u"DA"},
    {German, u"DE"},
    {Greek, u"EL"},
    {Spanish, u"ES"},
    {Finnish, u"FI"},
    {French, u"FR"},
    {Hebrew, u"HE"},
    {Hungarian, u"HU"},
    {Italian, u"IT"},
    {Japanese, u"JA"},
    {Korean, u"KO"},
    {Dutch, u"NL"},
    {Norwegian, u"NO"},
    {Polish, u"PL"},
    {Portuguese, u"PT"},
    {Romanian, u"RO"},
    {Russian, u"RU"},
    {Swedish, u"SV"},
    {Turkish, u"TR"},
    {SimplifiedChinese, u"ZS"},
    {TraditionalChinese, u"ZT"},
};

// Fewer languages than have a tag: Korean has KO but is not listed here, so SelectWinHelpFile
// turns it into English and gives VOXMODEN.HLP.
constexpr Language kWinHelpLanguages[] = {Czech,
                                          German,
                                          Spanish,
                                          French,
                                          Italian,
                                          Japanese,
                                          Polish,
                                          Portuguese,
                                          Russian,
                                          SimplifiedChinese,
                                          TraditionalChinese};

constexpr uint16_t kModelsWithOwnGuide[] = {101, 102, 108, 118, 153, 820, 920};

std::u16string Translation(std::u16string stem, Language language, std::u16string_view extension) {
  // German turns the stem VOXHP1 into VOXHP1DE.CHM; Persian, which has no tag, gives VOXHP1EN.CHM.
  return stem.append(ValueOf(kLanguageTags, language).value_or(kEnglishTag)).append(extension);
}

}  // namespace

std::u16string SelectWinHelpFile(Language language) {
  return Translation(u"VOXMOD", IsOneOf(language, kWinHelpLanguages) ? language : English, u".HLP");
}

std::u16string SelectHelpFile(Language language) {
  return Translation(u"VOXHP1", language, u".CHM");
}

std::u16string SelectHelpFile2(Language language) {
  return Translation(u"VOXHP2", language, u".CHM");
}

bool IsMainHelpModel(const MdBase& model) {
  return !IsOneOf(model.longModelCode, kModelsWithOwnGuide);
}

std::u16string SelectGuideFile(Language language, const MdBase& model) {
  // In French, model code 153 gives VOXGD2FR.CHM and a code outside the list VOXGD1FR.CHM.
  return Translation(IsMainHelpModel(model) ? u"VOXGD1" : u"VOXGD2", language, u".CHM");
}

std::u16string SelectTipsFile(const MdBase& model) {
  return IsMainHelpModel(model) ? u"VOXTIPS1.CHM" : u"VOXTIPS2.CHM";
}

std::u16string SelectIndexFile() {
  return u"VOXINDEX.CHM";
}

}  // namespace voxmod
