// Settings records, stored values, names, systems and events in any order, through a whole job.
#include <array>
#include <bit>

#include "common/text.h"
#include "drawing/brush.h"
#include "fuzz_job.h"
#include "jobcontrol/core/mailboxes.h"
#include "jobcontrol/core/module_settings.h"
#include "support/fake_extension.h"

namespace voxmod::test {
namespace {

// The printer's values, the user's and the machine's.
constexpr const char* kValueNames[] = {"CipherKey",
                                       "CipherMask",
                                       "CustomBoxNum",
                                       "CustomBoxNumber",
                                       "CustomBoxPass",
                                       "CustomBoxPassword",
                                       "DefaultAccessCode",
                                       "DefaultDomainName",
                                       "DefaultUserName",
                                       "ExcelCustomBoxNumber",
                                       "ExcelCustomBoxPassword",
                                       "FeatureSet2",
                                       "IsColorPageCounterLog",
                                       "IsUnicodeModel",
                                       "IsVortapine",
                                       "JobId",
                                       "JobJSId",
                                       "JobJStorageId",
                                       "JobPPId",
                                       "LockNumber",
                                       "PrinterName",
                                       "VqBoxNumber",
                                       "VqBoxPassword",
                                       "VqJobAccountClient",
                                       "VqJobEmailClient",
                                       "VqJobStorageAccessCode",
                                       "VqPrivatePrintAccessCode",
                                       "VqROSKPassword",
                                       "VqROSKUserID",
                                       "VqTavSiteServerHost",
                                       "VqUseJobAccountClient",
                                       "VqUseUserLoginClient",
                                       "VqUseVeltClient",
                                       "VqUserLoginIDClient",
                                       "VqUserLoginPassClient",
                                       "VqVeltIDClient",
                                       "WzJobNumber",
                                       "WzVMBCount",
                                       "WzVMBData",
                                       "WzVMBData2",
                                       "username"};

// Writes the same name whatever it is asked for, cut to capacity - 1 characters so that the
// terminator fits: with a capacity of 5 the caller gets "Clie" and a zero. The capacity must be at
// least 1.
struct Formatter : Implementation<CApiDllNameFormatter> {
  void FormatDllName(const char16_t*, char16_t* name, uint32_t capacity) override {
    name[std::u16string_view(u"Client.dll").copy(name, capacity - 1)] = 0;
  }
};

// Stands in for the class that the client library hands out. Create gives up ownership, so the
// caller has to dispose of the object.
struct LoginClient : Implementation<CApiLoginClient> {
  static CApiLoginClient* Create(const char16_t*) {
    return std::make_unique<LoginClient>().release();
  }
  const char16_t* GetValue(LoginValue, char16_t* buffer, uint32_t* size) override {
    // The buffer is filled to its last character with double quotes and gets no terminator, and
    // size stays as it was. A caller that relies on a terminator, or that puts the text between
    // quotes unescaped, shows up at once.
    std::fill_n(buffer, *size, u'"');
    return buffer;
  }
  void SetValue(LoginValue, const char16_t*) override {}
};

// The texts of the input try to smuggle a command called SMUGGLED into the job.
bool IsWellFormedBlock(std::string_view block) {
  // Collects what stands outside quotes, since a text inside them is data and may hold anything. A
  // quote of the other kind does not close a text, so "it's" is one text. The pieces around a text
  // are joined: SMUG"x"GLED counts as the forbidden word.
  std::string commands;
  char quote = 0;
  for (const char c : block) {
    if (quote == 0 && (c == '"' || c == '\'')) {
      quote = c;
    } else if (quote == 0) {
      commands += c;
    } else if (c == quote) {
      quote = 0;
    }
  }
  const auto isPlain = [](char c) { return (c >= ' ' && c <= '~') || c == '\r' || c == '\n'; };
  return std::ranges::all_of(commands, isPlain) && commands.find("SMUGGLED") == std::string::npos;
}

// Splits the line at its first equals sign and judges both halves by their own rules. Without an
// equals sign the whole line is the command, and the empty value passes.
bool IsWellFormedPjl(std::string_view line) {
  const size_t equals = std::min(line.find('='), line.size());
  const std::string_view command = line.substr(0, equals);
  // A quote, a lower-case letter or a control character to the left of the equals sign means that
  // text has leaked into the command.
  if (command.find_first_not_of("@ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ ") != command.npos ||
      command.find("SMUGGLED") != command.npos) {
    return false;
  }
  std::string_view value = line.substr(std::min(equals + 1, line.size()));
  // For a value of spaces alone find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves
  // an empty value. The next line caps its own npos with the size for the same reason.
  value = value.substr(0, value.find_last_not_of(' ') + 1);
  value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
  if (!value.starts_with('"')) return value.find('"') == value.npos;
  // A lone quote both starts and ends the value, so the length has to be tested as well.
  if (value.size() < 2 || !value.ends_with('"')) return false;
  // A login password is read up to the line's last double quote. Any other text escapes its own.
  const auto isBareQuote = [](char before, char c) { return c == '"' && before != '\\'; };
  // The closing quote goes, but the opening one stays as the first "before" of the pairs and is
  // thus not judged itself. "a"b" fails on the pair of a and the quote, while "a\"b" passes.
  value.remove_suffix(1);
  return command == "@PJL SET ZLOGINPWD" ||
         std::ranges::adjacent_find(value, isBareQuote) == value.end();
}

// Plays one input as one print job: it fills the fake settings and platform, attaches the driver,
// sends it events and checks the lines that come out. Every choice is drawn from m_Input in
// program order, so a draw that is added, removed or moved changes what the later bytes of a saved
// input mean.
class JobFuzzer {
 public:
  explicit JobFuzzer(Input input) : m_Input(input) {}

