// The font cache: a record for each font in use, with the least recently used soft font giving way
// when the printer's memory or the cache is full.
#include <bitset>
#include <utility>

#include "writer/base_printer.h"

namespace voxmod {
namespace {

// A new font evicts one when the cache holds more than this many.
constexpr size_t kMaxFonts = 256;
// Bytes of the budget that a reservation leaves free.
constexpr uint64_t kMemoryMargin = 20'000;

// Calls `visit` for each code that the record lacks, once, in order.
template <class Visitor>
void VisitNewChars(const DownloadFont& record, std::span<const uint16_t> codes, Visitor visit) {
  // Most runs bring nothing new, and should not pay for clearing the set below.
  if (record.AreAllCharsUsed(codes)) return;

  std::bitset<UINT16_MAX + 1> seen;
  for (size_t position = 0; position < codes.size(); ++position) {
    const uint16_t code = codes[position];
    if (seen[code] || record.IsCharUsed(code)) continue;
    seen[code] = true;
    visit(NewChar{code, position});
  }
}

}  // namespace

DownloadFont& CBasePrinter::FindFont(CApiFontObj& font, bool noEvict) {
  const uint32_t hash = HashFont(font);
  DownloadFont* record = FindCachedFont(hash, font);
  if (record) {
    record->Refill(*font.GetFontDesc());
  } else {
    if (!noEvict && m_Fonts.GetCount() > kMaxFonts) EvictFont();
    record = &AddFont(hash, *font.GetFontDesc());
  }
  record->stamp = m_nFontStamp++;
  m_pLastFont = record;
  return *record;
}

DownloadFont* CBasePrinter::FindCachedFont(uint32_t hash, CApiFontObj& font) {
  if (m_pLastFont && CompareFont(*m_pLastFont, hash, font)) return m_pLastFont;
  for (DownloadFont& record : m_Fonts) {
    if (CompareFont(record, hash, font)) return &record;
  }
  return nullptr;
}

DownloadFont& CBasePrinter::AddFont(uint32_t hash, const FontDesc& desc) {
  DownloadFont record;
  record.Fill(desc);
  record.hash = hash;
  record.headerSent = desc.flags.deviceFont;

  DownloadFont& stored = m_Fonts.InsertNew();
  stored = std::move(record);
  stored.serial = m_nFontSerial++;
  return stored;
}

// The current font goes last of all, and the one being downloaded never.
DownloadFont* CBasePrinter::FindFontVictim() {
  DownloadFont* oldest = nullptr;
  for (DownloadFont& record : m_Fonts) {
    if (&record == m_pCurrentFont || &record == m_pDownloadFont) continue;
    if (record.size == 0 || record.flags.deviceFont) continue;
    if (!oldest || record.stamp < oldest->stamp) oldest = &record;
  }
  if (oldest) return oldest;
  return m_pCurrentFont == m_pDownloadFont ? nullptr : m_pCurrentFont;
}

bool CBasePrinter::EvictFont() {
  const DownloadFont* victim = FindFontVictim();
  if (!victim) return false;

  DeleteFont(*victim);
  m_nMemoryUsed -= victim->size;
  if (victim == m_pCurrentFont) m_pCurrentFont = nullptr;
  m_pLastFont = nullptr;
  m_Fonts.Remove(victim);
  return true;
}

void CBasePrinter::ReserveMemory(uint64_t bytes) {
  while (m_nMemoryUsed + bytes + kMemoryMargin > m_nMemoryBudget) {
    if (!EvictFont()) return;
  }
}

bool CBasePrinter::SelectFont(DownloadFont& record) {
  record.stamp = m_nFontStamp++;
  return std::exchange(m_pCurrentFont, &record) == &record;
}

bool CBasePrinter::ChargeFont(size_t bytes) {
  if (!m_pDownloadFont) return false;
  m_pDownloadFont->size += bytes;
  m_nMemoryUsed += bytes;
  return true;
}

void CBasePrinter::MarkCharDownloaded(uint16_t code, size_t bytes) {
  if (!m_pDownloadFont || m_pDownloadFont->flags.deviceFont) return;
  m_pDownloadFont->MarkCharUsed(code, bytes);
  m_nMemoryUsed += bytes;
}

void CBasePrinter::ForgetFontSelection() {
  m_pCurrentFont = m_pDownloadFont = m_pLastFont = nullptr;
}

void CBasePrinter::ClearFontCache(bool removeFromPrinter) {
  for (const DownloadFont& record : m_Fonts) {
    if (removeFromPrinter) DeleteFont(record);
    m_nMemoryUsed -= record.size;
  }
  ForgetFontSelection();
  m_Fonts.RemoveAll();
}

std::vector<NewChar> CBasePrinter::CollectNewChars(CApiFontObj& font,
                                                   std::span<const uint16_t> codes) {
  std::vector<NewChar> newChars;
  VisitNewChars(FindFont(font), codes, [&](NewChar newChar) { newChars.push_back(newChar); });
  return newChars;
}

size_t CBasePrinter::CountNewChars(CApiFontObj& font, std::span<const uint16_t> codes) {
  const DownloadFont& record = FindFont(font);
  size_t count = 0;
  VisitNewChars(record, codes, [&](NewChar newChar) {
    if (newChar.code != 0 || record.flags.glyphIndices) ++count;
  });
  return count;
}

}  // namespace voxmod
