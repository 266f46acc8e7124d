/*
 * Keeps copies of tables and glyphs as tagged records, in two separate lists, so that a glyph
 * index can never be mistaken for a table tag. Adding always appends and finding scans from the
 * front, so a later record of the same name is reachable only through GetTable, and then only for
 * tables.
 */
#include "text/ttf_table.h"

#include <algorithm>
#include <utility>

#include "common/byte_order.h"

namespace voxmod {
namespace {

constexpr size_t kWordSize = sizeof(uint32_t);

// The record is filled first, so that a lack of memory leaves no empty one behind.
void Append(CSlotArray<TtfTable>& records, uint32_t tag, std::span<const uint8_t> bytes) {
  TtfTable record;
  record.SetData(tag, bytes);
  records.InsertNew() = std::move(record);
}

// An absent record and one stored without data look the same to the caller.
std::span<const uint8_t> Find(const CSlotArray<TtfTable>& records, uint32_t tag) {
  const auto record = std::ranges::find(records, tag, &TtfTable::GetTag);
  return record != records.end() ? record->GetData() : std::span<const uint8_t>();
}

}  // namespace

void TtfTable::SetData(uint32_t tag, std::span<const uint8_t> bytes) {
  // Rounds up to whole words: 5 bytes take 8, while m_nLength stays 5 and hides the zeros from
  // GetData. The copy is complete before any member changes, so a failed allocation leaves the
  // record as it was.
  std::vector<uint8_t> data((bytes.size() + kWordSize - 1) / kWordSize * kWordSize);
  std::copy(bytes.begin(), bytes.end(), data.begin());
  m_nTag = tag;
  m_nLength = bytes.size();
  m_Data = std::move(data);
}

uint32_t TtfTable::GetChecksum() const {
  uint32_t sum = 0;
  for (size_t offset = 0; offset < m_Data.size(); offset += kWordSize) {
    // The padding makes each read a full word, and the sum wraps at 32 bits. Bytes 1, 2, 3, 4, 5
    // give 0x01020304 + 0x05000000 = 0x06020304.
    sum += ByteView(m_Data).BigEndian<uint32_t>(offset).value_or(0);
  }
  return sum;
}

void CObjTtf::AddTable(TableTag tag, std::span<const uint8_t> bytes) {
  Append(m_Tables, tag, bytes);
}

void CObjTtf::AddGlyph(uint16_t glyphIndex, std::span<const uint8_t> bytes) {
  Append(m_Glyphs, glyphIndex, bytes);
}

std::span<const uint8_t> CObjTtf::FindTable(TableTag tag) const {
  return Find(m_Tables, tag);
}

std::span<const uint8_t> CObjTtf::FindGlyph(uint16_t glyphIndex) const {
  return Find(m_Glyphs, glyphIndex);
}

const TtfTable* CObjTtf::GetTable(size_t index) const {
  return index < m_Tables.GetCount() ? &m_Tables[index] : nullptr;
}

}  // namespace voxmod
