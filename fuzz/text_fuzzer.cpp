// Font tables and text runs in every mode, with substitution tables and little printer memory.
#include <deque>

#include "fuzz_job.h"
#include "objects.h"
#include "support/sample_font.h"
#include "text/bitmap_font.h"
#include "text/font_sub_list.h"

namespace voxmod::test {
namespace {

// Answers with copies that are exactly as long as it says, and that last for one call only.
class TightSource : public SampleSource {
 public:
  // Adding to a deque leaves its other elements in place, so what earlier calls lent stays
  // readable until Print clears the queue after EmitTextOut.
  std::deque<Bytes> lent;

  const uint8_t* GetTable(TableTag tag, uint32_t* length) override {
    const uint8_t* bytes = SampleSource::GetTable(tag, length);
    return Lend(bytes, *length);
  }
  const uint8_t* GetGlyph(uint16_t glyphIndex, uint32_t* length) override {
    const uint8_t* bytes = SampleSource::GetGlyph(glyphIndex, length);
    return Lend(bytes, *length);
  }

 private:
  // The copy has a buffer of its own, so a read past `length` leaves it instead of landing in
  // further bytes of the sample font.
  const uint8_t* Lend(const uint8_t* bytes, uint32_t length) {
    return lent.emplace_back(bytes, bytes + length).data();
  }
};

// The first five names are also among those that ChooseResidentFonts adds, so a font can meet a
// resident one of its name. The last three are not among its fixed names.
std::u16string AnyFace(Input& input) {
  if (input.Rarely()) return input.WideText();
  return input.OneOf({u"Sample Sans", u"Sample Sans Bold", u"@Mincho", u"Mincho", u"Symbol",
                      u"Arial", u"Wingdings", u"font.tmp"});
}

std::span<uint8_t> BytesOfText(std::string& text) {
  return {reinterpret_cast<uint8_t*>(text.data()), text.size()};
}

// Changes go into `tight`, which GetTrueTypeSource hands out, and are then copied to the `source`
// of the base class, so that both carry the same spoiled data. Describe redraws the description
// and leaves tables and glyphs alone.
class HostileFont : public SampleFont {
 public:
  TightSource tight;

  CApiTrueTypeSource* GetTrueTypeSource() override { return hasSource ? &tight : nullptr; }

  void Describe(Input& input) {
    m_Face = AnyFace(input);
    // Points into m_Face, so it has to be set again whenever m_Face changes.
    desc.faceName = input.Rarely() ? nullptr : m_Face.c_str();
    desc.styleName = input.RarelyNull(input.OneOf({u"Regular", u"Bold", u""}));
    desc.flags = input.Flag() ? input.Any<FontFlags>() : FontFlags{};
    desc.flags.trueType = !input.Rarely();
    desc.deviceFontId = input.Below(4) == 3 ? input.Number() % 12 : 0;
    if (input.Rarely()) desc.deviceFontId = input.Extreme();
    desc.charset = input.Rarely() ? input.Any<Charset>()
                                  : input.OneOf({Charset::Ansi, Charset::ShiftJis, Charset::Symbol,
                                                 Charset::Gb2312, Charset::Russian});
    desc.height = input.Real(12);
    desc.weight = input.OneOf({400, 700});
    // On this return the transform, the angles, the sizes and hasSource keep their earlier values,
    // so a new name can meet an old transform.
    if (!input.Flag()) return;
    desc.transform = {input.Real(0.1F), input.Real(0), input.Real(0),
                      input.Real(0.1F), input.Real(0), input.Real(0)};
    for (int32_t* angle : {&desc.escapement, &desc.orientation}) {
      *angle = input.Flag() ? input.Number() : input.OneOf({0, 900, 1800, 2700});
    }
    for (int32_t* size : {&desc.unitsPerEm, &desc.averageWidth, &desc.maxWidth}) {
      *size = input.Number();
    }
    hasSource = !input.Rarely();
  }

