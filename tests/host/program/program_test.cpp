// voxprint from its arguments to its output, with the real library.

#include "program/program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <sstream>

#include "job/files.h"
#include "program/system.h"
#include "support/real_system.h"
#include "support/stream_reader.h"

namespace voxprint {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using voxmod::test::ReadJob;

class Program : public testing::Test {
 protected:
  ExitStatus Run(std::vector<std::string> arguments) {
    errors.str("");
    return RunProgram(std::move(arguments), out, errors, false);
  }
  ExitStatus PrintTo(const fs::path& file, std::string_view job) {
    std::ofstream(jobFile) << job;
    return Run({PathToUtf8(jobFile), "-o", PathToUtf8(file)});
  }
  std::string Print(std::string_view job) {
    EXPECT_EQ(PrintTo(output, job), ExitStatus::Done) << errors.str();
    return Output();
  }
  std::string Output() const {
    const std::vector<uint8_t> bytes = ReadFile(output);
    return {bytes.begin(), bytes.end()};
  }
  void ExpectOneLine(std::string_view text) const {
    EXPECT_THAT(errors.str(), HasSubstr(text));
    EXPECT_EQ(errors.str().find('\n'), errors.str().size() - 1) << errors.str();
  }

  voxmod::test::ScratchDirectory directory;
  const fs::path jobFile = directory.Path() / u"j\u00F6b\u3042.json";
  const fs::path output = directory.Path() / u"\u00F6ut\u3042.prn";
  std::ostringstream out;
  std::ostringstream errors;
};

TEST_F(Program, TheDefaultsSuitAPrinterOfAnyMake) {
  const std::string job = Print(R"({"document": "Two pages", "pages": [{}, {"draw": []}]})");

  EXPECT_THAT(job, StartsWith("\x1B%-12345X@PJL JOB NAME=\"Two pages\"\r\n"));
  EXPECT_THAT(job, Not(HasSubstr("!R!")));
  const auto pages = ReadJob(job).All("BeginPage");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].ToString(),
            "BeginPage Orientation=0 MediaSource=1 MediaSize=\"A4\" SimplexPageMode=0");
}

TEST_F(Program, TheCommandLanguageStandsAroundThePjlHeader) {
  const std::string job = Print(R"({"commandLanguage": true, "pages": [{}]})");

  EXPECT_THAT(job, StartsWith("!R!SEM6;EXIT;\x1B%-12345X@PJL JOB NAME="));
  EXPECT_THAT(job, HasSubstr("@PJL ENTER LANGUAGE=PCLXL \r\n!R!SIR0;"));
  EXPECT_THAT(job, HasSubstr("EXIT;) HP-PCL XL;3;0;"));
  EXPECT_NO_THROW(ReadJob(job));
}

TEST_F(Program, TheJobFollowsTheDocumentsSettings) {
  const auto job = ReadJob(Print(R"({
      "devmode": {"dmPaperSize": 256, "dmPaperWidth": 1500, "dmPaperLength": 2000, "dmDuplex": 2,
                  "dmOrientation": 2, "dmPrintQuality": 300, "dmCopies": 3},
      "pages": [{"state": {"endsSheetSide": false}}, {}]})"));

  ASSERT_EQ(job.Count("BeginPage"), 1u);
  EXPECT_EQ(job.All("BeginPage")[0].ToString(),
            "BeginPage Orientation=1 MediaSource=1 CustomMediaSize=(1500,2000) "
            "CustomMediaSizeUnits=2 DuplexPageMode=1");
  EXPECT_EQ(job.All("SetPageOrigin")[0].ToString(), "SetPageOrigin PageOrigin=(50,50)");
  EXPECT_EQ(job.All("EndPage")[0].ToString(), "EndPage PageCopies=3");
}

TEST_F(Program, FieldsOfEveryShapeReachTheModule) {
  const std::string job = Print(R"({
      "commandLanguage": true, "registry": {"IsVortapine": 0},
      "model": {"tonerSaveLevels": 1},
      "job": {"tonerSaveLevel": 15, "name": {"fixed": "Fixed"}, "fold": {"twoFold": true, "twoFoldCount": 9}},
      "pages": [{}]})");

  EXPECT_THAT(job, StartsWith("\x1B%-12345X@PJL JOB NAME=\"Fixed\""));
  EXPECT_THAT(job, HasSubstr("@PJL SET ZECOPRNLEVEL=15 \r\n"));
  EXPECT_THAT(job, HasSubstr("@PJL SET ZBOOKLETCOUNT=9\r\n"));
}

