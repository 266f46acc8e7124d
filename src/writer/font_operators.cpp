// Soft fonts: a header in one or more chunks, then groups of glyphs as pages come to need them.
#include <algorithm>
#include <array>

#include "common/records.h"
#include "common/trace.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// Downloads soft fonts to the printer and keeps their cache records in step. A header goes through
// BeginFontHeader, ReadFontHeader and EndFontHeader, and glyphs through BeginChar, ReadChar and
// EndChar. Between begin and end, m_pDownloadFont names the record that is charged for the bytes
// and that eviction must pass over. The RemoveDownloadedChars pair tells a caller beforehand which
// codes still need sending.
constexpr size_t kMaxHeaderChunk = 65532;

using NameBuffer = std::array<char, 2 * sizeof(uint32_t)>;

const char* ResidentName(CApiDriverCore& core, const DownloadFont& record) {
  // Resident fonts are numbered from 1, so id 1 is index 0 of the list. Any id outside the list
  // gives no name, and the serial is used instead.
  if (!record.flags.deviceFont || record.deviceFontId <= 0) return nullptr;
  CApiDeviceFontList* list = SettingsOf(core).GetDeviceFontList();
  const auto index = static_cast<uint32_t>(record.deviceFontId - 1);
  return list && index < list->GetCount() ? list->GetFontName(index) : nullptr;
}

// A resident font's own name, or else the record's serial in hexadecimal, which is put in `buffer`.
std::string_view GetDownloadFontName(CApiDriverCore& core, const DownloadFont& record,
                                     NameBuffer& buffer) {
  if (const char* name = ResidentName(core, record)) return name;

  constexpr std::string_view kDigits = "0123456789ABCDEF";
  // Digits are filled in from the end, so serial 300 becomes "12C". The loop runs at least once,
  // which gives serial 0 the name "0". The result points into the caller's buffer, which must
  // outlive it.
  size_t start = buffer.size();
  size_t rest = record.serial;
  do {
    buffer[--start] = kDigits[rest % kDigits.size()];
    rest /= kDigits.size();
  } while (rest != 0);
  return std::string_view(buffer.data(), buffer.size()).substr(start);
}

// The new codes are never more than the codes they came from, so this only shrinks the list. If 7
// is already in the printer, 5, 7, 5, 9 becomes 5, 9.
void KeepOnly(std::vector<uint16_t>& codes, const std::vector<NewChar>& newChars) {
  codes.resize(newChars.size());
  std::ranges::transform(newChars, codes.begin(), &NewChar::code);
}

}  // namespace

void SetOutlineFont(CApiFontObj& font, bool sizeDependent) {
  FontFlags& flags = font.GetFontDesc()->flags;
  flags.sizeDependent = sizeDependent;
  flags.scalable = !sizeDependent;
}

void CPclXLPrinter::AttrFontName(const DownloadFont& record) {
  NameBuffer buffer{};
  AttrUByteArray(Attr::FontName, GetDownloadFontName(*m_pDriverCore, record, buffer));
}

// Asking has side effects: an unknown font gets a record, and the font's stamp is renewed. A
// device font answers true from the start.
bool CPclXLPrinter::GetFontDownloadState(CApiFontObj& font) {
  return FindFont(font).headerSent;
}

// Makes room but charges nothing; usage grows only as header and glyph bytes are sent.
void CPclXLPrinter::ReserveFontMemory(uint64_t bytes) {
  ReserveMemory(bytes);
}

bool CPclXLPrinter::BeginFontHeader(CApiFontObj& font) {
  DownloadFont& record = FindFont(font);
  if (record.headerSent) return false;
  // Without this, ReadFontHeader would charge no record and EndFontHeader would mark none as sent.
  m_pDownloadFont = &record;

  constexpr uint8_t kFontFormat = 0;
  NameBuffer buffer{};
  const std::string_view name = GetDownloadFontName(*m_pDriverCore, record, buffer);
  TraceScope trace("Start Down = ", "%s", name);
  AttrUByteArray(Attr::FontName, name);
  AttrUByte(Attr::FontFormat, kFontFormat);
  Operator(Op::BeginFontHeader);
  return true;
}

void CPclXLPrinter::ReadFontHeader(std::span<const uint8_t> bytes) {
  // The whole header is charged once, before it is split. A header of 100000 bytes goes out as
  // chunks of 65532 and 34468.
  ChargeFont(bytes.size());
  while (!bytes.empty()) {
    const auto chunk = bytes.first(std::min(bytes.size(), kMaxHeaderChunk));
    AttrUInt16(Attr::FontHeaderLength, static_cast<uint16_t>(chunk.size()));
    Operator(Op::ReadFontHeader, std::as_bytes(chunk));
    bytes = bytes.subspan(chunk.size());
  }
}

void CPclXLPrinter::EndFontHeader() {
  EndDownload(Op::EndFontHeader);
}

void CPclXLPrinter::BeginChar(CApiFontObj& font) {
  m_pDownloadFont = &FindFont(font);
  AttrFontName(*m_pDownloadFont);
  Operator(Op::BeginChar);
}

bool CPclXLPrinter::ReadChar(uint16_t code, std::span<const uint8_t> glyph) {
  // Refused before it is marked, so a glyph that was not sent is not taken for one the printer
  // has.
  if (glyph.size() > kMaxCount) return false;
  MarkCharDownloaded(code, glyph.size());
  AttrUInt16(Attr::CharCode, code);
  AttrUInt16(Attr::CharDataSize, static_cast<uint16_t>(glyph.size()));
  Operator(Op::ReadChar, std::as_bytes(glyph));
  return true;
}

void CPclXLPrinter::EndChar() {
  EndDownload(Op::EndChar);
}

void CPclXLPrinter::EndDownload(Op op) {
  // Must come before the pointer is cleared, since the record is reached only through it.
  if (m_pDownloadFont) m_pDownloadFont->headerSent = true;
  m_pDownloadFont = nullptr;
  Operator(op);
}

// A font that was only looked up is not in the printer, which would complain of its removal.
void CPclXLPrinter::RemoveFont(const DownloadFont& record) {
  // A device font has headerSent set although nothing was downloaded, so it needs a test of its
  // own.
  if (record.flags.deviceFont || !record.headerSent) return;
  TraceScope trace("CPclXLPrinter::RemoveFont");
  AttrFontName(record);
  Operator(Op::RemoveFont);
}

// Answers for the font being downloaded, so between downloads every code gives false.
bool CPclXLPrinter::IsCharDownloaded(uint16_t code) const {
  return m_pDownloadFont && m_pDownloadFont->IsCharUsed(code);
}

void CPclXLPrinter::RemoveDownloadedChars(CApiFontObj& font, std::vector<uint16_t>& codes) {
  // A zero ends the list: 5, 0, 7 becomes 5. For a font of glyph indices, a list left empty asks
  // for glyph 0 instead.
  codes.erase(std::ranges::find(codes, 0), codes.end());
  if (codes.empty() && font.GetFontDesc()->flags.glyphIndices) codes.push_back(0);
  KeepOnly(codes, CollectNewChars(font, codes));
}

void CPclXLPrinter::RemoveDownloadedCharsN(CApiFontObj& font, std::vector<uint16_t>& codes) {
  // Here zeros are dropped wherever they stand and the rest is kept: 5, 0, 7 becomes 5, 7.
  std::erase(codes, 0);
  KeepOnly(codes, CollectNewChars(font, codes));
}

}  // namespace voxmod
