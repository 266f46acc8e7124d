// The comments that describe a job, the host's address and the job identification.

#include <cstdlib>
#include <set>

#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pjl/pjl_cases.h"

namespace voxmod::test {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Comment(const std::string& text) {
  return "@PJL COMMENT=\"" + text + "\"\r\n";
}

TEST(IspmComment, SaysHowCopiesAreMadeAndWhichSheetsAreAdded) {
  // The word before the count changes with the way copies are made: COPY for one copy, SQTY for
  // three collated ones, and QTY once the device has the third storage.
  ExpectSteps(CPDLInit::SendPJL_ISPMComment,
              {
                  {[](JobRig& r) { r.device.collateFromJob = r.job.collate = true; },
                   Comment("ISPM:UP 1; COPY 1;")},
                  {[](JobRig& r) { r.job.copies = 3; }, Comment("ISPM:UP 1; SQTY 3;")},
                  {[](JobRig& r) { r.device.thirdStorage = true; }, Comment("ISPM:UP 1; QTY 3;")},
                  {[](JobRig& r) {
                     r.settings.platformCode = PlatformCode::Ansi;
                     // The count now comes from here: the job still asks for 3 copies, but 9 is
                     // reported.
                     r.core.copyCount = 9;
                     r.job.covers.on = true;
                   },
                   Comment("ISPM:UP 1; QTY 9; CVR 1;")},
                  {[](JobRig& r) {
                     r.job.printerCovers.backCover = r.job.printerInserts.on = true;
                     r.job.interleave.on = true;
                     // Of these eleven entries the comment lists 0, 3 and 255. The 2, the 256 and
                     // the 11 in the last place are left out, and the zeros after the first aren't
                     // repeated.
                     std::ranges::copy(std::array{0, 2, 256, 3, 0, 0, 0, 0, 0, 255, 11},
                                       r.job.inserts.pages);
                   },
                   Comment("ISPM:UP 1; QTY 9; CVR 2; PGIS 0,3,255; TSIS 1;")},
              });
}

TEST(InfoComment, ReportsWhatThePrinterWillReallyDo) {
  const auto info = [](const std::string& duplex, const std::string& color) {
    return Comment("INFO:NUP 1; DUPLEX " + duplex + "; COPY 1; COLORMODE " + color +
                   "; IPADDRESS <192.168.1.10>;");
  };
  JobRig r;
  r.model.colorModel = r.model.duplexUnit = r.settings.colorAvailable = true;
  // The device forces monochrome, yet the first comment says COLOR; it turns to MONO when the
  // model gets color class 4 below.
  r.job.duplex.automatic = r.device.forceMonochrome = true;
  EXPECT_EQ(r.Run(CPDLInit::SendPJL_INFOComment), info("ON", "COLOR"));

  r.model.duplexUnit = false;
  r.model.colorClass = 4;
  EXPECT_EQ(r.Run(CPDLInit::SendPJL_INFOComment), info("OFF", "MONO"));
  // Building the comment writes its findings back into the job: automatic duplex is cleared for a
  // model without the unit, and the color mode becomes monochrome. Lines sent later from the same
  // job see these changes.
  EXPECT_FALSE(r.job.duplex.automatic);
  EXPECT_TRUE(r.job.colorMode == JobColorMode::Monochrome);
}

TEST(AppComment, NamesTheProcessInTheModelsEncoding) {
  // The same letter, U+00FC, is the single byte FC in the ANSI text and the bytes C3 BC in UTF-8.
  // An empty process path leaves out the line.
  ExpectSteps(
      CPDLInit::SendPJL_APPComment,
      {
          {[](JobRig& r) { r.platform.processPath = u"C:\\B\u00FCro.exe"; },
           Comment("APP:C:\\B\xFCro.exe;")},
          {[](JobRig& r) { r.model.utf8Names = true; }, Comment("APP:C:\\B\xC3\xBCro.exe;")},
          {[](JobRig& r) { r.platform.processPath.clear(); }, ""},
      });
}

int32_t WriteIpv6Address(char* text) {
  // Copying the literal as an array takes its terminating null along, so the text is complete; the
  // buffer needs room for eight characters.
  std::ranges::copy("fe80::1", text);
  return 1;
}

TEST(HostAddress, ComesFromTheTableTheAdaptersOrTheCompanionLibrary) {
  // The table is searched past its empty entry and the loopback entry to the first usable one.
  // With just those two left, the companion library is asked, but not at version 5.0. At version
  // 5.1 the adapters are read, and the last one marked true wins: the second of three.
  ExpectSteps(
      CPDLInit::GetHostIpAddress,
      {
          {[](JobRig& r) {
             r.platform.addressTable = {{}, {127, 0, 0, 1}, {10, 0, 0, 7}, {10}};
           },
           "10.0.0.7"},
          {[](JobRig& r) { r.platform.addressTable.resize(2); }, "0.0.0.0"},
          {[](JobRig& r) {
             r.platform.libraries[u"C:\\Driver\\JYPLSWIP.DLL"].Add("GetIPv6AddrStr",
                                                                   WriteIpv6Address);
           },
           "fe80::1"},
          {[](JobRig& r) {
             r.platform.version = {true, 5, 0};
           },
           "0.0.0.0"},
          {[](JobRig& r) {
             r.platform.version = {true, 5, 1};
             r.platform.adapters = {{false, "10.0.0.1"}};
           },
           "0.0.0.0"},
          {[](JobRig& r) {
             r.platform.adapters = {{true, "10.0.0.1"}, {true, "10.0.0.2"}, {false, "10.0.0.3"}};
           },
           "10.0.0.2"},
      });
}

class JobIdentification : public testing::Test, public JobRig {
 protected:
  JobIdentification() { model.jobIdentification = true; }

