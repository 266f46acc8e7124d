// Every text that someone else may have written, at once, in whole jobs of each kind.

#include <set>

#include "jobcontrol/pjl/fake_login_client.h"
#include "jobcontrol/pjl/pjl_cases.h"
#include "support/test_job.h"

namespace voxmod::test {
namespace {

using testing::HasSubstr;

constexpr std::string_view kUel = "\x1B%-12345X";

// A job in which each outside text is `text`, and each secret `secret`.
class OutsideJob {
 public:
  OutsideJob(std::u16string_view text, std::u16string_view secret)
      : m_szWide(text), m_szText(CopyWideToNarrow(text)), m_szSecret(CopyWideToNarrow(secret)) {
    s_pCurrent = this;
    test.platform.TurnTraceOn();
    UseEveryLine();
    FillNames();
    FillAddresses();
    FillSecrets();
  }

  TestJob test;
  FakeSettings& settings = test.settings;
  MdBase& model = settings.model;
  DeviceSettings& device = settings.device;
  JobSettings& job = settings.job;

 private:
  void UseEveryLine() {
    settings.commandLanguage = true;
    settings.output.destination = model.finisher = 1;
    model.jobAccounting = model.quotedAccountCode = model.finishNotice = true;
    model.longAccessCodes = model.wideReadyMessage = true;
    device.firstStorage = device.jobAccounting = device.metadata = true;
    device.applicationComment = device.readyMessage = device.useJobNameSuffix = true;
    device.loginClient = device.clientLibrary = device.clientLogin = device.siteServer = 1;
    device.finishNotice = device.usePrinterAccountCode = 1;
    job.sendMode.on = job.systemInfo = job.promptsPrivateCode = true;
    for (int16_t& entry : settings.options.entries) entry = -1;
  }

  void FillNames() {
    test.core.documentName = test.platform.processPath = m_szWide;
    test.platform.accountName = {m_szWide};
    test.platform.dnsName = {m_szWide + u"\\anna"};
    test.core.registry["DefaultUserName"] = TextValue(m_szText);
    SetFieldText(device.userName, m_szText);
    SetFieldText(device.secondUserText, m_szText);
    SetFieldText(device.jobNameSuffix, m_szText);
    SetFieldText(job.name.custom, m_szText);
    SetFieldText(job.operatorMessage, m_szText);
    SystemInfo& info = settings.systemInfo;
    for (auto* field :
         {&device.wideUserName, &device.managementTexts[0], &device.managementTexts[1],
          &info.osVersion, &info.servicePacks, &info.regionalSetting, &info.driverVersion,
          &info.printerModel, &info.totalPhysicalMemory, &info.availablePhysicalMemory,
          &info.browserVersion, &info.printingPort, &info.pdlSelection, &info.pageSize,
          &info.printSize, &info.pageOrientation})
      SetFieldText(*field, m_szWide);
  }

  void FillAddresses() {
    // The last group has the two bytes that follow the text's first.
    SetFieldText(job.sendMode.address, "192168001" + m_szText.substr(1, 2) + '1');
    SetFieldText(device.noticeAddress, m_szWide);
    SetUserValue(test.platform, u"VqJobEmailClient", TextValue(m_szText));
    settings.printerValues[u"VqTavSiteServerHost"] = WideTextValue(m_szWide);
    test.platform.addressTable.clear();
    test.platform.libraries[u"C:\\Driver\\JYPLSWIP.DLL"].Add("GetIPv6AddrStr", WriteAddress);
  }

  void FillSecrets() {
    SetFieldText(device.accountCode, m_szSecret);
    SetFieldText(device.loginIds[0], m_szSecret);
    SetFieldText(device.loginPasswords[0], m_szSecret);
    SetFieldText(job.mailboxName, m_szSecret);
    SetFieldText(job.userBox.password, m_szSecret);
    SetFieldText(job.clientLoginId, CopyNarrowToWide(m_szSecret));
    for (const char16_t* name : {u"VqJobAccountClient", u"VqUserLoginIDClient", u"VqBoxPassword",
                                 u"VqPrivatePrintAccessCode"}) {
      SetUserValue(test.platform, name, TextValue(m_szSecret));
    }
    SetUserValue(test.platform, u"JobJStorageId", Enciphered(m_szSecret.substr(0, 32), 33));
    SetUserValue(test.platform, u"VqUserLoginPassClient", Enciphered(m_szSecret, 130));

    // The print-management password is the one text that keeps its double quotes.
    std::string password = m_szSecret;
    std::erase(password, '"');
    std::ranges::copy(Enciphered(password, 130), job.clientPassword);
    settings.formatter = &m_Brand;
    test.platform.libraries[u"C:\\Driver\\JYPC60_Test.dll"].Add("GetClass", MakeClient);
  }

  static int32_t WriteAddress(char* text) {
    text[s_pCurrent->m_szText.copy(text, 45)] = 0;
    return 1;
  }

  static CApiLoginClient* MakeClient(const char16_t*) { return new FakeLoginClient(u""); }

