// Tables that map a code to a value, written as constexpr arrays of rows.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace voxmod {

template <typename Code, typename Value>
struct CodeValue {
  Code code;
  Value value;
};

template <typename Code>
using CodeName = CodeValue<Code, std::string_view>;

// The first row with this code, or null. A row is any structure with a member `code`.
template <typename Row, size_t N>
constexpr const Row* FindRow(const Row (&table)[N], decltype(Row::code) code) {
  for (const Row& row : table) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

template <typename Code, typename Value, size_t N>
constexpr std::optional<Value> ValueOf(const CodeValue<Code, Value> (&table)[N],
                                       std::type_identity_t<Code> code) {
  if (const auto* row = FindRow(table, code)) return row->value;
  return std::nullopt;
}

template <typename Code, size_t N>
constexpr std::string_view NameOf(const CodeName<Code> (&table)[N], std::type_identity_t<Code> code,
                                  std::string_view otherwise = {}) {
  return ValueOf(table, code).value_or(otherwise);
}

template <typename T, size_t N>
constexpr bool IsOneOf(std::type_identity_t<T> value, const T (&set)[N]) {
  for (const T& member : set) {
    if (member == value) return true;
  }
  return false;
}

}  // namespace voxmod
