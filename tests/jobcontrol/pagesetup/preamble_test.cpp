/*
 * Checks the text written ahead of a job: two preambles, the PCL XL stream header, single
 * commands, the account code and the notice page. Strings are compared whole or by their telling
 * parts, because the order of commands matters as much as their presence. ExpectSteps adds its
 * changes up on one rig, so a step shows what goes or comes back after the one before. Preambles
 * and simple commands fall silent when commandLanguage is off, while the stream header is still
 * written.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "jobcontrol/pagesetup/command.h"
#include "support/settings_cases.h"

namespace voxmod::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Serves as the first step of a test, so that later steps can show which commands a changed model
// takes away.
void AskForEverything(JobRig& r) {
  r.model.protocol = ProtocolCode::V11;
  r.model.booklet = r.model.duplexUnit = r.model.paperSizeReset = r.model.colorModel = true;
  r.model.colorClass = 3;
  r.device.secondStorage = true;
  r.device.firstCommentSwitch = r.device.secondCommentSwitch = 1;
  r.output.destination = 4;
  r.job.booklet.chosen = r.job.offsetStacking = r.job.imageRefinement = true;
  r.devMode.dmMediaType = MediaType::Recycled;
}

const std::string kComments = "!R! CMNT Paper=A4; EXIT;!R! CMNT MediaType=RECYCLE; EXIT;";

TEST(CommandPreamble, HoldsInOrderTheCommandsThatTheModelTakes) {
  ExpectSteps(
      &CPDLInit::SendVortapineJobHeader,
      {
          {AsItIs, "!R!SIR0;EXIT;"},
          {AskForEverything,
           "!R!JOBT;STAK3;JOG;BKLT1;SPSZ0,0;MTYP6;JOBS0,1,2,0;SIR2;SCG;CMOD 1;QCLR 0;EXIT;" +
               kComments},
          {[](JobRig& r) {
             r.model.finisher = 1;
             r.model.colorClass = 1;
             r.model.protocol = ProtocolCode::V20;
             r.job.staple = StapleWord{StaplePosition::Two, true, true, 9};
             // Clearing this one switch removes both comments, although the first switch is still
             // on.
             r.device.secondCommentSwitch = 0;
           },
           "!R!JOG;STPC9;BKLT1;SPSZ0,0;SCG;CMOD 1;EXIT;"},
          {[](JobRig& r) {
             r.model.colorClass = 4;
             r.model.bookletWithoutCommand = true;
           },
           "!R!JOG;STPC9;SPSZ0,0;SIR2;EXIT;"},
          {[](JobRig& r) { r.settings.commandLanguage = false; }, ""},
      });
}

TEST(CommandPreamble, OfTheSecondLineHasOnlyOffsetAndMediaType) {
  ExpectSteps(
      &CPDLInit::SendVortapineJobHeaderM,
      {
          {AskForEverything, "!R!JOG;MTYP6;EXIT;" + kComments},
          {[](JobRig& r) {
             r.output.destination = 9;
             r.model.protocol = ProtocolCode::V30;
           },
           "!R!EXIT;" + kComments},
          {[](JobRig& r) { r.settings.missing.geometry = r.settings.missing.devMode = true; },
           "!R!EXIT;"},
          {[](JobRig& r) { r.settings.commandLanguage = false; }, ""},
      });
}

TEST(StreamHeader, NamesTheProtocolWhetherOrNotTheCommandLanguageIsOn) {
  JobRig r;
  r.settings.commandLanguage = false;
  // Protocol 12 is announced as 1;1, just like 11, whereas 21 has its own 2;1.
  const std::pair<uint16_t, std::string> kCases[] = {
      {11, "1;1"}, {12, "1;1"}, {20, "2;0"}, {21, "2;1"}, {30, "3;0"}};
  for (const auto& [code, revision] : kCases) {
    r.model.protocol = ProtocolCode{code};
    // In PCL XL the leading parenthesis announces binary data with the low byte first.
    EXPECT_THAT(r.Run(CPDLInit::SendPclXLStreamHeader),
                AllOf(StartsWith(") HP-PCL XL;" + revision + ";Comment "), EndsWith("\r\n"),
                      testing::SizeIs(63)));
  }
}

TEST(SimpleCommands, AreWrittenOnlyWhileTheCommandLanguageIsOn) {
  JobRig r;
  const auto runAll = [&] {
    std::string written;
    // The writers run in the order of the expected string. RGST is called apart because it takes
    // two numbers, given in millimetres and written in inches: 25.4 becomes 1.00 and -10 becomes
    // -0.39.
    for (const auto writer :
         {CPDLInit::SendVortapine_RPG, CPDLInit::SendVortapine_STM0, CPDLInit::SendVortapine_CCPYE,
          CPDLInit::SendVortapine_CCPYD, CPDLInit::SendVortapine_ENDC, CPDLInit::SendVortapine_TERM,
          CPDLInit::SendVortapine_SCRN, CPDLInit::SendVortapine_MCLR, CPDLInit::SendVortapine_RCLT,
          CPDLInit::SendVortapine_SEM9, CPDLInit::SendVortapine_RES, CPDLInit::SendVortapine_F_ON,
          CPDLInit::SendVortapine_RESCmd}) {
      written += r.Run(writer);
    }
    return written + r.Run(CPDLInit::SendVortapine_RGST, 25.4F, -10.0F);
  };
  EXPECT_EQ(
      runAll(),
      "RPG;STM0;CCPY E;CCPY D;ENDC;TERM;SCRN 0;MCLR 0;!R!SEM9;EXIT;!R!F_ON;EXIT;RGST 1.00,-0.39;");

  // These two settings bring in RCLT and both forms of RES, which wrote nothing in the first run.
  r.model.needsReset = r.job.rotatedCollation = true;
  r.job.color.screen = 5;
  EXPECT_THAT(runAll(),
              HasSubstr("SCRN 5;MCLR 0;RCLT;!R!SEM9;EXIT;!R!RES;EXIT;!R!F_ON;EXIT;!R!RES;RGST"));

  r.settings.commandLanguage = false;
  EXPECT_EQ(runAll(), "");
}

TEST(AccountCommand, CarriesTheCodeWithoutTheBytesThatWouldEndIt) {
  // The quotation mark and the line feed are taken out of the code, which leaves 1234. An empty
  // code gives no command, nor does a model without quotedAccountCode.
  ExpectSteps(
      CPDLInit::SendVortapine_ACNT,
      {
          {[](JobRig& r) { r.device.jobAccounting = r.model.quotedAccountCode = true; }, ""},
          {[](JobRig& r) { SetFieldText(r.device.accountCode, "12\"3\n4"); },
           "ACNT\"CODE\",\"1234\";"},
          {[](JobRig& r) { r.model.quotedAccountCode = false; }, ""},
      });
}

TEST(BitList, NumbersTheLowFifteenBitsFromOne) {
  // 0x4405 has bits 0, 2, 10 and 14 set, hence 1, 3, 11 and 15. Bit 15 is not listed, so 0x8000
  // leaves only the semicolon.
  EXPECT_EQ(FormatBitList(0x4405), "1,3,11,15;");
  EXPECT_EQ(FormatBitList(0x8000), ";");
}

TEST(NoticeCommands, TakeTheirTextsByLanguageAndTheirArrowsByBinding) {
  JobRig r;
  // The first run takes texts 8920 and up, the German one those from 2200. Text 2207 holds a
  // quotation mark, which would end the TEXT command early, and it is written as an empty text.
  r.settings.strings = {{8920, u"Duplex"}, {8921, u"Long"}, {8928, u"Turn"},   {8925, u"Last"},
                        {2200, u"Titel"},  {2209, u"Kurz"}, {2207, u"\";RES;"}};
  EXPECT_THAT(
      r.Run(&CPDLInit::SendVortapineStartPage),
      AllOf(StartsWith("!R! RES; UNIT C;CSET  9U;MZP 3.5, 3;SFNT 'Arial', 30;TEXT \"Duplex\";"),
            HasSubstr("TEXT \"Long\";MZP 6, 7.5;"), HasSubstr("TEXT \"Turn\";MZP 1.1, 8.5;"),
            HasSubstr("NEWP;PMZP 10.5, 12.5;PDRP 1.25,  -1.5, -0.75, 0,"),
            EndsWith("MZP 1.8, 24; TEXT \"Last\";PAGE; EXIT; ")));

  r.settings.uiLanguage = static_cast<uint16_t>(Language::German);
  // For this binding the arrow starts at 9 and not at 12.5, and its first stroke changes from -1.5
  // to 1.5, so it points the other way.
  r.job.binding = DuplexMode::ShortEdge;
  EXPECT_THAT(r.Run(&CPDLInit::SendVortapineStartPage),
              AllOf(HasSubstr("SFNT 'Arial', 20;TEXT \"Titel\";"),
                    HasSubstr("TEXT \"Kurz\";MZP 6, 7.5;"), HasSubstr("TEXT \"\";MZP 1.1, 8.5;"),
                    HasSubstr("NEWP;PMZP 10.5, 9;PDRP 1,  1.5,  -0.5, 0,")));
}

}  // namespace
}  // namespace voxmod::test
