// The protocol's tables, limited to the operators and attributes that the module has a use for.
#include "support/stream_grammar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace voxmod::test::xl {
namespace {

// A set of data types, one bit for each tag.
using Types = uint64_t;

// The bit number is the distance of the tag from the first scalar tag, so each pairing of shape
// and element has a bit of its own within the 64.
constexpr Types TypeOf(uint8_t tag) {
  return Types{1} << (tag - static_cast<int>(Shape::Scalar));
}

// A tag is the value of its shape plus that of its element. The fold joins one bit for each
// element given, so three elements yield a set that accepts three tags.
template <class... Elements>
constexpr Types TypesOf(Shape shape, Elements... elements) {
  return (TypeOf(static_cast<uint8_t>(static_cast<int>(shape) + static_cast<int>(elements))) | ...);
}

using enum Element;
// An attribute carries exactly one tag, and CheckValue accepts it when its bit is in the set of
// the rule. Joining sets with | therefore widens what is allowed.
constexpr Types kUByte = TypesOf(Shape::Scalar, UByte);
constexpr Types kUInt16 = TypesOf(Shape::Scalar, UInt16);
constexpr Types kSInt16 = TypesOf(Shape::Scalar, SInt16);
constexpr Types kReal = TypesOf(Shape::Scalar, Real32);
constexpr Types kUnsigned = kUByte | kUInt16;
constexpr Types kInteger = kUnsigned | kSInt16;
constexpr Types kBytes = TypesOf(Shape::Array, UByte);
constexpr Types kIntegers = TypesOf(Shape::Array, UByte, UInt16, SInt16);
constexpr Types kSize = TypesOf(Shape::Pair, UInt16);
// The tag covers the whole pair, so both numbers are of the same type: two 16-bit integers or two
// reals, not one of each.
constexpr Types kRealSize = TypesOf(Shape::Pair, UInt16, Real32);
constexpr Types kFactors = TypesOf(Shape::Pair, UByte, UInt16, Real32);
constexpr Types kPoint = TypesOf(Shape::Pair, UByte, UInt16, SInt16);

// The largest finite real, so that the default range keeps out infinities.
constexpr double kAny = std::numeric_limits<float>::max();
// The smallest normal float above zero. Ranges include their limits, so a low limit of 0 would let
// zero through, and this one does not.
constexpr double kAboveZero = std::numeric_limits<float>::min();

// What a single attribute may look like. The limits are inclusive and hold for each number in an
// array, pair or box, so a DitherMatrixSize of 0 by 4 fails because of its first number.
struct AttributeRule {
  unsigned id;
  std::string_view name;
  Types types;
  double low = -kAny;
  double high = kAny;
};

// Searched by id when the name is wanted and by name when a value is checked. The first match
// wins, so ids and names must both stay unique. A row with one limit sets the low one and leaves
// the high one open, and a row with none is limited by its types and by the special cases in
// IsInRange.
constexpr AttributeRule kAttributes[] = {
    {2, "PaletteDepth", kUByte, 2, 2},
    {3, "ColorSpace", kUByte, 1, 2},
    {4, "NullBrush", kUByte, 0, 0},
    {5, "NullPen", kUByte, 0, 0},
    {6, "PaletteData", kBytes},
    {8, "PatternSelectID", kSInt16},
    {9, "GrayLevel", kUByte},
    {11, "RGBColor", kBytes},
    {12, "PatternOrigin", TypesOf(Shape::Pair, SInt16)},
    {13, "NewDestinationSize", kSize, 1},
    {33, "DeviceMatrix", kUByte, 0, 0},
    {34, "DitherMatrixDataType", kUByte, 0, 0},
    {35, "DitherOrigin", kPoint},
    {37, "MediaSize", kUByte | kBytes},
    {38, "MediaSource", kUByte},
    {39, "MediaType", kBytes},
    {40, "Orientation", kUByte, 0, 3},
    {41, "PageAngle", kUInt16 | kSInt16, -360, 360},
    {42, "PageOrigin", kPoint},
    {43, "PageScale", kFactors, kAboveZero},
    {44, "ROP3", kUByte},
    {45, "TxMode", kUByte, 0, 1},
    {47, "CustomMediaSize", kRealSize, kAboveZero},
    {48, "CustomMediaSizeUnits", kUByte, 0, 2},
    {49, "PageCopies", kUInt16},
    {50, "DitherMatrixSize", kSize, 1, 256},
    {51, "DitherMatrixDepth", kUByte, 2, 2},
    {52, "SimplexPageMode", kUByte, 0, 0},
    {53, "DuplexPageMode", kUByte, 0, 1},
    {54, "DuplexPageSide", kUByte, 0, 1},
    {66, "BoundingBox", TypesOf(Shape::Box, UByte, UInt16, SInt16)},
    {67, "DashOffset", kInteger},
    {69, "EndPoint", kPoint},
    {70, "FillMode", kUByte, 0, 1},
    {71, "LineCapStyle", kUByte, 0, 3},
    {72, "LineJoinStyle", kUByte, 0, 3},
    {73, "MiterLength", kUnsigned},
    {74, "LineDashStyle", kIntegers, 0},
    {75, "PenWidth", kUnsigned},
    // The 32-bit point is these printers' own extension for 1200 dpi.
    {76, "Point", kPoint | TypesOf(Shape::Pair, UInt32)},
    {77, "NumberOfPoints", kUnsigned, 1},
    {78, "SolidLine", kUByte, 0, 0},
    {79, "StartPoint", kPoint},
    {80, "PointType", kUByte, 0, 3},
    {81, "ControlPoint1", kPoint},
    {82, "ControlPoint2", kPoint},
    {83, "ClipRegion", kUByte, 0, 1},
    {84, "ClipMode", kUByte, 0, 1},
    {98, "ColorDepth", kUByte, 0, 2},
    {99, "BlockHeight", kUInt16, 1},
    {100, "ColorMapping", kUByte, 0, 1},
    {101, "CompressMode", kUByte, 0, 3},
    {103, "DestinationSize", kSize, 1},
    {104, "PatternPersistence", kUByte, 0, 2},
    {105, "PatternDefineID", kSInt16},
    {107, "SourceHeight", kUInt16, 1},
    {108, "SourceWidth", kUInt16, 1},
    {109, "StartLine", kUInt16},
    {115, "NumberOfScanLines", kUInt16},
    {129, "CommentData", TypesOf(Shape::Array, UByte, UInt16)},
    {130, "DataOrg", kUByte, 0, 1},
    {134, "Measure", kUByte, 0, 2},
    {136, "SourceType", kUByte, 0, 0},
    {137, "UnitsPerMeasure", kRealSize, kAboveZero},
    {143, "ErrorReport", kUByte, 0, 6},
    {161, "CharAngle", kUInt16 | kSInt16 | kReal, -360, 360},
    {162, "CharCode", kUnsigned},
    {163, "CharDataSize", kUInt16},
    {164, "CharScale", kFactors, -32768, 32767},
    {165, "CharShear", kPoint | kFactors, -32768, 32767},
    {166, "CharSize", kUnsigned | kReal, kAboveZero},
    {167, "FontHeaderLength", kUInt16, 1},
    {168, "FontName", kBytes},
    {169, "FontFormat", kUByte, 0, 0},
    {170, "SymbolSet", kUInt16},
    {171, "TextData", TypesOf(Shape::Array, UByte, UInt16)},
    {172, "CharSubModeArray", kBytes, 0, 1},
    {173, "WritingMode", kUByte, 0, 1},
    {175, "XSpacingData", kIntegers},
    {176, "YSpacingData", kIntegers},
    {177, "CharBoldValue", kReal, 0, 1},
};

// In these lists a space separates the choices, | separates alternatives of which at most one may
// appear, and a final ? makes the whole choice optional. A line thus has either one EndPoint or a
// NumberOfPoints, and the companions below tie PointType to the latter.
constexpr std::string_view kLine = "EndPoint|NumberOfPoints PointType?";
constexpr std::string_view kBezier = "ControlPoint1 ControlPoint2 EndPoint";
constexpr std::string_view kArc = "BoundingBox StartPoint EndPoint";
constexpr std::string_view kBlock = "CompressMode StartLine BlockHeight";

// The tag leads to the rule, whose list CheckAttributeList takes apart. An operator that begins a
// block has the scope around that block, while those that read or end it have the block's own
// scope. An empty list means that no attribute is allowed.
constexpr OperatorRule kOperators[] = {
    {0x41, "BeginSession", Scope::OutsideSession, "Measure UnitsPerMeasure ErrorReport?"},
    {0x42, "EndSession", Scope::BetweenPages, ""},
    {0x43, "BeginPage", Scope::BetweenPages,
     "Orientation MediaSize|CustomMediaSize CustomMediaSizeUnits? MediaSource? MediaType? "
     "SimplexPageMode|DuplexPageMode? DuplexPageSide?"},
    {0x44, "EndPage", Scope::Page, "PageCopies?"},
    {0x47, "Comment", Scope::Anywhere, "CommentData?"},
    {0x48, "OpenDataSource", Scope::Session, "SourceType DataOrg"},
    {0x49, "CloseDataSource", Scope::Session, ""},
    {0x4F, "BeginFontHeader", Scope::Session, "FontName FontFormat"},
    {0x50, "ReadFontHeader", Scope::FontHeader, "FontHeaderLength"},
    {0x51, "EndFontHeader", Scope::FontHeader, ""},
    {0x52, "BeginChar", Scope::Session, "FontName"},
    {0x53, "ReadChar", Scope::Char, "CharCode CharDataSize"},
    {0x54, "EndChar", Scope::Char, ""},
    {0x55, "RemoveFont", Scope::Session, "FontName"},
    {0x56, "SetCharAttributes", Scope::Page, "WritingMode"},
    {0x62, "SetClipReplace", Scope::Page, "ClipRegion"},
    {0x63, "SetBrushSource", Scope::Page,
     "RGBColor|GrayLevel|NullBrush|PatternSelectID PatternOrigin? NewDestinationSize?"},
    {0x64, "SetCharAngle", Scope::Page, "CharAngle"},
    {0x65, "SetCharScale", Scope::Page, "CharScale"},
    {0x66, "SetCharShear", Scope::Page, "CharShear"},
    {0x67, "SetClipIntersect", Scope::Page, "ClipRegion"},
    {0x68, "SetClipRectangle", Scope::Page, "ClipRegion BoundingBox"},
    {0x69, "SetClipToPage", Scope::Page, ""},
    {0x6A, "SetColorSpace", Scope::Page, "ColorSpace PaletteDepth? PaletteData?"},
    {0x6B, "SetCursor", Scope::Page, "Point"},
    {0x6C, "SetCursorRel", Scope::Page, "Point"},
    {0x6D, "SetHalftoneMethod", Scope::Page,
     "DeviceMatrix|DitherMatrixDataType DitherMatrixSize? DitherMatrixDepth? DitherOrigin?"},
    {0x6E, "SetFillMode", Scope::Page, "FillMode"},
    {0x6F, "SetFont", Scope::Page, "FontName CharSize SymbolSet"},
    {0x70, "SetLineDash", Scope::Page, "LineDashStyle|SolidLine DashOffset?"},
    {0x71, "SetLineCap", Scope::Page, "LineCapStyle"},
    {0x72, "SetLineJoin", Scope::Page, "LineJoinStyle"},
    {0x73, "SetMiterLimit", Scope::Page, "MiterLength"},
    {0x74, "SetPageDefaultCTM", Scope::Page, ""},
    {0x75, "SetPageOrigin", Scope::Page, "PageOrigin"},
    {0x76, "SetPageRotation", Scope::Page, "PageAngle"},
    {0x77, "SetPageScale", Scope::Page, "PageScale"},
    {0x78, "SetPaintTxMode", Scope::Page, "TxMode"},
    {0x79, "SetPenSource", Scope::Page,
     "RGBColor|GrayLevel|NullPen|PatternSelectID PatternOrigin? NewDestinationSize?"},
    {0x7A, "SetPenWidth", Scope::Page, "PenWidth"},
    {0x7B, "SetROP", Scope::Page, "ROP3"},
    {0x7C, "SetSourceTxMode", Scope::Page, "TxMode"},
    {0x7D, "SetCharBoldValue", Scope::Page, "CharBoldValue"},
    {0x7F, "SetClipMode", Scope::Page, "ClipMode"},
    {0x80, "SetPathToClip", Scope::Page, ""},
    {0x81, "SetCharSubMode", Scope::Page, "CharSubModeArray"},
    {0x84, "CloseSubPath", Scope::Page, ""},
    {0x85, "NewPath", Scope::Page, ""},
    {0x86, "PaintPath", Scope::Page, ""},
    {0x91, "ArcPath", Scope::Page, kArc},
    {0x93, "BezierPath", Scope::Page, kBezier},
    {0x95, "BezierRelPath", Scope::Page, kBezier},
    {0x97, "ChordPath", Scope::Page, kArc},
    {0x99, "EllipsePath", Scope::Page, "BoundingBox"},
    {0x9B, "LinePath", Scope::Page, kLine},
    {0x9D, "LineRelPath", Scope::Page, kLine},
    {0x9F, "PiePath", Scope::Page, kArc},
    {0xA0, "Rectangle", Scope::Page, "BoundingBox"},
    {0xA1, "RectanglePath", Scope::Page, "BoundingBox"},
    {0xA8, "Text", Scope::Page, "TextData XSpacingData? YSpacingData?"},
    {0xB0, "BeginImage", Scope::Page,
     "ColorDepth ColorMapping SourceWidth SourceHeight DestinationSize"},
    {0xB1, "ReadImage", Scope::Image, kBlock},
    {0xB2, "EndImage", Scope::Image, ""},
    {0xB3, "BeginRastPattern", Scope::Page,
     "ColorDepth ColorMapping SourceWidth SourceHeight DestinationSize PatternDefineID "
     "PatternPersistence"},
    {0xB4, "ReadRastPattern", Scope::Pattern, kBlock},
    {0xB5, "EndRastPattern", Scope::Pattern, ""},
    {0xB6, "BeginScan", Scope::Page, ""},
    {0xB8, "EndScan", Scope::Scan, ""},
    {0xB9, "ScanLineRel", Scope::Scan, "NumberOfScanLines"},
    {0xBF, "PassThrough", Scope::Session, ""},
};

// An attribute that is only valid beside another one.
struct Companion {
  // The attribute whose presence sets off the check. Its absence demands nothing.
  std::string_view attribute;
  std::string_view needs;
};

// Each row works in one direction, so attributes that need each other have two rows. PatternOrigin
// needs PatternSelectID, but a pattern can be selected without an origin. These rows catch what
// the lists let through: RGBColor with PatternOrigin satisfies the list of SetBrushSource and
// fails here.
constexpr Companion kCompanions[] = {
    {"CustomMediaSize", "CustomMediaSizeUnits"},
    {"CustomMediaSizeUnits", "CustomMediaSize"},
    {"DuplexPageSide", "DuplexPageMode"},
    {"PaletteData", "PaletteDepth"},
    {"PaletteDepth", "PaletteData"},
    {"PatternOrigin", "PatternSelectID"},
    {"NewDestinationSize", "PatternSelectID"},
    {"NumberOfPoints", "PointType"},
    {"PointType", "NumberOfPoints"},
    {"DashOffset", "LineDashStyle"},
    {"DitherMatrixDataType", "DitherMatrixSize"},
    {"DitherMatrixDataType", "DitherMatrixDepth"},
};

// The attributes that announce embedded data.
constexpr std::string_view kDataAnnouncers[] = {"NumberOfPoints",    "FontHeaderLength",
                                                "CharDataSize",      "BlockHeight",
                                                "NumberOfScanLines", "DitherMatrixSize"};

// The words are views into `text`, which must outlive them. An empty text gives no words, so an
// operator with an empty list expects no attributes.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    words.push_back(text.substr(0, text.find(separator)));
    // The extra 1 skips the separator. After the last word there is none, and the minimum keeps
    // the cut within the text: "A|B" loses 2 characters, then 1.
    text.remove_prefix(std::min(text.size(), words.back().size() + 1));
  }
  return words;
}

