#include "support/fake_platform.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "common/byte_order.h"
#include "common/trace.h"

namespace voxmod::test {
namespace {

char16_t Folded(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

std::u16string KeyName(RegistryHive hive, std::u16string_view path) {
  return static_cast<char16_t>(u'0' + static_cast<int>(hive)) + (u'\\' + std::u16string(path));
}

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

bool NoCaseLess::operator()(std::u16string_view left, std::u16string_view right) const {
  return std::ranges::lexicographical_compare(left, right, {}, Folded, Folded);
}

class FakePlatform::Key final : public RegistryKey {
 public:
  Key(FakePlatform& platform, RegistryHive hive, std::u16string_view path, KeyAccess access)
      : m_Platform(platform),
        m_Values(platform.ValuesOf(hive, path)),
        m_Path(path),
        m_Access(access) {}

  std::optional<Bytes> ReadValue(std::u16string_view name) const override {
    const std::scoped_lock lock(m_Platform.m_Mutex);
    const auto found = m_Values.find(std::u16string(name));
    if (found == m_Values.end()) return std::nullopt;
    return found->second;
  }

  bool DeleteValue(std::u16string_view name) override {
    const std::scoped_lock lock(m_Platform.m_Mutex);
    if (m_Access == KeyAccess::Read || m_Values.erase(std::u16string(name)) == 0) return false;
    m_Platform.deletedValues.push_back(m_Path + u'\\' + std::u16string(name));
    return true;
  }

 private:
  FakePlatform& m_Platform;
  NameMap<Bytes>& m_Values;
  std::u16string m_Path;
  KeyAccess m_Access;
};

class FakePlatform::OpenedFile final : public File {
 public:
  OpenedFile(FakePlatform& platform, std::u16string path)
      : m_Platform(platform), m_Path(std::move(path)), m_Content(platform.files[m_Path]) {
    m_Platform.m_OpenFiles.insert(m_Path);
  }

  ~OpenedFile() override {
    const std::scoped_lock lock(m_Platform.m_Mutex);
    m_Platform.m_OpenFiles.erase(m_Path);
  }

  std::optional<std::string> ReadAll() override {
    if (m_Platform.fileReadFails) return std::nullopt;
    return m_Content;
  }

  bool WriteAt(size_t offset, std::string_view bytes) override {
    const std::scoped_lock lock(m_Platform.m_Mutex);
    const std::string_view stored = bytes.substr(0, m_Platform.writableBytes);
    m_Platform.writableBytes -= stored.size();
    m_Content.resize(std::max(m_Content.size(), offset));
    m_Content.replace(offset, stored.size(), stored);
    return stored.size() == bytes.size();
  }

  bool Truncate(size_t size) override {
    if (m_Platform.fileTruncateFails) return false;
    m_Content.resize(size);
    return true;
  }

 private:
  FakePlatform& m_Platform;
  std::u16string m_Path;
  std::string& m_Content;
};

class FakePlatform::OpenedLibrary final : public Library {
 public:
  OpenedLibrary(FakePlatform& platform, FakeLibrary& library)
      : m_Platform(platform), m_Library(library) {
    const std::scoped_lock lock(m_Platform.m_Mutex);
    ++m_Library.loadCount;
    ++m_Library.openCount;
  }

  ~OpenedLibrary() override {
    const std::scoped_lock lock(m_Platform.m_Mutex);
    --m_Library.openCount;
  }

  Entry FindEntry(const char* name) const override {
    const auto found = m_Library.entries.find(name);
    return found == m_Library.entries.end() ? nullptr : found->second;
  }

 private:
  FakePlatform& m_Platform;
  FakeLibrary& m_Library;
};

class FakePlatform::OpenedIpHelper final : public IpHelper {
 public:
  explicit OpenedIpHelper(FakePlatform& platform) : m_Platform(platform) {
    const std::scoped_lock lock(m_Platform.m_Mutex);
    ++m_Platform.openIpHelpers;
  }

  ~OpenedIpHelper() override {
    const std::scoped_lock lock(m_Platform.m_Mutex);
    --m_Platform.openIpHelpers;
  }

  bool HasAddressTable() const override { return m_Platform.hasAddressTable; }

  std::vector<Ipv4Address> ReadAddressTable() const override {
    return HasAddressTable() ? m_Platform.addressTable : std::vector<Ipv4Address>();
  }

  std::optional<std::vector<NetworkAdapter>> ReadAdapters() const override {
    return m_Platform.adapters;
  }

 private:
  FakePlatform& m_Platform;
};

FakePlatform::FakePlatform() : m_pPrevious(InstallPlatform(this)) {
  TraceSwitch::ForgetAll();
}

FakePlatform::~FakePlatform() {
  InstallPlatform(m_pPrevious);
  TraceSwitch::ForgetAll();
}

void FakePlatform::TurnTraceOn() {
  SetDword(RegistryHive::LocalMachine, u"SOFTWARE\\Brivane\\VqDriver", u"Debug", 1);
  TraceSwitch::ForgetAll();
}

uint32_t FakePlatform::Resolved(uint32_t codePage) const {
  return codePage == kAnsiCodePage ? ansiCodePage : codePage;
}

std::optional<std::string> FakePlatform::ToNarrow(uint32_t codePage,
                                                  std::u16string_view text) const {
  if (conversionsFail) return std::nullopt;
  return SystemPlatform().ToNarrow(Resolved(codePage), text);
}

std::optional<std::u16string> FakePlatform::ToWide(uint32_t codePage, std::string_view text) const {
  if (conversionsFail) return std::nullopt;
  return SystemPlatform().ToWide(Resolved(codePage), text);
}

bool FakePlatform::IsLeadByte(uint32_t codePage, uint8_t byte) const {
  return SystemPlatform().IsLeadByte(Resolved(codePage), byte);
}

std::optional<SystemTime> FakePlatform::ToLocalTime(const SystemTime& utc) const {
  using namespace std::chrono;
  if (!SystemPlatform().ToLocalTime(utc)) return std::nullopt;
  const auto moment = sys_days(year(utc.wYear) / utc.wMonth / utc.wDay) + hours(utc.wHour) +
                      minutes(utc.wMinute + minutesEastOfUtc);
  const year_month_day date(floor<days>(moment));
  const hh_mm_ss time(moment - floor<days>(moment));
  const auto word = [](auto value) { return static_cast<uint16_t>(value); };
  return SystemTime{word(int{date.year()}),
                    word(unsigned{date.month()}),
                    word(weekday(date).c_encoding()),
                    word(unsigned{date.day()}),
                    word(time.hours().count()),
                    word(time.minutes().count()),
                    utc.wSecond,
                    utc.wMilliseconds};
}

std::optional<std::string> FakePlatform::TimeText(const SystemTime& time) const {
  if (timeTextFails) return std::nullopt;
  return TwoDigits(time.wHour) + ':' + TwoDigits(time.wMinute) + ':' + TwoDigits(time.wSecond);
}

UserNameResult FakePlatform::UserName(UserNameForm form) const {
  if (form == UserNameForm::Account) return accountName;
  return form == UserNameForm::DnsDomain ? dnsName : samName;
}

NameMap<FakePlatform::Bytes>& FakePlatform::ValuesOf(RegistryHive hive, std::u16string_view path) {
  const size_t lastSeparator = path.rfind(u'\\');
  if (lastSeparator != std::u16string_view::npos) AddKey(hive, path.substr(0, lastSeparator));
  return m_Keys[KeyName(hive, path)];
}

void FakePlatform::AddKey(RegistryHive hive, std::u16string_view path) {
  ValuesOf(hive, path);
}

void FakePlatform::SetValue(RegistryHive hive, std::u16string_view path, std::u16string_view name,
                            Bytes bytes) {
  ValuesOf(hive, path)[std::u16string(name)] = std::move(bytes);
}

void FakePlatform::SetDword(RegistryHive hive, std::u16string_view path, std::u16string_view name,
                            uint32_t value) {
  Bytes bytes;
  AppendLittleEndian<uint32_t>(bytes, value);
  SetValue(hive, path, name, bytes);
}

void FakePlatform::SetText(RegistryHive hive, std::u16string_view path, std::u16string_view name,
                           std::string_view text) {
  Bytes bytes(text.begin(), text.end());
  bytes.push_back(0);
  SetValue(hive, path, name, bytes);
}

void FakePlatform::SetWideText(RegistryHive hive, std::u16string_view path,
                               std::u16string_view name, std::u16string_view text) {
  Bytes bytes;
  for (const char16_t unit : text) AppendLittleEndian<uint16_t>(bytes, unit);
  AppendLittleEndian<uint16_t>(bytes, 0);
  SetValue(hive, path, name, bytes);
}

bool FakePlatform::HasKey(RegistryHive hive, std::u16string_view path) const {
  return m_Keys.contains(KeyName(hive, path));
}

bool FakePlatform::HasValue(RegistryHive hive, std::u16string_view path,
                            std::u16string_view name) const {
  return HasKey(hive, path) && m_Keys.at(KeyName(hive, path)).contains(std::u16string(name));
}

std::unique_ptr<RegistryKey> FakePlatform::OpenKey(RegistryHive hive, std::u16string_view path,
                                                   KeyAccess access) {
  if (usesRealStorage) return SystemPlatform().OpenKey(hive, path, access);
  const std::scoped_lock lock(m_Mutex);
  if (registryIsReadOnly && access != KeyAccess::Read) return nullptr;
  if (access != KeyAccess::Create && !HasKey(hive, path)) return nullptr;
  return std::make_unique<Key>(*this, hive, path, access);
}

std::unique_ptr<File> FakePlatform::OpenExclusive(std::u16string_view path) {
  if (usesRealStorage) return SystemPlatform().OpenExclusive(path);
  const std::scoped_lock lock(m_Mutex);
  if (fileOpenFails || m_OpenFiles.contains(std::u16string(path))) return nullptr;
  return std::make_unique<OpenedFile>(*this, std::u16string(path));
}

bool FakePlatform::IsReadableFile(std::u16string_view path) const {
  const std::scoped_lock lock(m_Mutex);
  return files.contains(std::u16string(path));
}

std::unique_ptr<Library> FakePlatform::Load(NameMap<FakeLibrary>& from, std::u16string_view name) {
  const auto found = from.find(std::u16string(name));
  if (found == from.end()) return nullptr;
  return std::make_unique<OpenedLibrary>(*this, found->second);
}

std::unique_ptr<Library> FakePlatform::OpenSystemLibrary(std::u16string_view fileName) {
  return Load(systemLibraries, fileName);
}

std::unique_ptr<Library> FakePlatform::OpenLibrary(std::u16string_view fullPath) {
  if (usesRealLibraries) return SystemPlatform().OpenLibrary(fullPath);
  return Load(libraries, fullPath);
}

std::unique_ptr<IpHelper> FakePlatform::OpenIpHelper() {
  if (!hasIpHelper) return nullptr;
  return std::make_unique<OpenedIpHelper>(*this);
}

bool FakePlatform::StartProgram(std::u16string_view commandLine) {
  const std::scoped_lock lock(m_Mutex);
  startedPrograms.emplace_back(commandLine);
  return !programsFailToStart;
}

void FakePlatform::WriteToDebugger(const char* text) {
  const std::scoped_lock lock(m_Mutex);
  debugOutput += text;
}

void FakePlatform::WriteWideToDebugger(const char16_t* text) {
  WriteToDebugger(SystemPlatform().ToNarrow(kUtf8CodePage, text).value().c_str());
}

void FakePlatform::ShowErrorBox(const std::string& title, const std::string& text) {
  const std::scoped_lock lock(m_Mutex);
  errorBoxes.push_back({title, text});
}

}  // namespace voxmod::test