  void Run() {
    ChooseRecords();
    m_Input.ChooseTemper();
    ChooseModes();
    ChooseTables();
    ChooseSystem();
    // Below(n) gives 0 to n - 1, so this stores at most 39 text fields, 39 values and 2 mailbox
    // entries. It comes after the tables and modes, whose stored values it may replace.
    m_Input.WithNoise(1000, [this] {
      for (size_t count = m_Input.Below(40); count > 0; --count) FillTextField();
      for (size_t count = m_Input.Below(40); count > 0; --count) StoreValue();
      for (size_t count = m_Input.Below(3); count > 0; --count) StoreMailboxes();
    });
    for (size_t count = m_Input.Below(24); count > 0; --count) ChangeOneThing();

    m_Job.Attach();
    // When the start of the document is left out, the page below is the first thing the driver
    // hears of.
    if (!m_Input.Rarely()) m_Job.pdl->EmitStartDoc(0);
    m_Job.pdl->EmitStartPage(0, AnyPage());
    // Ends after 24 events or when the input runs out, whichever comes first, so a short input
    // does not go on playing events that nothing has chosen.
    for (size_t count = 0; count < 24 && !m_Input.IsEmpty(); ++count) PlayEvent();

    // Finish comes after the last event, because the check needs the complete output. Lines with
    // neither prefix are not judged.
    for (const std::string& line : m_Job.Finish().lines) {
      if ((line.starts_with("@PJL") && !IsWellFormedPjl(line)) ||
          (line.starts_with("!R!") && !IsWellFormedBlock(line))) {
        m_Job.Fail("a malformed line: " + line);
      }
    }
  }

 private:
  // Only the words before the texts are spoilt at once; the texts have a step of their own.
  std::array<std::span<uint8_t>, 10> Records() {
    // The order matters, because callers pick records by index. ChooseRecords takes the first as
    // the model, ChangeOneThing draws from the first five, and PlayEvent uses 1, 3 and 6 for job,
    // devMode and geometry. The spans point into the live settings, so a write through them takes
    // effect directly.
    FakeSettings& s = m_Settings;
    return {BytesOfRecord(s.model),
            BytesOfRecord(s.job).first(offsetof(JobSettings, name.custom)),
            BytesOfRecord(s.device).first(offsetof(DeviceSettings, jobNameSuffix)),
            BytesOfRecord(s.devMode).subspan(offsetof(DevMode, dmFields)),
            BytesOfRecord(s.output),
            BytesOfRecord(s.options),
            BytesOfRecord(s.geometry),
            BytesOfRecord(s.job.sendMode),
            BytesOfRecord(s.job.clientPassword),
            BytesOfRecord(s.caps)};
  }