void CheckAttributeList(const OperatorRule& rule, const StreamOperator& op) {
  size_t expected = 0;
  for (std::string_view choice : Split(rule.attributes, ' ')) {
    // The mark is removed before the split at |, so it applies to all the alternatives:
    // "SimplexPageMode|DuplexPageMode?" allows either one or neither, but not both.
    const bool optional = choice.ends_with('?');
    if (optional) choice.remove_suffix(1);
    // Counts the names that are present, not how often each occurs. A repeated attribute still
    // counts as one here.
    const auto present = std::ranges::count_if(Split(choice, '|'),
                                               [&](std::string_view name) { return op.Has(name); });
    Require(present <= 1, "conflicting attributes " + std::string(choice));
    Require(present == 1 || optional, "missing attribute " + std::string(choice));
    expected += static_cast<size_t>(present);
  }
  // A difference reveals both repeats and strangers. Two CommentData attributes give an expected
  // count of 1 against a size of 2.
  Require(op.attributes.size() == expected, "an attribute is repeated or does not belong here");

  for (const auto& [attribute, needs] : kCompanions) {
    if (op.Has(attribute)) Require(op.Has(needs), "missing attribute " + std::string(needs));
  }
}

// The standard sizes, the default size, and these printers' own codes.
bool IsMediaSize(double code) {
  return code <= 21 || code == 96 || (code >= 101 && code <= 155);
}