  void SpoilTable(Input& input) {
    const TableTag tag = input.OneOf(
        {MakeTableTag("head"), MakeTableTag("maxp"), MakeTableTag("hhea"), MakeTableTag("hmtx"),
         MakeTableTag("cvt "), MakeTableTag("fpgm"), MakeTableTag("prep"), MakeTableTag("vhea"),
         MakeTableTag("vmtx"), MakeTableTag("OS/2"), MakeTableTag("gdir"), MakeTableTag("mort")});
    auto& tables = tight.tables;
    auto table = std::ranges::find_if(tables, [tag](auto& entry) { return entry.first == tag; });
    // A tag that the font lacks gets a new, empty table. Rarely, one that it has gets a second
    // entry, so that duplicates occur too.
    if (table == tables.end() || input.Rarely()) table = tables.emplace(tables.end(), tag, "");
    std::string& bytes = table->second;
    // An empty table has to grow first, or there would be nothing to poke. The rare sizes reach
    // 300 * 255 = 76,500 bytes, more than a 16-bit length can hold.
    if (bytes.empty() || input.Flag())
      bytes.resize(input.Rarely() ? 300 * input.Byte() : input.Byte());
    input.Poke(BytesOfText(bytes));
    // Erasing ends the life of `bytes` and `table`, so it has to follow their last use.
    if (input.Rarely()) tables.erase(table);
    source.tables = tables;
    // Print changes this word too to pass for another font. Here it sets the font with the changed
    // table apart from the one drawn before.
    ++desc.descriptionWord;
  }

  // Leaves descriptionWord alone, unlike SpoilTable, so a glyph can change under a description
  // that the module has already met.
  void SpoilGlyph(Input& input) {
    const uint16_t index = input.Below(8);
    std::string& glyph = tight.glyphs[index];
    if (input.Flag()) {
      // One to three components, numbered up to 8. The glyph's own index may be among them, so
      // glyphs can refer to themselves or to one another in a loop.
      glyph = Composite(input.List<int>(1 + input.Below(3), [&] { return input.Below(9); }));
    } else if (input.Below(4) == 3) {
      // The usual argument is at most 64 * 255 = 16,320. The rare one runs from 65,500 to 65,531,
      // close under the 16-bit limit.
      glyph = Triangle(input.Rarely() ? 65'500 + input.Below(32) : 64 * input.Byte());
    }
    if (input.Flag()) input.Poke(BytesOfText(glyph));
    if (input.Below(4) == 3) glyph.resize(input.Below(64));
    source.glyphs[index] = glyph;
  }

 private:
  std::u16string m_Face;
};

template <typename Record>
void Append(Bytes& value, Record record) {
  std::ranges::copy(BytesOfRecord(record), std::back_inserter(value));
}

// Builds up to three records, all of one kind, by name or by number. Both kinds are drawn alike,
// so the input is read in the same way for either.
Bytes AnySubstitutionTable(Input& input) {
  Bytes value;
  const bool byName = input.Flag();
  for (size_t count = input.Below(4); count > 0; --count) {
    StoredFontSubRecord named{};
    // This copy writes no terminator: a short name ends in the zeros of `{}`, while one of
    // kFontNameUnits or more fills the copied units without a zero.
    AnyFace(input).copy(named.face, kFontNameUnits);
    AnyFace(input).copy(named.deviceFont, kFontNameUnits);
    FontSubRecord numbered{.face = {}, .deviceFontId = static_cast<uint16_t>(input.Below(12))};
    std::ranges::copy(named.face, numbered.face);
    byName ? Append(value, named) : Append(value, numbered);
  }
  if (input.Rarely()) input.Spoil(value);
  // The new length need not be a multiple of the record size, so the table can end inside a
  // record.
  if (input.Rarely()) value.resize(input.Byte());
  return value;
}

// Plays its input as a script: setup first, then steps until the input runs out. The choices are
// drawn from m_Input one after another, so adding, dropping or reordering a draw gives a stored
// input another meaning.
class TextFuzzer {
 public:
  explicit TextFuzzer(Input input) : m_Input(input) {}

  // Resident fonts and stored values are in place before the job starts. The bitmap and the font
  // get their first values before the loop, since the very first step may print.
  void Run() {
    m_Job.ChoosePrinter(m_Input);
    ChooseResidentFonts();
    m_Job.Start();
    ChangeCircumstances();
    m_Font.Describe(m_Input);
    while (!m_Input.IsEmpty()) Step();
    m_Job.Finish();
  }

