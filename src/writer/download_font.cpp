// A font record's glyph pages. A bitmap page holds a code's bit lowest first, an id page its id low
// byte first.
#include "writer/download_font.h"

#include "common/byte_order.h"
#include "common/text.h"

namespace voxmod {

// Keeps one font's description together with the codes or ids that the printer has for it. A
// code's high byte picks an entry of m_PageIndex, which leads to a block in m_GlyphPages, and its
// low byte picks the bit or id within that block. Writers get their block from MakePage, which
// creates it on demand; readers use PageOf and take a missing page to mean that nothing was sent.
// The flags must be filled in first, because deviceFont decides how marking and lookups behave.
void DownloadFont::Fill(const FontDesc& desc) {
  if (!desc.flags.deviceFont) {
    faceName = CoreText(desc.faceName);
    styleName = CoreText(desc.styleName);
  }
  Refill(desc);
}

// The pages, size, hash and headerSent are left alone, so a cached record keeps its download state
// when its description is renewed.
void DownloadFont::Refill(const FontDesc& desc) {
  flags = desc.flags;
  deviceFontId = desc.deviceFontId;
  descriptionWord = desc.descriptionWord;
  charset = desc.charset;
  height = desc.height;
  transform = desc.transform;
  escapement = desc.escapement;
}

void DownloadFont::MarkCharUsed(uint16_t code, size_t bytes) {
  if (flags.deviceFont) return;
  const size_t column = code % kRowLength;
  // Code 0x0141 is row 1, column 65, and so sets bit 1 of byte 8 in that row's page.
  MakePage(code, kBitmapPageSize)[column / 8] |= static_cast<uint8_t>(1U << column % 8);
  size += bytes;
}

bool DownloadFont::IsCharUsed(uint16_t code) const {
  return AreAllCharsUsed({&code, 1});
}

// Every run of text comes through here, and mostly stays in one row.
bool DownloadFont::AreAllCharsUsed(std::span<const uint16_t> codes) const {
  if (flags.deviceFont) return true;
  // No code has row 256, so the first one always loads its page. An empty run skips the loop and
  // counts as used.
  size_t row = kRowCount;
  std::span<const uint8_t> page;
  for (const uint16_t code : codes) {
    if (code / kRowLength != row) [[unlikely]] {
      row = code / kRowLength;
      page = PageOf(code);
      if (page.empty()) return false;
    }
    const size_t column = code % kRowLength;
    if ((page[column / 8] >> column % 8 & 1) == 0) return false;
  }
  return true;
}

std::optional<uint8_t> DownloadFont::FindNextPage(size_t firstRow) const {
  for (size_t row = firstRow; row < kRowCount; ++row) {
    if (m_PageIndex[row] != kNoPage) return static_cast<uint8_t>(row);
  }
  return std::nullopt;
}

std::vector<uint16_t> DownloadFont::ListChars() const {
  std::vector<uint16_t> codes;
  // After row 255 the search starts at 256 and finds nothing, which ends the loop.
  for (auto row = FindNextPage(0); row; row = FindNextPage(*row + size_t{1})) {
    for (size_t column = 0; column < kRowLength; ++column) {
      const auto code = static_cast<uint16_t>(*row * kRowLength + column);
      if (IsCharUsed(code)) codes.push_back(code);
    }
  }
  return codes;
}

uint16_t DownloadFont::AssignCharId(uint16_t code, size_t bytes) {
  auto id = static_cast<uint16_t>(m_nLastCharId + 1);
  // After id 255 comes 257, since 256 has a low byte of 0.
  if (id % kRowLength == 0) ++id;
  return StoreCharId(code, id, bytes);
}

uint16_t DownloadFont::SetCharId(uint16_t code, size_t bytes) {
  return StoreCharId(code, m_nLastCharId, bytes);
}

std::optional<uint16_t> DownloadFont::GetCharId(uint16_t code) const {
  if (flags.deviceFont) return 0;
  const std::span<const uint8_t> page = PageOf(code);
  // The size test turns away a missing page and also a bitmap page, whose 32 bytes hold no ids.
  if (page.size() != kIdPageSize) return std::nullopt;
  const auto id = ByteView(page).LittleEndian<uint16_t>(code % kRowLength * sizeof(uint16_t));
  return id == 0 ? std::nullopt : id;
}

// A page of the other scheme that is too small is replaced, so that it cannot be overrun.
std::span<uint8_t> DownloadFont::MakePage(uint16_t code, size_t pageSize) {
  // This is a reference into m_PageIndex, so assigning to it below points the row at the new
  // block.
  uint16_t& index = m_PageIndex[code / kRowLength];
  if (m_GlyphPages.GetElementCount(index) < pageSize) {
    m_GlyphPages.InsertBlock(pageSize);
    index = static_cast<uint16_t>(m_GlyphPages.GetCount() - 1);
  }
  return m_GlyphPages.GetBlock(index);
}

uint16_t DownloadFont::StoreCharId(uint16_t code, uint16_t id, size_t bytes) {
  const std::span<uint8_t> page = MakePage(code, kIdPageSize);
  StoreLittleEndian<uint16_t>(page.subspan(code % kRowLength * sizeof(uint16_t)), id);
  m_nLastCharId = id;
  size += bytes;
  return id;
}

}  // namespace voxmod
