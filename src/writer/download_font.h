// The record of one font that the job uses: which font it is, and how much of it the printer has.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/slot_array.h"
#include "voxmod/font.h"

namespace voxmod {

// Character codes are kept in pages, one for each high byte (a row) that occurs. A record uses one
// of two schemes: a bit for each code that was sent, or a two-byte id for each.
class DownloadFont {
 public:
  DownloadFont() { m_PageIndex.fill(kNoPage); }

  // Copies the description. A device font is known by its number and keeps no names.
  void Fill(const FontDesc& desc);
  // Copies all but the names, for a description that is known to be of the same font.
  void Refill(const FontDesc& desc);

  // A device font has every character. Each call adds `bytes` to a soft font's size.
  void MarkCharUsed(uint16_t code, size_t bytes);
  bool IsCharUsed(uint16_t code) const;
  bool AreAllCharsUsed(std::span<const uint16_t> codes) const;
  // The first row from `firstRow` on that has a page.
  std::optional<uint8_t> FindNextPage(size_t firstRow) const;
  // The codes marked as used, in ascending order.
  std::vector<uint16_t> ListChars() const;

  // Ids count up from 1 and skip those whose low byte is 0. AssignCharId gives the code the next
  // one, SetCharId the one given last; both answer it and add `bytes` to the size.
  uint16_t AssignCharId(uint16_t code, size_t bytes);
  uint16_t SetCharId(uint16_t code, size_t bytes);
  // Nothing for a code without an id. A device font needs no ids and answers 0 for every code.
  std::optional<uint16_t> GetCharId(uint16_t code) const;

  FontFlags flags{};
  int32_t deviceFontId = 0;
  std::u16string faceName;
  std::u16string styleName;
  Charset charset = Charset::Ansi;
  float height = 0;
  FontTransform transform{};
  int32_t escapement = 0;
  uint32_t descriptionWord = 0;

  uint32_t hash = 0;
  bool headerSent = false;  // True from the start for a device font.
  uint64_t size = 0;        // Bytes charged to the printer's memory.
  uint64_t stamp = 0;       // Of its last use.
  uint32_t serial = 0;      // A soft font's name in the printer.

 private:
  static constexpr size_t kRowLength = 256;
  static constexpr size_t kRowCount = 256;
  static constexpr size_t kBitmapPageSize = kRowLength / 8;
  static constexpr size_t kIdPageSize = kRowLength * sizeof(uint16_t);
  // Wider than a byte, because every one of the 256 rows may need a page.
  static constexpr uint16_t kNoPage = UINT16_MAX;

  // Empty when the code's row has no page.
  std::span<const uint8_t> PageOf(uint16_t code) const {
    return m_GlyphPages.GetBlock(m_PageIndex[code / kRowLength]);
  }
  std::span<uint8_t> MakePage(uint16_t code, size_t pageSize);
  uint16_t StoreCharId(uint16_t code, uint16_t id, size_t bytes);

  std::array<uint16_t, kRowCount> m_PageIndex{};
  CSlotArray<uint8_t> m_GlyphPages;
  uint16_t m_nLastCharId = 0;
};

}  // namespace voxmod