  // Works in two passes: first arbitrary bytes everywhere, then plausible values over the fields
  // that steer the driver. The second pass must stay behind the first, or Spoil would wipe out its
  // choices.
  void ChooseRecords() {
    for (const std::span<uint8_t> record : Records()) m_Input.Spoil(record);
    if (m_Input.Rarely()) m_Input.Spoil(BytesOfRecord(m_Settings.systemInfo));
    // The model's features decide on most lines, so each has an even chance.
    for (uint8_t& features : Records().front().first(offsetof(MdBase, protocol))) {
      features = m_Input.Byte();
    }

    // Codes and switches that chance would seldom hit.
    JobSettings& job = m_Settings.job;
    MdBase& model = m_Settings.model;
    DeviceSettings& device = m_Settings.device;
    job.hold.mode = static_cast<HoldMode>(m_Input.Below(12));
    job.storage.mode = static_cast<HoldMode>(m_Input.Below(12));
    job.process.mode = static_cast<ProcessMode>(m_Input.Below(5));
    job.staple.position = static_cast<StaplePosition>(m_Input.Below(11));
    job.punch.setting = static_cast<PunchSetting>(m_Input.Below(15));
    // The job and the devMode get the same duplex value here; they can still drift apart later,
    // when one of the records is poked.
    job.binding = m_Settings.devMode.dmDuplex = static_cast<DuplexMode>(m_Input.Below(4));
    job.formIndex = job.unitIndex = m_Input.Below(4);
    job.feedEdge.mode = static_cast<FeedMode>(m_Input.Below(6));
    model.deviceClass = static_cast<DeviceClass>(m_Input.Below(24));
    // The 1 is listed twice, which makes it as likely as 2 and 4 together.
    job.pagesPerSheet = m_Input.OneOf({1, 1, 2, 4});
    job.scale.off = !m_Input.Rarely();
    job.hold.on = m_Input.Flag();
    // One draw serves both switches, so storage and process start out on together or off together,
    // while hold has a draw of its own. The staple, punch and prompt pairs below work the same
    // way.
    job.storage.on = job.process.on = m_Input.Flag();
    job.staple.available = job.staple.chosen = m_Input.Flag();
    job.punch.available = job.punch.chosen = m_Input.Flag();
    job.promptsPrivateCode = job.promptsStorageCode = m_Input.Flag();
    job.userBox.kind = static_cast<BoxKind>(m_Input.Below(2));
    job.colorMatching.setting = m_Input.Below(8);
    job.colorMatching.customMode = m_Input.Below(7);
    job.mailboxMask[0] = m_Input.Byte();
    device.firstStorage = m_Input.Flag();
    // The third choice keeps whatever Spoil left in the field, so unknown protocol codes are still
    // tried.
    model.protocol = m_Input.OneOf({ProtocolCode::V30, ProtocolCode::V11, model.protocol});
    model.modelClass = m_Input.Below(5);
    model.colorClass = m_Input.Below(7);
    model.finisher = m_Input.Below(2);
    model.loginVariant = m_Input.Below(3);
    model.longModelCode = m_Input.Below(100);
    // Family 0 comes up in a little over half of the inputs: whenever the flag is off, and once in
    // twelve when it is on.
    device.family = static_cast<Family>(m_Input.Flag() ? m_Input.Below(12) : 0);
    m_Settings.output.destination = m_Input.Byte();
    // The devMode and the geometry have to name the same paper at first, so one draw fills both.
    m_Settings.devMode.dmPaperSize = m_Settings.geometry.paper = AnyPaper();
    m_Settings.devMode.dmDefaultSource = static_cast<PaperSource>(AnyCode());
    m_Settings.devMode.dmMediaType = static_cast<MediaType>(AnyCode());
    // Spoil may have left any byte in these switches; now each holds 0 or 1.
    for (uint8_t* on :
         {&device.useWideUserName, &device.usePrinterAccountCode, &device.loginClient,
          &device.plainLoginValues[0], &device.printManagementClient, &device.firstCommentSwitch,
          &device.secondCommentSwitch, &device.clientLibrary, &device.clientLogin,
          &device.siteServer, &device.finishNotice, &device.noticeAddressFromUser,
          &device.noticeAddressHandedOver, &device.jobSuspend}) {
      *on = m_Input.Flag();
    }
    device.clientValuesFromJob = m_Input.Flag();
    device.readyMessageSource = static_cast<ReadyMessageSource>(m_Input.Below(3));
  }

