// The operating system, as far as the module needs it. win32/ and posix/ implement it, and tests
// install a fake. Paths are written the Windows way, with backslashes, on both systems.
//
// No name here may be one that <windows.h> defines as a macro (GetUserName, LoadLibrary, ...).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "voxmod/windows_types.h"

namespace voxmod {

// Stands for the system's ANSI code page wherever a code page is asked for.
inline constexpr uint32_t kAnsiCodePage = 0;
inline constexpr uint32_t kUtf8CodePage = 65001;
inline constexpr uint32_t kWesternCodePage = 1252;

struct OsVersion {
  bool isNt = false;
  uint32_t majorVersion = 0;
  uint32_t minorVersion = 0;

  constexpr bool IsAtLeast(uint32_t wantedMajor, uint32_t wantedMinor) const {
    return majorVersion != wantedMajor ? majorVersion > wantedMajor : minorVersion >= wantedMinor;
  }
};

enum class UserNameForm {
  Account,        // anna
  SamCompatible,  // OFFICE\anna
  DnsDomain,      // OFFICE.EXAMPLE\anna
};

// A text outgrew its buffer; for a user name, even one of the size that the system had asked for.
inline constexpr uint32_t kErrorMoreData = 234;
// The account has no name in that form; a local account has no DNS domain.
inline constexpr uint32_t kErrorNoneMapped = 1332;

struct UserNameResult {
  std::u16string name;
  uint32_t error = 0;  // The Windows error code.

  bool Succeeded() const { return error == 0; }
};

enum class RegistryHive {
  LocalMachine,
  // The hive of the user that the process runs as.
  CurrentUser,
  // The hive of the user whom the thread impersonates, in the 64-bit view. In the spooler's helper
  // processes this is the one that belongs to the person printing.
  ImpersonatedUser,
};

enum class KeyAccess {
  Read,
  Modify,
  Create,  // As Modify, and a missing key is made.
};

// An open registry key. Key and value names are compared without regard to case.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;

  // The stored bytes, whatever the value's type. A text need not be terminated.
  virtual std::optional<std::vector<uint8_t>> ReadValue(std::u16string_view name) const = 0;
  // False when the value is absent or the key was opened for reading.
  virtual bool DeleteValue(std::u16string_view name) = 0;
};

// A file that nobody else can open meanwhile. To shorten its content safely, write the new content
// over the old and truncate last: whichever step fails, what was to stay is still in the file.
class File {
 public:
  virtual ~File() = default;

  virtual std::optional<std::string> ReadAll() = 0;
  // A failed write may have stored some of the bytes.
  virtual bool WriteAt(size_t offset, std::string_view bytes) = 0;
  virtual bool Truncate(size_t size) = 0;
};

// A loaded library. Its entries are valid for as long as this object lives.
class Library {
 public:
  using Entry = void (*)();

  virtual ~Library() = default;

  // Null when the library has no such entry.
  virtual Entry FindEntry(const char* name) const = 0;

  template <typename Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(FindEntry(name));
  }
};

// The bytes in the order of the dotted form.
using Ipv4Address = std::array<uint8_t, 4>;

struct NetworkAdapter {
  bool isEthernet = false;
  std::string firstAddress;  // In dotted form.
};

// The system's IP address library ("iphlpapi"), loaded for as long as this object lives.
class IpHelper {
 public:
  virtual ~IpHelper() = default;

  // False when the library lacks the entry that reads the address table.
  virtual bool HasAddressTable() const = 0;
  // Unsorted, with any zero and loopback entries; empty when it cannot be read.
  virtual std::vector<Ipv4Address> ReadAddressTable() const = 0;
  virtual std::optional<std::vector<NetworkAdapter>> ReadAdapters() const = 0;
};

struct InstalledFont {
  std::u16string face;
  bool isTrueType = false;
};

struct InstalledFonts {
  enum class Status { Listed, NoScreen, Failed };

  Status status = Status::Listed;
  // Unsorted; a face appears once for each of its character sets.
  std::vector<InstalledFont> fonts;
};

// A row of the tables that lead from a dialog's controls to their help. A row of zeros ends one.
struct HelpContext {
  int32_t control;
  int32_t context;
};