TEST_F(Program, BadInputGivesOneLineAndLeavesTheOutputAsItWas) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"{\"pages\": [", "line 1"},
      {"{}", "pages"},
      {R"({"pages": [], "colour": 1})", "colour: unknown key"},
      {R"({"pages": [{}, {"drew": []}]})", "pages[1].drew: unknown key"},
      {R"({"pages": [], "job": {"staple": {"place": 1}}})", "job.staple.place: unknown key"},
      {R"({"pages": [], "job": {"colorMode": "gray"}})", "job.colorMode: expected"},
      {R"({"pages": [], "job": {"colorMode": 8}})", "from 0 to 7, found 8"},
      {R"({"pages": [], "devmode": {"dmCopies": 32768}})", "from -32768 to 32767"},
      {R"({"pages": [], "model": {"formSet": [1, 2, 3]}})", "model.formSet: expected"},
      {R"({"pages": [], "device": {"accountCode": "0123456789abcdefg"}})", "16 bytes"},
      {R"({"pages": [], "job": {"copies": 2, "copies": 3}})", "job.copies: key given twice"},
      {R"({"pages": [], "document": "Pay\u0000slip"})", "document: expected a text without NUL"},
      {R"({"pages": [], "registry": {"IsColorPageCounterLog": 1}})",
       "registry.IsColorPageCounterLog: unknown key"},
      {R"({"pages": [], "options": [64]})", "options[0]"},
      {R"({"pages": [{}, {"draw": [{"op": "stretchBlt", "file": "no.png", "dst": [0, 0, 9, 9]}]}]})",
       "pages[1].draw[0].file"},
  };
  const std::string before = Print(R"({"pages": [{}]})");
  for (const auto& [job, message] : cases) {
    SCOPED_TRACE(job);
    EXPECT_EQ(PrintTo(output, job), ExitStatus::JobFailed);
    ExpectOneLine(message);
    EXPECT_EQ(Output(), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 2);
  }
}

TEST_F(Program, FilesThatCannotBeUsedAreNamed) {
  EXPECT_EQ(Run({"absent.json", "-o", PathToUtf8(output)}), ExitStatus::JobFailed);
  ExpectOneLine("absent.json: No such file");
  EXPECT_FALSE(fs::exists(output));

  EXPECT_EQ(PrintTo(directory.Path() / "absent" / "out.prn", R"({"pages": [{}]})"),
            ExitStatus::JobFailed);
  ExpectOneLine("out.prn: No such file");
}

TEST_F(Program, QuotesALongArgumentByItsEndsSoThatTheLineFitsATerminal) {
  const std::string name(100'000, 'a');
  const std::string ends = std::string(48, 'a') + "..." + std::string(48, 'a');
  std::ofstream(jobFile) << R"({"pages": [{}]})";
  EXPECT_EQ(Run({PathToUtf8(jobFile), "-o", name}), ExitStatus::JobFailed);
  ExpectOneLine("voxprint: " + ends + ": ");
  EXPECT_LT(errors.str().size(), 200u);

  EXPECT_EQ(Run({PathToUtf8(jobFile), "-o", "out.prn", name}), ExitStatus::WrongArguments);
  EXPECT_THAT(errors.str(), StartsWith("The following argument was not expected: aaa"));
  EXPECT_LT(errors.str().size(), 200u);
}

TEST_F(Program, RefusesAnOutputThatWouldReplaceAFileThatTheJobReads) {
  const fs::path picture = directory.Path() / "boat.png";
  fs::copy_file(EXAMPLES_DIRECTORY "/pictures/boat.png", picture);
  const std::string job =
      R"({"pages": [{"draw": [{"op": "stretchBlt", "file": "boat.png", "dst": [0, 0, 9, 9]}]}]})";
  const std::vector<uint8_t> pictureBytes = ReadFile(picture);

  EXPECT_EQ(PrintTo(directory.Path() / "." / jobFile.filename(), job), ExitStatus::JobFailed);
  ExpectOneLine("json: the output would replace the job file");
  EXPECT_EQ(PrintTo(picture, job), ExitStatus::JobFailed);
  ExpectOneLine("boat.png: the output would replace " + PathToUtf8(picture) +
                ", which the job reads");

  const std::vector<uint8_t> jobBytes = ReadFile(jobFile);
  EXPECT_EQ(std::string(jobBytes.begin(), jobBytes.end()), job);
  EXPECT_EQ(ReadFile(picture), pictureBytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 2);
}

TEST_F(Program, RefusesARegistryFileThatTheModuleCannotReadWhole) {
  const auto registry = voxmod::test::ScratchRegistry::Make();
  const std::optional<fs::path> registryFile = RegistryFile();
  if (!registryFile) GTEST_SKIP() << "The registry is the system's.";
  const std::string job = R"({"pages": [{}]})";
  const std::string before = Print(job);  // The file does not exist yet: the registry is empty.

  const std::string settings = "[HKEY_CURRENT_USER\\SOFTWARE\\Brivane Selo\\Office]\n";
  std::ofstream(*registryFile) << settings << "VqPrivatePrintAccessCode=hex:4\n";
  EXPECT_EQ(PrintTo(output, job), ExitStatus::JobFailed);
  ExpectOneLine("registry.txt: line 2: expected two hexadecimal digits for each byte for hex");
  EXPECT_EQ(Output(), before);

  std::ofstream(*registryFile) << settings << "VqPrivatePrintAccessCode=hex:04\n";
  EXPECT_EQ(PrintTo(*registryFile, job), ExitStatus::JobFailed);
  ExpectOneLine("registry.txt: the output would replace the registry file");
  const std::vector<uint8_t> kept = ReadFile(*registryFile);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), settings + "VqPrivatePrintAccessCode=hex:04\n");

  fs::remove(*registryFile);
  fs::create_directory(*registryFile);
  EXPECT_EQ(PrintTo(output, job), ExitStatus::JobFailed);
  ExpectOneLine("registry.txt: Is a directory");
  EXPECT_EQ(Output(), before);
}