  void ChooseModes() {
    FakeSettings& s = m_Settings;
    for (bool* on : {&s.colorAvailable, &s.userContext, &s.usePrinterData, &s.spreadsheetBoxMode,
                     &m_Job.core.pageLayout.active}) {
      *on = m_Input.Flag();
    }
    for (bool* on : {&s.specialLayoutMode, &s.secondUserContext}) *on = m_Input.Rarely();
    // With the first flag off, commandLanguage keeps the value it was constructed with, which
    // makes three outcomes and not two.
    if (m_Input.Flag()) s.commandLanguage = m_Input.Flag();
    if (m_Input.Rarely()) s.platformCode = PlatformCode::Ansi;
    s.uiLanguage = m_Input.Byte();
    s.codePage = AnyCodePage();
    s.formatter = m_Input.RarelyNull(&m_Formatter);
    m_Job.core.copyCount = m_Input.Number();
    m_Job.core.pageLayout.sizeWord = m_Input.Any<uint32_t>();
    m_Job.core.documentName = m_Input.WideText();
    // Random text would hardly ever end in this extension, so it is added by hand.
    if (m_Input.Rarely()) m_Job.core.documentName += u".xls";
    m_Job.core.pageSurface = m_Input.RarelyNull(&m_PageSurface);
    // The record is stored as its raw bytes, led by its own size. They are copied out because the
    // local variable ends with this function. StoreValue knows the same name and may later put
    // something else there.
    FeatureSet accounting = {sizeof(FeatureSet), "WzAcnt.dll"};
    const auto bytes = BytesOfRecord(accounting);
    if (m_Input.Flag()) s.printerData[u"FeatureSet2"].assign(bytes.begin(), bytes.end());
  }

  void ChooseTables() {
    m_Settings.forms = m_Input.List<FormEntry>(m_Input.Below(4), [&] {
      return FormEntry{AnyPaper(), m_Input.Any<uint16_t>(), m_Input.Any<uint16_t>(),
                       m_Input.Flag()};
    });
    m_Settings.sources = m_Input.List<SourceEntry>(
        m_Input.Below(3), [&] { return SourceEntry{static_cast<PaperSource>(AnyCode())}; });
    m_Settings.units =
        m_Input.List<UnitEntry>(m_Input.Below(4), [&] { return UnitEntry{m_Input.Byte()}; });
    auto& pages = m_Job.core.pageList;
    pages = m_Input.List<PageDescriptor>(m_Input.Below(6), [&] { return AnyPage(); });
    // The end mark lets a walk that looks for it stop inside the list. An empty list has no entry
    // to carry one.
    if (!pages.empty()) pages.back().lastEntry = true;

    // Below(4) gives 0 to 3 and m_Extensions holds three, so the two numbers must change together.
    // The job gets pointers into the array, not copies.
    for (FakeExtension& extension : std::span(m_Extensions).first(m_Input.Below(4))) {
      for (size_t count = m_Input.Below(4); count > 0; --count) {
        extension.capabilities.insert(static_cast<Capability>(m_Input.Below(12)));
      }
      extension.succeeds = !m_Input.Rarely();
      m_Job.core.extensions.push_back({m_Input.RarelyNull(&extension), 0});
    }
    // Each record ends up in one of three states: not set here at all, present but disabled, or
    // present and enabled.
    for (const RecordId id : {RecordId::ExtensionHook, RecordId::SecurityWatermark}) {
      if (m_Input.Flag()) m_Settings.extensionRecords[id].enabled = m_Input.Flag();
    }
  }

