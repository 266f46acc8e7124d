/*
 * Reads a text call of a job into a laid-out TextLine. ReadLine gathers the style, the characters
 * and the advances, gets the font from the library and lays the line out. The advances are matched
 * against the characters as ReadCharacters leaves them, so the text must be read first. The reader
 * keeps the file numbers from call to call, and uses one line and one list of advances again for
 * each call.
 */
#include "job/text_reader.h"

#include <cmath>

#include "job/files.h"
#include "job/shapes.h"
#include "text/resident_fonts.h"

namespace voxprint {
namespace {

constexpr double kMinPoints = 0.25;
constexpr double kMaxPoints = 1638;
constexpr double kFullTurn = 360;
constexpr double kTenthsPerDegree = 10;

constexpr char16_t kFirstHighSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;
constexpr char16_t kLastLowSurrogate = 0xDFFF;

// A run has one 16-bit code for each character, so one that needs two becomes U+FFFD.
std::u16string ReadCharacters(JsonNode node) {
  std::u16string text = WideFromUtf8(node.AsString());
  // The low halves go first, and the high halves left over are then replaced: D83D DE00 becomes
  // the single unit FFFD. The length check below thus counts characters and not halves.
  std::erase_if(
      text, [](char16_t unit) { return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate; });
  std::ranges::replace_if(
      text, [](char16_t unit) { return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate; },
      u'\uFFFD');
  if (text.size() > TextLine::kMaxLength) {
    node.Fail("more than " + std::to_string(TextLine::kMaxLength) + " characters");
  }
  return text;
}

}  // namespace

int32_t ReadResidentFont(JsonNode name) {
  const int32_t id = FindResidentFont(WideFromUtf8(name.AsString()));
  // 0 means that no such font was found. ReadStyle uses the same 0 for a call without "resident".
  if (id == 0) name.FailExpecting("a resident font, such as \"Arial\" or \"Courier Bold\"");
  return id;
}

TextLine& TextReader::ReadLine(JsonNode call) {
  const JsonNode file = call.Get("font");
  const FontStyle style = ReadStyle(call);
  const std::u16string text = ReadCharacters(call.Get("text"));
  ReadAdvances(call, text.size());
  try {
    Font& font = m_Fonts.GetFont(LoadFile(file), style);
    m_Line.LayOut(font, text, ReadPoint(call.Get("at")), m_Advances);
  } catch (const BadFont& error) {
    file.Fail(Excerpt(PathToUtf8(file.AsPath())) + ": " + error.what());
  }
  return m_Line;
}

uint32_t TextReader::LoadFile(JsonNode name) {
  // The key is the name as the job spells it, so two spellings of one path are loaded separately.
  const auto known = m_FileIds.find(name.AsString());
  if (known != m_FileIds.end()) return known->second;
  return m_FileIds.emplace(name.AsString(), m_Fonts.AddFile(name.ReadNamedFile())).first->second;
}

FontStyle TextReader::ReadStyle(JsonNode call) const {
  const double angle = call.NumberOr("angle", 0, -kFullTurn, kFullTurn);
  const std::optional<JsonNode> resident = call.Find("resident");
  return {.points = static_cast<float>(call.Get("size").AsNumber(kMinPoints, kMaxPoints)),
          .resolution = m_nResolution,
          .escapement = static_cast<int32_t>(std::lround(angle * kTenthsPerDegree)),
          .bold = call.BoolOr("bold", false),
          .italic = call.BoolOr("italic", false),
          .deviceFontId = resident ? ReadResidentFont(*resident) : 0};
}

void TextReader::ReadAdvances(JsonNode call, size_t count) {
  // An empty list stands for a call without "advances", so those of the previous call must go.
  m_Advances.clear();
  const std::optional<JsonNode> list = call.Find("advances");
  if (!list) return;
  if (list->Count() != count) list->FailExpecting("one advance for each character");
  for (size_t i = 0; i < count; ++i) m_Advances.push_back(list->At(i).AsInteger<int16_t>());
}

}  // namespace voxprint
