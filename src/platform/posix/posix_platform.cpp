// The platform on Linux, which passes for Windows 10 on code page 1252 with a local account.
//
// It has no system libraries, fonts or help viewer. Messages go to standard error. The registry is
// a file (registry_file.h), and the system directory, below which the page-count log is kept, is
// the one that the environment variable VOXMOD_SYSTEM_DIR names.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/platform.h"
#include "platform/posix/code_pages.h"
#include "platform/posix/registry_file.h"

namespace voxmod::posix {
namespace {

constexpr OsVersion kReportedVersion = {.isNt = true, .majorVersion = 10, .minorVersion = 0};
constexpr uint32_t kReportedCodePage = kWesternCodePage;
constexpr int kTmBaseYear = 1900;

uint32_t Resolved(uint32_t codePage) {
  return codePage == kAnsiCodePage ? kReportedCodePage : codePage;
}

std::string NativePath(std::u16string_view path) {
  std::string native = ToUtf8(path);
  std::ranges::replace(native, '\\', '/');
  return native;
}

SystemTime InLocalZone(time_t seconds, int millisecond) {
  tm t{};
  tzset();
  localtime_r(&seconds, &t);
  const auto word = [](int value) { return static_cast<uint16_t>(value); };
  return {word(t.tm_year + kTmBaseYear),
          word(t.tm_mon + 1),
          word(t.tm_wday),
          word(t.tm_mday),
          word(t.tm_hour),
          word(t.tm_min),
          word(t.tm_sec),
          word(millisecond)};
}

tm ToTm(const SystemTime& time) {
  tm t{};
  t.tm_year = time.wYear - kTmBaseYear;
  t.tm_mon = time.wMonth - 1;
  t.tm_mday = time.wDay;
  t.tm_hour = time.wHour;
  t.tm_min = time.wMinute;
  t.tm_sec = time.wSecond;
  return t;
}

class PosixFile final : public File {
 public:
  explicit PosixFile(const std::string& path)
      : m_nDescriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, DEFFILEMODE)) {}
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;
  ~PosixFile() override {
    if (m_nDescriptor >= 0) close(m_nDescriptor);
  }

  bool Lock() const { return flock(m_nDescriptor, LOCK_EX | LOCK_NB) == 0; }

  std::optional<std::string> ReadAll() override {
    const off_t size = lseek(m_nDescriptor, 0, SEEK_END);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (pread(m_nDescriptor, bytes.data(), bytes.size(), 0) != size) return std::nullopt;
    return bytes;
  }

  bool WriteAt(size_t offset, std::string_view bytes) override {
    return pwrite(m_nDescriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
           std::ssize(bytes);
  }

  bool Truncate(size_t size) override {
    return ftruncate(m_nDescriptor, static_cast<off_t>(size)) == 0;
  }

 private:
  int m_nDescriptor;
};

class PosixLibrary final : public Library {
 public:
  using Handle = std::unique_ptr<void, int (*)(void*)>;

  explicit PosixLibrary(Handle handle) : m_Handle(std::move(handle)) {}

  Entry FindEntry(const char* name) const override {
    return reinterpret_cast<Entry>(dlsym(m_Handle.get(), name));
  }

 private:
  Handle m_Handle;
};

class PosixIpHelper final : public IpHelper {
 public:
  bool HasAddressTable() const override { return true; }

  std::vector<Ipv4Address> ReadAddressTable() const override {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    std::vector<Ipv4Address> table;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
      if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      table.push_back(std::bit_cast<Ipv4Address>(address->sin_addr));
    }
    return table;
  }

  // The table already holds every address that an adapter has.
  std::optional<std::vector<NetworkAdapter>> ReadAdapters() const override { return std::nullopt; }
};

class PosixPlatform final : public Platform {
 public:
  std::optional<OsVersion> Version() const override { return kReportedVersion; }

  uint32_t AnsiCodePage() const override { return kReportedCodePage; }

  std::optional<std::string> ToNarrow(uint32_t codePage, std::u16string_view text) const override {
    return posix::ToNarrow(Resolved(codePage), text);
  }

  std::optional<std::u16string> ToWide(uint32_t codePage, std::string_view text) const override {
    return posix::ToWide(Resolved(codePage), text);
  }

  bool IsLeadByte(uint32_t codePage, uint8_t byte) const override {
    return posix::IsLeadByte(Resolved(codePage), byte);
  }

