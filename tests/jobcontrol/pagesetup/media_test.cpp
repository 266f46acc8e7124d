/*
 * Checks how a job's paper, source and media type become PCL XL numbers, printer commands, PJL
 * lines and comment names. The tables run one code through several writers on a new JobRig per
 * row, so a fallback in one vocabulary shows beside the others. The remaining tests mostly give
 * ExpectSteps a list of changes that add up on one rig, so an expected value depends on the steps
 * before it.
 */
#include <gmock/gmock.h>

#include "support/settings_cases.h"

namespace voxmod::test {
namespace {

// Class and code belong together: with code 92, source 261 gives 105 in class 2 but 106 in class
// 3.
void UseModel(JobRig& r, uint32_t modelClass, uint16_t code) {
  r.model.hasLongModelCode = true;
  r.model.modelClass = modelClass;
  r.model.longModelCode = code;
}

void ScaleOntoTheForm(JobRig& r) {
  r.job.scale.off = false;
  r.job.scale.percentX = 100;
  r.job.scale.percentY = 71;
}

SheetChoice Tray(uint16_t source) {
  return {true, source};
}

TEST(Paper, HasItsCodeAndNameInEachVocabulary) {
  // In rows such as 43, size20 is 100 plus the number in the command: 131 and SPSZ31. Code 600
  // shows the fallbacks side by side, 266, SPSZ19, LETTER and CUSTOM, whereas 71 has a PJL name of
  // its own and falls back elsewhere.
  const struct {
    uint16_t paper;
    uint16_t size11;
    uint16_t size20;
    std::string command;
    std::string pjl;
    std::string comment;
  } kCases[] = {
      {1, 0, 106, "SPSZ6;", "LETTER", "LETTER"},
      {2, 108, 108, "SPSZ8;", "LETTER", "CUSTOM"},
      {4, 4, 112, "SPSZ12;", "LEDGER", "CUSTOM"},
      {8, 5, 108, "SPSZ8;", "A3", "A3"},
      {14, 108, 151, "SPSZ51;", "FOLIO", "FOLIO"},
      {43, 14, 131, "SPSZ31;", "JPOST", "CUSTOM"},
      {71, 108, 266, "SPSZ19;", "KAKUGATA2", "CUSTOM"},
      {256, 266, 266, "SPSZ19;", "LETTER", "CUSTOM"},
      {266, 108, 108, "SPSZ8;", "LETTER", "STOCK_FORM"},
      {270, 108, 108, "SPSZ10,7;", "LETTER", "CUSTOM"},
      {291, 266, 266, "SPSZ19;", "LETTER", "CUSTOM"},
      {292, 108, 142, "SPSZ42;", "FF8.5X13.5", "_8_5_X_13_5"},
      {600, 108, 266, "SPSZ19;", "LETTER", "CUSTOM"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.paper);
    JobRig r;
    r.devMode.dmPaperSize = Paper{c.paper};
    r.model.protocol = ProtocolCode::V11;
    EXPECT_EQ(r.Run(&CPDLInit::GetXLMediaSize), c.size11);
    r.model.protocol = ProtocolCode::V20;
    EXPECT_EQ(r.Run(&CPDLInit::GetXLMediaSize), c.size20);
    EXPECT_EQ(r.Run(&CPDLInit::SendVortapine_SPSZSize), c.command);
    EXPECT_EQ(r.Run(CPDLInit::SendPJL_PAPER), "@PJL SET PAPER=" + c.pjl + "\n");
    EXPECT_EQ(r.Run(&CPDLInit::GetCmntPaperName, Paper{c.paper}), c.comment);
  }
}

TEST(Paper, DependsOnWhatTheModelKnows) {
  JobRig r;
  UseModel(r, 3, 51);
  r.devMode.dmPaperSize = Paper::EnvelopeKaku2;
  EXPECT_EQ(r.Run(&CPDLInit::GetXLMediaSize), 145);
  EXPECT_EQ(r.Run(&CPDLInit::SendVortapine_SPSZSize), "SPSZ45;");
  EXPECT_EQ(r.Run(&CPDLInit::GetCmntPaperName, Paper::EnvelopeKaku2), "KAKUGATA_2");

  r.device.metricFoolscap = 1;
  EXPECT_EQ(r.Run(&CPDLInit::GetCmntPaperName, Paper::Foolscap), "_216_X_340");

  r.settings.colorAvailable = true;
  r.devMode.dmPaperSize = Paper::SizedForm4;
  EXPECT_EQ(r.Run(&CPDLInit::SendVortapine_SPSZSize), "SPSZ33;");
}

TEST(Paper, IsTheFormOfAScaledJobAndA3ForAnUnevenLayout) {
  ExpectSteps(&CPDLInit::GetXLMediaSize,
              {
                  {[](JobRig& r) {
                     r.model.printsA3 = true;
                     // The form's paper counts for nothing until the job is scaled: the size stays
                     // 108 here and becomes 111 in the next step.
                     r.settings.forms[0].paper = Paper::B4;
                   },
                   108},
                  {ScaleOntoTheForm, 111},
                  {[](JobRig& r) { r.job.formIndex = 1; }, 266},
                  {[](JobRig& r) {
                     r.core.pageLayout.active = true;
                     // Equal halves, 2 and 2, leave the size as it was. The next step makes them 1
                     // and 2, and the size becomes 110.
                     r.core.pageLayout.sizeWord = 0x00020002;
                   },
                   266},
                  {[](JobRig& r) { r.core.pageLayout.sizeWord = 0x00010002; }, 110},
              });
}

TEST(Paper, IsTracedWhenA4IsForced) {
  JobRig r;
  r.platform.TurnTraceOn();
  r.devMode.dmPaperSize = Paper::A3;
  r.job.forceA4 = true;
  // The number is 108 with or without printsA3, so only the trace text tells a forced A4 from an
  // A3 that the model does not print.
  EXPECT_EQ(r.Run(&CPDLInit::GetXLMediaSize), 108);
  EXPECT_THAT(r.platform.debugOutput, testing::Not(testing::HasSubstr("FORCED A4!!!")));

  r.model.printsA3 = true;
  EXPECT_EQ(r.Run(&CPDLInit::GetXLMediaSize), 108);
  EXPECT_THAT(r.platform.debugOutput, testing::HasSubstr("FORCED A4!!!"));
}

TEST(CustomSize, ComesFromTheJobOrFromAFormWithoutAName) {
  ExpectSteps(
      &CPDLInit::SendVortapine_SCSZ,
      {
          {[](JobRig& r) {
             // With metric at 0 the unit is a thousandth of an inch, so 5500 is written as 5.50;
             // with metric at 1 it is a tenth of a millimetre, so 1005 below becomes 100.50.
             r.job.customSize = {5500, 8250, 0};
             r.job.scaledCustomSize = {1005, 1500, 1};
           },
           ""},
          {[](JobRig& r) { r.devMode.dmPaperSize = Paper{600}; }, "SCSZ 5.50,8.25,i;"},
          {[](JobRig& r) {
             ScaleOntoTheForm(r);
             r.settings.forms[0].paper = Paper{600};
           },
           ""},
          {[](JobRig& r) { r.settings.forms[0].paper = Paper::User; }, "SCSZ 100.50,150.00,m;"},
          {[](JobRig& r) {
             // Form extents are tenths of a millimetre. This envelope gets 60 mm added to its
             // height: 254 + 60 = 314.00, or 314 / 25.4 = 12.36 inches once metric is 0.
             // SizedForm1 in the last step gets no addition and keeps 10.00.
             r.settings.forms[0] = {Paper::EnvelopeChou3, 1270, 2540, 0};
           },
           "SCSZ 127.00,314.00,m;"},
          {[](JobRig& r) { r.job.scaledCustomSize.metric = 0; }, "SCSZ 5.00,12.36,i;"},
          {[](JobRig& r) { UseModel(r, 3, 51); }, ""},
          {[](JobRig& r) { r.settings.forms[0].paper = Paper::SizedForm1; }, "SCSZ 5.00,10.00,i;"},
      });
}

TEST(Paper, IsMeasuredInDecipoints) {
  JobRig r;
  r.settings.paperExtent = {4961, 7014};
  EXPECT_EQ(r.Run(CPDLInit::GetPaperWidth720, 600), 5953);
  // The result has 16 bits, so 7014 * 720 / 72 = 70140 wraps round to 4604.
  EXPECT_EQ(r.Run(CPDLInit::GetPaperHeight720, 72), 70140 - 65536);
  // A resolution of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(r.Run(CPDLInit::GetPaperWidth720, 0), 0);
}

TEST(Source, HasItsNumberAndNameInEachVocabulary) {
  // The page column is the number for the document's own source, the sheet column that for the
  // same source as the inserts' tray; they differ for 1 and 267. A number of 100 plus n goes with
  // PSRCn, so source 5 gives 199 and PSRC99.
  const struct {
    int16_t source;
    uint8_t page;
    uint8_t sheet;
    std::string pageCommand;
    std::string sheetCommand;
    std::string cassetteCommand;
    std::string pjl;
  } kCases[] = {
      {1, 101, 0, "PSRC1;", "PSRC100;", "CASS1;", "INTRAY2"},
      {4, 100, 100, "PSRC0;", "PSRC0;", "CASS0;", "INTRAY1"},
      {5, 199, 199, "PSRC99;", "PSRC99;", "CASS4;", "INTRAY4"},
      {6, 0, 0, "PSRC100;", "PSRC100;", "CASS1;", ""},
      {7, 1, 1, "PSRC100;", "PSRC100;", "CASS1;", ""},
      {15, 1, 1, "PSRC100;", "PSRC100;", "CASS1;", ""},
      {259, 106, 106, "PSRC6;", "PSRC6;", "CASS6;", "INTRAY8"},
      {260, 0, 0, "PSRC99;", "PSRC99;", "CASS4;", ""},
      {261, 106, 106, "PSRC6;", "PSRC6;", "CASS6;", "INTRAY4"},
      {267, 0, 106, "PSRC6;", "PSRC6;", "CASS6;", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.source);
    JobRig r;
    r.devMode.dmDefaultSource = PaperSource{c.source};
    r.job.inserts.tray = Tray(c.source);
    EXPECT_EQ(r.Run(CPDLInit::GetXLMediaSource), c.page);
    EXPECT_EQ(r.Run(&CPDLInit::GetXLMediaSourceForSheet, true), c.sheet);
    EXPECT_EQ(r.Run(CPDLInit::SendVortapine_PSRC), c.pageCommand);
    EXPECT_EQ(r.Run(CPDLInit::SendVortapine_PSRCOnly, true), c.sheetCommand);
    r.model.cassetteCommand = true;
    EXPECT_EQ(r.Run(CPDLInit::SendVortapine_PSRC), c.cassetteCommand);
    EXPECT_EQ(r.Run(CPDLInit::SendPJL_ZINTRAYSELECT),
              c.pjl.empty() ? "" : "@PJL SET ZINTRAYSELECT=" + c.pjl + "\n");
  }
}

TEST(Source, IsRenumberedByTheModelAndMappedOrAnsweredByTheCore) {
  ExpectSteps(
      CPDLInit::GetXLMediaSource,
      {
          {[](JobRig& r) {
             UseModel(r, 2, 92);
             r.devMode.dmDefaultSource = PaperSource{261};
           },
           105},
          {[](JobRig& r) {
             UseModel(r, 3, 92);
             // The mapping has no effect until the next step sets mapsPaperSource; then 258 is
             // used and gives 105.
             r.settings.mappedSources[PaperSource{261}] = PaperSource{258};
           },
           106},
          {[](JobRig& r) { r.device.mapsPaperSource = true; }, 105},
          {[](JobRig& r) { r.model.deviceClass = DeviceClass::MergedTrays; }, 104},
          {[](JobRig& r) {
             // The core is asked about 258, the mapped source, and only the low byte of its answer
             // is kept: 0x34.
             r.settings.sourceOverrides[{SourceQuery::MediaSource, PaperSource{258}}] = 0x1234;
           },
           0x34},
      });
}

TEST(Source, CommandAsksTheCoreAboutTheUnmappedSource) {
  ExpectSteps(
      CPDLInit::SendVortapine_PSRC,
      {
          {[](JobRig& r) {
             r.device.mapsPaperSource = true;
             // Lower gives PSRC3, but the answers in the next steps are looked up under Auto, the
             // source before mapping.
             r.settings.mappedSources[PaperSource::Auto] = PaperSource::Lower;
           },
           "PSRC3;"},
          {[](JobRig& r) {
             r.settings.sourceOverrides[{SourceQuery::CommandSource, PaperSource::Auto}] = 8;
           },
           "PSRC8;"},
          {[](JobRig& r) {
             // An answer of 0 is enough to leave the command out, although the 8 from the step
             // before still stands.
             r.settings.sourceOverrides[{SourceQuery::SuppressCommand, PaperSource::Auto}] = 0;
           },
           ""},
      });
}

TEST(Source, OfASpecialSheetIsThatOfItsKind) {
  JobRig r;
  const auto source = [&](bool insert) {
    return r.Run(&CPDLInit::GetXLMediaSourceForSheet, insert);
  };
  // Each tray has a different source, so the number tells which one was read. The trays have no
  // effect on a sheet that is not an insert until covers or interleaving are on.
  r.job.covers.firstTray = Tray(2);
  r.job.covers.laterTray = Tray(3);
  r.job.interleave.tray = Tray(4);
  r.job.inserts.tray = Tray(5);
  EXPECT_EQ(source(false), 0);

  r.job.covers.on = true;
  EXPECT_EQ(source(false), 103);
  r.init.SetFirstSheetFlag(true);
  EXPECT_EQ(source(false), 102);
  EXPECT_EQ(r.Run(CPDLInit::SendVortapine_PSRCOnly, false), "PSRC3;");

  // Interleaving takes precedence over the covers, so source 4 gives 100. Passing true reads the
  // inserts' tray instead, even though inserts.on is not set here.
  r.job.interleave.on = true;
  EXPECT_EQ(source(false), 100);
  EXPECT_EQ(source(true), 199);

  // A chosen medium overrides the tray: 199 gives way to 0, or to 1 on a model with automaticTray.
  r.job.interleave.media.chosen = true;
  EXPECT_EQ(source(true), 0);
  r.model.automaticTray = true;
  EXPECT_EQ(source(true), 1);
}

TEST(MediaType, HasItsNumberAndNameInEachVocabulary) {
  // Type 275 depends on the model: with unspecifiedMediaDefault it is 99, NONE and UNSPECIFIED,
  // without it the automatic values. Type 285 is automatic even with the flag.
  const struct {
    uint16_t type;
    bool unspecifiedDefault;
    std::string command;
    std::string pjl;
    std::string comment;
  } kCases[] = {
      {258, false, "MTYP6;", "RECYCLED", "RECYCLE"},
      {277, false, "MTYP3;", "PREPRINTED", "PREPRINTED"},
      {289, false, "MTYP17;", "FINE", "HIGH_QUALITY"},
      {285, true, "MTYP0;", "AUTO", "AUTO"},
      {275, false, "MTYP0;", "AUTO", "AUTO"},
      {275, true, "MTYP99;", "NONE", "UNSPECIFIED"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    JobRig r;
    r.devMode.dmMediaType = MediaType{c.type};
    r.model.unspecifiedMediaDefault = c.unspecifiedDefault;
    EXPECT_EQ(r.Run(CPDLInit::SendVortapine_MTYP), c.command);
    EXPECT_EQ(r.Run(CPDLInit::SendPJL_MEDIATYPE), "@PJL SET MEDIATYPE=" + c.pjl + "\n");
    EXPECT_EQ(r.Run(CPDLInit::GetCmntMediaTypeName, c.type), c.comment);
  }
}

TEST(MediaType, IsAutomaticForAJobWithSpecialSheets) {
  ExpectSteps(CPDLInit::SendVortapine_MTYP,
              {
                  {[](JobRig& r) {
                     r.devMode.dmMediaType = MediaType::Plain;
                     // Inserts make the type automatic, so Plain goes out as MTYP0 and not as
                     // MTYP1.
                     r.job.inserts.on = true;
                   },
                   "MTYP0;"},
                  {[](JobRig& r) { r.device.noAutoMediaSwitching = true; }, ""},
                  {[](JobRig& r) { r.job.inserts.on = false; }, "MTYP1;"},
                  {[](JobRig& r) { r.settings.missing.mediaTypes = true; }, ""},
              });
}

}  // namespace
}  // namespace voxmod::test