  void ChooseSystem() {
    FakePlatform& platform = m_Job.platform;
    // The major number runs from 10 down to 3 and the minor from 0 to 3. Now and then the next
    // line takes the version away altogether.
    platform.version = {!m_Input.Rarely(), 10 - m_Input.Below(8), m_Input.Below(4)};
    if (m_Input.Rarely()) platform.version.reset();
    // AnyCodePage may give 0, which in Windows asks for the default code page and so cannot be the
    // system's own. The maximum turns it into 874 and leaves the other choices, all from 932 up,
    // alone.
    platform.ansiCodePage = std::max(AnyCodePage(), 874U);
    platform.processPath = m_Input.OneOf({u"C:\\spoolsv.exe", u"C:\\splwow64.exe", u"iexplore.exe",
                                          u"PrintIsolationHost.exe", u"C:\\explorer.exe", u""});
    // The file name must match the one that Formatter writes, or LoginClient is not reached.
    platform.libraries[u"C:\\Driver\\Client.dll"].Add("GetClass", LoginClient::Create);
    if (m_Input.Rarely()) platform.TurnTraceOn();
  }

  // Of twelve draws three store a value, one each fills a text, a name or an answer, one goes to
  // mailboxes or, rarely, to a failure, and the last five poke a record.
  void ChangeOneThing() {
    switch (m_Input.Below(12)) {
      case 0:
      case 1:
      case 2:
        return StoreValue();
      case 3:
        return FillTextField();
      case 4:
        return ChangeName();
      case 5:
        return ChangeAnswer();
      case 6:
        return m_Input.Rarely() ? BreakSomething() : StoreMailboxes();
      default:
        return m_Input.Poke(Records()[m_Input.Below(5)]);
    }
  }

  // The form is drawn without regard to the value's name, so a reader that expects a number may
  // meet text, or raw bytes of any length from 0 to 255.
  Bytes AnyValue() {
    switch (m_Input.Below(4)) {
      case 0:
        return TextValue(m_Input.Text());
      case 1:
        return WideTextValue(m_Input.WideText());
      case 2:
        return DwordValue(m_Input.Flag() ? m_Input.Number() : 1);
      default: {
        Bytes value(m_Input.Byte());
        m_Input.Spoil(value);
        return value;
      }
    }
  }

  // Puts one value under one name in several places at once, so that whichever place is read
  // first, there is something to find. The early return leaves out the user's keys, so that the
  // machine's value stands without a new one there.
  void StoreValue() {
    const std::string name = kValueNames[m_Input.Below(std::size(kValueNames))];
    const std::u16string wideName = CopyNarrowToWide(name);
    const Bytes value = AnyValue();
    m_Job.core.registry[name] = m_Settings.printerValues[wideName] = value;
    m_Job.platform.SetValue(RegistryHive::LocalMachine, kSharedFilesKey, wideName, value);
    if (m_Input.Flag()) m_Settings.printerData[wideName] = value;
    if (m_Input.Rarely()) return;
    const auto hive = m_Input.Rarely() ? RegistryHive::ImpersonatedUser : RegistryHive::CurrentUser;
    m_Job.platform.SetValue(hive, u"SOFTWARE\\Brivane Selo\\Laser", wideName, value);
    // PrinterName normally holds the last part of the key just written, so a lookup that goes by
    // it arrives at the new value. If PrinterName is itself the name drawn, the drawn value takes
    // its place.
    m_Job.platform.SetValue(hive, u"SOFTWARE\\Brivane Selo", u"PrinterName",
                            name == "PrinterName" ? value : WideTextValue(u"Laser"));
  }

  void StoreMailboxes() {
    VMBEntry entry{};
    m_Input.FillText(entry.boxes);
    if (m_Input.Flag()) {
      // Random text seldom looks like a list of numbers, so up to 11 leading characters become
      // digits, hyphens, commas or spaces. The literal has exactly ten characters, which is why
      // Below(10) cannot reach its terminator.
      for (char& c : std::span(entry.boxes).first(m_Input.Below(12)))
        c = "0123459-, "[m_Input.Below(10)];
    }
    // Entries are appended, so repeated calls build a longer list, possibly behind bytes that
    // StoreValue left there. The count is drawn separately and need not agree with the number of
    // entries.
    Bytes& entries = m_Settings.printerData[u"WzVMBData"];
    std::ranges::copy(BytesOfRecord(entry), std::back_inserter(entries));
    m_Settings.printerData[u"WzVMBCount"] = DwordValue(m_Input.Number());
  }

