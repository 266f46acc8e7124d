/*
 * Checks the PCL XL orientation of a page, where 0 is portrait, 1 landscape, 2 reverse portrait
 * and 3 reverse landscape, and which forms belong to the model's set. ByFeedMode runs an operation
 * over feed modes, layouts and feed choices and packs the answers into a string, one digit per
 * run, so a changed digit points to its case. The step tests add their changes up on one rig, and
 * each expected value holds for the changes made so far.
 */
#include "support/settings_cases.h"

namespace voxmod::test {
namespace {

void Landscape(JobRig& r) {
  r.devMode.dmOrientation = PageOrientation::Landscape;
}

void Feed(JobRig& r, FeedMode mode) {
  r.model.feedEdge = true;
  r.job.feedEdge.chosen = true;
  r.job.feedEdge.mode = mode;
}

// The turn needs more than turnBackSide: in a later test, clearing duplex.automatic takes it away
// again.
void TurnBackSides(JobRig& r, DuplexMode binding) {
  r.job.turnBackSide = true;
  r.job.duplex.enabled = true;
  r.job.duplex.automatic = true;
  r.job.binding = binding;
}

void Staple(JobRig& r, StaplePosition position) {
  r.job.staple = StapleWord{position, true, true, 0};
}

void Punch(JobRig& r) {
  r.job.punch = PunchWord{PunchSetting::Default, true, true};
}

// The orientations of a portrait and then of a landscape page, each for a form of the model's set,
// and for another form with one page, with pages along it and with pages across it.
template <typename Operation>
std::string BySheet(JobRig& r, Operation operation) {
  std::string digits;
  for (const auto orientation : {PageOrientation::Portrait, PageOrientation::Landscape}) {
    r.devMode.dmOrientation = orientation;
    for (int sheet = 0; sheet < 4; ++sheet) {
      // Sheet 0 is A4 with two pages, sheet 1 A3 with one, sheets 2 and 3 A3 with two. In
      // "00201313" the third digit is thus a portrait page on A3 with its pages along it, turned
      // to 2.
      r.settings.forms[0].paper = sheet == 0 ? Paper::A4 : Paper::A3;
      r.job.pagesPerSheet = sheet == 1 ? 1 : 2;
      r.job.turnedPageOrder = sheet == 3;
      digits += std::to_string(r.Run(operation));
    }
  }
  // The rig is left with two pages per sheet in turned order, and ByChoice runs with these values
  // when it follows.
  return digits;
}

// The same for the four feed choices of the page. The page's three other choices are different.
template <typename Operation>
std::string ByChoice(JobRig& r, Operation operation, bool inSet) {
  r.settings.forms[0].paper = inSet ? Paper::A4 : Paper::A3;
  std::string digits;
  for (const bool portrait : {true, false}) {
    r.devMode.dmOrientation = portrait ? PageOrientation::Portrait : PageOrientation::Landscape;
    for (int choice = 0; choice < 4; ++choice) {
      const auto pick = [&](bool own) {
        // A choice and 3 minus that choice are never equal, so reading the wrong field shows:
        // portrait digits of 0202 would come out as 2020.
        return static_cast<FeedChoice>(own ? choice : 3 - choice);
      };
      r.job.feedEdge.portrait = pick(inSet && portrait);
      r.job.feedEdge.landscape = pick(inSet && !portrait);
      r.job.feedEdge.otherPortrait = pick(!inSet && portrait);
      r.job.feedEdge.otherLandscape = pick(!inSet && !portrait);
      digits += std::to_string(r.Run(operation));
    }
  }
  return digits;
}

// BySheet for the two long-edge and the two short-edge modes, then ByChoice
// inside and outside the form set.
template <typename Operation>
std::string ByFeedMode(JobRig& r, Operation operation, PageOrientation madeFor) {
  r.job.feedEdge.orientation = madeFor;
  std::string result;
  for (const FeedMode mode : {FeedMode::LongEdge, FeedMode::LongEdgeTurned, FeedMode::ShortEdge,
                              FeedMode::ShortEdgeTurned}) {
    Feed(r, mode);
    result += BySheet(r, operation) + ' ';
  }
  Feed(r, FeedMode::ByOrientation);
  result += ByChoice(r, operation, true) + ' ';
  return result + ByChoice(r, operation, false);
}

TEST(Orientation, FollowsTheFeedEdge) {
  JobRig r;
  // The two calls differ only in the groups of the turned modes: the second goes from 20021111 to
  // 22223131 and the fourth from 22221111 to 00001111. Elsewhere the orientation given as madeFor
  // does not matter.
  EXPECT_EQ(ByFeedMode(r, CPDLInit::GetXLOrientation, PageOrientation::Portrait),
            "00201313 20021111 00003333 22221111 02021331 00021131");
  EXPECT_EQ(ByFeedMode(r, CPDLInit::GetXLOrientation, PageOrientation::Landscape),
            "00201313 22223131 00003333 00001111 02021331 00021131");
}

TEST(Orientation, FollowsTheFeedEdgeAndTheFinishingInTheLayoutMode) {
  // For StaplePosition::Two both strings are equal, so madeFor no longer counts. The third group,
  // ShortEdge, is 00003333 in each row whatever the finishing. The row with nullopt has punching
  // alone.
  const struct {
    std::optional<StaplePosition> staple;
    const char* madeForPortrait;
    const char* madeForLandscape;
  } kCases[] = {
      {StaplePosition::UpperLeft, "00201313 00203333 00003333 22221111 00021331 00021331",
       "00203313 00003131 00003333 00001111 00023331 00023331"},
      {StaplePosition::UpperRight, "20203313 20201111 00003333 22221111 22023111 22023111",
       "20201313 00001131 00003333 00001111 22021131 22021131"},
      {StaplePosition::Two, "00003333 00003333 00003333 22221111 00021131 00021131",
       "00003333 00003333 00003333 22221111 00021131 00021131"},
      {std::nullopt, "00203313 00201111 00003333 22221111 00021131 00021131",
       "00203313 00003131 00003333 00001111 00021131 00021131"},
  };
  for (const auto& c : kCases) {
    JobRig r;
    Punch(r);
    if (c.staple) Staple(r, *c.staple);
    const auto operation = &CPDLInit::GetXLOrientationForLayout;
    EXPECT_EQ(ByFeedMode(r, operation, PageOrientation::Portrait), c.madeForPortrait);
    EXPECT_EQ(ByFeedMode(r, operation, PageOrientation::Landscape), c.madeForLandscape);
  }
}

TEST(Orientation, WithoutAFeedEdgeIsTurnedByTheJobItsStapleOrALargeForm) {
  // The staple turns 0 into 2 and turnPage turns it back to 0. The lock gives 0 even for a
  // landscape page.
  ExpectSteps(CPDLInit::GetXLOrientation,
              {
                  {AsItIs, 0},
                  {[](JobRig& r) { Staple(r, StaplePosition::UpperRight); }, 2},
                  {[](JobRig& r) { r.job.turnPage = true; }, 0},
                  {[](JobRig& r) { r.settings.forms[0].paper = Paper::A3; }, 2},
                  {[](JobRig& r) { r.device.largeFormsTurn = true; }, 2},
                  {Landscape, 1},
                  {[](JobRig& r) { r.job.turnPage = false; }, 3},
                  {[](JobRig& r) { r.job.portraitLock = 1; }, 0},
                  {[](JobRig& r) {
                     // The lock is taken off in the same step, as it would hide the effect of the
                     // other form: 1 here, against 3 for form 0 before the lock.
                     r.job.portraitLock = 0;
                     r.job.formIndex = 1;
                   },
                   1},
              });
}

TEST(Orientation, TurnsTheBackSideOfAJobBoundOnTheFeedEdge) {
  ExpectSteps(CPDLInit::GetXLOrientation,
              {
                  {[](JobRig& r) {
                     Feed(r, FeedMode::LongEdge);
                     // The page is fed and bound on the same edge, which turns the 0 of a plain
                     // portrait page into 2.
                     TurnBackSides(r, DuplexMode::LongEdge);
                   },
                   2},
                  {[](JobRig& r) {
                     Landscape(r);
                     // Feed edge and binding now differ, so the page keeps the 3 of ShortEdge.
                     // Binding it on the short edge too turns it to 1, and two pages per sheet
                     // undo that turn.
                     Feed(r, FeedMode::ShortEdge);
                   },
                   3},
                  {[](JobRig& r) { r.job.binding = DuplexMode::ShortEdge; }, 1},
                  {[](JobRig& r) { r.job.pagesPerSheet = 2; }, 3},
                  {[](JobRig& r) {
                     r.job.pagesPerSheet = 1;
                     Feed(r, FeedMode{9});
                   },
                   1},
                  // The choice for the form set names the edge, also for a form outside it.
                  {[](JobRig& r) {
                     Feed(r, FeedMode::ByOrientation);
                     r.settings.forms[0].paper = Paper::A3;
                   },
                   1},
                  {[](JobRig& r) { r.job.feedEdge.landscape = FeedChoice::ShortEdge; }, 3},
                  {[](JobRig& r) { r.job.duplex.automatic = false; }, 1},
                  {[](JobRig& r) { r.devMode.dmDuplex = DuplexMode::LongEdge; }, 3},
              });
}

TEST(Orientation, CountsABookletLaidOutByTheHostAsOnePage) {
  JobRig r;
  Feed(r, FeedMode::LongEdge);
  r.job.booklet.chosen = true;
  r.job.booklet.kind = BookletWord::kLaidOutByHost;
  // Without the booklet this mode gives 00201313. Here the three A3 digits are equal in each half,
  // 000 and 333, the values that one page per sheet gives.
  EXPECT_EQ(BySheet(r, CPDLInit::GetXLOrientation), "00001333");
}

TEST(Orientation, IsTurnedForTheDestinationsThatTurnTheSheetOnlyWithAFeedEdge) {
  ExpectSteps(CPDLInit::GetXLOrientation, {
                                              {[](JobRig& r) {
                                                 r.model.hasLongModelCode = true;
                                                 r.model.modelClass = 2;
                                                 r.model.longModelCode = 25;
                                                 // The destination alone changes nothing: the result
                                                 // stays 0 until a feed edge is chosen. After that
                                                 // model and destination both count, since class 1
                                                 // with code 25 gives 0 and so does destination 70.
                                                 r.output.destination = 72;
                                               },
                                               0},
                                              {[](JobRig& r) { Feed(r, FeedMode::ShortEdge); }, 2},
                                              {[](JobRig& r) { r.model.modelClass = 1; }, 0},
                                              {[](JobRig& r) { r.model.longModelCode = 28; }, 2},
                                              {[](JobRig& r) { r.output.destination = 70; }, 0},
                                          });
}

TEST(Orientation, FollowsTheFinishingWithoutAFeedEdge) {
  // No step calls Feed, yet feedEdge.orientation still counts: with the staple at the upper right
  // it turns 3 into 1. A landscape page without finishing gives 0, and punching makes it 3.
  ExpectSteps(&CPDLInit::GetXLOrientationForLayout,
              {
                  {Landscape, 0},
                  {Punch, 3},
                  {[](JobRig& r) { Staple(r, StaplePosition::UpperTwo); }, 0},
                  {[](JobRig& r) { Staple(r, StaplePosition::UpperRight); }, 3},
                  {[](JobRig& r) { r.job.feedEdge.orientation = PageOrientation::Landscape; }, 1},
                  {[](JobRig& r) {
                     Staple(r, StaplePosition::Two);
                     r.job.turnPage = true;
                   },
                   1},
                  {[](JobRig& r) { r.job.pagesPerSheet = 2; }, 3},
                  {[](JobRig& r) {
                     Staple(r, StaplePosition::UpperLeft);
                     r.job.pagesPerSheet = 1;
                   },
                   1},
                  {[](JobRig& r) { TurnBackSides(r, DuplexMode::LongEdge); }, 3},
                  {[](JobRig& r) { r.job.binding = DuplexMode::ShortEdge; }, 1},
                  {[](JobRig& r) {
                     r.model.hasLongModelCode = true;
                     r.model.modelClass = 3;
                     r.model.longModelCode = 56;
                   },
                   3},
                  {[](JobRig& r) { r.job.portraitLock = 1; }, 0},
              });
}

TEST(Orientation, IsReversedByFinishingOnlyInTheLayoutMode) {
  ExpectSteps(&CPDLInit::IsXLOrientationReversed,
              {
                  {[](JobRig& r) {
                     Landscape(r);
                     Punch(r);
                   },
                   false},
                  {[](JobRig& r) { r.settings.specialLayoutMode = true; }, true},
              });
}

TEST(FormSet, IsTheModelsMaskOrElseTheSmallPapers) {
  ExpectSteps(CPDLInit::IsFormInModelSet,
              {
                  {[](JobRig& r) {
                     // With 33 forms the last valid index is 32, so index 33 in the next step lies
                     // outside the list and gives false.
                     r.settings.forms.assign(33, {Paper::Roc16K, 0, 0, 0});
                   },
                   true},
                  {[](JobRig& r) { r.job.formIndex = 33; }, false},
                  {[](JobRig& r) {
                     r.job.formIndex = 4;
                     // Once a mask is set it decides in place of the paper: form 4 is still Roc16K
                     // but gives false. A word covers 16 forms, so bit 4 of word 1 stands for form
                     // 16 + 4 = 20.
                     r.model.formSet[1] = 0x0010;
                   },
                   false},
                  {[](JobRig& r) { r.job.formIndex = 20; }, true},
                  {[](JobRig& r) {
                     r.job.formIndex = 32;
                     // Form 32 lies past the 32 bits of words 0 and 1, so filling word 0 does not
                     // bring it in.
                     r.model.formSet[0] = 0xFFFF;
                   },
                   false},
                  {[](JobRig& r) {
                     r.job.formIndex = 0;
                     // This flag takes precedence over the mask: bit 0 is set for form 0, yet
                     // Roc16K fails and Letter passes.
                     r.model.letterAndA4FormSet = true;
                   },
                   false},
                  {[](JobRig& r) { r.settings.forms[0].paper = Paper::Letter; }, true},
                  {[](JobRig& r) { r.settings.missing.job = true; }, false},
              });
}

}  // namespace
}  // namespace voxmod::test
