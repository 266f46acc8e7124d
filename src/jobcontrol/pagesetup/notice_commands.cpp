// The notice sheet of manual duplex as a page in the command language, for the printer to draw.
// Lengths are centimetres from the upper left corner.
#include <string>

#include "common/records.h"
#include "common/table.h"
#include "common/text.h"
#include "jobcontrol/pagesetup/command.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// The sheet's texts, counted from the first string of a set.
enum class NoticeText : uint32_t {
  Title = 0,
  LongEdgeHeading = 1,
  // The instructions are read as this value plus a line number, so the four lines take up 2 to 5.
  // In the translated set these are the strings 2202 to 2205.
  FirstInstruction = 2,
  ShortEdgeNote = 7,
  LongEdgeNote = 8,
  ShortEdgeHeading = 9,
};

// The printer's own font serves the languages of this table. Any other gets the second set of
// strings.
constexpr CodeValue<Language, int> kTitlePoints[] = {
    {Language::German, 20},  {Language::Spanish, 24},    {Language::French, 28},
    {Language::Italian, 28}, {Language::Portuguese, 28}, {Language::Dutch, 26},
};
constexpr uint32_t kTranslatedStrings = 2200;
constexpr uint32_t kFallbackStrings = 8920;
constexpr uint32_t kMaxTextUnits = 260;

constexpr int kOtherTitlePoints = 30;
constexpr int kHeadingPoints = 30;
constexpr int kTextPoints = 18;

constexpr std::string_view kInstructionPlaces[] = {"MZP 1.8, 21; ", "MZP 1.8, 22; ",
                                                   "MZP 1.8, 23; ", "MZP 1.8, 24; "};

// What differs with the binding. An arrow's outline starts at its tip.
struct Variant {
  NoticeText heading;
  NoticeText note;
  std::string_view arrowOutline;
  std::string_view rowTips[3];
};

// The steps of an outline add up to zero both ways, so it ends at its tip. This one runs upwards
// from the tip and so points down; the other points up. Each is 3.5 long, and the tips differ by
// as much (12.5 against 9), so both variants fill the same band of the sheet.
constexpr Variant kLongEdge = {
    NoticeText::LongEdgeHeading,
    NoticeText::LongEdgeNote,
    "PDRP 1.25,  -1.5, -0.75, 0, 0, -2, -1, 0, 0, 2, -0.75, 0, 1.25, 1.5;",
    {"12.5", "15.75", "19"}};
constexpr Variant kShortEdge = {NoticeText::ShortEdgeHeading,
                                NoticeText::ShortEdgeNote,
                                "PDRP 1,  1.5,  -0.5, 0, 0, 2, -1, 0, 0, -2, -0.5, 0, 1, -1.5;",
                                {"9", "12.25", "15.5"}};

struct Arrow {
  size_t row;
  std::string_view x;
};

// The row indexes both the variant's tips and the grays, so it must stay below 3. The rows hold
// one, two and three arrows.
constexpr Arrow kArrows[] = {{0, "10.5"}, {1, "7.5"},  {1, "13.5"},
                             {2, "4.5"},  {2, "10.5"}, {2, "16.5"}};
constexpr std::string_view kRowGrays[] = {"0.875", "0.625", "0.375"};

std::string Font(int points) {
  return Command("SFNT 'Arial', ", {points});
}

std::string Arrows(const Variant& variant) {
  std::string commands;
  for (const Arrow& arrow : kArrows) {
    commands.append("NEWP;PMZP ").append(arrow.x).append(", ").append(variant.rowTips[arrow.row]);
    commands.append(";").append(variant.arrowOutline);
    commands.append("GPAT ").append(kRowGrays[arrow.row]).append(";FILL;");
  }
  return commands;
}

}  // namespace

void CPDLInit::SendVortapineStartPage(CApiDriverCore& core) const {
  CApiDriverSettings& settings = SettingsOf(core);
  // An empty result decides two things: the title's size and the set of strings. German gives 20
  // points and strings from 2200; a language without a row gives 30 points and strings from 8920.
  const auto titlePoints = ValueOf(kTitlePoints, LanguageOf(UiLanguageCode(settings)));
  // Any binding other than the short edge gets the long-edge sheet.
  const Variant& variant = JobOf(core).binding == DuplexMode::ShortEdge ? kShortEdge : kLongEdge;
  const auto text = [&](NoticeText which, uint32_t line = 0) {
    const uint32_t first = titlePoints ? kTranslatedStrings : kFallbackStrings;
    // The short-edge heading of the fallback set, for example, is 8920 + 9 = 8929.
    const uint32_t id = first + static_cast<uint32_t>(which) + line;
    return Command("TEXT ",
                   {Parameter::Quoted(CopyString(LoadCoreText<kMaxTextUnits>(settings, id)))});
  };

  std::string page = "!R! RES; UNIT C;CSET  9U;";
  page += "MZP 3.5, 3;" + Font(titlePoints.value_or(kOtherTitlePoints)) + text(NoticeText::Title);
  page += "MZP 1, 3.25;BOX 18.5, 0.3; BLK 18.5, 0.5; PAT 9;";

  page += "MZP 1, 4.5;BOX 18.5, 4;";
  page += "MZP 3, 6.5; " + Font(kHeadingPoints) + text(variant.heading);
  page += "MZP 6, 7.5;" + Font(kTextPoints) + text(variant.note);
  page += "MZP 1.1, 8.5; SPD 0.15; DRP 18.5, 0, 0, -3.9;";

  page += Arrows(variant);

  page += "SLS 0.8;MZP \t1, 20; SPD 0.02; BOX 18.5, 5;";
  // The counter picks both the place and the string, so a further place would also need a string
  // after the fourth instruction.
  for (uint32_t line = 0; line < std::size(kInstructionPlaces); ++line) {
    page.append(kInstructionPlaces[line]).append(text(NoticeText::FirstInstruction, line));
  }
  // The sheet is gathered in one string and handed over in a single call, with its opening and its
  // closing commands together.
  WriteCommands(core, page + "PAGE; EXIT; ");
}

}  // namespace voxmod