TEST_F(Program, AFullDiskFailsTheJob) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "This system has no full device.";
  EXPECT_EQ(PrintTo("/dev/full", R"({"pages": [{}]})"), ExitStatus::JobFailed);
  ExpectOneLine("/dev/full: No space left");
}

TEST_F(Program, ExplainsItsUse) {
  EXPECT_EQ(Run({"--help"}), ExitStatus::Done);
  EXPECT_THAT(out.str(), HasSubstr("\nUsage: voxprint JOB.json -o OUT.prn\n"
                                   "       voxprint --settings [--language CODE]\n\n"));
  EXPECT_THAT(out.str(), HasSubstr("VOXMOD_REGISTRY"));
  EXPECT_THAT(out.str(), HasSubstr("VOXMOD_SYSTEM_DIR"));
  EXPECT_THAT(out.str(), Not(HasSubstr("Excludes")));
  EXPECT_EQ(Run({"job.json"}), ExitStatus::WrongArguments);
  EXPECT_THAT(errors.str(), HasSubstr("--output"));
}

TEST_F(Program, EveryExampleIsAJobThatAPrinterAccepts) {
  size_t examples = 0;
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIRECTORY)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".json") continue;
    SCOPED_TRACE(PathToUtf8(file));
    ++examples;
    ASSERT_EQ(Run({PathToUtf8(file), "-o", PathToUtf8(output)}), ExitStatus::Done) << errors.str();
    EXPECT_NO_THROW(ReadJob(Output()));
  }
  EXPECT_GT(examples, 0u);
}

TEST_F(Program, TwoJobsAtOnceGiveTheBytesThatTheyGiveAlone) {
  const auto print = [&](const std::string& example) {
    const fs::path file = directory.Path() / (example + ".prn");
    std::ostringstream messages;
    const ExitStatus status =
        RunProgram({EXAMPLES_DIRECTORY "/" + example + ".json", "-o", PathToUtf8(file)}, messages,
                   messages, false);
    return status == ExitStatus::Done ? ReadFile(file) : std::vector<uint8_t>();
  };
  const std::vector<uint8_t> report = print("report");
  const std::vector<uint8_t> brushes = print("brushes-mono");
  ASSERT_FALSE(report.empty() || brushes.empty());

  // Each thread prints again and again, so that every stage of one job meets every stage of the
  // other.
  const auto countSame = [&](const std::string& example, const std::vector<uint8_t>& alone) {
    int same = 0;
    for (int i = 0; i < 8; ++i) same += print(example) == alone ? 1 : 0;
    return same;
  };
  auto other = std::async(std::launch::async, countSame, "report", report);
  EXPECT_EQ(countSame("brushes-mono", brushes), 8);
  EXPECT_EQ(other.get(), 8);
}

}  // namespace
}  // namespace voxprint
