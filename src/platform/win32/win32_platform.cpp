// The platform on Windows.
#include <windows.h>

#define SECURITY_WIN32
#include <lmcons.h>
#include <security.h>

#include <bit>
#include <new>

#include "platform/platform.h"
#include "platform/win32/gdi.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace voxmod::win32 {
namespace {

std::u16string PathOf(HMODULE module) {
  constexpr size_t kLongestPath = 32768;
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return FromWchar({path.data(), length});
    if (path.size() > kLongestPath) return {};
  }
}

UserNameResult AccountName() {
  std::array<wchar_t, UNLEN + 1> name{};
  DWORD size = name.size();
  if (!GetUserNameW(name.data(), &size)) return {u"", GetLastError()};
  return {FromWchar(name.data())};
}

UserNameResult QualifiedName(EXTENDED_NAME_FORMAT format) {
  std::wstring name(MAX_PATH, L'\0');
  ULONG size = MAX_PATH;
  if (GetUserNameExW(format, name.data(), &size)) return {FromWchar(name.c_str())};
  if (const DWORD error = GetLastError(); error != ERROR_MORE_DATA) return {u"", error};

  name.resize(size);
  if (!GetUserNameExW(format, name.data(), &size)) return {u"", kErrorMoreData};
  return {FromWchar(name.c_str())};
}

// No exception may pass through GDI, so a lack of memory ends the enumeration instead.
int CALLBACK EnumFaceProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM fonts) {
  try {
    reinterpret_cast<std::vector<InstalledFont>*>(fonts)->push_back(
        {FromWchar(font->lfFaceName), (type & TRUETYPE_FONTTYPE) != 0});
    return TRUE;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
}

class Win32Platform final : public Platform {
 public:
  std::optional<OsVersion> Version() const override {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof(info);
    if (!GetVersionExA(&info)) return std::nullopt;
    return OsVersion{info.dwPlatformId == VER_PLATFORM_WIN32_NT, info.dwMajorVersion,
                     info.dwMinorVersion};
  }

  uint32_t AnsiCodePage() const override { return GetACP(); }

  std::optional<std::string> ToNarrow(uint32_t codePage, std::u16string_view text) const override {
    if (text.empty()) return "";
    const auto convert = [&](char* out, int size) {
      return WideCharToMultiByte(codePage, 0, reinterpret_cast<const wchar_t*>(text.data()),
                                 static_cast<int>(text.size()), out, size, nullptr, nullptr);
    };
    const int size = convert(nullptr, 0);
    std::string narrow(size, '\0');
    if (size == 0 || convert(narrow.data(), size) != size) return std::nullopt;
    return narrow;
  }

  std::optional<std::u16string> ToWide(uint32_t codePage, std::string_view text) const override {
    if (text.empty()) return u"";
    const auto convert = [&](char16_t* out, int size) {
      return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()),
                                 reinterpret_cast<wchar_t*>(out), size);
    };
    const int size = convert(nullptr, 0);
    std::u16string wide(size, u'\0');
    if (size == 0 || convert(wide.data(), size) != size) return std::nullopt;
    return wide;
  }

  bool IsLeadByte(uint32_t codePage, uint8_t byte) const override {
    return IsDBCSLeadByteEx(codePage, byte);
  }

  SystemTime LocalTime() const override {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return std::bit_cast<SystemTime>(now);
  }

  std::optional<SystemTime> ToLocalTime(const SystemTime& utc) const override {
    SYSTEMTIME time = std::bit_cast<SYSTEMTIME>(utc);
    FILETIME universal{};
    FILETIME local{};
    if (!SystemTimeToFileTime(&time, &universal) || !FileTimeToLocalFileTime(&universal, &local) ||
        !FileTimeToSystemTime(&local, &time)) {
      return std::nullopt;
    }
    return std::bit_cast<SystemTime>(time);
  }

  std::optional<std::string> TimeText(const SystemTime& time) const override {
    const SYSTEMTIME moment = std::bit_cast<SYSTEMTIME>(time);
    std::array<char, MAX_PATH> text{};
    if (GetTimeFormatA(LOCALE_SYSTEM_DEFAULT, LOCALE_NOUSEROVERRIDE, &moment, nullptr, text.data(),
                       text.size()) == 0) {
      return std::nullopt;
    }
    return text.data();
  }

  UserNameResult UserName(UserNameForm form) const override {
    if (form == UserNameForm::Account) return AccountName();
    return QualifiedName(form == UserNameForm::DnsDomain ? NameDnsDomain : NameSamCompatible);
  }

  std::u16string ProcessPath() const override { return PathOf(nullptr); }

  std::u16string ModulePath() const override {
    return PathOf(static_cast<HMODULE>(OwnModuleHandle()));
  }

  std::u16string SystemDirectory() const override {
    std::array<wchar_t, MAX_PATH> path{};
    const UINT length = GetSystemDirectoryW(path.data(), path.size());
    return length < path.size() ? FromWchar({path.data(), length}) : u"";
  }

  std::unique_ptr<RegistryKey> OpenKey(RegistryHive hive, std::u16string_view path,
                                       KeyAccess access) override {
    return win32::OpenKey(hive, path, access);
  }

  std::unique_ptr<File> OpenExclusive(std::u16string_view path) override {
    return win32::OpenExclusive(path);
  }

  bool IsReadableFile(std::u16string_view path) const override {
    return win32::IsReadableFile(path);
  }

  std::unique_ptr<Library> OpenSystemLibrary(std::u16string_view fileName) override {
    return OpenLibrary(SystemDirectory().append(u"\\").append(fileName));
  }

  std::unique_ptr<Library> OpenLibrary(std::u16string_view fullPath) override {
    return win32::OpenLibrary(fullPath);
  }

  std::unique_ptr<IpHelper> OpenIpHelper() override {
    return MakeIpHelper(OpenSystemLibrary(u"iphlpapi.dll"));
  }

  bool StartProgram(std::u16string_view commandLine) override {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, ToWchar(commandLine).data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
      return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
  }

  void StartWinHelp(void* window, std::u16string_view file, WinHelpCommand command,
                    const HelpContext* contexts) override {
    WinHelpW(static_cast<HWND>(window), ToWchar(file).c_str(), static_cast<UINT>(command),
             reinterpret_cast<ULONG_PTR>(contexts));
  }

  InstalledFonts ListFonts() const override {
    const WindowDc screen(GetDC(nullptr), {nullptr});
    if (!screen) return {InstalledFonts::Status::NoScreen, {}};
    LOGFONTW anyFont{};
    anyFont.lfCharSet = DEFAULT_CHARSET;
    InstalledFonts list;
    if (!EnumFontFamiliesExW(screen.get(), &anyFont, EnumFaceProc,
                             reinterpret_cast<LPARAM>(&list.fonts), 0)) {
      list.status = InstalledFonts::Status::Failed;
    }
    return list;
  }

  void WriteToDebugger(const char* text) override { OutputDebugStringA(text); }

  void WriteWideToDebugger(const char16_t* text) override {
    OutputDebugStringW(reinterpret_cast<const wchar_t*>(text));
  }

  void ShowErrorBox(const std::string& title, const std::string& text) override {
    MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
  }
};

}  // namespace
}  // namespace voxmod::win32

voxmod::Platform& voxmod::SystemPlatform() {
  static constinit win32::Win32Platform platform;
  return platform;
}
