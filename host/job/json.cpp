#include "job/json.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "job/files.h"

namespace voxprint {
namespace {

using Json = nlohmann::json;

// No reader goes deeper, while a file may nest deeply enough to exhaust the stack.
constexpr int kMaxDepth = 16;
constexpr size_t kMaxQuotedLength = 40;

// The steps from `from` to `target`, such as ".pages[2].draw".
std::optional<std::string> StepsTo(const Json& from, const Json& target, int depth) {
  if (&from == &target) return "";
  if (!from.is_structured() || depth == kMaxDepth) return std::nullopt;
  size_t index = 0;
  for (auto child = from.begin(); child != from.end(); ++child, ++index) {
    const std::optional<std::string> rest = StepsTo(*child, target, depth + 1);
    if (!rest) continue;
    return (from.is_object() ? "." + child.key() : "[" + std::to_string(index) + "]") + *rest;
  }
  return std::nullopt;
}

std::string Describe(const Json& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "a list of " + std::to_string(value.size());
  const std::string text = value.dump();
  return text.size() <= kMaxQuotedLength ? text : "a long text";
}

std::string DescribeNumber(double number) {
  const auto whole = static_cast<int64_t>(std::clamp<double>(number, INT32_MIN, INT32_MAX));
  return static_cast<double>(whole) == number ? std::to_string(whole) : Json(number).dump();
}

// Programs that write job files do not all tell 2 from 2.0.
std::optional<int64_t> WholeNumberOf(const Json& value) {
  constexpr double kLargestExact = 0x1p53;
  if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) return std::nullopt;
  if (value.is_number_integer()) return value.get<int64_t>();
  if (!value.is_number_float()) return std::nullopt;
  const auto number = value.get<double>();
  if (std::trunc(number) != number || std::abs(number) > kLargestExact) return std::nullopt;
  return static_cast<int64_t>(number);
}

std::unique_ptr<const Json> Parse(const std::filesystem::path& file, std::string_view text) {
  try {
    return std::make_unique<Json>(Json::parse(text));
  } catch (const Json::exception& error) {
    // The library puts its own error number first, and may quote any amount of the file last.
    std::string_view reason = error.what();
    reason.remove_prefix(reason.find(' ') + 1);
    reason = reason.substr(0, reason.find("; last read"));
    throw JobError(PathToUtf8(file), "not JSON: " + std::string(reason));
  }
}

std::string_view AsText(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool JsonNode::IsObject() const {
  return m_pValue->is_object();
}

bool JsonNode::IsArray() const {
  return m_pValue->is_array();
}

bool JsonNode::IsString() const {
  return m_pValue->is_string();
}

bool JsonNode::IsBool() const {
  return m_pValue->is_boolean();
}

bool JsonNode::HasSameValue(JsonNode other) const {
  return *m_pValue == *other.m_pValue;
}

void JsonNode::AllowKeys(Keys keys, std::span<const std::string_view> moreKeys) const {
  for (const auto& [key, value] : Object().get_ref<const Json::object_t&>()) {
    if (std::ranges::count(keys, key) == 0 && std::ranges::count(moreKeys, key) == 0) {
      JsonNode(*m_pDocument, value).Fail("unknown key");
    }
  }
}

std::optional<JsonNode> JsonNode::Find(std::string_view key) const {
  const auto member = Object().find(key);
  if (member == m_pValue->end()) return std::nullopt;
  return JsonNode(*m_pDocument, *member);
}

JsonNode JsonNode::Get(std::string_view key) const {
  const std::optional<JsonNode> member = Find(key);
  if (!member) Fail("the key \"" + std::string(key) + "\" is missing");
  return *member;
}

std::vector<std::pair<std::string_view, JsonNode>> JsonNode::Members() const {
  std::vector<std::pair<std::string_view, JsonNode>> members;
  for (const auto& [key, value] : Object().get_ref<const Json::object_t&>()) {
    members.emplace_back(key, JsonNode(*m_pDocument, value));
  }
  return members;
}

size_t JsonNode::Count() const {
  if (!IsArray()) FailExpecting("a list");
  return m_pValue->size();
}

JsonNode JsonNode::At(size_t index) const {
  if (index >= Count()) FailExpecting("a list of at least " + std::to_string(index + 1));
  return {*m_pDocument, (*m_pValue)[index]};
}

bool JsonNode::AsBool() const {
  if (!IsBool()) FailExpecting("true or false");
  return m_pValue->get<bool>();
}

std::string_view JsonNode::AsString() const {
  if (!IsString()) FailExpecting("a text");
  return m_pValue->get_ref<const std::string&>();
}

double JsonNode::AsNumber(double min, double max) const {
  if (m_pValue->is_number()) {
    const auto number = m_pValue->get<double>();
    if (number >= min && number <= max) return number;
  }
  FailExpecting("a number from " + DescribeNumber(min) + " to " + DescribeNumber(max));
}

std::vector<uint8_t> JsonNode::AsHexBytes() const {
  const std::string_view digits = AsString();
  std::vector<uint8_t> bytes(digits.size() / 2);
  bool valid = digits.size() % 2 == 0;
  for (size_t i = 0; valid && i < bytes.size(); ++i) {
    const char* pair = &digits[2 * i];
    valid = std::from_chars(pair, pair + 2, bytes[i], 16).ptr == pair + 2;
  }
  if (!valid) FailExpecting("two hexadecimal digits for each byte");
  return bytes;
}

std::filesystem::path JsonNode::AsPath() const {
  const std::string_view name = AsString();
  if (name.empty() || name.find('\0') != std::string_view::npos) FailExpecting("a file name");
  const std::filesystem::path path = PathFromUtf8(name);
  // On Windows a name that begins at the root would otherwise move to the job file's drive.
  return path.has_root_directory() ? path : m_pDocument->m_File.parent_path() / path;
}

std::vector<uint8_t> JsonNode::ReadNamedFile() const {
  const std::filesystem::path path = AsPath();
  try {
    return ReadFile(path);
  } catch (const JobError& error) {
    Fail(error.what());
  }
}

bool JsonNode::BoolOr(std::string_view key, bool fallback) const {
  const std::optional<JsonNode> member = Find(key);
  return member ? member->AsBool() : fallback;
}

double JsonNode::NumberOr(std::string_view key, double fallback, double min, double max) const {
  const std::optional<JsonNode> member = Find(key);
  return member ? member->AsNumber(min, max) : fallback;
}

void JsonNode::Fail(std::string_view reason) const {
  std::string place = PathToUtf8(m_pDocument->m_File);
  const std::string steps = StepsTo(*m_pDocument->m_pRoot, *m_pValue, 0).value_or("");
  if (!steps.empty()) place += ": " + steps.substr(steps.starts_with('.') ? 1 : 0);
  throw JobError(place, reason);
}

void JsonNode::FailExpecting(std::string_view what) const {
  Fail("expected " + std::string(what) + ", found " + Describe(*m_pValue));
}

const Json& JsonNode::Object() const {
  if (!IsObject()) FailExpecting("an object");
  return *m_pValue;
}

int64_t JsonNode::AsInt64(int64_t min, int64_t max) const {
  const std::optional<int64_t> number = WholeNumberOf(*m_pValue);
  if (number && *number >= min && *number <= max) return *number;
  FailExpecting("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
}

JsonDocument::JsonDocument(const std::filesystem::path& file)
    : JsonDocument(file, AsText(ReadFile(file))) {}

JsonDocument::JsonDocument(std::filesystem::path file, std::string_view text)
    : m_File(std::move(file)), m_pRoot(Parse(m_File, text)) {}

JsonDocument::~JsonDocument() = default;

}  // namespace voxprint
