/*
 * Checks the table that maps installed faces to device fonts: reading it from the printer's
 * settings, building a default and writing it back. A CFontSubList works on the fake settings,
 * whose deviceFonts supplies the numbers, and compares them with the faces that the fake platform
 * reports. The table has two stores, printerData and printerValues, and two record forms, one with
 * a font number and one with a font name. Failures are partly visible only as trace text, which
 * the tests search for in the platform's debug output.
 */
#include "common/trace.h"
#include "text/device_fonts.h"
#include "text/text_job.h"

namespace voxmod::test {
namespace {

using Pairs = std::vector<std::pair<std::u16string, int>>;

class SubstitutionTable : public ::testing::Test {
 protected:
  SubstitutionTable() {
    // Numbers follow the order of adding, from Helvetica as 1 to Audrey Two SWC as 6.
    fonts.Add(u"Helvetica");
    fonts.Add(u"Helvetica Bold", u"Bold");
    fonts.Add(u"VORTAPINE");
    fonts.Add(u"Courier");
    fonts.Add(u"Marigold Italic", u"Italic");
    fonts.Add(u"Audrey Two SWC", u"Two");
    settings.deviceFonts = &fonts;
    // Holds a repeated face, one that starts with @ and one marked false, none of which may add an
    // entry of its own to the face list.
    platform.installedFonts.fonts = {{u"Courier New", true}, {u"Arial", true},  {u"Courier", true},
                                     {u"Arial", true},       {u"@Arial", true}, {u"System", false}};
    platform.SetDword(RegistryHive::LocalMachine, u"SOFTWARE\\Brivane\\VqDriver", u"Debug", 1);
    // Comes after the registry value is set, so that the switch is looked up afresh and the traces
    // appear.
    TraceSwitch::ForgetAll();
  }

  Pairs Table(bool rebuild = false) {
    Pairs pairs;
    for (const FontSubRecord& record : list.GetFontSubData(rebuild)) {
      pairs.emplace_back(FieldText(record.face), record.deviceFontId);
    }
    return pairs;
  }

