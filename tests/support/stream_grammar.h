// The stream reader's knowledge of PCL XL: data types, attributes, and what each operator takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/stream_reader.h"

namespace voxmod::test::xl {

// A data-type tag is the sum of a shape and an element type.
enum class Element : uint8_t { UByte, UInt16, UInt32, SInt16, SInt32, Real32 };
enum class Shape : uint8_t { Scalar = 0xC0, Array = 0xC8, Pair = 0xD0, Box = 0xE0 };

constexpr Element ElementOf(uint8_t tag) {
  return static_cast<Element>(tag % 8);
}
constexpr Shape ShapeOf(uint8_t tag) {
  return static_cast<Shape>(tag - tag % 8);
}
bool IsDataType(uint8_t tag);

// Where an operator may stand. The scopes from Image on are blocks, which allow nothing else.
enum class Scope : uint8_t {
  Anywhere,
  OutsideSession,
  BetweenPages,
  Session,
  Page,
  Image,
  Pattern,
  Scan,
  FontHeader,
  Char,
};

struct OperatorRule {
  uint8_t tag;
  std::string_view name;
  Scope scope;
  // Attribute names between blanks: "A|B" needs exactly one of the two, "A|B?" at most one.
  std::string_view attributes;
};

// These throw StreamError for a number that they do not know.
const OperatorRule& RuleOfOperator(uint8_t tag);
std::string_view NameOfAttribute(unsigned id);

// Checks all that can be judged from the operator alone.
void CheckOperator(const OperatorRule& rule, const StreamOperator& op);

inline void Require(bool condition, std::string_view complaint) {
  if (!condition) throw StreamError(std::string(complaint));
}

}  // namespace voxmod::test::xl
