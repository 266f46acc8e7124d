// JSON as it is held while a job plays. A job file may have millions of values, and a tree that
// allocates each by itself takes longer to build and free than the job takes to print. These lie
// side by side in one arena.

#pragma once

#include <cstdint>
#include <memory_resource>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace voxprint {

class BadJson : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonValue {
  // The elements of a list or the members of an object, in the order of the file.
  struct Children {
    const JsonValue* first;
    uint32_t count;
    bool areMembers;

    std::span<const JsonValue> All() const { return {first, count}; }
    bool operator==(const Children& other) const;
  };

  template <class Type>
  const Type* If() const {
    return std::get_if<Type>(&data);
  }
  bool operator==(const JsonValue& other) const { return key == other.key && data == other.data; }

  std::string_view key;  // Of a member.
  // Programs that write job files do not all tell 2 from 2.0, so both are held as the integer.
  // -0.0 alone stays a double, to keep its sign, and still reads as the whole number 0.
  std::variant<std::monostate, bool, int64_t, double, std::string_view, Children> data;
};

// The value lasts as long as `arena`. Throws BadJson.
JsonValue ParseJson(std::string_view text, std::pmr::monotonic_buffer_resource& arena);
JsonValue JsonNumber(double number);

// For an error message: a short single value as JSON, and of anything else only its kind.
std::string Describe(const JsonValue& value);

}  // namespace voxprint
