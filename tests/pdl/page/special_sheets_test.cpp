/*
 * Checks the sheets that differ from the ordinary pages of a job: covers, inserts, backing sheets
 * between transparencies and pre-printed sheets. The flags given to PrintSides say what the core
 * marks a page as, and the settings say which paper such a page takes. A side reads as media type,
 * source, duplex and copies, as in "Bond@0 duplex". Several sheets affect the page after them, so
 * the order of the pages in a list matters.
 */
#include "support/page_sides.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;

// The sources 102 and 103.
const SheetChoice kMiddleTray = Chosen(PaperSource::Middle);
const SheetChoice kLowerTray = Chosen(PaperSource::Lower);
const SheetChoice kBond = Chosen(MediaType::Bond);
const SheetChoice kThick = Chosen(MediaType::Thick);
// Stands for a media type or tray that was not chosen.
const SheetChoice kNone{};

// Paper that is chosen by its media type has source 0 here, and ordinary pages have source 100.
void AskCovers(FakeSettings& settings, bool newerModel) {
  AskDuplex(settings);
  settings.devMode.dmDefaultSource = PaperSource::Manual;
  // Codes 61 and 62 are neighbours on either side of a change: from 62 on the later covers have a
  // choice of their own.
  SetModel(settings.model, 3, newerModel ? 62 : 61);
  settings.job.covers.on = settings.job.covers.backCover = true;
}

// Keeps the order of the choices in the table below: media type before tray, first cover before
// later ones.
void Choose(CoverSheets& covers, const SheetChoice (&choices)[4]) {
  covers.firstMedia = choices[0];
  covers.firstTray = choices[1];
  covers.laterMedia = choices[2];
  covers.laterTray = choices[3];
}

