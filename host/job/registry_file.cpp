#include "job/registry_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "job/files.h"
#include "job/job_error.h"

namespace voxprint {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHives[] = {"HKEY_LOCAL_MACHINE\\", "HKEY_CURRENT_USER\\"};
constexpr std::string_view kTypes[] = {"dword", "hex", "text", "wide"};
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Reads as empty however often it is opened.
constexpr const char* kNullDevice = "/dev/null";

struct KindName {
  fs::file_type kind;
  std::string_view name;
};
// Files that may give other bytes, or none, when they are opened again.
constexpr KindName kReadOnce[] = {{fs::file_type::fifo, "a pipe"},
                                  {fs::file_type::socket, "a socket"},
                                  {fs::file_type::character, "a device"},
                                  {fs::file_type::block, "a device"}};

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(kBlanks) == std::string_view::npos;
}

bool IsBlank(char c) {
  return kBlanks.find(c) != std::string_view::npos;
}

bool HasBlankAtAnEnd(std::string_view name) {
  return !name.empty() && (IsBlank(name.front()) || IsBlank(name.back()));
}

bool BeginsWithoutCase(std::string_view text, std::string_view start) {
  const auto upper = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  return text.size() >= start.size() &&
         std::ranges::equal(text.substr(0, start.size()), start, {}, upper, upper);
}

bool IsKey(std::string_view line) {
  return line.starts_with('[') && line.ends_with(']');
}

std::string Found(std::string_view text) {
  return ", found \"" + Excerpt(text) + "\"";
}

bool IsDword(std::string_view data) {
  uint32_t number = 0;
  const char* const end = data.data() + data.size();
  const auto [last, error] = std::from_chars(data.data(), end, number);
  return error == std::errc() && last == end;
}

// Spaces may stand anywhere between the digits.
bool IsHex(std::string_view data) {
  std::string digits(data);
  std::erase(digits, ' ');
  return BytesFromHex(digits).has_value();
}

// What a value's data must be, by its type, or empty when the type takes any data.
std::string_view ExpectedData(std::string_view type, std::string_view data) {
  if (type == "dword") return IsDword(data) ? "" : "a decimal number from 0 to 4294967295";
  if (type == "hex") return IsHex(data) ? "" : "two hexadecimal digits for each byte";
  if (type == "wide") return IsUtf8(data) ? "" : "a text in UTF-8";
  return "";
}

// The module finds a key only by its whole path, which never holds an empty name or ends in a
// blank.
std::string CheckKey(std::string_view key) {
  const auto isBelow = [&](std::string_view hive) { return BeginsWithoutCase(key, hive); };
  if (!std::ranges::any_of(kHives, isBelow)) {
    return "expected a key below HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER" + Found(key);
  }
  if (key.ends_with('\\') || key.find("\\\\") != std::string_view::npos) {
    return "expected a key with a name between each two backslashes" + Found(key);
  }
  if (IsBlank(key.back())) return "expected a key without a blank before \"]\"" + Found(key);
  return "";
}

// Editors on Windows may begin a file with a mark, which the module takes as part of the first
// line.
std::string CheckStart(std::string_view line) {
  if (!line.starts_with(kByteOrderMark)) return "";
  return "expected UTF-8 without a byte-order mark, found the mark EF BB BF before \"" +
         Excerpt(line.substr(kByteOrderMark.size())) + "\"";
}

// The reason why the module cannot read the line as it looks, or empty when it can.
std::string CheckLine(std::string_view line, bool isInKey) {
  if (IsBlank(line) || line.substr(line.find_first_not_of(kBlanks)).starts_with('#')) return "";
  if (IsKey(line)) return CheckKey(line.substr(1, line.size() - 2));
  // The module's own reading: the name ends at the first "=", and the type at the next ":".
  const size_t equals = line.find('=');
  const size_t colon = line.find(':', equals);
  if (colon == std::string_view::npos) {
    return "expected a key in brackets, a value as name=type:data, or a comment" + Found(line);
  }
  if (!isInKey) return "expected a key in brackets before the first value";
  const std::string_view name = line.substr(0, equals);
  if (HasBlankAtAnEnd(name)) {
    return "expected a value's name without blanks around it" + Found(name);
  }
  const std::string_view type = line.substr(equals + 1, colon - equals - 1);
  if (std::ranges::count(kTypes, type) == 0) {
    return "expected the type dword, hex, text or wide" + Found(type);
  }
  const std::string_view data = line.substr(colon + 1);
  const std::string_view expected = ExpectedData(type, data);
  if (expected.empty()) return "";
  return "expected " + std::string(expected) + " for " + std::string(type) + Found(data);
}

// What `file` is, when the module may read other bytes from it than the check did, or empty.
std::string_view ReadOnceKind(const fs::path& file, fs::file_type kind) {
  const auto found = std::ranges::find(kReadOnce, kind, &KindName::kind);
  if (found == std::end(kReadOnce)) return "";
  std::error_code absent;
  return fs::canonical(file, absent) == kNullDevice ? "" : found->name;
}

}  // namespace

void CheckRegistryFile(const fs::path& file) {
  const std::string name = Excerpt(PathToUtf8(file));
  std::error_code unknown;
  const fs::file_type kind = fs::status(file, unknown).type();
  if (kind == fs::file_type::not_found) return;
  if (const std::string_view once = ReadOnceKind(file, kind); !once.empty()) {
    throw JobError(name, "expected a file, which the module reads again for each key, found " +
                             std::string(once));
  }
  const std::vector<uint8_t> bytes = ReadFile(file);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  bool isInKey = false;
  size_t number = 1;
  for (size_t start = 0; start < text.size(); ++number) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = end + 1;
    std::string reason = number == 1 ? CheckStart(line) : "";
    if (reason.empty()) reason = CheckLine(line, isInKey);
    if (!reason.empty()) throw JobError(name + ": line " + std::to_string(number), reason);
    isInKey = isInKey || IsKey(line);
  }
}

}  // namespace voxprint