  // Empty when the header has no such line.
  std::string Value() {
    // Run is qualified because testing::Test has a member of that name too, and the plain name
    // would be ambiguous.
    const std::string header = JobRig::Run(&CPDLInit::SendPJLJobHeader);
    const size_t start = header.find("ZPJRI=\"");
    // Seven characters are skipped, the length of ZPJRI=" with its quote, and the fixed 15
    // characters of the value are taken.
    return start == std::string::npos ? "" : header.substr(start + 7, 15);
  }
};

TEST_F(JobIdentification, HasAnAlphabetThatCanStandInQuotes) {
  std::set<std::string> digits;
  // 200 values go through the alphabet of 94 twice and 12 digits into a third round, so the set
  // also proves that too large a value wraps around and yields no new characters.
  for (uint32_t value = 0; value < 200; ++value) {
    const std::string digit = CPDLInit::EncodeBase94(value, 1);
    EXPECT_TRUE(ValidatePJLString(digit)) << value;
    digits.insert(digit);
  }
  EXPECT_EQ(digits.size(), 94U);
  // Two digits hold values below 94 * 94. The excess is dropped, which leaves 95, or 1 * 94 + 1,
  // hence "11".
  EXPECT_EQ(CPDLInit::EncodeBase94(94 * 94 + 95, 2), "11");
}

// Day 61 gives 1464, which is 15:54, and day 60 gives 15:30.
TEST_F(JobIdentification, CountsTheLeapDay) {
  // The fields run year, month, day of the week, day, so this is March 1. 2096 is a leap year and
  // 2100 isn't, which moves the day from 61 to 60: the high digit 15 stays F, and the low one goes
  // from 54, s, to 30, U.
  platform.localTime = {2096, 3, 0, 1, 0, 0, 0, 0};
  EXPECT_EQ(Value(), "204010.00s1F02A");
  platform.localTime.wYear = 2100;
  EXPECT_EQ(Value(), "204010.00U1F00A");
}

TEST_F(JobIdentification, IsRandomWithoutAnAddressAndLeavesTheHostsGeneratorAlone) {
  // With nothing but the loopback entry there is no host address to build the value from.
  platform.addressTable = {{127, 0, 0, 1}};
  std::srand(7);
  const int next = std::rand();
  // The same seed again: the next number must still be the one drawn above, so building the values
  // may neither draw from the C generator nor seed it.
  std::srand(7);

  const std::string first = Value();
  ++platform.localTime.wSecond;
  const std::string second = Value();
  EXPECT_EQ(std::rand(), next);
  EXPECT_NE(first.substr(2), second.substr(2));
}

TEST_F(JobIdentification, IsLeftOutForAJobThatStaysInThePrinter) {
  job.storage.on = device.secondStorage = true;
  EXPECT_NE(Value(), "");
  // Storing the job isn't enough to drop the value; the model must also hold it in the second
  // storage.
  model.holdsInSecondStorage = true;
  EXPECT_EQ(Value(), "");
}

TEST_F(JobIdentification, NeedsAnAddressLibraryThatHasTheTable) {
  platform.hasIpHelper = false;
  // Without the address library the whole ISPM comment is gone. With a library that lacks the
  // table function, the comment stays and just the identification is left out.
  EXPECT_THAT(JobRig::Run(&CPDLInit::SendPJLJobHeader), Not(HasSubstr("ISPM")));

  platform.hasIpHelper = true;
  platform.hasAddressTable = false;
  EXPECT_THAT(JobRig::Run(&CPDLInit::SendPJLJobHeader),
              testing::AllOf(HasSubstr("ISPM"), Not(HasSubstr("ZPJRI"))));
  // The library must be released on the failing path too.
  EXPECT_EQ(platform.openIpHelpers, 0);
}

}  // namespace
}  // namespace voxmod::test
