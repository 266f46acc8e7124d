// A platform that is whatever a test needs it to be. It is the module's platform for as long as it
// lives: declare one, set its fields, and read back what the module did.
#pragma once

#include <map>
#include <mutex>
#include <set>

#include "platform/platform.h"

namespace voxmod::test {

// Registry names and file paths are compared without regard to ASCII case, as on Windows.
struct NoCaseLess {
  bool operator()(std::u16string_view left, std::u16string_view right) const;
};

template <typename T>
using NameMap = std::map<std::u16string, T, NoCaseLess>;

struct FakeLibrary {
  template <typename Function>
  void Add(const std::string& name, Function* function) {
    entries[name] = reinterpret_cast<Library::Entry>(function);
  }

  std::map<std::string, Library::Entry> entries;
  int loadCount = 0;  // How often it was loaded.
  int openCount = 0;  // How many of those loads are not yet released.
};

struct ErrorBox {
  std::string title;
  std::string text;
};

struct WinHelpCall {
  void* window;
  std::u16string file;
  WinHelpCommand command;
  const HelpContext* contexts;
};

class FakePlatform final : public Platform {
 public:
  using Bytes = std::vector<uint8_t>;

  FakePlatform();
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;
  ~FakePlatform();

  // The system. Conversions between code pages are the real ones.
  std::optional<OsVersion> version = OsVersion{true, 10, 0};
  uint32_t ansiCodePage = 1252;
  bool conversionsFail = false;
  SystemTime localTime = {2026, 12, 6, 19, 14, 30, 15, 123};  // Saturday, 19 December.
  int minutesEastOfUtc = 0;
  bool timeTextFails = false;  // The text is otherwise in the form 14:30:15.
  UserNameResult accountName = {u"anna"};
  UserNameResult samName = {u"OFFICE\\anna"};
  UserNameResult dnsName = {u"office.example\\anna"};
  std::u16string processPath = u"C:\\Windows\\System32\\spoolsv.exe";
  std::u16string modulePath = u"C:\\Drivers\\Voxmod.dll";
  std::u16string systemDirectory = u"C:\\Windows\\System32";
  InstalledFonts installedFonts;
  // Keys and files are then the real system's; see real_system.h.
  bool usesRealStorage = false;

  // The registry. The three hives are separate trees, and a key exists once a key below it does.
  void AddKey(RegistryHive hive, std::u16string_view path);
  void SetValue(RegistryHive hive, std::u16string_view path, std::u16string_view name, Bytes bytes);
  void SetDword(RegistryHive hive, std::u16string_view path, std::u16string_view name,
                uint32_t value);
  // The two texts are stored with their terminator.
  void SetText(RegistryHive hive, std::u16string_view path, std::u16string_view name,
               std::string_view text);
  void SetWideText(RegistryHive hive, std::u16string_view path, std::u16string_view name,
                   std::u16string_view text);
  bool HasKey(RegistryHive hive, std::u16string_view path) const;
  bool HasValue(RegistryHive hive, std::u16string_view path, std::u16string_view name) const;
  bool registryIsReadOnly = false;            // Keys then open for reading only.
  std::vector<std::u16string> deletedValues;  // Each is the key's path, a backslash and the name.

  // Files, by full path.
  NameMap<std::string> files;
  bool fileOpenFails = false;
  bool fileReadFails = false;
  bool fileTruncateFails = false;
  // The write that would pass this many bytes in all stores what is left of them and fails.
  size_t writableBytes = SIZE_MAX;

  // Libraries: those of the system by file name, the others by full path.
  NameMap<FakeLibrary> systemLibraries;
  NameMap<FakeLibrary> libraries;
  bool usesRealLibraries = false;  // Those by full path are then loaded by the real system.

  // The network.
  bool hasIpHelper = true;
  bool hasAddressTable = true;
  std::vector<Ipv4Address> addressTable = {{127, 0, 0, 1}, {192, 168, 1, 10}};
  std::optional<std::vector<NetworkAdapter>> adapters;
  int openIpHelpers = 0;

  // What the module showed and started.
  void TurnTraceOn();
  std::string debugOutput;  // Wide messages are added in UTF-8.
  std::vector<ErrorBox> errorBoxes;
  std::vector<std::u16string> startedPrograms;
  bool programsFailToStart = false;
  std::vector<WinHelpCall> winHelpCalls;

  std::optional<OsVersion> Version() const override { return version; }
  uint32_t AnsiCodePage() const override { return ansiCodePage; }
  std::optional<std::string> ToNarrow(uint32_t codePage, std::u16string_view text) const override;
  std::optional<std::u16string> ToWide(uint32_t codePage, std::string_view text) const override;
  bool IsLeadByte(uint32_t codePage, uint8_t byte) const override;
  SystemTime LocalTime() const override { return localTime; }
  std::optional<SystemTime> ToLocalTime(const SystemTime& utc) const override;
  std::optional<std::string> TimeText(const SystemTime& time) const override;
  UserNameResult UserName(UserNameForm form) const override;
  std::u16string ProcessPath() const override { return processPath; }
  std::u16string ModulePath() const override { return modulePath; }
  std::u16string SystemDirectory() const override { return systemDirectory; }
  std::unique_ptr<RegistryKey> OpenKey(RegistryHive hive, std::u16string_view path,
                                       KeyAccess access) override;
  std::unique_ptr<File> OpenExclusive(std::u16string_view path) override;
  bool IsReadableFile(std::u16string_view path) const override;
  std::unique_ptr<Library> OpenSystemLibrary(std::u16string_view fileName) override;
  std::unique_ptr<Library> OpenLibrary(std::u16string_view fullPath) override;
  std::unique_ptr<IpHelper> OpenIpHelper() override;
  bool StartProgram(std::u16string_view commandLine) override;
  void StartWinHelp(void* window, std::u16string_view file, WinHelpCommand command,
                    const HelpContext* contexts) override {
    winHelpCalls.push_back({window, std::u16string(file), command, contexts});
  }
  InstalledFonts ListFonts() const override { return installedFonts; }
  void WriteToDebugger(const char* text) override;
  void WriteWideToDebugger(const char16_t* text) override;
  void ShowErrorBox(const std::string& title, const std::string& text) override;

 private:
  class Key;
  class OpenedFile;
  class OpenedLibrary;
  class OpenedIpHelper;

  uint32_t Resolved(uint32_t codePage) const;
  NameMap<Bytes>& ValuesOf(RegistryHive hive, std::u16string_view path);
  std::unique_ptr<Library> Load(NameMap<FakeLibrary>& from, std::u16string_view name);

  Platform* m_pPrevious;
  // Guards what the module changes, so that jobs on several threads can share one fake.
  mutable std::recursive_mutex m_Mutex;
  NameMap<NameMap<Bytes>> m_Keys;
  std::set<std::u16string, NoCaseLess> m_OpenFiles;
};

}  // namespace voxmod::test
