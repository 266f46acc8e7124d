// The pattern cache: equal patterns are sent once, and when the cache is full the one defined
// longest ago is redefined. Patterns count against the memory budget but are not limited by it.
#include <algorithm>
#include <utility>

#include "writer/base_printer.h"

namespace voxmod {
namespace {

constexpr size_t kMaxPatterns = 300;

}  // namespace

void CBasePrinter::BeginPattern(const RasterFormat& format, uint16_t patternId) {
  BeginPatternPalette(format, patternId, {});
}

void CBasePrinter::BeginPatternPalette(const RasterFormat& format, uint16_t patternId,
                                       std::span<const uint8_t> palette) {
  m_pNewPattern.reset();
  auto pattern = std::make_unique<RastPattern>();
  pattern->patternId = patternId;
  pattern->format = format;
  pattern->SetPalette(palette);
  m_pNewPattern = std::move(pattern);
}

void CBasePrinter::AddPatternBlock(const RasterBlock& header, std::span<const uint8_t> data) {
  // Held here meanwhile, the pattern goes with a block that cannot be copied. The printer would
  // refuse it without those lines.
  std::unique_ptr<RastPattern> pattern = std::move(m_pNewPattern);
  if (!pattern) return;
  pattern->blocks.InsertNew() = {header, {data.begin(), data.end()}};
  m_pNewPattern = std::move(pattern);
}

PatternResult CBasePrinter::EndPattern() {
  const std::unique_ptr<RastPattern> pattern = std::move(m_pNewPattern);
  if (!pattern || pattern->blocks.IsEmpty()) return PatternResult::Dropped;
  pattern->hash = HashPattern(*pattern);

  for (RastPattern& cached : m_Patterns) {
    if (!ComparePattern(cached, *pattern)) continue;
    NamePattern(cached, pattern->patternId);
    return PatternResult::Reused;
  }
  RastPattern& record = StorePattern(std::move(*pattern));
  NamePattern(record, record.patternId);
  DownloadRastPattern(record);
  return PatternResult::Downloaded;
}

// Null while there is room for another record.
RastPattern* CBasePrinter::FindPatternVictim() {
  if (m_Patterns.GetCount() < kMaxPatterns) return nullptr;
  return &*std::ranges::min_element(m_Patterns, {}, &RastPattern::stamp);
}

RastPattern& CBasePrinter::StorePattern(RastPattern&& pattern) {
  RastPattern* record = FindPatternVictim();
  if (record) {
    m_nMemoryUsed -= record->GetSize();
    pattern.downloadId = record->downloadId;
  } else {
    record = &m_Patterns.InsertNew();
    pattern.downloadId = static_cast<uint16_t>(m_Patterns.GetCount());
  }
  *record = std::move(pattern);
  m_nMemoryUsed += record->GetSize();
  return *record;
}

// Callers use their ids again, as for one hatch in several colours. An older record that kept the
// id would be found in place of this one.
void CBasePrinter::NamePattern(RastPattern& record, std::optional<uint16_t> patternId) {
  for (RastPattern& other : m_Patterns) {
    if (other.patternId == patternId) other.patternId.reset();
  }
  record.patternId = patternId;
  record.stamp = m_nPatternStamp++;
  m_pLastPattern = &record;
}

RastPattern* CBasePrinter::FindPattern(uint16_t patternId) {
  if (m_pLastPattern && m_pLastPattern->patternId == patternId) return m_pLastPattern;
  for (RastPattern& record : m_Patterns) {
    if (record.patternId == patternId) return m_pLastPattern = &record;
  }
  return nullptr;
}

bool CBasePrinter::IsPatternCached(uint16_t patternId) {
  return FindPattern(patternId) != nullptr;
}

uint16_t CBasePrinter::GetPatternDownloadId(uint16_t patternId) {
  const RastPattern* record = FindPattern(patternId);
  return record ? record->downloadId : kNoPattern;
}

void CBasePrinter::ClearPatternCache() {
  for (const RastPattern& record : m_Patterns) m_nMemoryUsed -= record.GetSize();
  m_pNewPattern.reset();
  m_pLastPattern = nullptr;
  m_Patterns.RemoveAll();
}

}  // namespace voxmod