  FakePlatform platform;
  FakeDeviceFontList fonts;
  FakeSettings settings;
  // Declared last because it is built from settings, which has to exist first.
  CFontSubList list{settings};
};

TEST_F(SubstitutionTable, IsReadInEitherFormFromEitherStore) {
  settings.printerValues[u"WzFontSubW"] = StoredValue<StoredFontSubRecord>(
      {{u"Courier New", u"Courier"}, {u"Arial", u"Helvetica"}, {u"Other", u"Unknown"}});
  // Names become numbers on reading: Courier is 4, Helvetica 1 and an unknown name 0.
  EXPECT_EQ(Table(), (Pairs{{u"Courier New", 4}, {u"Arial", 1}, {u"Other", 0}}));

  Bytes& value = settings.printerData[u"WzFontSubW"];
  value = StoredValue<FontSubRecord>({{u"Arial", 300}, {u"B", 2}});
  // The table in printerData wins although printerValues still holds the first one. A number is
  // taken as it stands, even 300, which no font has.
  EXPECT_EQ(Table(), (Pairs{{u"Arial", 300}, {u"B", 2}}));
  // 4224 bytes read as 33 records of 128, two names of 32 units each, so the form with names takes
  // precedence. Each face fills its field to the end, and the number is 0 because no device font
  // has such a name.
  value.assign(4224, 'x');  // A multiple of both sizes, and without a terminator.
  EXPECT_EQ(Table(), Pairs(33, {std::u16string(32, 0x7878), 0}));
}

TEST_F(SubstitutionTable, IsEmptyWhenMissingOrOfAnotherSize) {
  EXPECT_THAT(Table(), IsEmpty());
  EXPECT_THAT(platform.debugOutput, HasSubstr("Warning - Registry key not found!"));
  settings.printerData[u"WzFontSubW"].resize(100);
  EXPECT_THAT(Table(), IsEmpty());
  EXPECT_THAT(platform.debugOutput, HasSubstr("Error - Invalid Font Substitution Table!"));
}

TEST_F(SubstitutionTable, ListsEachFaceAndFamilyOnceAndSorted) {
  ASSERT_EQ(list.EnsureLists(), FontListResult::Ok);
  EXPECT_THAT(list.GetFaceNames(), ElementsAre(u"Arial", u"Courier", u"Courier New"));
  EXPECT_THAT(list.GetDeviceFontNames(),
              ElementsAre(u"Audrey", u"Courier", u"Helvetica", u"Marigold"));
  // The two tables are inverse to each other and count from 1, with 0 for none. Helvetica is third
  // in the sorted list: entry 3 here holds its number 1, and entry 1 of the index table holds 3.
  // Numbers 2 and 3, a bold variant and a font that is left out, have index 0.
  EXPECT_THAT(list.GetIdTable(), ElementsAre(0, 6, 4, 1, 5));
  EXPECT_THAT(list.GetIndexTable(), ElementsAre(0, 3, 0, 0, 2, 4, 1));

  SetFieldText(settings.fontData.emplace().fileName, u"JyBitPS.fdf");
  CFontSubList bitmapModel(settings);
  bitmapModel.EnsureLists();
  // With this font data file the names keep their style part, and the font that exists only as an
  // italic is not listed.
  EXPECT_THAT(bitmapModel.GetDeviceFontNames(),
              ElementsAre(u"Audrey Two SWC", u"Courier", u"Helvetica"));
}

TEST_F(SubstitutionTable, ListsAreBounded) {
  for (char16_t unit = 0x100; unit < 0x100 + 1100; ++unit) {
    // Adds more faces and fonts than the lists take, with device names of 40 units, so both counts
    // and the name length meet their limits.
    platform.installedFonts.fonts.push_back({{unit}, true});
    fonts.Add(std::u16string(40, unit));
  }
  list.EnsureLists();
  EXPECT_EQ(list.GetFaceCount(), 1024U);
  EXPECT_EQ(list.GetDeviceFontCount(), 255U);
  EXPECT_EQ(list.GetDeviceFontNames().back().size(), 31U);
}

TEST_F(SubstitutionTable, DefaultMatchesByNameOrByTheBuiltInPairs) {
  // Only Courier has the same name on both sides. The other family also uses built-in pairs, which
  // send Arial to Helvetica and Courier New to Courier.
  EXPECT_EQ(Table(true), (Pairs{{u"Courier", 4}}));
  settings.device.family = Family::Alternative;
  EXPECT_EQ(Table(true), (Pairs{{u"Arial", 1}, {u"Courier", 4}, {u"Courier New", 4}}));
}

TEST_F(SubstitutionTable, InitStoresTheDefaultUnlessATableIsToBeKept) {
  // Saving turns numbers into names. Number 2 is a variant without an entry in the list and 999
  // does not exist, so both are stored with an empty name, and Init(false) leaves that table as it
  // is.
  EXPECT_TRUE(list.SaveTableFrom(std::vector<FontSubRecord>{{u"A", 1}, {u"B", 2}, {u"C", 999}}));
  const Bytes saved =
      StoredValue<StoredFontSubRecord>({{u"A", u"Helvetica"}, {u"B", u""}, {u"C", u""}});
  EXPECT_EQ(list.Init(false), FontListResult::Ok);
  EXPECT_EQ(settings.printerData[u"WzFontSubW"], saved);

  // With the first store refusing, the default goes to the second; only when both refuse does Init
  // fail.
  settings.printerDataWritable = false;
  EXPECT_EQ(list.Init(true), FontListResult::Ok);
  EXPECT_EQ(settings.printerValues[u"WzFontSubW"],
            StoredValue<StoredFontSubRecord>({{u"Courier", u"Courier"}}));

  settings.printerValuesWritable = false;
  EXPECT_EQ(list.Init(true), FontListResult::Failed);
  EXPECT_THAT(platform.debugOutput, HasSubstr("Error - Failed to write to registry!"));
}

TEST_F(SubstitutionTable, CannotBeBuiltWithoutTheSystemsFaces) {
  // Stands for a system that cannot list its fonts. Rebuilding then gives an empty table instead
  // of one made from device fonts alone.
  platform.installedFonts.status = InstalledFonts::Status::NoScreen;
  EXPECT_EQ(list.Init(true), FontListResult::Failed);
  EXPECT_THAT(Table(true), IsEmpty());
  EXPECT_THAT(platform.debugOutput, HasSubstr("Error - Failed to Initialize Font List!"));
}

TEST_F(SubstitutionTable, CopiesNamesInTheCoresCodePage) {
  settings.codePage = 932;
  EXPECT_EQ(list.CopyString(u"\u6F22"), Hex("8A BF"));
  // The narrow copy uses no code page and keeps just the low byte: 0x6F22 becomes 0x22.
  EXPECT_EQ(CFontSubList::CopyNarrow(u"\u6F22"), Hex("22"));
}

TEST_F(SubstitutionTable, TheSecondFontDataFileServesEveryLanguageButJapanese) {
  const CDeviceFonts deviceFonts(settings);
  FontDataItem& item = settings.fontData.emplace();
  SetFieldText(item.names, {u"JyBitPCL.fdf\0Other.FDF", 22});
  item.primaryOffset = offsetof(FontDataItem, names);
  // Offsets are in bytes: the first name and its terminator are 13 units, 26 bytes.
  item.alternativeOffset = item.primaryOffset + 26;
  settings.model.needsReset = true;
  // The result shows which file was chosen: the first name gives true, the second false.
  EXPECT_FALSE(deviceFonts.LoadModelData());

  // 0x411 is Japanese, which takes the first file; 0x409 is US English, which would take the
  // second if its offset were valid.
  settings.uiLanguage = 0x411;
  EXPECT_TRUE(deviceFonts.LoadModelData());
  settings.uiLanguage = 0x409;
  item.alternativeOffset = 255;  // Beyond the item, so there is no second file.
  EXPECT_TRUE(deviceFonts.LoadModelData());
}

}  // namespace
}  // namespace voxmod::test