 private:
  void ChooseResidentFonts() {
    m_DeviceFonts.Add(u"Sample Sans");
    for (const std::u16string style : {u"Bold", u"Italic", u"Bold Italic"}) {
      m_DeviceFonts.Add(u"Sample Sans " + style, style);
    }
    for (const char16_t* family : {u"Mincho", u"@Mincho", u"Symbol"}) m_DeviceFonts.Add(family);
    // Drawn ahead of the call below, because C++ leaves the order in which arguments are evaluated
    // open.
    const std::u16string family = m_Input.WideText();
    m_DeviceFonts.Add(family, m_Input.WideText());
    // The stream reader takes a name of hexadecimal digits alone for a soft font's.
    const std::string name = m_Input.Text();
    // "BEEF" goes in as "ResidentBEEF", whose R rules out a soft font's name. An empty name stays
    // empty.
    m_DeviceFonts.names.push_back(name.empty() ? name : "Resident" + name);

    FakeSettings& settings = m_Job.settings;
    settings.deviceFonts = m_Input.RarelyNull(&m_DeviceFonts);
    ValueStore& store = m_Input.Flag() ? settings.printerData : settings.printerValues;
    store[u"WzFontSubW"] = AnySubstitutionTable(m_Input);
    m_Job.platform.ansiCodePage = m_Input.OneOf({1252, 1252, 932, 936});
    if (m_Input.Rarely()) m_Job.core.registry["DisableOutlineFont"] = DwordValue(1);
    if (m_Input.Below(8) != 7) return;
    settings.fontData = {2, 66, u"JyBitPCL.fdf", u"JyBitPS.fdf"};
    settings.model.needsReset = m_Input.Flag();
    m_Input.Poke(BytesOfRecord(*settings.fontData));
  }

  void Step() {
    m_Input.ChooseTemper();
    // Six of the twelve numbers print, two change a glyph, two describe the font anew, and one
    // each spoils a table or changes the circumstances.
    switch (m_Input.Below(12)) {
      case 0:
        return m_Font.SpoilTable(m_Input);
      case 1:
      case 2:
        return m_Font.SpoilGlyph(m_Input);
      case 3:
      case 4:
        return m_Font.Describe(m_Input);
      case 5:
        return ChangeCircumstances();
      default:
        return Print();
    }
  }

  void ChangeCircumstances() {
    RecordingCore& core = m_Job.core;
    core.settings.devMode.dmTTOption = static_cast<TrueTypeOption>(m_Input.Below(6));
    core.textContext.turned = m_Input.Flag();
    core.glyphScale.scaled = m_Input.Flag();
    core.glyphScale.oriented = m_Input.Flag();
    core.glyphScale.factor = m_Input.Real(2);
    const auto side = [&] { return m_Input.Rarely() ? 4 * m_Input.Byte() : m_Input.Below(40); };
    const uint32_t width = side();
    // Assigning an empty Bytes drops the old storage, so the new bitmap has no room left over from
    // a larger one behind its end.
    m_Bitmap.bits = Bytes();
    m_Bitmap.Resize(width, side());
    // One row of up to 131,070 pixels: wider than 16 bits can count, yet small enough in area to
    // pass Accepts unscaled.
    if (m_Input.Rarely()) m_Bitmap.bits = Bytes(), m_Bitmap.Resize(m_Input.Any<uint16_t>() * 2, 1);
    m_Input.Spoil(m_Bitmap.bits);
    m_Bitmap.info.origin = m_Input.AnyPoint();
    if (m_Input.Rarely()) m_Job.TurnPage(m_Input);
  }

  uint16_t AnyCode() {
    if (m_Input.Rarely()) return m_Input.Any<uint16_t>();
    if (m_Input.Flag()) return m_Input.Byte();
    return m_Input.OneOf({0x41, 0x20, 0, 0x6F22, 0x3042, 0xFF71, 0xE000, 0xF041, 0x20AC, 0xFFFF});
  }

