/*
 * Turns JSON text into a tree of JsonValue whose children and texts lie in the caller's arena, and
 * puts single values into words for messages. ParseJson hands the library's parser a Builder,
 * which gathers values on a stack and moves the children of a list or object to the arena when it
 * ends. A syntax error leaves as BadJson, so the root is only read after a complete parse.
 */
#include "job/json_value.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace voxprint {
namespace {

using Json = nlohmann::json;

// Counted in bytes with the quotes and escapes, so 38 plain letters just fit.
constexpr size_t kMaxQuotedLength = 40;

// Takes the parser's events. The children of a list or object are gathered behind it, and move to
// the arena at its end.
class Builder final : public Json::json_sax_t {
 public:
  explicit Builder(std::pmr::memory_resource& arena) : m_Arena(arena) {}

  const JsonValue& Root() const { return m_Gathered.front(); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  // Above INT64_MAX the value goes on as a double, so 9223372036854775808 does not wrap to a
  // negative number.
  bool number_unsigned(uint64_t value) override {
    return value <= INT64_MAX ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override {
    return Add(JsonNumber(value).data);
  }
  bool string(std::string& text) override { return Add(Keep(text)); }
  bool binary(Json::binary_t&) override { return false; }  // JSON has no such value.

  bool start_object(size_t) override { return Open(); }
  bool key(std::string& text) override {
    m_Key = Keep(text);
    return true;
  }
  bool end_object() override { return Close(true); }
  bool start_array(size_t) override { return Open(); }
  bool end_array() override { return Close(false); }

  bool parse_error(size_t, const std::string&, const Json::exception& error) override {
    // The library puts its own error number first, and may quote any amount of the file last.
    std::string_view reason = error.what();
    // Without a space, find gives npos, and npos + 1 is 0, so the whole text stays.
    reason.remove_prefix(reason.find(' ') + 1);
    throw BadJson(std::string(reason.substr(0, reason.find("; last read"))));
  }

 private:
  template <class Element>
  const Element* Keep(std::span<const Element> elements) {
    Element* kept = std::pmr::polymorphic_allocator<Element>(&m_Arena).allocate(elements.size());
    std::uninitialized_copy(elements.begin(), elements.end(), kept);
    return kept;
  }
  std::string_view Keep(const std::string& text) { return {Keep<char>(text), text.size()}; }

  // Taking the key also clears it, so the elements of a list do not inherit the name of the list.
  bool Add(const decltype(JsonValue::data)& data) {
    m_Gathered.push_back({std::exchange(m_Key, {}), data});
    return true;
  }

  bool Open() {
    m_Open.push_back(m_Gathered.size());
    return Add({});
  }

  // All that lies behind the owner is its finished children. At the inner end of [1,[2,3]] the
  // stack holds outer, 1, inner, 2, 3; the last two go to the arena and inner stays as a child of
  // outer. The copy has to come before the resize, which drops them.
  bool Close(bool isObject) {
    const size_t owner = m_Open.back();
    m_Open.pop_back();
    const auto children = std::span(m_Gathered).subspan(owner + 1);
    m_Gathered[owner].data = JsonValue::Children{Keep<JsonValue>(children),
                                                 static_cast<uint32_t>(children.size()), isObject};
    m_Gathered.resize(owner + 1);
    return true;
  }

  std::pmr::memory_resource& m_Arena;
  std::vector<JsonValue> m_Gathered;
  std::vector<size_t> m_Open;  // The places in m_Gathered of the lists and objects not yet ended.
  std::string_view m_Key;      // For the next value.
};

}  // namespace

// Order counts, so the same members in another order make unequal objects. An empty list differs
// from an empty object by areMembers alone.
bool JsonValue::Children::operator==(const Children& other) const {
  return areMembers == other.areMembers && std::ranges::equal(All(), other.All());
}

JsonValue ParseJson(std::string_view text, std::pmr::monotonic_buffer_resource& arena) {
  Builder builder(arena);
  Json::sax_parse(text, &builder);
  return builder.Root();
}

JsonValue JsonNumber(double number) {
  constexpr double kLargestExact = 0x1p53;
  const bool isNegativeZero = number == 0 && std::signbit(number);
  // 2.0 becomes the integer 2, and 2.5 stays a double. The size test also keeps 1e300 and infinity
  // from the cast below, which is undefined for them; NaN differs from its own trunc.
  if (std::trunc(number) != number || std::abs(number) > kLargestExact || isNegativeZero) {
    return {{}, number};
  }
  return {{}, static_cast<int64_t>(number)};
}

std::string Describe(const JsonValue& value) {
  if (const auto* children = value.If<JsonValue::Children>()) {
    return children->areMembers ? "an object" : "a list of " + std::to_string(children->count);
  }
  if (const auto* text = value.If<std::string_view>()) {
    const std::string quoted = Json(*text).dump();
    return quoted.size() <= kMaxQuotedLength ? quoted : "a long text";
  }
  if (const auto* whole = value.If<int64_t>()) return std::to_string(*whole);
  if (const auto* number = value.If<double>()) return Json(*number).dump();
  if (const auto* truth = value.If<bool>()) return *truth ? "true" : "false";
  return "null";
}

}  // namespace voxprint
