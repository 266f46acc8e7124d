/*
 * Parses a job file into a tree of JsonValue and reads typed values from it through JsonNode. A
 * node only points to its document and value, so the document must outlive it. The constructor
 * checks the whole tree for repeated keys and NUL characters, which lets the later lookups take
 * the first match. A reader that meets a wrong kind or range ends in Fail, which searches the tree
 * from the root for the value's place and throws a JobError that names it.
 */
#include "job/json.h"

#include <map>

#include "job/files.h"

namespace voxprint {
namespace {

using Children = JsonValue::Children;

// No reader goes deeper, while a file may nest deeply enough to exhaust the stack.
constexpr int kMaxDepth = 16;

// The steps from `from` to `target`, such as ".pages[2].draw".
std::optional<std::string> StepsTo(const JsonValue& from, const JsonValue& target, int depth) {
  // Compares addresses, not contents, because equal values may stand at several places in the
  // file.
  if (&from == &target) return "";
  const auto* children = from.If<Children>();
  if (children == nullptr || depth == kMaxDepth) return std::nullopt;
  for (size_t index = 0; index < children->count; ++index) {
    const JsonValue& child = children->All()[index];
    // The steps are put together on the way back: the list's third entry turns ".draw" into
    // "[2].draw", and the member above it makes that ".pages[2].draw".
    const std::optional<std::string> rest = StepsTo(child, target, depth + 1);
    if (!rest) continue;
    if (children->areMembers) return "." + Excerpt(child.key) + *rest;
    return "[" + std::to_string(index) + "]" + *rest;
  }
  return std::nullopt;
}

bool HasNul(std::string_view text) {
  return text.find('\0') != std::string_view::npos;
}

// The later of two members with one key, or null. `keys` is room to sort them in.
const JsonValue* FindRepeatedKey(std::span<const JsonValue> members,
                                 std::vector<const JsonValue*>& keys) {
  // Sorts pointers, so the members themselves keep their order. The sort must be stable for the
  // later of two equal keys to come second: b, a, b becomes a, first b, second b, and the second b
  // is returned.
  keys.clear();
  for (const JsonValue& member : members) keys.push_back(&member);
  std::ranges::stable_sort(keys, {}, &JsonValue::key);
  const auto repeated = std::ranges::adjacent_find(keys, {}, &JsonValue::key);
  return repeated == keys.end() ? nullptr : *std::next(repeated);
}

std::string_view AsText(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool JsonNode::IsObject() const {
  const auto* children = m_pValue->If<Children>();
  return children != nullptr && children->areMembers;
}

bool JsonNode::IsArray() const {
  const auto* children = m_pValue->If<Children>();
  return children != nullptr && !children->areMembers;
}

bool JsonNode::IsString() const {
  return m_pValue->If<std::string_view>() != nullptr;
}

bool JsonNode::IsBool() const {
  return m_pValue->If<bool>() != nullptr;
}

bool JsonNode::IsNull() const {
  return m_pValue->If<std::monostate>() != nullptr;
}

// The kind counts too: 1 held as int64_t differs from 1 held as double. The key is not compared.
bool JsonNode::HasSameValue(JsonNode other) const {
  return m_pValue->data == other.m_pValue->data;
}

void JsonNode::AllowKeys(Keys keys, std::span<const std::string_view> moreKeys) const {
  for (const JsonValue& member : Object()) {
    if (std::ranges::count(keys, member.key) == 0 &&
        std::ranges::count(moreKeys, member.key) == 0) {
      JsonNode(*m_pDocument, member).Fail("unknown key");
    }
  }
}

// A member whose value is null is still found, so BoolOr and NumberOr refuse it instead of using
// their fallback.
std::optional<JsonNode> JsonNode::Find(std::string_view key) const {
  const std::span<const JsonValue> members = Object();
  const auto member = std::ranges::find(members, key, &JsonValue::key);
  if (member == members.end()) return std::nullopt;
  return JsonNode(*m_pDocument, *member);
}

JsonNode JsonNode::Get(std::string_view key) const {
  const std::optional<JsonNode> member = Find(key);
  if (!member) Fail("the key \"" + std::string(key) + "\" is missing");
  return *member;
}

std::vector<std::pair<std::string_view, JsonNode>> JsonNode::Members() const {
  // The map puts the members in the order of their keys, not in that of the file.
  std::map<std::string_view, JsonNode> members;
  for (const JsonValue& member : Object()) {
    members.emplace(member.key, JsonNode(*m_pDocument, member));
  }
  return {members.begin(), members.end()};
}

size_t JsonNode::Count() const {
  if (!IsArray()) FailExpecting("a list");
  return std::get<Children>(m_pValue->data).count;
}

JsonNode JsonNode::At(size_t index) const {
  // Count has already refused anything but a list, so the std::get below finds Children. Index 2
  // in a list of two reports that at least 3 were expected.
  if (index >= Count()) FailExpecting("a list of at least " + std::to_string(index + 1));
  return {*m_pDocument, std::get<Children>(m_pValue->data).All()[index]};
}

bool JsonNode::AsBool() const {
  if (!IsBool()) FailExpecting("true or false");
  return std::get<bool>(m_pValue->data);
}

std::string_view JsonNode::AsString() const {
  if (!IsString()) FailExpecting("a text");
  return std::get<std::string_view>(m_pValue->data);
}

double JsonNode::AsNumber(double min, double max) const {
  std::optional<double> number;
  if (const auto* whole = m_pValue->If<int64_t>()) number = static_cast<double>(*whole);
  if (const auto* other = m_pValue->If<double>()) number = *other;
  if (number && *number >= min && *number <= max) return *number;
  FailExpecting("a number from " + Describe(JsonNumber(min)) + " to " + Describe(JsonNumber(max)));
}

std::vector<uint8_t> JsonNode::AsHexBytes() const {
  std::optional<std::vector<uint8_t>> bytes = BytesFromHex(AsString());
  if (!bytes) FailExpecting("two hexadecimal digits for each byte");
  return std::move(*bytes);
}

// A relative name starts at the folder of the job file, not at the working directory.
std::filesystem::path JsonNode::AsPath() const {
  const std::string_view name = AsString();
  if (name.empty()) FailExpecting("a file name");
  const std::filesystem::path path = PathFromUtf8(name);
  // On Windows a name that begins at the root would otherwise move to the job file's drive.
  return path.has_root_directory() ? path : m_pDocument->m_File.parent_path() / path;
}

std::vector<uint8_t> JsonNode::ReadNamedFile() const {
  const std::filesystem::path path = AsPath();
  // Runs before the file is opened, so a check that throws leaves it unread.
  if (m_pDocument->m_CheckFileRead) m_pDocument->m_CheckFileRead(path);
  try {
    return ReadFile(path);
  } catch (const JobError& error) {
    // Thrown again with the place of the name in the job file in front, as ReadFile knows only the
    // file it was given.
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
  std::string place = Excerpt(PathToUtf8(m_pDocument->m_File));
  // Below kMaxDepth no steps are found, and the message then names the file alone.
  const std::string steps = StepsTo(m_pDocument->m_Root, *m_pValue, 0).value_or("");
  // Drops the dot in front of a first key, so ".pages[2]" reads "pages[2]"; a root that is a list
  // begins with "[" and stays whole.
  if (!steps.empty()) place += ": " + Excerpt(steps.substr(steps.starts_with('.') ? 1 : 0));
  throw JobError(place, reason);
}

void JsonNode::FailExpecting(std::string_view what) const {
  Fail("expected " + std::string(what) + ", found " + Describe(*m_pValue));
}

std::span<const JsonValue> JsonNode::Object() const {
  if (!IsObject()) FailExpecting("an object");
  return std::get<Children>(m_pValue->data).All();
}

int64_t JsonNode::AsInt64(int64_t min, int64_t max) const {
  std::optional<int64_t> whole;
  if (const auto* number = m_pValue->If<int64_t>()) whole = *number;
  // A zero held as double, negative zero included, counts as whole; any other double, such as 2.0,
  // is refused.
  if (const auto* zero = m_pValue->If<double>(); zero != nullptr && *zero == 0) whole = 0;
  if (whole && *whole >= min && *whole <= max) return *whole;
  FailExpecting("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
}

// The bytes are a temporary that is gone once this constructor is done, so nothing in the tree may
// point into them.
JsonDocument::JsonDocument(const std::filesystem::path& file)
    : JsonDocument(file, AsText(ReadFile(file))) {}

JsonDocument::JsonDocument(std::filesystem::path file, std::string_view text)
    : m_File(std::move(file)) {
  try {
    m_Root = ParseJson(text, m_Arena);
  } catch (const BadJson& error) {
    throw JobError(Excerpt(PathToUtf8(m_File)), std::string("not JSON: ") + error.what());
  }
  // Needs m_Root in place, since Fail looks there for the steps to a bad value.
  CheckKeysAndTexts();
}

// Visits every value in the order of the file, without recursion: a file may nest deeply.
void JsonDocument::CheckKeysAndTexts() const {
  // A stack of the siblings still to visit at each level, the deepest last.
  std::vector<std::span<const JsonValue>> unvisited = {std::span(&m_Root, 1)};
  std::vector<const JsonValue*> keys;
  while (!unvisited.empty()) {
    if (unvisited.back().empty()) {
      unvisited.pop_back();
      continue;
    }
    const JsonValue& value = unvisited.back().front();
    // Taken off before the children go on top, so that the walk goes on with the next sibling
    // after them. `value` refers to the tree, not to the stack, and so stays valid when push_back
    // moves the stack's storage.
    unvisited.back() = unvisited.back().subspan(1);
    const JsonNode node(*this, value);
    if (HasNul(value.key)) node.Fail("a NUL character in the key");
    if (const auto* text = value.If<std::string_view>(); text != nullptr && HasNul(*text)) {
      node.FailExpecting("a text without NUL characters");
    }
    const auto* children = value.If<Children>();
    if (children == nullptr) continue;
    if (children->areMembers) {
      if (const JsonValue* repeated = FindRepeatedKey(children->All(), keys)) {
        JsonNode(*this, *repeated).Fail("key given twice");
      }
    }
    unvisited.push_back(children->All());
  }
}

}  // namespace voxprint