  void FillTextField() {
    JobSettings& job = m_Settings.job;
    DeviceSettings& device = m_Settings.device;
    // The fields may differ in type and length, so a fold walks over them where an array of
    // pointers would not do. With chosen at 2 the tests see 2, 1 and 0, and the third field is
    // filled. After that the unsigned counter wraps to its maximum and does not reach 0 again.
    const auto fillOneOf = [this](auto&... fields) {
      size_t chosen = m_Input.Below(sizeof...(fields));
      ((chosen-- == 0 ? m_Input.FillText(fields) : void()), ...);
    };
    fillOneOf(job.name.custom, job.name.secondCustom, job.name.fixed, job.mailboxName,
              job.userBox.password, job.sendMode.address, job.operatorMessage, job.clientLoginId,
              device.jobNameSuffix, device.userName, device.secondUserText, device.wideUserName,
              device.accountCode, device.loginIds[0], device.loginIds[1], device.loginIds[2],
              device.loginPasswords[0], device.loginPasswords[1], device.managementTexts[0],
              device.managementTexts[1], device.clientLoginName, device.noticeAddress,
              device.longNoticeAddress, m_Settings.systemInfo.printingPort,
              m_Settings.devMode.dmDeviceName, m_Settings.devMode.dmFormName);
  }

  void ChangeName() {
    FakeSettings& s = m_Settings;
    FakePlatform& p = m_Job.platform;
    // The entry in strings is looked up with the nameId of this moment. If the geometry changes
    // later, its nameId may lead to another string.
    std::u16string* name =
        m_Input.OneOf({&s.printerName, &s.alternatePrinterName, &s.fullPrinterName, &s.modelName,
                       &s.strings[s.geometry.nameId], &p.accountName.name, &p.samName.name,
                       &p.dnsName.name, &p.processPath});
    *name = m_Input.WideText();
  }

  void ChangeAnswer() {
    FakeSettings& s = m_Settings;
    switch (m_Input.Below(7)) {
      case 0:
        s.pageOrigin = m_Input.AnyPoint();
        break;
      case 1:
        *m_Input.OneOf({&s.pageSize, &s.paperExtent}) = {m_Input.Number(), m_Input.Number()};
        break;
      case 2:
        // The key holds the source that is selected now, so the override fits the current settings
        // until dmDefaultSource changes.
        s.sourceOverrides[{static_cast<SourceQuery>(m_Input.Below(5)), s.devMode.dmDefaultSource}] =
            m_Input.Number();
        break;
      case 3:
        m_Job.core.jobInfo =
            m_Input.Flag() ? m_Input.Any<JobInfo>() : JobInfo{m_Job.platform.localTime};
        break;
      case 4:
        m_Job.platform.adapters = {{m_Input.Flag(), m_Input.Text()}};
        m_Job.platform.addressTable = {m_Input.Any<Ipv4Address>()};
        break;
      case 5:
        m_Job.platform.files[u"C:\\Windows\\System32\\spool\\drivers\\w32x86\\JYACNT.log"] =
            m_Input.Text() + ", Color = " + std::to_string(m_Input.Number()) +
            ", Mono = " + m_Input.Text();
        break;
      default:
        s.orientations[m_Input.Below(4)] = static_cast<PageOrientation>(m_Input.Below(4));
    }
  }

  void BreakSomething() {
    FakeSettings::Missing& m = m_Settings.missing;
    FakePlatform& p = m_Job.platform;
    // The chosen state is flipped, not set, so drawing the same one twice restores it. Some of
    // these are true when things work, such as hasIpHelper, and flipping suits both kinds.
    bool* state = m_Input.OneOf(
        {&m.devMode, &m.job, &m.model, &m.device, &m.output, &m.options, &m.caps, &m.systemInfo,
         &m.geometry, &m.mediaTypes, &p.conversionsFail, &p.timeTextFails, &p.registryIsReadOnly,
         &p.fileOpenFails, &p.fileReadFails, &p.fileTruncateFails, &p.hasIpHelper,
         &p.hasAddressTable, &m_Settings.printerDataWritable});
    *state = !*state;
    // Sets the error alone; the name beside it keeps its text.
    if (m_Input.Flag()) m_Input.OneOf({&p.accountName, &p.samName, &p.dnsName})->error = 1332;
  }