  SystemTime LocalTime() const override {
    using namespace std::chrono_literals;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return InLocalZone(now / 1s, static_cast<int>(now % 1s / 1ms));
  }

  std::optional<SystemTime> ToLocalTime(const SystemTime& utc) const override {
    const tm given = ToTm(utc);
    tm carried = given;
    const time_t seconds = timegm(&carried);
    // timegm carries a field that is out of range into the next larger one.
    if (carried.tm_mon != given.tm_mon || carried.tm_hour != given.tm_hour ||
        carried.tm_mday != given.tm_mday || carried.tm_min != given.tm_min) {
      return std::nullopt;
    }
    return InLocalZone(seconds, utc.wMilliseconds);
  }

  std::optional<std::string> TimeText(const SystemTime& time) const override {
    const tm t = ToTm(time);
    std::array<char, sizeof("23:59:59")> text{};
    if (strftime(text.data(), text.size(), "%H:%M:%S", &t) == 0) return std::nullopt;
    return text.data();
  }

  UserNameResult UserName(UserNameForm form) const override {
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, NSS_BUFLEN_PASSWD> texts{};
    getpwuid_r(geteuid(), &entry, texts.data(), texts.size(), &found);
    if (!found || form == UserNameForm::DnsDomain) return {u"", kErrorNoneMapped};
    if (form == UserNameForm::Account) return {FromUtf8(entry.pw_name)};

    std::array<char, HOST_NAME_MAX + 1> host{};
    gethostname(host.data(), host.size() - 1);
    return {FromUtf8(host.data()) + u'\\' + FromUtf8(entry.pw_name)};
  }

  std::u16string ProcessPath() const override {
    std::error_code ignored;
    return FromUtf8(std::filesystem::read_symlink("/proc/self/exe", ignored).native());
  }

  std::u16string ModulePath() const override {
    Dl_info info{};
    if (dladdr(&kReportedVersion, &info) == 0) return {};
    std::error_code ignored;
    return FromUtf8(std::filesystem::absolute(info.dli_fname, ignored).native());
  }

  std::u16string SystemDirectory() const override {
    const char* directory = std::getenv("VOXMOD_SYSTEM_DIR");
    return directory ? FromUtf8(directory) : u"";
  }

  std::unique_ptr<RegistryKey> OpenKey(RegistryHive hive, std::u16string_view path,
                                       KeyAccess access) override {
    return posix::OpenKey(hive, path, access);
  }

  std::unique_ptr<File> OpenExclusive(std::u16string_view path) override {
    auto file = std::make_unique<PosixFile>(NativePath(path));
    if (!file->Lock()) return nullptr;
    return file;
  }

  bool IsReadableFile(std::u16string_view path) const override {
    const std::string native = NativePath(path);
    std::error_code ignored;
    return std::filesystem::is_regular_file(native, ignored) && access(native.c_str(), R_OK) == 0;
  }

  std::unique_ptr<Library> OpenSystemLibrary(std::u16string_view) override { return nullptr; }

  std::unique_ptr<Library> OpenLibrary(std::u16string_view fullPath) override {
    const std::string native = NativePath(fullPath);
    if (!native.starts_with('/')) return nullptr;
    PosixLibrary::Handle handle(dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose);
    if (!handle) return nullptr;
    return std::make_unique<PosixLibrary>(std::move(handle));
  }

  std::unique_ptr<IpHelper> OpenIpHelper() override { return std::make_unique<PosixIpHelper>(); }

  bool StartProgram(std::u16string_view) override { return false; }
  void StartWinHelp(void*, std::u16string_view, WinHelpCommand, const HelpContext*) override {}

  InstalledFonts ListFonts() const override { return {}; }

  void WriteToDebugger(const char* text) override { std::fputs(text, stderr); }

  // One unit at a time and in ASCII only, because converting the text would need memory.
  void WriteWideToDebugger(const char16_t* text) override {
    flockfile(stderr);
    for (const char16_t unit : std::u16string_view(text)) {
      std::fputc(unit <= u'~' ? unit : '?', stderr);
    }
    funlockfile(stderr);
  }

  void ShowErrorBox(const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "%s\n%s\n", title.c_str(), text.c_str());
  }
};

}  // namespace
}  // namespace voxmod::posix

voxmod::Platform& voxmod::SystemPlatform() {
  static constinit posix::PosixPlatform platform;
  return platform;
}