  static inline const OutsideJob* s_pCurrent = nullptr;
  std::u16string m_szWide;
  std::string m_szText;
  std::string m_szSecret;
  TestBrand m_Brand;
};

// Between them these reach every line that carries an outside text.
const struct {
  const char* line;
  void (*choose)(OutsideJob&);
} kJobKinds[] = {
    {"HOLDKEY", [](OutsideJob& o) { Hold(o.job, HoldMode::Private); }},
    {"HOLDKEY",
     [](OutsideJob& o) {
       Hold(o.job, HoldMode::Store);
       o.job.hold.sendAccessCode = o.job.name.useCustom = o.model.utf8Names = true;
       o.device.useWideUserName = o.device.noticeAddressFromUser = o.settings.userContext = true;
     }},
    {"ZUSERBOXPASSWORD",
     [](OutsideJob& o) {
       Hold(o.job, HoldMode::UserBox);
       std::ranges::copy(FieldText(o.job.name.custom), o.job.name.fixed);
       o.device.readyMessageSource = ReadyMessageSource::SecondUserText;
     }},
    {"ZUSERBOXPASSWORD",
     [](OutsideJob& o) {
       Hold(o.job, HoldMode::UserBox);
       o.job.userBox.kind = BoxKind::Specific;
       o.job.userBox.number = o.model.logonUserName = 1;
       o.device.userName[0] = 0;
     }},
    {"MBOX",
     [](OutsideJob& o) {
       Hold(o.job, HoldMode::PrivateData);
       o.model.accountUserName = true;
       o.model.quotedAccountCode = o.device.userName[0] = 0;
       o.device.readyMessageSource = ReadyMessageSource::UserName;
     }},
    {"JOBS1,",
     [](OutsideJob& o) {
       o.model.finisher = 0;
       o.job.storage = StorageWord{HoldMode::Temporary, true};
       o.device.firstCommentSwitch = o.device.secondCommentSwitch = 1;
       o.test.platform.version = {false, 4, 10};
     }},
    {"MJOBMANAGERCODE",
     [](OutsideJob& o) {
       o.model.secondLine = true;
       o.model.quotedAccountCode = false;
       o.job.process = ProcessWord{ProcessMode::PrivateData, true};
     }},
};

// A line without its value: the command, and the bytes that could end the value or the line.
std::string PjlShape(std::string_view line) {
  std::string shape(line.substr(0, line.find('=')));
  for (size_t i = shape.size(); i < line.size(); ++i) {
    if (line[i] == '"' ? line[i - 1] != '\\' : static_cast<uint8_t>(line[i]) < ' ')
      shape += line[i];
  }
  return shape;
}

// Adds the first four letters of each command.
void AddCommands(std::string_view block, std::multiset<std::string>& shapes) {
  bool quoted = false;
  for (size_t i = 0; i < block.size(); ++i) {
    if (block[i] == '"') quoted = !quoted;
    if (!quoted && block[i] == ';') shapes.emplace(block.substr(i + 1, 4));
    if (static_cast<uint8_t>(block[i]) < ' ') shapes.emplace(1, block[i]);
  }
}

std::multiset<std::string> LinesAndCommands(OutsideJob& outside) {
  outside.test.PrintPage();
  const Stream stream = outside.test.Finish();
  std::multiset<std::string> shapes;
  for (const std::string& line : stream.lines) {
    if (line.starts_with("!R!")) {
      AddCommands(line, shapes);
    } else {
      shapes.insert(PjlShape(line));
    }
  }
  for (const StreamOperator& comment : stream.All("Comment"))
    AddCommands(comment.String("CommentData"), shapes);
  return shapes;
}

TEST(OutsideText, AddsNoLineOrCommandToAJob) {
  // Each is also tried alone, because one that is caught can take the others with it.
  const std::u16string attacks[] = {u"\r\n", u"\"", CopyNarrowToWide(kUel), u"\u010A",
                                    u"\"\u010A\x1B\r\n"};
  for (const auto& kind : kJobKinds) {
    SCOPED_TRACE(&kind - kJobKinds);
    std::multiset<std::string> harmless;
    {
      OutsideJob outside(u"000", u"000");
      kind.choose(outside);
      harmless = LinesAndCommands(outside);
      EXPECT_THAT(outside.test.core.written, HasSubstr(kind.line));
    }
    for (const std::u16string& attack : attacks) {
      const std::u16string text = u'a' + attack + u"@PJL X;RES;";
      OutsideJob outside(text, text);
      kind.choose(outside);
      std::vector<std::string> added;
      std::ranges::set_difference(LinesAndCommands(outside), harmless, std::back_inserter(added));
      EXPECT_THAT(added, testing::IsEmpty()) << "attack " << &attack - attacks;
    }
  }
}

TEST(OutsideText, ThatIsSecretStaysOutOfTheTrace) {
  for (const auto& kind : kJobKinds) {
    OutsideJob outside(u"000", u"Hush42");
    kind.choose(outside);
    outside.test.PrintPage();
    outside.test.Finish();
    EXPECT_THAT(outside.test.core.written, HasSubstr("Hush42"));
    EXPECT_THAT(outside.test.platform.debugOutput,
                testing::AllOf(HasSubstr("SendPJLJobHeader"), HasSubstr("szSiteServerIP = 000"),
                               testing::Not(HasSubstr("Hush"))));
  }
}

}  // namespace
}  // namespace voxmod::test
