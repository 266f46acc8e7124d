// Whole headers, from a job's first byte to its stream header line.

#include "jobcontrol/pjl/pjl_cases.h"
#include "support/test_job.h"

namespace voxmod::test {
namespace {

const std::string kUel = "\x1B%-12345X";
const std::string kJobLine = "@PJL JOB NAME=\"Report\"\r\n";
const std::string kBasics = Set({"TIMEOUT=300 ", "RESOLUTION=600", "BITSPERPIXEL=1 "});
const std::string kDomain = "@PJL COMMENT=\"USERDOMAIN:office.example;\"\r\n";
const std::string kEnter = "@PJL ENTER LANGUAGE=PCLXL \r\n";
const std::string kOpening = kUel + kJobLine + kBasics + kDomain + Set("ECONOMODE=OFF ");

class WholeHeader : public testing::Test {
 protected:
  WholeHeader() {
    test.settings.commandLanguage = false;
    job.name.noTimeStamp = 1;
  }

  // Prints the next page, and answers what goes before its stream header line.
  std::string Header(PageDescriptor page = {}) {
    const size_t start = test.core.written.size();
    test.PrintPage(page);
    const std::string written = test.core.written.substr(start);
    return written.substr(0, written.find(") HP-PCL XL;"));
  }

  void AskPrivatePrint() {
    model.finisher = 1;
    device.firstStorage = true;
    SetFieldText(device.userName, "Anna");
    Hold(job, HoldMode::Private);
    job.promptsPrivateCode = true;
    HandOverPrinterName(test.platform);
    SetUserValue(test.platform, u"VqPrivatePrintAccessCode", {2, 0, 4, 6});
  }

  void AskColor(uint32_t colorClass) {
    test.settings.commandLanguage = test.settings.colorAvailable = true;
    model.colorModel = true;
    model.colorClass = colorClass;
    job.color.highGloss = true;
    job.colorProduct = ColorProduct{10};
    job.colorAdjustment.on = 1;
    job.colorAdjustment.kind = AdjustmentKind::HueAndLightness;
    job.colorAdjustment.singleHue = -20;
    job.colorAdjustment.saturation = 0.5;
    job.colorAdjustment.lightness = 0.25;
    job.colorAdjustment.contrast = -1;
  }