// What WinHelp shows for a control: the menu that offers its help, or that help at once.
enum class WinHelpCommand : uint32_t { ContextMenu = 10, Popup = 12 };

// Every operation may be called from any thread. A null or absent answer means failure.
class Platform {
 public:
  virtual std::optional<OsVersion> Version() const = 0;

  // Text. A character that the target lacks becomes a look-alike or '?', so check a text after
  // narrowing it, not before. An empty text converts to an empty one; an unknown code page fails.
  virtual uint32_t AnsiCodePage() const = 0;
  virtual std::optional<std::string> ToNarrow(uint32_t codePage,
                                              std::u16string_view text) const = 0;
  virtual std::optional<std::u16string> ToWide(uint32_t codePage, std::string_view text) const = 0;
  // Whether the byte begins a two-byte character. Never true of UTF-8.
  virtual bool IsLeadByte(uint32_t codePage, uint8_t byte) const = 0;

  // Time.
  virtual SystemTime LocalTime() const = 0;
  // Fails for a date or time that does not exist.
  virtual std::optional<SystemTime> ToLocalTime(const SystemTime& utc) const = 0;
  // The time of day as the system's locale writes it, in the ANSI code page.
  virtual std::optional<std::string> TimeText(const SystemTime& time) const = 0;

  // Names. A path that cannot be found is empty.
  virtual UserNameResult UserName(UserNameForm form) const = 0;
  virtual std::u16string ProcessPath() const = 0;
  virtual std::u16string ModulePath() const = 0;
  // Has no backslash at its end.
  virtual std::u16string SystemDirectory() const = 0;

  // Registry and files.
  virtual std::unique_ptr<RegistryKey> OpenKey(RegistryHive hive, std::u16string_view path,
                                               KeyAccess access) = 0;
  // Opens for reading and writing, and creates the file when it is missing.
  virtual std::unique_ptr<File> OpenExclusive(std::u16string_view path) = 0;
  // False for a directory.
  virtual bool IsReadableFile(std::u16string_view path) const = 0;

  // Libraries and programs. No library is ever searched for: OpenSystemLibrary looks in the system
  // directory alone, and OpenLibrary refuses a path that is not a full one.
  virtual std::unique_ptr<Library> OpenSystemLibrary(std::u16string_view fileName) = 0;
  virtual std::unique_ptr<Library> OpenLibrary(std::u16string_view fullPath) = 0;
  virtual std::unique_ptr<IpHelper> OpenIpHelper() = 0;
  // Does not wait for the program. The caller quotes the arguments.
  virtual bool StartProgram(std::u16string_view commandLine) = 0;
  virtual void StartWinHelp(void* window, std::u16string_view file, WinHelpCommand command,
                            const HelpContext* contexts) = 0;

  virtual InstalledFonts ListFonts() const = 0;

  // Messages. The debugger's texts are terminated ones, so that tracing needs no memory.
  virtual void WriteToDebugger(const char* text) = 0;
  virtual void WriteWideToDebugger(const char16_t* text) = 0;
  virtual void ShowErrorBox(const std::string& title, const std::string& text) = 0;

 protected:
  ~Platform() = default;
};

// The platform that the module works with: the system's, unless a test has installed another.
Platform& GetPlatform();

// The real operating system.
Platform& SystemPlatform();

// Makes GetPlatform answer `platform`, or the system's for null. Returns what was installed before.
Platform* InstallPlatform(Platform* platform);

// The handle of this library, as DllMain was given it; null until then.
void* OwnModuleHandle();
void SetOwnModuleHandle(void* handle);

// A system that does not tell its version counts as the oldest: version 0.0, and not NT.
OsVersion SystemVersion();

// Opens a key, reads one value and closes the key again.
std::optional<std::vector<uint8_t>> ReadRegistryBytes(RegistryHive hive, std::u16string_view path,
                                                      std::u16string_view name);

// Reads a value of any type as a little-endian number. Fails when it is longer than four bytes.
std::optional<uint32_t> ReadRegistryDword(RegistryHive hive, std::u16string_view path,
                                          std::u16string_view name);

}  // namespace voxmod