TEST(Covers, TakeTheFirstAndThenTheLaterChoiceOnBothOfTheirSides) {
  const struct {
    bool newerModel;
    SheetChoice choices[4];  // Media type and tray of the first cover, then of the later one.
    std::string first;
    std::string later;
  } kCases[] = {
      {false, {kBond, kNone, kThick, kNone}, "Bond@0", "Bond@0"},
      {false, {kNone, kMiddleTray, kNone, kLowerTray}, "Auto@102", "Auto@102"},
      {true, {kBond, kNone, kThick, kNone}, "Bond@0", "Thick@0"},
      {true, {kNone, kMiddleTray, kNone, kLowerTray}, "Auto@102", "Auto@103"},
      {true, {kBond, kNone, kNone, kLowerTray}, "Bond@0", "Auto@103"},
      {true, {kNone, kMiddleTray, kThick, kNone}, "Auto@102", "Thick@0"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    // A two-sided cover takes the next page as its back. In the longer list the fifth page is
    // therefore the back of the fourth, though it is marked as a cover itself. One-sided covers
    // are sent simplex in the duplex job.
    for (const bool twoSided : {false, true}) {
      TestJob job;
      AskCovers(job.settings, test.newerModel);
      Choose(job.settings.job.covers, test.choices);
      job.settings.job.covers.twoSided = twoSided;
      if (twoSided) {
        const std::string first = test.first + " duplex";
        const std::string later = test.later + " duplex";
        EXPECT_THAT(PrintSides(job, {kCover, 0, 0, kCover, kCover, 0}),
                    ElementsAre(first, first, "Auto@100 duplex", later, later, "Auto@100 duplex"));
      } else {
        EXPECT_THAT(PrintSides(job, {kCover, 0, kCover}),
                    ElementsAre(test.first, "Auto@100 duplex", test.later));
      }
    }
  }
}

TEST(Covers, GoByTheirTrayWhereTheProtocolHasNoMediaTypes) {
  TestJob job;
  AskCovers(job.settings, /*newerModel=*/false);
  // Both are chosen, and elsewhere the media type would win with source 0. Here the tray decides.
  Choose(job.settings.job.covers, {kBond, kMiddleTray, kNone, kNone});
  job.settings.job.covers.twoSided = true;
  job.settings.model.protocol = ProtocolCode::V11;
  EXPECT_THAT(PrintSides(job, {kCover, 0, 0}),
              ElementsAre("@102 duplex", "@102 duplex", "@100 duplex"));
}

TEST(Covers, HaveTheNextPageOnTheirBackWhateverElseItIs) {
  TestJob job;
  AskCovers(job.settings, /*newerModel=*/false);
  job.settings.job.covers.firstMedia = kBond;
  job.settings.job.covers.twoSided = true;
  job.PrintPage(Page(kCover));
  // On the back of a cover an index tab loses its own paper, source and simplex mode.
  job.PrintPage(Page(kIndexTab));
  // Changed between two covers: interleaving and face-up output must not part the second cover
  // from its back either.
  job.settings.job.interleave.on = job.settings.job.faceUp = true;
  EXPECT_THAT(PrintSides(job, {kCover, 0}),
              testing::AllOf(testing::SizeIs(4), testing::Each("Bond@0 duplex")));
}

TEST(Inserts, BeginANewSheetOfTheirOwnPaper) {
  TestJob job;
  AskCovers(job.settings, /*newerModel=*/true);
  job.settings.job.covers = {};
  // The covers themselves are off, so this choice must not show on any sheet, not even on the last
  // insert, which is marked as a cover too.
  job.settings.job.covers.firstMedia = kBond;
  job.settings.model.automaticTray = true;
  InsertSheets& inserts = job.settings.job.inserts;
  // The first insert is one-sided. Once twoSided is set, an insert starts on a front and the next
  // page is its back.
  inserts.tray = kLowerTray;
  job.PrintPage(Page(kInsert));
  inserts.twoSided = true;
  job.PrintPage(Page(kInsert));
  job.PrintPage();
  // The media type now wins over the tray, which is still set. Code 262 is "Color", and the source
  // is 1 because the model picks the tray itself.
  inserts.mediaChosen = true;
  inserts.mediaCode = 262;
  EXPECT_THAT(PrintSides(job, {kInsert | kCover, 0, 0}),
              ElementsAre("Auto@103", "Auto@103 duplex front", "Auto@103 duplex",
                          "Color@1 duplex front", "Color@1 duplex", "Auto@100 duplex"));
}

// An empty backing sheet is sent once, however many copies the film has, and comes before the film
// in face-up jobs. Printed backing sheets are pages of the job: two pages take film and paper in
// turn, each in 2 copies.
TEST(Transparencies, AreKeptApartByBackingSheets) {
  constexpr char kFilm[] = "Transparency@1 x2";
  const struct {
    bool faceUp;
    bool printed;
    std::vector<std::string> sides;
  } kCases[] = {
      {false, false, {kFilm, "Bond@0", kFilm, "Bond@0"}},
      {true, false, {"Bond@0", kFilm, "Bond@0", kFilm}},
      {false, true, {kFilm, "Bond@0 x2"}},
      {true, true, {"Bond@0 x2", kFilm}},
  };
  for (const auto& test : kCases) {
    TestJob job;
    job.settings.devMode.dmCopies = 2;
    job.settings.job.faceUp = test.faceUp;
    job.settings.job.interleave = {1, test.printed, kBond, kLowerTray};
    EXPECT_EQ(PrintSides(job, {0, 0}), test.sides);
  }
}

TEST(Transparencies, HaveEmptyPlainBackingSheetsUnderTheOldestProtocol) {
  TestJob job;
  job.settings.model.protocol = ProtocolCode::V11;
  job.settings.job.interleave = {1, 0, kNone, kLowerTray};
  job.PrintPage();
  // The stream is taken before the job ends, so the backing sheet follows its page at once. It is
  // a full page without color operators, as nothing is drawn on it.
  EXPECT_THAT(job.Take().Texts(),
              ElementsAre("EndPage PageCopies=1",
                          "BeginPage Orientation=0 MediaSource=103 MediaSize=2 "
                          "MediaType=\"Plain\" SimplexPageMode=0",
                          "SetPageDefaultCTM", "SetPageOrigin PageOrigin=(100,100)",
                          "SetClipMode ClipMode=1", "EndPage PageCopies=1"));
}

TEST(Transparencies, OfASpreadsheetFollowThePageListAsFarAsItGoes) {
  TestJob job;
  job.settings.job.interleave = {1, 1, kNone, kLowerTray};
  job.core.documentName = u"Budget.xlsx";
  job.core.pageState.countsInPageList = true;
  // The list covers two of the four pages. Its first entry is no front side and goes on paper, the
  // second goes on film. The two pages past its end take film and paper in turn again.
  job.core.pageList = {Page(0), Page(kFrontSide | kLastEntry)};
  EXPECT_THAT(PrintSides(job, {0, 0, 0, 0}),
              ElementsAre("Auto@103", "Transparency@1", "Transparency@1", "Auto@103"));
}

TEST(PrePrintedSheet, IsSentOnlyBetweenPages) {
  TestJob job;
  // Just the last of the three calls sends a sheet. This one comes before any page, and the next
  // before the page has ended.
  job.pdl.SendPrePrintedSheet(job.core);
  job->SendPrePrintedSheet(job.core);
  job.EndPage();
  job->SendPrePrintedSheet(job.core);
  EXPECT_THAT(SidesOf(job.Finish()), ElementsAre("Auto@1", "PrePrinted@1 duplex"));
}

}  // namespace
}  // namespace voxmod::test