  void Print() {
    // A long run counts upwards from a few values, so that it costs little input.
    const size_t count = m_Input.Rarely() ? 2 * m_Input.Byte() : m_Input.Below(5);
    // The first parameter only tells the type. Place `at` gets few[at % 4] + at / 4 in a long run:
    // with few = {5, 9, 20, 7}, place 9 gives 9 + 2 = 11. For a count of 0 `few` is empty, but
    // then no element is made and nothing is divided by its size.
    const auto list = [&]<typename T>(T, auto make) {
      const std::vector<T> few = m_Input.List<T>(std::min<size_t>(count, 4), make);
      size_t next = 0;
      return m_Input.List<T>(count, [&] {
        const size_t at = next++;
        return static_cast<T>(few[at % few.size()] + at / few.size());
      });
    };
    const auto codes = list(uint16_t{}, [&] { return AnyCode(); });
    const auto glyphs =
        list(uint16_t{}, [&] { return m_Input.Rarely() ? AnyCode() : m_Input.Below(8); });
    const auto increments = list(int32_t{}, [&] { return m_Input.Number(); });
    m_Job.core.glyphBitmaps.clear();
    for (const uint16_t code : codes) m_Job.core.glyphBitmaps[code] = &m_Bitmap;
    // Erases by code, so repeats of the last character lose their bitmap as well. The test of
    // `count` comes first because back() needs an element.
    if (count != 0 && m_Input.Rarely()) m_Job.core.glyphBitmaps.erase(codes.back());

    Objects make(m_Input);
    const std::vector<Point> positions = make.Points(count);
    const Rect background = m_Input.AnyRect();
    // The record points to the vectors, the rectangle and what `make` hands out, so these must
    // outlive the calls below. A braced list is evaluated in order, so the draws follow the
    // fields.
    const TextOutRecord record = {
        .font = &m_Font,
        .clip = make.AnyClip(),
        .foreBrush = make.AnyBrush(),
        .opaqueBrush = m_Input.Flag() ? make.AnyBrush() : nullptr,
        .box = m_Input.AnyRect(),
        .codes = codes.data(),
        .count = static_cast<int32_t>(count),
        .positions = positions.data(),
        .spacingMode = static_cast<SpacingMode>(m_Input.Below(4)),
        .increments = m_Input.Rarely() ? nullptr : increments.data(),
        .opaqueRect = m_Input.Flag() ? &background : nullptr,
        .foreMix = m_Input.Below(4) == 3 ? kTransparentText : make.AnyRop(),
        .opaqueMix = make.AnyMix(),
        .glyphIndices = m_Input.Rarely() ? nullptr : glyphs.data(),
    };
    // Enough different fonts fill the cache.
    const bool manyFonts = count < 3 && m_Input.Byte() == UINT8_MAX;
    // With fewer than 3 characters in the run, 260 fonts come to 520 glyphs at the most.
    const size_t fontCount = manyFonts ? 260 : 1;
    // Each font draws the run anew.
    if (!Accepts(count * fontCount)) m_Job.core.glyphBitmaps.clear();
    for (size_t fonts = fontCount; fonts > 0; --fonts) {
      m_Font.desc.descriptionWord += manyFonts;
      // Copied after the increase, so putting it back undoes whatever the call writes into the
      // description but keeps the new word.
      const FontDesc described = m_Font.desc;
      m_Job.pdl->EmitTextOut(0, &record);
      m_Font.desc = described;
      m_Font.tight.lent.clear();
    }
  }

  // Whether the core draws its glyph bitmap for a run of `glyphs` characters. Like the render
  // helper, it refuses what would only make a run slow, counting pixels at the module's scale. One
  // glyph may still be too large for a character of a soft font.
  bool Accepts(size_t glyphs) {
    constexpr uint64_t kMaxPixels = 1'000'000;
    const auto& drawn = m_Job.core.glyphBitmaps;
    if (drawn.empty()) return true;
    // Every code of the run has the same bitmap.
    const auto glyph = GlyphBitmaps(m_Job.core, m_Font.desc).Find(drawn.begin()->first);
    if (!glyph) return true;
    const BitmapSize size = glyph->ScaledSize();
    // Two characters allow 500,000 pixels each: 800 by 600 passes, 1000 by 600 does not. A count
    // of 0 does not get here, since Print then registers no bitmap and the test for an empty map
    // has returned.
    return uint64_t{size.width} * size.height <= kMaxPixels / glyphs;
  }

  Input m_Input;
  FakeDeviceFontList m_DeviceFonts;
  HostileFont m_Font;
  SampleBitmap m_Bitmap;
  // Declared last and so destroyed first, while the fonts and the bitmap that its settings and
  // core point to still exist.
  FuzzJob m_Job;
};

}  // namespace
}  // namespace voxmod::test

// libFuzzer calls this once for each input. A new TextFuzzer every time gives each input its own
// job, fonts and bitmap.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  voxmod::test::TextFuzzer({data, size}).Run();
  return 0;
}
