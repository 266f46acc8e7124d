#include "jobcontrol/pjl/pjl_cases.h"

namespace voxmod::test {
namespace {

using enum PageOrientation;
using enum StaplePosition;

TEST(SecondLine, HasALineOnlyForAnOptionThatIsSelected) {
  const std::pair<size_t, std::string> options[] = {
      {11, "PAGEPROTECT"},     {15, "MSORT"},   {16, "MBOOKLET"},    {17, "MSTAPLER"},
      {18, "MHOLEPUNCH"},      {19, "MCOVER"},  {20, "MINSERTTRAY"}, {21, "MINPUT"},
      {22, "MJOBMANAGERCODE"}, {23, "MOUTBIN"}, {24, "MTANDEM"},     {25, "MJOBPROCESS"},
      {26, "FINISH"},          {27, "QTY"},     {28, "OUTBIN"},      {29, "RET"},
      {41, "MJOBRESERVE"}};
  JobRig r;
  r.job.printerInserts.on = r.device.jobAccounting = true;
  r.settings.sources = {{PaperSource::Cassette}};
  SetFieldText(r.device.accountCode, "1");
  for (const auto& [selected, name] : options) {
    std::ranges::fill(r.settings.options.entries, INT16_MAX);
    r.settings.options.entries[selected] = INT16_MIN;
    const std::string header = r.Run(&CPDLInit::SendPJLJobHeaderM);
    for (const auto& [entry, variable] : options)
      EXPECT_EQ(Contains(header, "SET " + variable + '='), entry == selected) << name << variable;
  }
}

TEST(SecondLine, SortsUnlessSeparatorsOrTheTrayForbid) {
  const std::string group = Set("MSORT=GROUP ");
  const std::string none = Set("MSORT=NONE ");
  ExpectSteps(CPDLInit::SendPJL_MSORT,
              {
                  {[](JobRig& r) { r.model.secondLine = r.model.unsortedOutput = true; }, group},
                  {[](JobRig& r) { r.output.destination = 17; }, none},
                  {[](JobRig& r) { r.settings.missing.output = true; }, group},
                  {[](JobRig& r) { r.job.collate = true; }, Set("MSORT=SORT ")},
                  {[](JobRig& r) { r.job.printerSeparators.on = true; }, none},
                  {[](JobRig& r) { r.model.unsortedOutput = false; }, group},
              });
}

TEST(SecondLine, DescribesABookletThatThePrinterMakes) {
  ExpectSteps(CPDLInit::SendPJL_MBOOKLET,
              {
                  {[](JobRig& r) { r.job.booklet.chosen = true; },
                   Set({"MBOOKLET=ON ", "MBOOKLETDIRECTION=LEFTOPEN ", "MBOOKLETSIZE=A3 "})},
                  {[](JobRig& r) {
                     r.job.booklet.edge = 2;
                     r.devMode.dmPaperSize = Paper::A5;
                   },
                   Set({"MBOOKLET=ON ", "MBOOKLETDIRECTION=RIGHTOPEN ", "MBOOKLETSIZE=LEDGER "})},
                  {[](JobRig& r) { r.job.booklet.kind = 1; }, Set("MBOOKLET=OFF ")},
              });
}

TEST(SecondLine, StaplesWhereTheStaplerReaches) {
  const struct {
    StaplePosition position;
    Paper paper;
    PageOrientation orientation;
    std::string stapler;
    std::string finish;
  } cases[] = {
      {UpperLeft, Paper::A4, Portrait, "FRONT", "STAPLE"},
      {UpperLeft, Paper::Letter, Landscape, "REAR", "STAPLE"},
      {UpperLeft, Paper::B5, Landscape, "REAR", "NONE"},
      {UpperRight, Paper::B5, Landscape, "FRONT", "STAPLE"},
      {UpperLeft, Paper::A3, Portrait, "REAR", "NONE"},
      {UpperRight, Paper::Folio, Portrait, "FRONT", "STAPLE"},
      {Two, Paper::Folio, Portrait, "OFF", "STAPLE"},
      {Two, Paper::Legal, Landscape, "CENTER", "NONE"},
      {UpperLeft, Paper::A5, Portrait, "OFF", "NONE"},
      {Saddle, Paper::A5, Portrait, "SADDLESTITCH", "NONE"},
      {LeftTwo, Paper::A5, Portrait, "FRONT", "NONE"},
  };
  JobRig r;
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Staple(r.job, c.position);
    r.devMode.dmPaperSize = c.paper;
    r.devMode.dmOrientation = c.orientation;
    EXPECT_EQ(r.Run(CPDLInit::SendPJL_MSTAPLER), Set("MSTAPLER=" + c.stapler + ' '));
    EXPECT_EQ(r.Run(CPDLInit::SendPJL_FINISHM), Set("FINISH=" + c.finish + ' '));
  }
}

TEST(SecondLine, NumbersTheKindsOfCover) {
  const auto cover = [](int kind) {
    return Set({"MCOVER=" + std::to_string(kind) + ' ', "MCOVERTRAY=3"});
  };
  ExpectSteps(CPDLInit::SendPJL_MCOVER,
              {
                  {[](JobRig& r) { r.job.printerCovers.tray = 3; }, Set("MCOVER=0 ")},
                  {[](JobRig& r) { r.job.printerCovers.on = true; }, cover(0)},
                  {[](JobRig& r) { r.job.printerCovers.backCover = true; }, cover(3)},
                  {[](JobRig& r) { r.job.printerCovers.printed = true; }, cover(4)},
                  {[](JobRig& r) { r.job.printerCovers.frontOnly = true; }, cover(2)},
                  {[](JobRig& r) { r.job.booklet.chosen = true; }, cover(1)},
                  {[](JobRig& r) { r.job.printerCovers.bookletPrinted = true; }, cover(2)},
                  {[](JobRig& r) { r.job.printerCovers.bookletPrintedInside = true; }, cover(5)},
              });
}

TEST(SecondLine, NumbersTheTrayOfTheSeparators) {
  const auto from = [](int16_t source) {
    return [=](JobRig& r) { r.settings.sources = {{PaperSource{source}}}; };
  };
  const auto tray = [](int number) {
    return Set({"MINPUT=" + std::to_string(number) + ' ', "MINSERTCOPY=ON ", "MSEPARATIONTRAY=0 "});
  };
  ExpectSteps(CPDLInit::SendPJL_MINPUT,
              {
                  {[](JobRig& r) {
                     r.job.printerSeparators = {true, true, 0};
                   },
                   ""},
                  {from(7), tray(1)},
                  {from(267), tray(6)},
                  {from(2), tray(3)},
                  {[](JobRig& r) {
                     r.model.modelClass = 2;
                     r.model.shortModelCode = 4;
                   },
                   tray(4)},
                  {from(3), tray(3)},
                  {[](JobRig& r) { r.model.standardTrayNumbers = true; }, tray(2)},
              });
}

TEST(SecondLine, ChoosesATrayOrAMailbox) {
  ExpectSteps(CPDLInit::SendPJL_MOUTBIN,
              {
                  {AsItIs, Set("MOUTBIN=MAINTRAY ")},
                  {[](JobRig& r) { r.job.printerSeparators.on = true; }, Set("MOUTBIN=SUBTRAY ")},
                  {[](JobRig& r) {
                     r.output.destination = 18;
                     r.job.outputBin.index = 5;
                   },
                   Set("MOUTBIN=MAILBOXBIN1 ")},
                  {[](JobRig& r) { r.job.outputBin.chosen = true; }, Set("MOUTBIN=MAILBOXBIN6 ")},
                  {[](JobRig& r) { r.job.outputBin.index = 9; }, Set("MOUTBIN=MAILBOXBIN7 ")},
                  {[](JobRig& r) { r.settings.missing.output = true; }, ""},
              });
}

TEST(SecondLine, CutsItsNamesToSixteenBytes) {
  const auto lines = [](const std::string& mode, const std::string& job) {
    return Set(
        {"MJOBPROCESS=" + mode + ' ', R"(USERNAME="Annabella Anders")", "JOBNAME=\"" + job + '"'});
  };
  ExpectSteps(CPDLInit::SendPJL_MJOBPROCESS,
              {
                  {[](JobRig& r) {
                     SetFieldText(r.device.userName, "Annabella Andersson");
                     r.core.documentName = u"abcdefghijklmnopqrstuvwxyz";
                   },
                   lines("OFF", "abcdefghijklmnop")},
                  {[](JobRig& r) {
                     r.job.process = ProcessWord{ProcessMode::SharedData, true};
                     r.platform.ansiCodePage = 932;
                     r.core.documentName = u"abcdefghijklm\u3042\u3044";
                   },
                   lines("SHAREDDATA", "abcdefghijklm\x82\xA0")},
                  {[](JobRig& r) {
                     r.job.name.useCustom = true;
                     SetFieldText(r.job.name.secondCustom, "Plan");
                   },
                   lines("SHAREDDATA", "Plan")},
              });
}

TEST(SecondLine, CanHoldAJobUnderThePrintersAccessCode) {
  const std::string user = Set(R"(USERNAME="No UserName")");
  const std::string rest = user + Set({"JOBNAME=\"B\xFCro\"", "QTY=1"});
  const std::string hold = Set({"HOLD=ON ", "HOLDTYPE=PRIVATE "});
  ExpectSteps(
      CPDLInit::SendPJL_JobStorageM,
      {
          {[](JobRig& r) { r.core.documentName = u"B\u00FCro"; }, rest},
          {[](JobRig& r) { r.job.process.on = true; }, Set("MJOBPROCESS=OFF ") + rest},
          {[](JobRig& r) {
             r.job.process.mode = ProcessMode::PrivateData;
             Hold(r.job, HoldMode::Private);
           },
           Set({"MJOBPROCESS=PRIVATEDATA ", "MBOX="}) + rest},
          {[](JobRig& r) { r.device.firstStorage = true; }, hold + Set(R"(HOLDKEY="8361")") + rest},
          {[](JobRig& r) {
             r.settings.printerData[u"JobId"] = TextValue("1357");
             r.model.utf8Names = true;
           },
           hold + Set(R"(HOLDKEY="1357")") + user + Set({"JOBNAME=\"B\xC3\xBCro\"", "QTY=1"})},
      });
}

TEST(JobOffset, IsADefaultOfFinisherModels) {
  ExpectSteps(CPDLInit::SendPJL_JOBOFFSET,
              {
                  {[](JobRig& r) { r.job.offsetStacking = true; }, ""},
                  {[](JobRig& r) { r.model.finisher = 2; }, "@PJL DEFAULT JOBOFFSET=ON \r\n"},
              });
}

}  // namespace
}  // namespace voxmod::test
