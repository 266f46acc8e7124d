// Cuts a job into its lines and operators. In the binary part an operator is its attributes (each
// a value, then an identifier), its tag, and then any embedded data; numbers are low byte first.
#include "support/stream_reader.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "support/stream_checker.h"
#include "support/stream_grammar.h"

namespace voxmod::test {
namespace {

using xl::Element;
using xl::Require;
using xl::Shape;

constexpr std::string_view kUel = "\x1B%-12345X";
constexpr std::string_view kBlockStart = "!R!";
constexpr std::string_view kBlockEnd = "EXIT;";
// The length is given because the text starts with a zero byte, at which a plain C string would
// end.
constexpr std::string_view kWhiteSpace("\0\t\n\v\f\r ", 7);

constexpr uint8_t kUByteTag = 0xC0;
constexpr uint8_t kUInt16Tag = 0xC1;
constexpr uint8_t kByteIdentifier = 0xF8;
constexpr uint8_t kWordIdentifier = 0xF9;
constexpr std::string_view kLongData = "\xFA";
constexpr std::string_view kShortData = "\xFB";

// Operators expects binary operators from the first byte. The other two start with job lines, and
// only Job insists that the last session has ended.
enum class Extent { Operators, JobSoFar, Job };

// Consumes the bytes from the front of m_Rest, which views the caller's memory. A Reader serves
// for one Read, which moves the result out.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_Rest(bytes), m_nSize(bytes.size()) {}

  Stream Read(Extent extent) {
    try {
      while (SkipWhiteSpace()) {
        // Taken after the white space is skipped, so the offset is that of the item's first byte:
        // with 100 bytes in all and 60 left, it is 40.
        m_nItemOffset = m_nSize - m_Rest.size();
        // Cleared so that a failure before the next operator's tag is known does not name the
        // operator before it.
        m_ItemName = {};
        if (extent == Extent::Operators || m_bInStream) {
          ReadOperator();
        } else {
          ReadJobLine();
        }
      }
      // This holds for every extent, even where a session or page may stay open.
      m_Checker.RequireNoOpenBlock();
      Require(extent != Extent::Job || !m_bInStream, "the job ends inside a session");
    } catch (const StreamError& error) {
      throw StreamError("offset " + std::to_string(m_nItemOffset) + ' ' + std::string(m_ItemName) +
                        ": " + error.what());
    }
    return std::move(m_Stream);
  }

 private:
  // Answers whether any bytes are left.
  bool SkipWhiteSpace() {
    // When only white space is left the search gives npos, which min() turns into the whole
    // remaining length.
    m_Rest.remove_prefix(std::min(m_Rest.size(), m_Rest.find_first_not_of(kWhiteSpace)));
    return !m_Rest.empty();
  }

  std::string_view Take(size_t count) {
    Require(count <= m_Rest.size(), "the bytes end too early");
    const std::string_view taken = m_Rest.substr(0, count);
    m_Rest.remove_prefix(count);
    return taken;
  }

  uint32_t TakeNumber(size_t size) {
    uint32_t value = 0;
    // Low byte first: 0x2C 0x01 gives 44 + 256 = 300. A size above 4 would shift past the 32 bits.
    for (size_t i = 0; i < size; ++i) value |= uint32_t{TakeByte()} << (8 * i);
    return value;
  }

  uint8_t TakeByte() { return static_cast<uint8_t>(Take(1)[0]); }

  // White space may stand before a tag but is not skipped inside values, where a byte such as 0x20
  // is data.
  uint8_t TakeTag() {
    SkipWhiteSpace();
    return TakeByte();
  }

