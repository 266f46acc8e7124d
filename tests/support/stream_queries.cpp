// What tests ask of a decoded stream, and the text form of its operators.
#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "support/stream_grammar.h"
#include "support/stream_reader.h"

namespace voxmod::test {
namespace {

// A Real32 goes back to float before it is printed, because to_chars then gives the shortest text
// that reads back as the same float: 0.1 comes out as 0.1, not with the extra digits its double
// carries. The other element types are whole numbers that a double holds exactly.
std::string NumberText(double value, xl::Element element) {
  if (element != xl::Element::Real32) return std::to_string(static_cast<int64_t>(value));
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.begin(), text.end(), static_cast<float>(value)).ptr};
}

// The shape decides as well as the name, so a Media attribute sent as a scalar code still prints
// as a number.
bool HoldsText(const StreamAttribute& attribute) {
  return xl::ShapeOf(attribute.tag) == xl::Shape::Array &&
         (attribute.name == "FontName" || attribute.name == "CommentData" ||
          attribute.name.starts_with("Media"));
}

// An empty array gives "[]", since the brackets depend on the shape and not on how many values
// there are.
std::string ValueText(const StreamAttribute& attribute) {
  std::string list;
  for (const double value : attribute.values) {
    if (!list.empty()) list += ',';
    list += NumberText(value, xl::ElementOf(attribute.tag));
  }
  const xl::Shape shape = xl::ShapeOf(attribute.tag);
  if (shape == xl::Shape::Scalar) return list;
  return shape == xl::Shape::Array ? '[' + list + ']' : '(' + list + ')';
}

// Point types 0 to 3 are ubyte, sbyte, uint16 and sint16.
std::string PointsText(std::span<const uint8_t> data, int pointType) {
  const size_t size = pointType < 2 ? 1 : 2;
  const int range = size == 1 ? 256 : 65536;
  const auto coordinate = [&](size_t at) {
    const int value = size == 1 ? data[at] : data[at] + 256 * data[at + 1];
    // Odd point types are signed, so the upper half of the range wraps to negative: for type 1 the
    // byte 251 becomes 251 - 256 = -5, while for type 0 it stays 251.
    return std::to_string(pointType % 2 == 1 && value >= range / 2 ? value - range : value);
  };
  std::string text;
  // The bound covers both coordinates of a point, so coordinate() never reads past the data.
  for (size_t at = 0; at + 2 * size <= data.size(); at += 2 * size) {
    text += " (" + coordinate(at) + ',' + coordinate(at + size) + ')';
  }
  return text;
}

}  // namespace

bool StreamOperator::Has(std::string_view attribute) const {
  return std::ranges::find(attributes, attribute, &StreamAttribute::name) != attributes.end();
}

// The reference points into this operator's own attributes and lasts only as long as they do. If a
// name occurs twice, the first one is found.
const StreamAttribute& StreamOperator::Get(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &StreamAttribute::name);
  if (found == attributes.end()) throw StreamError(name + " has no " + std::string(attribute));
  return *found;
}

// A missing attribute throws StreamError, but an empty array throws std::out_of_range from at().
int StreamOperator::Integer(std::string_view attribute) const {
  return Integers(attribute).at(0);
}

std::vector<int> StreamOperator::Integers(std::string_view attribute) const {
  std::vector<int> integers;
  for (const double value : Get(attribute).values) {
    // The step through int64_t keeps a large uint32 defined: 4294967295 becomes -1. Reals lose
    // their fraction, so 12.5 becomes 12.
    integers.push_back(static_cast<int>(static_cast<int64_t>(value)));
  }
  return integers;
}

std::string StreamOperator::String(std::string_view attribute) const {
  std::string text;
  for (const int code : Integers(attribute)) text += static_cast<char>(code);
  return text;
}

std::string StreamOperator::ToString() const {
  std::string text = name;
  for (const StreamAttribute& attribute : attributes) {
    text += ' ' + attribute.name + '=';
    text += HoldsText(attribute) ? '"' + String(attribute.name) + '"' : ValueText(attribute);
  }
  // With a PointType the embedded data is spelled out as points, so a test sees the path itself
  // and not just a byte count.
  if (Has("PointType")) return text + PointsText(data, Integer("PointType"));
  return hasData ? text + " <" + std::to_string(data.size()) + " bytes>" : text;
}

std::vector<std::string> Stream::Names() const {
  std::vector<std::string> names;
  std::ranges::transform(operators, std::back_inserter(names), &StreamOperator::name);
  return names;
}

std::vector<std::string> Stream::Texts() const {
  std::vector<std::string> texts;
  std::ranges::transform(operators, std::back_inserter(texts), &StreamOperator::ToString);
  return texts;
}

std::vector<std::string> Stream::Texts(std::string_view name) const {
  std::vector<std::string> texts;
  std::ranges::transform(All(name), std::back_inserter(texts), &StreamOperator::ToString);
  return texts;
}

std::vector<StreamOperator> Stream::All(std::string_view name) const {
  std::vector<StreamOperator> found;
  std::ranges::copy_if(operators, std::back_inserter(found),
                       [&](const StreamOperator& op) { return op.name == name; });
  return found;
}

size_t Stream::Count(std::string_view name) const {
  return static_cast<size_t>(std::ranges::count(operators, name, &StreamOperator::name));
}

Stream Stream::Since(size_t offset) const {
  // A raster counts by its begin operator. One that began before the offset is dropped whole, even
  // if some of its blocks come later and stay among the operators.
  const auto isEarlier = [&](const StreamRaster& raster) { return raster.begin.offset < offset; };
  // The lines are left empty, as they carry no offset to compare.
  Stream rest{operators, images, patterns, {}};
  std::erase_if(rest.operators, [&](const StreamOperator& op) { return op.offset < offset; });
  std::erase_if(rest.images, isEarlier);
  std::erase_if(rest.patterns, isEarlier);
  return rest;
}

}  // namespace voxmod::test
