// The tables of character sets, and conversions to their code pages.
#include "writer/charsets.h"

#include "common/table.h"
#include "common/text.h"
#include "platform/platform.h"

namespace voxmod {
namespace {

// Maps a character set to a PCL symbol set or a code page through two tables, with a Western value
// for a set that a table lacks. Text then goes one of two ways: the symbol page copies units,
// while other pages are converted by the platform. GetTwoByteCode takes its bytes from a glyph
// index, the device font's code page or the id stored in the record, testing for them in that
// order.
constexpr uint16_t kWesternSymbolSet = 629;
constexpr CodeValue<Charset, uint16_t> kSymbolSets[] = {
    {Charset::Symbol, 621},  {Charset::ShiftJis, 619}, {Charset::Gb2312, 611},
    {Charset::Turkish, 308}, {Charset::Arabic, 2},     {Charset::EastEurope, 293},
};

// Cyrillic takes its OEM code page, not 1251.
constexpr CodeValue<Charset, uint32_t> kCodePages[] = {
    {Charset::Symbol, kSymbolCodePage},
    {Charset::ShiftJis, 932},
    {Charset::Hangul, 949},
    {Charset::Johab, 1361},
    {Charset::Gb2312, 936},
    {Charset::Big5, 950},
    {Charset::Turkish, 1254},
    {Charset::Vietnamese, 1258},
    {Charset::Arabic, 1256},
    {Charset::Baltic, 1257},
    {Charset::Russian, 866},
    {Charset::Thai, 874},
    {Charset::EastEurope, 1250},
};

// Columns start at 32, so 224 of them end at 255 and the second byte stays clear of the control
// codes.
constexpr int kRowLength = 224;
constexpr int kFirstColumn = 32;
constexpr int kFirstRow = 128;
// The rows of glyph indices that do not fit below 256 are moved by this much instead.
constexpr int kHighRowShift = 16;

uint32_t WithoutSymbol(uint32_t codePage) {
  return codePage == kSymbolCodePage ? kWesternCodePage : codePage;
}

// With a row shift of 128, number 500 is row 2, column 52, and gives the bytes 130 and 84.
std::string RowAndColumn(int number, int rowShift) {
  return {static_cast<char>(number / kRowLength + rowShift),
          static_cast<char>(number % kRowLength + kFirstColumn)};
}

}  // namespace

// The two tables cover different sets: Russian has code page 866 but no entry here, so it gets
// 629.
uint16_t GetSymbolSet(Charset charset) {
  return ValueOf(kSymbolSets, charset).value_or(kWesternSymbolSet);
}

uint32_t CharsetToCodePage(Charset charset) {
  return ValueOf(kCodePages, charset).value_or(kWesternCodePage);
}

uint32_t GetFontCodePage(CApiFontObj* font) {
  return font ? CharsetToCodePage(font->GetFontDesc()->charset) : kWesternCodePage;
}

uint32_t GetRecordCodePage(const DownloadFont* record) {
  return record ? CharsetToCodePage(record->charset) : kWesternCodePage;
}

uint32_t GetFontAnsiCodePage(CApiFontObj* font) {
  return WithoutSymbol(GetFontCodePage(font));
}

uint32_t GetRecordAnsiCodePage(const DownloadFont* record) {
  return WithoutSymbol(GetRecordCodePage(record));
}

// A failed conversion gives the same empty string as empty text, so the result alone does not tell
// them apart.
std::string WideToMultiByte(uint32_t codePage, std::u16string_view text) {
  if (codePage == kSymbolCodePage) return CopyWideToNarrow(text);
  return GetPlatform().ToNarrow(codePage, text).value_or("");
}

std::string GetTwoByteCode(const DownloadFont& record, uint16_t code) {
  if (record.flags.glyphIndices) {
    return RowAndColumn(code, code / kRowLength < kFirstRow ? kFirstRow : kHighRowShift);
  }
  if (record.flags.deviceFont) {
    return WideToMultiByte(GetRecordCodePage(&record), std::u16string(1, code));
  }
  // A code without an id counts as id 0 and gives the bytes 128 and 32.
  return RowAndColumn(record.GetCharId(code).value_or(0), kFirstRow);
}

}  // namespace voxmod