// The special cases come before the general range, and some of them replace it. An empty array
// passes the general test, so attributes that must not be empty need a case of their own.
bool IsInRange(const StreamAttribute& attribute, const AttributeRule& rule) {
  const std::vector<double>& values = attribute.values;
  const auto zeros = static_cast<size_t>(std::ranges::count(values, 0.0));
  if (rule.name == "RGBColor") return values.size() == 3;
  if (rule.name == "FontName") return !values.empty();
  // Only the single byte is a code. The array form of MediaSize falls through to the general
  // range.
  if (rule.name == "MediaSize" && TypeOf(attribute.tag) == kUByte) return IsMediaSize(values[0]);
  // Refuses a pattern made up of zeros alone, and also an empty one, where both counts are 0.
  // Single zeros among other lengths are allowed.
  if (rule.name == "LineDashStyle" && zeros == values.size()) return false;
  // The range of CharScale reaches from negative to positive, so zero has to be ruled out
  // separately.
  if (rule.name == "CharScale" && zeros != 0) return false;
  // Only quarter turns pass, negative ones included: -270 leaves no remainder, while 45 does. The
  // limits of 360 are still tested below.
  if (rule.name == "PageAngle" && std::fmod(values[0], 90) != 0) return false;
  return std::ranges::all_of(values, [&](double v) { return v >= rule.low && v <= rule.high; });
}

