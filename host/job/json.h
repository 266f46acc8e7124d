// Checked reading of a job file. Whatever is not as it was asked for throws a JobError such as
//
//   report.json: pages[2].draw[0].mix: expected a whole number from 1 to 16, found 17

#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "job/job_error.h"
#include "job/json_value.h"

namespace voxprint {

class JsonDocument;

// One of the words that a value may be, and what it stands for.
template <class Value>
struct Choice {
  std::string_view name;
  Value value;
};

// A value within a document, which must outlive it. It is as cheap to copy as a string_view: its
// place is only worked out for an error.
class JsonNode {
 public:
  using Keys = std::initializer_list<std::string_view>;

  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsBool() const;
  bool IsNull() const;
  // Whether the two hold the same data, wherever they stand.
  bool HasSameValue(JsonNode other) const;

  // Objects. A reader first says which keys it knows, in one list or two. No two members of an
  // object have one key, and Members sorts them by key.
  void AllowKeys(Keys keys, std::span<const std::string_view> moreKeys = {}) const;
  std::optional<JsonNode> Find(std::string_view key) const;
  JsonNode Get(std::string_view key) const;
  std::vector<std::pair<std::string_view, JsonNode>> Members() const;

  // Lists.
  size_t Count() const;
  JsonNode At(size_t index) const;

  // Single values. Ranges include both ends.
  bool AsBool() const;
  std::string_view AsString() const;
  double AsNumber(double min, double max) const;
  template <std::integral Integer>
  Integer AsInteger(std::type_identity_t<Integer> min = std::numeric_limits<Integer>::min(),
                    std::type_identity_t<Integer> max = std::numeric_limits<Integer>::max()) const {
    static_assert(std::numeric_limits<Integer>::digits <= std::numeric_limits<int64_t>::digits);
    return static_cast<Integer>(AsInt64(min, max));
  }
  template <class Value, size_t N>
  Value AsChoice(const Choice<Value> (&choices)[N]) const {
    const auto found = std::ranges::find(choices, AsString(), &Choice<Value>::name);
    if (found != std::end(choices)) return found->value;
    std::string names;
    for (const auto& choice : choices) (names += names.empty() ? "one of " : ", ") += choice.name;
    FailExpecting(names);
  }
  // A text with two hexadecimal digits for each byte.
  std::vector<uint8_t> AsHexBytes() const;
  // A file name, taken as relative to the job file.
  std::filesystem::path AsPath() const;
  // The contents of the file that the value names.
  std::vector<uint8_t> ReadNamedFile() const;

  // Members of an object that may be left out.
  bool BoolOr(std::string_view key, bool fallback) const;
  double NumberOr(std::string_view key, double fallback, double min, double max) const;
  template <std::integral Integer>
  Integer IntegerOr(std::string_view key, Integer fallback,
                    std::type_identity_t<Integer> min = std::numeric_limits<Integer>::min(),
                    std::type_identity_t<Integer> max = std::numeric_limits<Integer>::max()) const {
    const std::optional<JsonNode> member = Find(key);
    return member ? member->AsInteger<Integer>(min, max) : fallback;
  }
  template <class Value, size_t N>
  Value ChoiceOr(std::string_view key, Value fallback, const Choice<Value> (&choices)[N]) const {
    const std::optional<JsonNode> member = Find(key);
    return member ? member->AsChoice(choices) : fallback;
  }

  [[noreturn]] void Fail(std::string_view reason) const;
  // The reason reads "expected `what`, found" and the value.
  [[noreturn]] void FailExpecting(std::string_view what) const;

 private:
  friend class JsonDocument;
  JsonNode(const JsonDocument& document, const JsonValue& value)
      : m_pDocument(&document), m_pValue(&value) {}

  std::span<const JsonValue> Object() const;
  int64_t AsInt64(int64_t min, int64_t max) const;

  const JsonDocument* m_pDocument;
  const JsonValue* m_pValue;
};

// Besides what is not JSON, a document refuses what JSON allows and a job file does not: a key
// given twice in one object, of which a reader would see one member only, and a NUL character in
// a key or a text, at which the module would end the text.
class JsonDocument {
 public:
  explicit JsonDocument(const std::filesystem::path& file);
  // Reads `text` as if it stood in `file`.
  JsonDocument(std::filesystem::path file, std::string_view text);
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  JsonNode Root() const { return {*this, m_Root}; }

  // Called with each file that a value names, before the file is read; it throws a JobError to
  // refuse the file.
  using FileCheck = std::function<void(const std::filesystem::path&)>;
  void CheckEachFileRead(FileCheck check) { m_CheckFileRead = std::move(check); }

 private:
  friend class JsonNode;

  void CheckKeysAndTexts() const;

  std::filesystem::path m_File;
  std::pmr::monotonic_buffer_resource m_Arena;
  JsonValue m_Root;
  FileCheck m_CheckFileRead;
};

}  // namespace voxprint
