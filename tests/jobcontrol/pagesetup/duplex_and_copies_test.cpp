#include "support/settings_cases.h"

namespace voxmod::test {
namespace {

void AskDuplex(JobRig& r) {
  r.model.duplexUnit = true;
  r.job.duplex.enabled = true;
  r.job.duplex.automatic = true;
  r.job.binding = DuplexMode::LongEdge;
}

void FeedLongEdgeOfLargeForm(JobRig& r) {
  r.model.feedEdge = true;
  r.job.feedEdge.chosen = true;
  r.settings.forms[0].paper = Paper::A3;
}

TEST(Binding, ChangesEdgesForAFormThatCannotBeFedAsAsked) {
  ExpectSteps(
      CPDLInit::GetXLDuplexBinding,
      {
          {AsItIs, DuplexBinding::Simplex},
          {AskDuplex, DuplexBinding::Vertical},
          {FeedLongEdgeOfLargeForm, DuplexBinding::Horizontal},
          {[](JobRig& r) { r.job.binding = DuplexMode::ShortEdge; }, DuplexBinding::Vertical},
          {[](JobRig& r) { r.job.feedEdge.mode = FeedMode{5}; }, DuplexBinding::Horizontal},
          {[](JobRig& r) {
             r.job.feedEdge.mode = FeedMode::ByOrientation;
             r.job.feedEdge.portrait = FeedChoice::ShortEdge;
             r.job.feedEdge.landscape = FeedChoice::ShortEdgeTurned;
           },
           DuplexBinding::Horizontal},
          {[](JobRig& r) { r.job.feedEdge.landscape = FeedChoice::LongEdgeTurned; },
           DuplexBinding::Vertical},
          {[](JobRig& r) { r.settings.forms[0].paper = Paper::A4; }, DuplexBinding::Horizontal},
          {[](JobRig& r) { r.job.binding = DuplexMode::Simplex; }, DuplexBinding::Simplex},
          {[](JobRig& r) { r.job.booklet.chosen = true; }, DuplexBinding::Simplex},
          {[](JobRig& r) { r.model.bookletWithoutCommand = true; }, DuplexBinding::Horizontal},
      });
}

TEST(Binding, MakesTheJobSimplexWithoutADuplexUnit) {
  JobRig r;
  AskDuplex(r);
  r.model.duplexUnit = false;
  r.model.optionalDuplexUnit = true;
  r.device.duplexUnitInstalled = true;
  EXPECT_EQ(r.Run(CPDLInit::GetXLDuplexBinding), DuplexBinding::Vertical);

  r.device.duplexUnitInstalled = false;
  EXPECT_EQ(r.Run(CPDLInit::GetXLDuplexBinding), DuplexBinding::Simplex);
  EXPECT_FALSE(r.job.duplex.enabled || r.job.duplex.automatic);
}

TEST(Binding, IsSimplexForACoreWithoutThePrintersRecord) {
  ExpectSteps(CPDLInit::GetXLDuplexBinding,
              {
                  {[](JobRig& r) { r.settings.missing.device = true; }, DuplexBinding::Simplex},
                  {AskDuplex, DuplexBinding::Simplex},
                  {[](JobRig& r) {
                     r.model.booklet = true;
                     r.job.booklet.chosen = true;
                   },
                   DuplexBinding::Simplex},
              });
}

TEST(Binding, HasItsPjlLines) {
  ExpectSteps(
      CPDLInit::SendPJL_DUPLEX,
      {
          {AskDuplex, "@PJL SET DUPLEX=ON \r\n@PJL SET BINDING=LONGEDGE \r\n"},
          {FeedLongEdgeOfLargeForm, "@PJL SET DUPLEX=ON \r\n@PJL SET BINDING=SHORTEDGE \r\n"},
          {[](JobRig& r) { r.settings.missing.model = true; }, "@PJL SET DUPLEX=OFF \r\n"},
      });
}

TEST(DuplexMode, IsTheJobsOwnUnlessDuplexIsAsked) {
  ExpectSteps(CPDLInit::GetDuplexMode,
              {
                  {[](JobRig& r) {
                     FeedLongEdgeOfLargeForm(r);
                     r.job.binding = DuplexMode::LongEdge;
                   },
                   DuplexMode::LongEdge},
                  {AskDuplex, DuplexMode::ShortEdge},
                  {[](JobRig& r) { r.job.binding = DuplexMode::Simplex; }, DuplexMode::LongEdge},
                  {[](JobRig& r) { r.settings.missing.device = true; }, DuplexMode{0}},
              });
}

TEST(Copies, AreLeftOutOfThePagesWhenThePrinterMakesThem) {
  ExpectSteps(CPDLInit::GetCopyCount, {
                                          {[](JobRig& r) { r.devMode.dmCopies = 0; }, 1},
                                          {[](JobRig& r) {
                                             r.devMode.dmCopies = 5;
                                             r.devMode.dmCollate = 1;
                                             r.devMode.dmFields = kDevModeCollate;
                                           },
                                           5},
                                          {[](JobRig& r) { r.device.secondStorage = true; }, 1},
                                          {[](JobRig& r) {
                                             r.device.collateFromJob = true;
                                             r.job.storage.on = true;
                                           },
                                           5},
                                          {[](JobRig& r) { r.device.firstStorage = true; }, 1},
                                          {[](JobRig& r) {
                                             r.job.storage.on = false;
                                             r.job.hold.on = true;
                                           },
                                           1},
                                          {[](JobRig& r) {
                                             r.output = {47, 0, 1};
                                           },
                                           5},
                                          {[](JobRig& r) {
                                             r.model.stackerTakesJobCopies = true;
                                             r.model.unsortedOutput = true;
                                           },
                                           1},
                                          {[](JobRig& r) { r.model.secondLine = true; }, 5},
                                          {[](JobRig& r) {
                                             r.model.secondLine = false;
                                             r.model.collates = true;
                                           },
                                           1},
                                          {[](JobRig& r) { r.devMode.dmCollate = 0; }, 5},
                                      });
}

TEST(Copies, AreAQuantityInPjlWhenCollated) {
  ExpectSteps(CPDLInit::SendPJL_QTYCOPIES,
              {
                  {[](JobRig& r) {
                     r.job.copies = 3;
                     r.devMode.dmCopies = 7;
                   },
                   "@PJL SET COPIES=3\r\n"},
                  {[](JobRig& r) {
                     r.device.collateFromJob = true;
                     r.job.collate = true;
                   },
                   "@PJL SET QTY=1\r\n"},
                  {[](JobRig& r) { r.model.collates = true; }, "@PJL SET QTY=3\r\n"},
                  {[](JobRig& r) {
                     r.model.collates = false;
                     r.device.copySource = CopySource::Document;
                   },
                   "@PJL SET QTY=7\r\n"},
              });
  ExpectSteps(CPDLInit::GetPJLCopyCount, {
                                             {[](JobRig& r) {
                                                r.devMode.dmCopies = 7;
                                                r.job.collate = true;
                                              },
                                              1},
                                             {[](JobRig& r) { r.device.collateFromJob = true; }, 7},
                                             {[](JobRig& r) {
                                                r.device.thirdStorage = true;
                                                r.output = {18, 0, 1};
                                              },
                                              1},
                                         });
}

}  // namespace
}  // namespace voxmod::test