void CheckValue(const StreamAttribute& attribute) {
  // The name must be one from kAttributes, as NameOfAttribute returns it, because the result of
  // the search is used without a test.
  const AttributeRule& rule = *std::ranges::find(kAttributes, attribute.name, &AttributeRule::name);
  // The type is checked before the value because IsInRange reads the first number of some
  // attributes, which a scalar has but an empty array has not.
  Require((rule.types & TypeOf(attribute.tag)) != 0, attribute.name + " has the wrong data type");
  Require(IsInRange(attribute, rule), attribute.name + " has an illegal value");
}

void CheckData(const StreamOperator& op) {
  const bool announced =
      op.name == "PassThrough" ||
      std::ranges::any_of(kDataAnnouncers, [&](std::string_view name) { return op.Has(name); });
  // Works both ways: an announcement without data fails, and so does data without an announcement.
  // PassThrough has no attributes at all, so its name alone announces the data.
  Require(op.hasData == announced, announced ? "missing embedded data" : "stray embedded data");

  const auto requireSize = [&](int size) {
    Require(op.data.size() == static_cast<size_t>(size), "the data has not the announced length");
  };
  if (op.Has("FontHeaderLength")) requireSize(op.Integer("FontHeaderLength"));
  if (op.Has("CharDataSize")) requireSize(op.Integer("CharDataSize"));
  // Each point has two coordinates, of one byte each for point types 0 and 1 and of two bytes for
  // 2 and 3. Three points therefore take 6 or 12 bytes.
  if (op.Has("NumberOfPoints")) {
    requireSize(op.Integer("NumberOfPoints") * (op.Integer("PointType") < 2 ? 2 : 4));
  }
}