  TestJob test;
  MdBase& model = test.settings.model;
  DeviceSettings& device = test.settings.device;
  JobSettings& job = test.settings.job;
};

TEST_F(WholeHeader, OfAPlainModel) {
  EXPECT_EQ(Header(),
            "\x1B%-12345X@PJL JOB NAME=\"Report\"\r\n"
            "@PJL SET TIMEOUT=300 \r\n"
            "@PJL SET RESOLUTION=600\r\n"
            "@PJL SET BITSPERPIXEL=1 \r\n"
            "@PJL COMMENT=\"USERDOMAIN:office.example;\"\r\n"
            "@PJL SET ECONOMODE=OFF \r\n"
            "@PJL ENTER LANGUAGE=PCLXL \r\n");
}

TEST_F(WholeHeader, OfAFinisherModelWithStapleAndPunch) {
  model.finisher = 1;
  model.collates = device.collateFromJob = job.collate = job.rotatedCollation = true;
  test.settings.devMode.dmCopies = 3;
  test.settings.output.destination = 16;
  device.punchUnit = 3;
  Staple(job, StaplePosition::UpperLeft);
  Punch(job, PunchSetting::FourHoles);

  EXPECT_EQ(Header(),
            kOpening +
                Set({"OUTBIN=OPTIONFACEDOWN ", "STAPLEOPTION=ONE", "FINISH=STAPLE ",
                     "ZPUNCHOPTION=SUB1", "FINISH=ZPUNCH ", "ZROTATEDCOLLATION=ON ", "QTY=3"}) +
                kEnter);
}

TEST_F(WholeHeader, OfAPrivatePrintWithLoginAndAccounting) {
  AskPrivatePrint();
  test.settings.userContext = true;
  model.jobAccounting = model.quotedAccountCode = device.jobAccounting = true;
  model.jobIdentification = true;
  device.loginClient = 1;
  SetUserValue(test.platform, u"VqUseJobAccountClient", {1});
  SetUserValue(test.platform, u"VqJobAccountClient", TextValue("70815"));
  SetUserValue(test.platform, u"VqUserLoginIDClient", TextValue("OFFICE\\anna"));
  SetUserValue(test.platform, u"VqUserLoginPassClient", Enciphered("open sesame", 130));

  EXPECT_EQ(Header(),
            kOpening +
                Set({R"(ZJOBMANAGERCODE="70815")", R"(ZLOGINID="OFFICE\\anna")",
                     R"(ZLOGINPWD="open sesame")", "HOLD=ON ", "HOLDTYPE=PRIVATE ",
                     R"(HOLDKEY="2046")", R"(USERNAME="Anna")", R"(JOBNAME="Report")", "QTY=1"}) +
                kEnter);
}

TEST_F(WholeHeader, OfAColorModelThatTakesItsColorInPjl) {
  AskColor(5);
  EXPECT_EQ(Header(), "!R!SEM6;EXIT;" + kOpening +
                          Set({"ZCOLORMODE=COLOR ", "ZDUALCOLORMODE=OFF ", "ZGLOSS=HIGH ",
                               "ZHUE=-20 ", "ZSATURATION=0.500000 ", "ZLIGHTNESS=0.250000 ",
                               "ZCONTRAST=-1.000000 ", "ZCOLORPRODUCT=PHOTO "}) +
                          kEnter + "!R!SIR0;EXIT;");
}

TEST_F(WholeHeader, OfAColorModelThatTakesItsColorInTheCommandLanguage) {
  AskColor(2);
  EXPECT_EQ(Header(), "!R!SEM6;EXIT;" + kOpening + kEnter +
                          "!R!SIR0;SCG;CMOD 1;GLOS 1;CRES;GRAY 0;LGHT 1,-1.000000;LGHT 0,0.250000;"
                          "SATU 0.500000;HUE 0,-20;EXIT;");
}

TEST_F(WholeHeader, OfTheSecondPrinterLine) {
  model.secondLine = device.firstStorage = device.jobAccounting = job.collate = true;
  for (int16_t& entry : test.settings.options.entries) entry = INT16_MIN;
  test.settings.devMode.dmCopies = 2;
  test.settings.output.destination = 17;
  test.settings.sources = {{PaperSource::LargeCapacity}};
  SetFieldText(device.accountCode, "4711");
  Staple(job, StaplePosition::UpperRight);
  Punch(job, PunchSetting::ThreeHoles);
  job.process = ProcessWord{ProcessMode::PrivateData, true};
  SetFieldText(job.mailboxName, "012");
  job.printerInserts = {true, true, 5, 12, 300, 4, 5, 6, 7, 8, 9, 511, 0};

  EXPECT_EQ(Header(),
            kUel + kJobLine +
                Set({"TIMEOUT=300 ", "PAGEPROTECT=AUTO ", "RESOLUTION=600", "BITSPERPIXEL=1 ",
                     "ECONOMODE=OFF ", "MSORT=SORT ", "MBOOKLET=OFF ", "MSTAPLER=REAR ",
                     "MHOLEPUNCH=3HOLES ", "MCOVER=0 ", "MINSERTTRAY=5 ", "MINSERTTYPE=PAGES "}) +
                Set({"MSHEET1=5", "MSHEET2=12", "MSHEET3=300", "MSHEET4=4", "MSHEET5=5",
                     "MSHEET6=6", "MSHEET7=7", "MSHEET8=8", "MSHEET9=9", "MSHEET10=511"}) +
                Set({"MINPUT=0 ", "MJOBMANAGERCODE=4711", "MOUTBIN=SUBTRAY ", "MTANDEM=OFF ",
                     "MJOBPROCESS=PRIVATEDATA ", R"(USERNAME="No UserName")", R"(JOBNAME="Report")",
                     "MBOX=012", "FINISH=STAPLE ", "QTY=2", "OUTBIN=UPPER ", "RET=OFF ",
                     "MJOBRESERVE=ON "}) +
                kEnter);
}

TEST_F(WholeHeader, OfAJobInSendModeWithItsTrailer) {
  job.sendMode = {true, true, 0, "192168001010"};
  SetFieldText(job.operatorMessage, "Load blue paper");
  const std::string receiver =
      Set({R"(ZSENDADDR="192.168.001.010")", "ZSENDPORT=9100", "ZLOCKKEY=4729058 "});

  EXPECT_EQ(Header(), kUel + "@PJL OPMSG DISPLAY=\"Load blue paper\"\r\n" + receiver +
                          "@PJL USTATUS DEVICE=ZSENDON \r\n@PJL USTATUS ZPAGESTAT=ZSENDON \r\n"
                          "@PJL USTATUS JOB=ZSENDON \r\n" +
                          kJobLine + Set(R"(JOBNAME="Report")") + receiver + kBasics + kDomain +
                          Set("ECONOMODE=OFF ") + kEnter);
  test.Finish();
  EXPECT_THAT(test.core.written,
              testing::EndsWith("@PJL RDYMSG DISPLAY=\"\"\r\n@PJL USTATUS JOB=ZSENDOFF \r\n"
                                "@PJL USTATUS ZPAGESTAT=ZSENDOFF \r\n" +
                                kUel));
}

// 14:30:15 on day 353 of 2026 is Q, 90:12, 9:24 and 0:15; 192.168.1.10 is 2:4, 1:74, 0:1 and 0:10.
TEST_F(WholeHeader, OfAModelThatTakesEveryCommentAndSingleSetting) {
  model.colorModel = model.jobIdentification = model.feedEdge = model.jobSpoolPrint = true;
  model.tandem = model.trapping = model.pagesPerSheet = model.securityWatermark = true;
  model.halfSpeed = model.barcodeWidthAdjustment = model.printGrays = model.finishNotice = true;
  model.jobSuspend = model.screenMode = model.moirePrevention = model.superResolution = true;
  model.quietMode = true;
  device.metadata = device.applicationComment = device.secondStorage = device.tandem = true;
  device.finishNotice = device.jobSuspend = 1;
  SetFieldText(device.noticeAddress, u"anna@office.example");
  test.settings.extensionRecords[RecordId::SecurityWatermark].enabled = 1;
  job.feedEdge.chosen = job.tandem = job.printGrays = true;
  job.carbonCopies.on = job.halfSpeed = job.barcodeWidthAdjustment = job.superResolution = 1;
  job.carbonCopies.entries[0].quantity = job.carbonCopies.entries[15].quantity = 4;
  job.trapping = job.screenMode = job.pagesPerSheet = 2;

  EXPECT_EQ(Header(),
            kUel + kJobLine + kBasics +
                "@PJL COMMENT=\"INFO:NUP 2; DUPLEX OFF; COPY 1; COLORMODE MONO; "
                "IPADDRESS <192.168.1.10>;\"\r\n"
                "@PJL COMMENT=\"APP:C:\\Windows\\System32\\spoolsv.exe;\"\r\n" +
                kDomain + "@PJL COMMENT=\"CARBONCOPY 2;\"\r\n" + Set(R"(ZPJRI="2F401O.90C1|0QA")") +
                "@PJL COMMENT=\"ISPM:UP 2; COPY 1;\"\r\n" +
                Set({"ECONOMODE=OFF ", "ZFEEDEDGE=LONGEDGE ", "ZJOBSPOOLPRINT=OFF ", "MTANDEM=ON ",
                     "ZTRAPPING=2 ", "ZPAGESPERSHEET=2 ", "ZSECURITYWATERMARK=ON ",
                     "ZHALFSPEEDMODE=ON ", "ZBARCODEWIDTHADJMODE=ON ", "ZPRINTGRAYS=ON ",
                     R"(ZJOBFINISHNOTICE="anna@office.example")", "ZJOBSUSPENDMODE=ON ",
                     "ZSCREENMODE=RESOLUTION ", "ZMOIREPREVENTION=OFF ", "ZSUPERRESOLUTION=ON ",
                     "ZQUIETMODE=OFF"}) +
                kEnter);
}

// The code's stored value is gone by then, and the default code is no secret.
TEST_F(WholeHeader, OfASecondPassKeepsTheAccessCodeOfTheFirst) {
  AskPrivatePrint();
  model.manualDuplex = job.duplex.manual = model.tandem = model.colorModel = true;
  model.jobAccounting = model.quotedAccountCode = device.jobAccounting = true;
  model.colorClass = 5;
  SetFieldText(device.accountCode, "4711");
  test.settings.output.destination = 21;
  Staple(job, StaplePosition::LeftTwo);
  job.colorMode = JobColorMode::Monochrome;
  job.colorAdjustment.on = 1;
  job.colorAdjustment.kind = AdjustmentKind::HueAndLightness;
  job.colorAdjustment.contrast = 1;
  EXPECT_THAT(Header(), testing::Not(testing::HasSubstr("ZCONTRAST")));

  PageDescriptor secondPass{};
  secondPass.beginsSecondPass = true;
  const std::string header = Header(secondPass);
  EXPECT_EQ(header.substr(header.find(kUel)),
            kUel + kJobLine + kBasics +
                Set({"ECONOMODE=OFF ", "OUTBIN=STACKER ", "STAPLEOPTION=ZLEFTTWO", "FINISH=STAPLE ",
                     R"(ZJOBMANAGERCODE="4711")", "HOLD=ON ", "HOLDTYPE=PRIVATE ",
                     R"(HOLDKEY="2046")", R"(USERNAME="Anna")", R"(JOBNAME="Report")", "QTY=1",
                     "MTANDEM=OFF ", "ZCOLORMODE=MONO ", "ZDUALCOLORMODE=OFF ", "ZGLOSS=LOW ",
                     "ZCONTRAST=1.000000 ", "ZMANUALDUPLEX=ON "}) +
                kEnter);
}

}  // namespace
}  // namespace voxmod::test