  // Seven of the sixteen draws fall to the default, an ordinary change of page, so that most
  // inputs get past the first page. The other events come in any order, even after the document
  // has ended.
  void PlayEvent() {
    CApiPDL& pdl = *m_Job.pdl;
    switch (m_Input.Below(16)) {
      case 0:
        m_Input.Flag() ? pdl.EmitEndDoc() : pdl.EmitStartDoc(0);
        break;
      case 1:
        pdl.EmitStartPage(0, AnyPage());
        break;
      case 2:
        pdl.EmitEndPage(m_Input.Flag(), 0);
        break;
      case 3:
        m_Job.core.pageState = m_Input.Any<PageState>();
        m_Job.core.pageControl.suppressed = m_Input.Rarely();
        break;
      case 4:
        ForwardToExtensions();
        break;
      case 5:
        // An application may change the settings between two pages.
        m_Input.Poke(Records()[m_Input.OneOf({1, 3, 6})]);
        break;
      case 6:
      case 7:
      case 8:
        Draw();
        break;
      default:
        pdl.EmitEndPage(1, m_Input.Flag());
        pdl.EmitStartPage(0, AnyPage());
    }
  }

  void ForwardToExtensions() {
    CApiPDL& pdl = *m_Job.pdl;
    const auto stage = static_cast<CallStage>(m_Input.Below(4));
    // The three calls that take a record share this one, so whatever one of them writes into it is
    // what the next one sees.
    MarkedCallRecord record{};
    record.forwarded = m_Input.Flag();
    pdl.ForwardToExtension2(stage, nullptr, nullptr, 1, 0, &record);
    pdl.ForwardToExtension11(stage, nullptr, nullptr, 1, 0, m_Input.RarelyNull(&record));
    pdl.ForwardToExtensionHook();
    pdl.ForwardToExtensionHookEx(stage, nullptr, nullptr, 1, 0, &record);
  }

  void Draw() {
    // The brush and the rectangle live on the stack and the record merely points at them, so both
    // must last until EmitFillRect returns.
    voxprint::Brush brush(m_Input.OneOf({kBlack, {255, 0, 0}}));
    const Rect rect = {0, 0, 10, 10};
    const FillRectRecord record = {&brush, nullptr, &rect, 1};
    m_Job.pdl->EmitFillRect(0, &record);
  }

  PageDescriptor AnyPage() {
    const uint64_t sequence = m_Input.Below(8);
    // A flag survives only if both random words have it, which sets each one in about a quarter of
    // the pages. The flags go into the upper half of the 64 bits: sequence 3 with flags 5 gives
    // 0x0000000500000003.
    uint64_t flags = m_Input.Any<uint16_t>();
    flags &= m_Input.Any<uint16_t>();
    return std::bit_cast<PageDescriptor>(flags << 32 | sequence);
  }

  // Windows' own codes are small, and the driver's begin at 256.
  uint16_t AnyCode() { return m_Input.Flag() ? 256 + m_Input.Below(40) : m_Input.Below(16); }

  Paper AnyPaper() {
    if (m_Input.Rarely()) return m_Input.OneOf({Paper::Custom, Paper::EnvelopeYounaga3});
    return static_cast<Paper>(m_Input.Rarely() ? m_Input.Byte() : AnyCode());
  }

  uint32_t AnyCodePage() { return m_Input.OneOf({0, 1252, 1252, 932, 936, 949, 950, 1251, 65001}); }

  // The order of the members matters. m_Job holds pointers to the formatter, the surface and the
  // extensions, so it is declared after them and destroyed before them. m_Settings refers to a
  // part of m_Job and has to follow it.
  Input m_Input;
  Formatter m_Formatter;
  voxprint::Surface m_PageSurface{{40, 8}, 1};
  std::array<FakeExtension, 3> m_Extensions{FakeExtension(), FakeExtension(), FakeExtension()};
  FuzzJob m_Job;
  FakeSettings& m_Settings = m_Job.settings;
};

}  // namespace
}  // namespace voxmod::test

// A new JobFuzzer for each input keeps settings from leaking into the next one, so a failure can
// be replayed from its input alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  voxmod::test::JobFuzzer({data, size}).Run();
  return 0;
}