void CheckSpacing(const StreamOperator& op) {
  for (const std::string_view spacing : {"XSpacingData", "YSpacingData"}) {
    if (!op.Has(spacing)) continue;
    // Compares numbers, not bytes, so text of 16-bit codes may have spacing in single bytes as
    // long as there is one value for each character.
    Require(op.Get(spacing).values.size() == op.Get("TextData").values.size(),
            "the spacing is not as long as the text");
  }
}

}  // namespace

bool IsDataType(uint8_t tag) {
  const Shape shape = ShapeOf(tag);
  // Elements are compared by their order in the enumeration, so one declared after Real32 is
  // refused.
  return ElementOf(tag) <= Real32 && (shape == Shape::Scalar || shape == Shape::Array ||
                                      shape == Shape::Pair || shape == Shape::Box);
}

// The reference leads into a constant table and stays valid for the whole run. An unknown tag
// throws, so a caller never gets an empty rule.
const OperatorRule& RuleOfOperator(uint8_t tag) {
  const auto* rule = std::ranges::find(kOperators, tag, &OperatorRule::tag);
  if (rule == std::end(kOperators)) throw StreamError("illegal tag " + std::to_string(tag));
  return *rule;
}

std::string_view NameOfAttribute(unsigned id) {
  const auto* rule = std::ranges::find(kAttributes, id, &AttributeRule::id);
  if (rule == std::end(kAttributes)) throw StreamError("unknown attribute " + std::to_string(id));
  return rule->name;
}

// The list comes first because the later checks read attributes that it has proved present:
// CheckData needs PointType beside NumberOfPoints, and CheckSpacing needs TextData. The values
// come next, so that the lengths in CheckData are computed from numbers of the right type and
// range.
void CheckOperator(const OperatorRule& rule, const StreamOperator& op) {
  CheckAttributeList(rule, op);
  for (const StreamAttribute& attribute : op.attributes) CheckValue(attribute);
  CheckData(op);
  CheckSpacing(op);
}

}  // namespace voxmod::test::xl
