#include "platform/win32/handles.h"

#include <windows.h>

#include <iphlpapi.h>

#include <bit>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/win32/wide_text.h"

namespace voxmod::win32 {
namespace {

template <auto Close>
struct Closer {
  void operator()(auto* handle) const { Close(handle); }
};

template <typename Handle, auto Close>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

using OwnedKey = Owned<HKEY, RegCloseKey>;
using OwnedFile = Owned<HANDLE, CloseHandle>;
using OwnedModule = Owned<HMODULE, FreeLibrary>;

class Win32Key final : public RegistryKey {
 public:
  explicit Win32Key(OwnedKey key) : m_Key(std::move(key)) {}

  std::optional<std::vector<uint8_t>> ReadValue(std::u16string_view name) const override {
    const std::wstring valueName = ToWchar(name);
    std::vector<uint8_t> bytes(sizeof(DWORD));
    LSTATUS status = ERROR_MORE_DATA;
    // Another process can lengthen the value between two calls.
    while (status == ERROR_MORE_DATA) {
      auto size = static_cast<DWORD>(bytes.size());
      status =
          RegQueryValueExW(m_Key.get(), valueName.c_str(), nullptr, nullptr, bytes.data(), &size);
      bytes.resize(size);
    }
    if (status != ERROR_SUCCESS) return std::nullopt;
    return bytes;
  }

  bool DeleteValue(std::u16string_view name) override {
    return RegDeleteValueW(m_Key.get(), ToWchar(name).c_str()) == ERROR_SUCCESS;
  }

 private:
  OwnedKey m_Key;
};

REGSAM RightsFor(KeyAccess access) {
  return access == KeyAccess::Read ? KEY_READ : KEY_ALL_ACCESS;
}

std::unique_ptr<RegistryKey> OpenBelow(HKEY parent, std::u16string_view path, KeyAccess access,
                                       REGSAM view) {
  const std::wstring keyPath = ToWchar(path);
  const REGSAM rights = RightsFor(access) | view;
  HKEY key = nullptr;
  const LSTATUS status =
      access == KeyAccess::Create
          ? RegCreateKeyExW(parent, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, rights,
                            nullptr, &key, nullptr)
          : RegOpenKeyExW(parent, keyPath.c_str(), 0, rights, &key);
  if (status != ERROR_SUCCESS) return nullptr;
  return std::make_unique<Win32Key>(OwnedKey(key));
}

class Win32File final : public File {
 public:
  explicit Win32File(OwnedFile file) : m_File(std::move(file)) {}

  std::optional<std::string> ReadAll() override {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(m_File.get(), &size) || size.HighPart != 0 || !Seek(0)) return std::nullopt;
    std::string bytes(size.LowPart, '\0');
    DWORD count = 0;
    if (!ReadFile(m_File.get(), bytes.data(), size.LowPart, &count, nullptr) ||
        count != bytes.size()) {
      return std::nullopt;
    }
    return bytes;
  }

  bool WriteAt(size_t offset, std::string_view bytes) override {
    DWORD count = 0;
    return Seek(offset) &&
           WriteFile(m_File.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count,
                     nullptr) &&
           count == bytes.size();
  }

  bool Truncate(size_t size) override { return Seek(size) && SetEndOfFile(m_File.get()); }

 private:
  bool Seek(size_t offset) {
    const LARGE_INTEGER position = {.QuadPart = static_cast<LONGLONG>(offset)};
    return SetFilePointerEx(m_File.get(), position, nullptr, FILE_BEGIN);
  }

