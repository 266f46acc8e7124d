#include "platform/posix/registry_file.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <utility>

#include "platform/posix/code_pages.h"

namespace voxmod::posix {
namespace {

using Bytes = std::vector<uint8_t>;
using Values = std::map<std::string, Bytes>;

std::string Folded(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text, int base) {
  T value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

std::optional<Bytes> ParseHex(std::string digits) {
  std::erase(digits, ' ');
  Bytes bytes;
  for (size_t i = 0; i < digits.size(); i += 2) {
    const auto byte = ParseNumber<uint8_t>(digits.substr(i, 2), 16);
    if (!byte) return std::nullopt;
    bytes.push_back(*byte);
  }
  return bytes;
}

template <typename T>
Bytes BytesOf(const T* items, size_t count) {
  const auto* first = reinterpret_cast<const uint8_t*>(items);
  return Bytes(first, first + count * sizeof(T));
}

std::optional<Bytes> ParseValue(std::string_view type, const std::string& data) {
  if (type == "hex") return ParseHex(data);
  if (type == "text") return BytesOf(data.c_str(), data.size() + 1);
  if (type == "wide") {
    const std::u16string wide = FromUtf8(data);
    return BytesOf(wide.c_str(), wide.size() + 1);
  }
  const auto number = ParseNumber<uint32_t>(data, 10);
  if (type != "dword" || !number) return std::nullopt;
  return BytesOf(&*number, 1);
}

void AddValue(Values& values, const std::string& line) {
  const size_t equals = line.find('=');
  const size_t colon = line.find(':', equals);
  if (line.starts_with('#') || colon == std::string::npos) return;
  auto bytes = ParseValue(line.substr(equals + 1, colon - equals - 1), line.substr(colon + 1));
  if (bytes) values[Folded(line.substr(0, equals))] = std::move(*bytes);
}

// A key exists when the file names it or a key below it.
std::optional<Values> ReadKey(const std::string& keyName) {
  const char* fileName = std::getenv("VOXMOD_REGISTRY");
  if (!fileName) return std::nullopt;

  std::ifstream file(fileName);
  Values values;
  bool exists = false;
  bool isInKey = false;
  for (std::string line; std::getline(file, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with('[') && line.ends_with(']')) {
      const std::string section = Folded(line.substr(1, line.size() - 2));
      isInKey = section == keyName;
      exists = exists || isInKey || section.starts_with(keyName + '\\');
    } else if (isInKey) {
      AddValue(values, line);
    }
  }
  if (!exists) return std::nullopt;
  return values;
}

class FileKey final : public RegistryKey {
 public:
  FileKey(Values values, KeyAccess access) : m_Values(std::move(values)), m_Access(access) {}

  std::optional<Bytes> ReadValue(std::u16string_view name) const override {
    const auto found = m_Values.find(Folded(ToUtf8(name)));
    if (found == m_Values.end()) return std::nullopt;
    return found->second;
  }

  bool DeleteValue(std::u16string_view name) override {
    return m_Access != KeyAccess::Read && m_Values.erase(Folded(ToUtf8(name))) > 0;
  }

 private:
  Values m_Values;
  KeyAccess m_Access;
};

}  // namespace

std::unique_ptr<RegistryKey> OpenKey(RegistryHive hive, std::u16string_view path,
                                     KeyAccess access) {
  const std::string hiveName =
      hive == RegistryHive::LocalMachine ? "HKEY_LOCAL_MACHINE\\" : "HKEY_CURRENT_USER\\";
  auto values = ReadKey(Folded(hiveName + ToUtf8(path)));
  if (!values && access != KeyAccess::Create) return nullptr;
  return std::make_unique<FileKey>(std::move(values).value_or(Values()), access);
}

}  // namespace voxmod::posix
