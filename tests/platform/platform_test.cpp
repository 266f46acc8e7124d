// What the real platform must do alike on both systems.
#include "platform/platform.h"

#include <gmock/gmock.h>

#include <iomanip>
#include <sstream>

#include "common/trace.h"
#include "support/real_system.h"

namespace voxmod::test {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::PrintToString;
using Bytes = std::vector<uint8_t>;
using enum RegistryHive;

TEST(CodePages, ConvertBothWays) {
  // Rows must convert without loss, as each is tried in both directions. The second byte of 表 is
  // 0x5C, the same as a backslash. The row with a zero inside is written as lists because a plain
  // literal would end at the zero.
  const struct {
    uint32_t codePage;
    std::u16string wide;
    std::string narrow;
  } cases[] = {
      {kAnsiCodePage, u"é€", "\xE9\x80"},
      {1251, u"Жук", "\xC6\xF3\xEA"},
      {866, u"Ж", "\x86"},
      {932, u"a表\\", "a\x95\x5C\\"},
      {936, u"中", "\xD6\xD0"},
      {949, u"한", "\xC7\xD1"},
      {950, u"中", "\xA4\xA4"},
      {1255, u"אב", "\xE0\xE1"},
      {1258, u"Vie", "Vie"},
      {kUtf8CodePage, u"é\U0001F600", "\xC3\xA9\xF0\x9F\x98\x80"},
      {1252, {u'a', 0, u'b'}, {'a', 0, 'b'}},
      {1252, u"å\u0081\u008D\u008F\u0090\u009Dz", "\xE5\x81\x8D\x8F\x90\x9Dz"},
      {1252, u"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetPlatform().ToNarrow(c.codePage, c.wide), c.narrow) << c.codePage;
    EXPECT_EQ(GetPlatform().ToWide(c.codePage, c.narrow), c.wide) << c.codePage;
  }
}

// Code page 1252 as Windows writes it, measured unit by unit: the bytes 0x80 to 0x9F stand for
// these characters, five of them for the control character of the same number.
constexpr char16_t kFirstUpperByte = 0x80;
// One past the last of these bytes, so the range holds 32.
constexpr char16_t kPastUpperBytes = 0xA0;
// The position is the meaning: index 0 is byte 0x80, index 14 is 0x8E. The five control characters
// must keep their places, or every byte after them shifts.
constexpr std::u16string_view kUpperBytesOf1252 =
    u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

// The characters, other than the full-width forms of ASCII, that Windows writes as a near letter.
// clang-format off
constexpr struct {
  char byte;
  // None of these has a byte of its own in the code page. ExpectedIn1252 comes here last, after
  // the exact matches and the full-width forms.
  std::u16string_view characters;
} kNearLetters[] = {
    {' ', u"\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u3000"}, {'!', u"\u01C3"},
    {'"', u"\u02BA\u030E"}, {'%', u"\u066A"}, {'\'', u"\u02B9\u02BC\u02C8\u2032"}, {'(', u"\u2320"},
    {')', u"\u2321"}, {'*', u"\u2217"}, {'+', u"┌┐└┘├┼╒╓╔╕╖╗╘╙╚╛╜╝╪╫╬"},
    {'-', u"\u2010\u2011\u2212─┬┴═╤╥╦╧╨╩"}, {'/', u"\u2044\u2215"}, {'0', u"\u2080"},
    {'1', u"\u2081"}, {'2', u"\u2082"}, {'3', u"\u2083"}, {'4', u"\u2074\u2084"},
    {'5', u"\u2075\u2085"}, {'6', u"\u2076\u2086"}, {'7', u"\u2077\u2087"},
    {'8', u"\u2078\u2088\u221E"}, {'9', u"\u2089"}, {':', u"\u0589\u2236"}, {';', u"\u037E"},
    {'<', u"\u2329\u3008"}, {'=', u"\u2017\u2261\u2264\u2265"}, {'>', u"\u232A\u3009"},
    {'A', u"ĀĂĄǍǞ"}, {'B', u"ℬ"}, {'C', u"ĆĈĊČℂℭ"}, {'D', u"Ď"}, {'E', u"ĒĔĖĘĚℇℰ"}, {'F', u"Φℱ"},
    {'G', u"ĜĞĠĢǤǦΓ"}, {'H', u"ĤĦℋℌℍ"}, {'I', u"ĨĪĬĮİƗǏℐℑ"}, {'J', u"Ĵ"}, {'K', u"ĶǨ\u212A"},
    {'L', u"ĹĻĽŁℒ"}, {'M', u"ℳ"}, {'N', u"ŃŅŇℕ"}, {'O', u"ŌŎŐƟƠǑǪǬΩ"}, {'P', u"\u20A7\u2118ℙ"},
    {'Q', u"ℚ"}, {'R', u"ŔŖŘℛℜℝ"}, {'S', u"ŚŜŞΣ"}, {'T', u"ŢŤŦƮΘ"}, {'U', u"ŨŪŬŮŰŲƯǓǕǗǙǛ"},
    {'W', u"Ŵ"}, {'Y', u"Ŷ"}, {'Z', u"ŹŻℤℨ"}, {'[', u"\u301A"}, {'\\', u"\u2216"}, {']', u"\u301B"},
    {'^', u"\u02C4\u0302\u2303"}, {'_', u"\u02CD\u0331\u0332▄"}, {'`', u"\u02CB\u0300\u2035"},
    {'a', u"āăąǎǟα"}, {'b', u"ƀ"}, {'c', u"ćĉċč"}, {'d', u"ďđδ"}, {'e', u"ēĕėęěε\u212Eℯ"},
    {'f', u"φ"}, {'g', u"ĝğġģǥǧɡℊ"}, {'h', u"ĥħһℎ"}, {'i', u"ĩīĭįıǐ"}, {'j', u"ĵǰ"}, {'k', u"ķǩ"},
    {'l', u"ĺļľłƚℓ"}, {'n', u"ńņň\u207F\u2229"}, {'o', u"ōŏőơǒǫǭℴ"}, {'p', u"π"}, {'r', u"ŕŗř"},
    {'s', u"śŝşσ"}, {'t', u"ţťŧƫτ"}, {'u', u"ũūŭůűųưǔǖǘǚǜ"}, {'v', u"\u221A"}, {'w', u"ŵ"},
    {'y', u"ŷ"}, {'z', u"źżƶ"}, {'|', u"\u01C0\u2223\u2758"}, {'~', u"\u0303\u223C"},
    {'\x83', u"Ƒ"}, {'\x98', u"\u2248"}, {'\xA2', u"\u20A1"}, {'\xA3', u"\u20A4"},
    {'\xA4', u"\u263C"}, {'\xA6', u"\u2302│┤║╞╟╠╡╢╣█▌▐░▒▓■"}, {'\xA8', u"\u0308"},
    {'\xAB', u"\u226A\u300A"}, {'\xAC', u"\u2310"}, {'\xAF', u"\u02C9\u0304\u0305▀"},
    {'\xB0', u"\u02DA\u030A\u2070\u2218"}, {'\xB1', u"\u2213"}, {'\xB4', u"\u02CA\u0301"},
    {'\xB5', u"μ"}, {'\xB7', u"\u2024\u2219\u22C5\u30FB"}, {'\xB8', u"\u0327"},
    {'\xBB', u"\u226B\u300B"}, {'\xC5', u"\u212B"}, {'\xD0', u"ĐƉ"}, {'\xD8', u"\u2205"},
    {'\xDF', u"β"},
};
// clang-format on

std::string ExpectedIn1252(char16_t unit) {
  constexpr char16_t kPastLatin1 = 0x100;
  constexpr char16_t kFirstFullWidth = 0xFF01;
  constexpr char16_t kLastFullWidth = 0xFF5E;
  // These have the same number in the code page. The gap from 0x80 to 0x9F is left to the next
  // step.
  if (unit < kFirstUpperByte || (unit >= kPastUpperBytes && unit < kPastLatin1)) {
    return {static_cast<char>(unit)};
  }
  if (const size_t at = kUpperBytesOf1252.find(unit); at != std::u16string_view::npos) {
    return {static_cast<char>(kFirstUpperByte + at)};
  }
  // The full-width forms run parallel to ASCII from the exclamation mark on: U+FF21 is 0x20 past
  // the first, and 0x21 + 0x20 is "A".
  if (unit >= kFirstFullWidth && unit <= kLastFullWidth) {
    return {static_cast<char>(unit - kFirstFullWidth + u'!')};
  }
  for (const auto& [byte, characters] : kNearLetters) {
    if (characters.find(unit) != std::u16string_view::npos) return {byte};
  }
  // Also reached by U+0080, whose byte belongs to the euro sign, and by lone halves of a surrogate
  // pair.
  return "?";
}

// The count is a minimum: shorter numbers are filled with zeros, longer ones are not cut.
std::string HexDigits(uint32_t number, int count) {
  std::ostringstream digits;
  digits << std::hex << std::uppercase << std::setfill('0') << std::setw(count) << number;
  return digits.str();
}

// "U+0141 gives ("?"), not "L"".
std::string Difference(const std::string& name, const auto& actual, const auto& expected) {
  return name + " gives " + PrintToString(actual) + ", not " + PrintToString(expected);
}

TEST(CodePages, Narrow1252AsWindowsDoesInEveryUnit) {
  // Collected rather than checked one by one, so that a failure shows all the wrong units in a
  // single message.
  std::vector<std::string> differences;
  // The counter is wider than a unit; a 16-bit one would wrap to zero after 0xFFFF and never end
  // the loop.
  for (uint32_t number = 0; number <= 0xFFFF; ++number) {
    const auto unit = static_cast<char16_t>(number);
    const auto narrow = GetPlatform().ToNarrow(1252, std::u16string(1, unit));
    if (narrow != ExpectedIn1252(unit)) {
      differences.push_back(Difference("U+" + HexDigits(number, 4), narrow, ExpectedIn1252(unit)));
    }
  }
  EXPECT_THAT(differences, IsEmpty());
}

// A character beyond U+FFFF is a pair of units, and each of them becomes "?": the tag characters
// too, and in steps prime to 0x400, characters of every plane with every low unit.
TEST(CodePages, Narrow1252AsWindowsDoesInPairsOfUnits) {
  std::vector<std::string> differences;
  const auto check = [&](uint32_t number) {
    // 0xD7C0 is 0xD800 less 0x40, the part of the number that stands for the first 0x10000.
    // U+E0041 gives 0xD7C0 + 0x380 = 0xDB40, followed by 0xDC41.
    const std::u16string pair = {static_cast<char16_t>(0xD7C0 + (number >> 10)),
                                 static_cast<char16_t>(0xDC00 + (number & 0x3FF))};
    const auto narrow = GetPlatform().ToNarrow(1252, pair);
    if (narrow != "??") {
      differences.push_back(Difference("U+" + HexDigits(number, 5), narrow, "??"));
    }
  };
  for (uint32_t tag = 0xE0000; tag <= 0xE007F; ++tag) check(tag);
  for (uint32_t number = 0x10000; number <= 0x10FFFF; number += 0x101) check(number);
  EXPECT_THAT(differences, IsEmpty());

  // Mixes near letters, a byte of its own (ó) and pairs in one text. The expected literal is split
  // because the "d" would otherwise be read as another hex digit of \xF3.
  EXPECT_EQ(GetPlatform().ToNarrow(1252, u"Zoe Ōsaka Łódź Ĉ ŝ ‐ 😀 \U000E0041."),
            "Zoe Osaka L\xF3"
            "dz C s - ?? ??.");
  // Halves in the wrong company are replaced one by one, and the letter between them is still
  // converted.
  EXPECT_EQ(GetPlatform().ToNarrow(1252, u"\xD800Ł\xDC00z"), "?L?z");
}

TEST(CodePages, Widen1252AsWindowsDoesInEveryByte) {
  std::vector<std::string> differences;
  for (uint32_t number = 0; number <= 0xFF; ++number) {
    const auto wide = GetPlatform().ToWide(1252, std::string(1, static_cast<char>(number)));
    // Every byte has a character, so nothing is replaced in this direction: 0x81 gives U+0081, and
    // bytes outside the upper range give their own number.
    const std::u16string expected(1, number >= kFirstUpperByte && number < kPastUpperBytes
                                         ? kUpperBytesOf1252[number - kFirstUpperByte]
                                         : static_cast<char16_t>(number));
    if (wide != expected) {
      differences.push_back(Difference("0x" + HexDigits(number, 2), wide, expected));
    }
  }
  EXPECT_THAT(differences, IsEmpty());
}

TEST(CodePages, ReplaceWhatCannotBeConvertedAndGoOn) {
  const Platform& platform = GetPlatform();
  // The emoji is two units and leaves two question marks.
  EXPECT_EQ(platform.ToNarrow(1252, u"a表b\U0001F600c"), "a?b??c");
  // U+0081 has a byte in the code page. The numbers 0x80 and 0x9F belong to other characters
  // there, so these two control characters are lost.
  EXPECT_EQ(platform.ToNarrow(1252, u"\u0080\u0081\u009F"), "?\x81?");
  // Half a pair cannot be written in UTF-8 and becomes U+FFFD, in three bytes. The next line has
  // the same replacement for a byte that is never valid and for a sequence cut off at the end.
  EXPECT_EQ(platform.ToNarrow(kUtf8CodePage, std::u16string{u'a', 0xD83D}), "a\xEF\xBF\xBD");
  EXPECT_EQ(platform.ToWide(kUtf8CodePage, "a\xFFz\xC3"), u"a\uFFFDz\uFFFD");
  // An unknown code page is a failure and gives no value, unlike a character that cannot be
  // converted.
  EXPECT_FALSE(platform.ToNarrow(12345, u"a"));
  EXPECT_FALSE(platform.ToWide(12345, "a"));
}

TEST(CodePages, OnlyDoubleBytePagesHaveLeadBytes) {
  const Platform& platform = GetPlatform();
  // This is the first byte of 表 in the conversion test above. The same byte is a whole character
  // in 1252.
  EXPECT_TRUE(platform.IsLeadByte(932, 0x95));
  EXPECT_FALSE(platform.IsLeadByte(932, 0xB1));  // A half-width katakana.
  EXPECT_TRUE(platform.IsLeadByte(936, 0xB1));
  EXPECT_FALSE(platform.IsLeadByte(1252, 0x95));
  // It does begin a sequence of two bytes in UTF-8, but that does not count as a lead byte here.
  EXPECT_FALSE(platform.IsLeadByte(kUtf8CodePage, 0xC3));
}

TEST(Registry, AnswersAValuesBytesWhateverTheCaseOfItsName) {
  const auto registry = ScratchRegistry::Make();
  // Long enough that a small fixed buffer would not hold it.
  const Bytes longValue(1000, 0xA5);
  registry->SetValue(CurrentUser, u"SOFTWARE\\Maker\\Büro", u"Long", longValue);
  registry->SetValue(CurrentUser, u"SOFTWARE\\Maker\\Büro", u"Empty", {});

  EXPECT_EQ(ReadRegistryBytes(CurrentUser, u"software\\MAKER\\Büro", u"LONG"), longValue);
  // A value without bytes exists and gives an empty list; a missing one gives no value, as in the
  // next two lines.
  EXPECT_EQ(ReadRegistryBytes(CurrentUser, u"SOFTWARE\\Maker\\Büro", u"Empty"), Bytes());
  EXPECT_FALSE(ReadRegistryBytes(LocalMachine, u"SOFTWARE\\Maker\\Büro", u"Long"));
  EXPECT_FALSE(ReadRegistryBytes(CurrentUser, u"SOFTWARE\\Maker", u"Long"));
  // The key was never set directly. It exists because a key was created below it.
  EXPECT_TRUE(GetPlatform().OpenKey(CurrentUser, u"SOFTWARE\\Maker", KeyAccess::Read));
  // Has to come before the next line, which creates this key. Opening to modify does not create
  // it.
  EXPECT_FALSE(GetPlatform().OpenKey(CurrentUser, u"SOFTWARE\\Mak", KeyAccess::Modify));
  EXPECT_TRUE(GetPlatform().OpenKey(CurrentUser, u"SOFTWARE\\Mak", KeyAccess::Create));
}

TEST(Registry, DeletesOnlyThroughAKeyOpenedToModify) {
  const auto registry = ScratchRegistry::Make();
  registry->SetValue(CurrentUser, u"Key", u"Code", {1});
  // The failed attempt must leave the value in place, since the deletion below succeeds.
  EXPECT_FALSE(GetPlatform().OpenKey(CurrentUser, u"Key", KeyAccess::Read)->DeleteValue(u"Code"));

  const auto key = GetPlatform().OpenKey(CurrentUser, u"Key", KeyAccess::Modify);
  EXPECT_TRUE(key->DeleteValue(u"Code"));
  EXPECT_FALSE(key->ReadValue(u"Code"));
  // Deleting a value that is already gone is reported as a failure.
  EXPECT_FALSE(key->DeleteValue(u"Code"));
}

TEST(Registry, ANumberHasAtMostFourBytes) {
  const auto registry = ScratchRegistry::Make();
  // The lowest byte comes first, so 4, 3, 2, 1 reads as 0x01020304.
  registry->SetValue(LocalMachine, u"Key", u"Four", {4, 3, 2, 1});
  // Its first four bytes alone would make 1, but a value that is too long is refused instead of
  // being shortened.
  registry->SetValue(LocalMachine, u"Key", u"Five", {1, 0, 0, 0, 0});
  EXPECT_EQ(ReadRegistryDword(LocalMachine, u"Key", u"Four"), 0x01020304u);
  EXPECT_FALSE(ReadRegistryDword(LocalMachine, u"Key", u"Five"));
}

TEST(Debugger, ReceivesTheTraceOnceTheRegistrySwitchesItOn) {
  const auto registry = ScratchRegistry::Make();
  // Must be set before the first trace call, as the trace depends on it. Narrow and wide text then
  // come out with the same prefix.
  registry->SetValue(LocalMachine, u"SOFTWARE\\Brivane\\VqDriver", u"Debug", {1, 0, 0, 0});
  const std::string output = CaptureDebuggerOutput([] {
    DebugPrint("narrow\n");
    DebugPrintW(u"wide\n");
  });
  EXPECT_EQ(output, "Wz User  : narrow\nWz User  : wide\n");
}

TEST(Files, AreCreatedHeldAloneOverwrittenAndShortened) {
  const ScratchDirectory directory;
  // The backslash and the umlaut are deliberate parts of the case: both systems have to accept
  // such a path.
  const std::u16string path = directory.Path().u16string() + u"\\zähler.log";
  Platform& platform = GetPlatform();
  EXPECT_FALSE(platform.IsReadableFile(path));

  // Creates the file, which did not exist a line ago, and holds it until the reset below.
  auto file = platform.OpenExclusive(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->ReadAll(), "");
  // Fails because the file is still held, even by the same process.
  EXPECT_FALSE(platform.OpenExclusive(path));
  EXPECT_TRUE(file->WriteAt(0, "head\r\nold\r\nnew"));
  // Offset 6 is just past "head" and its line end. The write replaces three bytes in place and
  // leaves the rest, and the line ends are not translated.
  EXPECT_TRUE(file->WriteAt(6, "new"));
  EXPECT_EQ(file->ReadAll(), "head\r\nnew\r\nnew");
  // Keeps the first 9 bytes: 6 for the first line and 3 for "new".
  EXPECT_TRUE(file->Truncate(9));
  // Releases the file; without this the next opening would fail like the second one above.
  file.reset();

  // Opening an existing file keeps what is in it.
  EXPECT_EQ(platform.OpenExclusive(path)->ReadAll(), "head\r\nnew");
  EXPECT_TRUE(platform.IsReadableFile(path));
  // A directory exists but does not count as a readable file. The last check shows that missing
  // directories are not created.
  EXPECT_FALSE(platform.IsReadableFile(directory.Path().u16string()));
  EXPECT_FALSE(platform.OpenExclusive(directory.Path().u16string() + u"\\missing\\a.log"));
}

TEST(Clock, ConvertsOnlyMomentsThatExist) {
  // The third number is the day of the week, left at 0. The date is a leap day, so it must be
  // accepted.
  const auto local = GetPlatform().ToLocalTime({2024, 2, 0, 29, 12, 0, 15, 123});
  ASSERT_TRUE(local);
  // The hour and even the date may move with the time zone of the machine, but from this moment
  // neither the year nor the milliseconds can.
  EXPECT_EQ(local->wYear, 2024);
  EXPECT_EQ(local->wMilliseconds, 123);
  // April has no day 31, the next line has an hour of 24, and the empty time has month 0.
  EXPECT_FALSE(GetPlatform().ToLocalTime({2025, 4, 0, 31, 12, 0, 0, 0}));
  EXPECT_FALSE(GetPlatform().ToLocalTime({2025, 2, 0, 1, 24, 0, 0, 0}));
  EXPECT_FALSE(GetPlatform().ToLocalTime({}));
  EXPECT_TRUE(GetPlatform().ToLocalTime(GetPlatform().LocalTime()));
  // Looks for a part of the text, so the system may write more around the time.
  EXPECT_THAT(GetPlatform().TimeText({2024, 2, 0, 29, 11, 5, 9, 0}).value(),
              ::testing::HasSubstr("11:05:09"));
}

TEST(Host, IsDescribedByVersionUserProcessAndAddresses) {
  Platform& platform = GetPlatform();
  EXPECT_TRUE(platform.Version().value().isNt);
  EXPECT_TRUE(platform.Version().value().IsAtLeast(5, 2));

  const UserNameResult account = platform.UserName(UserNameForm::Account);
  ASSERT_TRUE(account.Succeeded());
  // This form is the account name with something and a backslash before it.
  EXPECT_TRUE(platform.UserName(UserNameForm::SamCompatible).name.ends_with(u'\\' + account.name));
  // A form that has no name for this user reports an error of its own rather than an empty name.
  EXPECT_EQ(platform.UserName(UserNameForm::DnsDomain).error, kErrorNoneMapped);

  // The stem leaves out the directory and the extension, which differ between systems.
  EXPECT_EQ(std::filesystem::path(platform.ProcessPath()).stem(), "platform_test");
  // The loopback address can be expected on any machine, whatever other addresses it has.
  EXPECT_THAT(platform.OpenIpHelper()->ReadAddressTable(), Contains(Ipv4Address{127, 0, 0, 1}));
}

}  // namespace
}  // namespace voxmod::test