  OwnedFile m_File;
};

OwnedFile OpenFileHandle(std::u16string_view path, DWORD access, DWORD sharing, DWORD disposition) {
  HANDLE file = CreateFileW(ToWchar(path).c_str(), access, sharing, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  return OwnedFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

class Win32Library final : public Library {
 public:
  explicit Win32Library(OwnedModule module) : m_Module(std::move(module)) {}

  Entry FindEntry(const char* name) const override {
    return reinterpret_cast<Entry>(GetProcAddress(m_Module.get(), name));
  }

 private:
  OwnedModule m_Module;
};

// A drive with its root, or a server.
bool IsFullPath(std::u16string_view path) {
  if (path.starts_with(u"\\\\")) return true;
  return path.size() > 2 && path[1] == u':' && (path[2] == u'\\' || path[2] == u'/');
}

class Win32IpHelper final : public IpHelper {
 public:
  explicit Win32IpHelper(std::unique_ptr<Library> library)
      : m_pLibrary(std::move(library)),
        m_pfnGetTable(m_pLibrary->Find<decltype(GetIpAddrTable)>("GetIpAddrTable")),
        m_pfnGetAdapters(m_pLibrary->Find<decltype(GetAdaptersInfo)>("GetAdaptersInfo")) {}

  bool HasAddressTable() const override { return m_pfnGetTable != nullptr; }

  std::vector<Ipv4Address> ReadAddressTable() const override {
    if (!m_pfnGetTable) return {};
    ULONG size = 0;
    m_pfnGetTable(nullptr, &size, FALSE);
    std::vector<MIB_IPADDRTABLE> buffer(size / sizeof(MIB_IPADDRTABLE) + 1);
    if (m_pfnGetTable(buffer.data(), &size, FALSE) != NO_ERROR) return {};

    std::vector<Ipv4Address> table;
    for (const MIB_IPADDRROW& row : std::span(&buffer[0].table[0], buffer[0].dwNumEntries)) {
      table.push_back(std::bit_cast<Ipv4Address>(row.dwAddr));
    }
    return table;
  }

  std::optional<std::vector<NetworkAdapter>> ReadAdapters() const override {
    constexpr size_t kMaxAdapters = 16;
    std::vector<IP_ADAPTER_INFO> buffer(kMaxAdapters);
    ULONG size = kMaxAdapters * sizeof(IP_ADAPTER_INFO);
    if (!m_pfnGetAdapters || m_pfnGetAdapters(buffer.data(), &size) != NO_ERROR) {
      return std::nullopt;
    }

    std::vector<NetworkAdapter> adapters;
    for (const IP_ADAPTER_INFO* adapter = buffer.data(); adapter; adapter = adapter->Next) {
      adapters.push_back(
          {adapter->Type == MIB_IF_TYPE_ETHERNET, adapter->IpAddressList.IpAddress.String});
    }
    return adapters;
  }

 private:
  std::unique_ptr<Library> m_pLibrary;
  decltype(GetIpAddrTable)* m_pfnGetTable;
  decltype(GetAdaptersInfo)* m_pfnGetAdapters;
};

}  // namespace

std::unique_ptr<RegistryKey> OpenKey(RegistryHive hive, std::u16string_view path,
                                     KeyAccess access) {
  if (hive == RegistryHive::LocalMachine) return OpenBelow(HKEY_LOCAL_MACHINE, path, access, 0);
  if (hive == RegistryHive::CurrentUser) return OpenBelow(HKEY_CURRENT_USER, path, access, 0);

  HKEY userKey = nullptr;
  if (RegOpenCurrentUser(RightsFor(access) | KEY_WOW64_64KEY, &userKey) != ERROR_SUCCESS) {
    return nullptr;
  }
  const OwnedKey owner(userKey);
  return OpenBelow(userKey, path, access, KEY_WOW64_64KEY);
}

std::unique_ptr<File> OpenExclusive(std::u16string_view path) {
  OwnedFile file = OpenFileHandle(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS);
  if (!file) return nullptr;
  return std::make_unique<Win32File>(std::move(file));
}

bool IsReadableFile(std::u16string_view path) {
  return OpenFileHandle(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING) != nullptr;
}

std::unique_ptr<Library> OpenLibrary(std::u16string_view fullPath) {
  if (!IsFullPath(fullPath)) return nullptr;
  // The library's own imports are then looked for beside it, not beside the host program.
  OwnedModule module(
      LoadLibraryExW(ToWchar(fullPath).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
  if (!module) return nullptr;
  return std::make_unique<Win32Library>(std::move(module));
}

std::unique_ptr<IpHelper> MakeIpHelper(std::unique_ptr<Library> library) {
  if (!library) return nullptr;
  return std::make_unique<Win32IpHelper>(std::move(library));
}

}  // namespace voxmod::win32