  std::string_view TakeLine() {
    // Without a line end, find() gives npos and Take() throws.
    std::string_view line = Take(m_Rest.find('\n'));
    Take(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The unsigned parameter keeps bytes from 0x80 up from counting as negative, and so as control
    // characters.
    const auto isControl = [](unsigned char c) { return c < ' ' && c != '\t'; };
    Require(std::ranges::none_of(line, isControl), "a control character inside a line");
    return line;
  }

  // A block runs to its own "EXIT;", past quoted texts and past a block inside it.
  std::string_view TakeCommandBlock() {
    // Depth goes 1, 2, 1, 0 for a block with one block inside it, and the scan stops at the
    // "EXIT;" that brings it to 0.
    size_t at = 0;
    for (int depth = 0; at < m_Rest.size(); ++at) {
      if (m_Rest.substr(at).starts_with(kBlockStart)) ++depth;
      if (m_Rest.substr(at).starts_with(kBlockEnd) && --depth == 0) break;
      // Jumps to the closing quote, which the loop then steps over, so an "EXIT;" within quotes
      // does not count.
      if (m_Rest[at] == '"' || m_Rest[at] == '\'') at = m_Rest.find(m_Rest[at], at + 1);
      Require(at != std::string_view::npos, "a quoted text does not end");
    }
    // If the scan reached the end without a match, this asks for more bytes than are left and
    // Take() throws.
    const std::string_view block = Take(at + kBlockEnd.size());
    Require(block.find(kUel) == std::string_view::npos, "a command block does not end");
    return block;
  }

  void ReadJobLine() {
    if (m_Rest.starts_with(kUel)) {
      m_Stream.lines.emplace_back(Take(kUel.size()));
    } else if (m_Rest.starts_with("@PJL")) {
      m_Stream.lines.emplace_back(TakeLine());
    } else if (m_Rest.starts_with(kBlockStart)) {
      m_Stream.lines.emplace_back(TakeCommandBlock());
    } else {
      Require(m_Rest.starts_with(") HP-PCL XL;"), "stray bytes outside a session");
      m_Stream.lines.emplace_back(TakeLine());
      m_Checker.StartStream();
      m_bInStream = true;
    }
  }

  double TakeElement(Element element) {
    switch (element) {
      case Element::UByte:
        return TakeNumber(1);
      case Element::UInt16:
        return TakeNumber(2);
      case Element::UInt32:
        return TakeNumber(4);
      case Element::SInt16:
        // The narrow cast restores the sign: 0xFFFB is read as 65531 and becomes -5.
        return static_cast<int16_t>(TakeNumber(2));
      case Element::SInt32:
        return static_cast<int32_t>(TakeNumber(4));
      case Element::Real32:
        break;
    }
    // The four bytes are the bits of a float, not a number to convert: 0x41480000 is 12.5.
    return std::bit_cast<float>(TakeNumber(4));
  }

  // Only an array carries its length, as a tagged ubyte or uint16 of its own before the elements:
  // 0xC8 0xC0 0x02 starts an array of two ubytes.
  size_t TakeElementCount(Shape shape) {
    if (shape == Shape::Scalar) return 1;
    if (shape == Shape::Pair) return 2;
    if (shape == Shape::Box) return 4;
    const uint8_t tag = TakeTag();
    Require(tag == kUByteTag || tag == kUInt16Tag, "an array has no length");
    return TakeNumber(tag == kUByteTag ? 1 : 2);
  }

  StreamAttribute TakeAttribute(uint8_t tag) {
    StreamAttribute attribute;
    attribute.tag = tag;
    attribute.values.resize(TakeElementCount(xl::ShapeOf(tag)));
    for (double& value : attribute.values) value = TakeElement(xl::ElementOf(tag));

    const uint8_t prefix = TakeTag();
    Require(prefix == kByteIdentifier || prefix == kWordIdentifier, "a value has no identifier");
    attribute.name = xl::NameOfAttribute(TakeNumber(prefix == kByteIdentifier ? 1 : 2));
    return attribute;
  }

  void TakeData(StreamOperator& op) {
    op.hasData = m_Rest.starts_with(kShortData) || m_Rest.starts_with(kLongData);
    if (!op.hasData) return;
    // The inner Take() removes the marker first, and its value sets the width of the length that
    // follows: one byte after 0xFB, four after 0xFA.
    const std::string_view data = Take(TakeNumber(Take(1) == kShortData ? 1 : 4));
    op.data.assign(data.begin(), data.end());
  }

  void ReadOperator() {
    StreamOperator op;
    op.offset = m_nItemOffset;
    uint8_t tag = TakeTag();
    for (; xl::IsDataType(tag); tag = TakeTag()) op.attributes.push_back(TakeAttribute(tag));

    const xl::OperatorRule& rule = xl::RuleOfOperator(tag);
    // Set before the data is taken and the rules are checked, so that their complaints carry the
    // operator's name.
    op.name = m_ItemName = rule.name;
    TakeData(op);
    xl::CheckOperator(rule, op);
    m_Checker.Check(rule.scope, op);

    // The bytes after this are job lines again, until another stream header. This must read the
    // name before op is moved from.
    if (op.name == "EndSession") m_bInStream = false;
    m_Stream.operators.push_back(std::move(op));
  }

  std::string_view m_Rest;
  size_t m_nSize;
  size_t m_nItemOffset = 0;
  std::string_view m_ItemName;
  bool m_bInStream = false;  // From a stream header to its EndSession.
  Stream m_Stream;
  // Declared after m_Stream because it is initialized from it, and members are built in order of
  // declaration.
  xl::StreamChecker m_Checker{m_Stream};
};

// Views the same bytes without copying. The Stream that is read owns its data, so the bytes need
// to last only for the call.
std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

Stream ReadOperators(std::string_view bytes) {
  return Reader(bytes).Read(Extent::Operators);
}
Stream ReadJob(std::string_view bytes) {
  return Reader(bytes).Read(Extent::Job);
}
Stream ReadJobSoFar(std::string_view bytes) {
  return Reader(bytes).Read(Extent::JobSoFar);
}

Stream ReadOperators(std::span<const uint8_t> bytes) {
  return ReadOperators(AsText(bytes));
}
Stream ReadJob(std::span<const uint8_t> bytes) {
  return ReadJob(AsText(bytes));
}
Stream ReadJobSoFar(std::span<const uint8_t> bytes) {
  return ReadJobSoFar(AsText(bytes));
}

}  // namespace voxmod::test
