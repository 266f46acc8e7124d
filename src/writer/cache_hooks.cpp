// What the caches ask of PCL XL: when two fonts or two patterns are the same, and how one leaves or
// reaches the printer. A font's hash is part of its identity: it alone covers the font's file.
#include <algorithm>
#include <array>
#include <bit>

#include "common/saturate.h"
#include "common/text.h"
#include "common/trace.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

uint32_t UnitPair(std::u16string_view name, size_t index) {
  return name[index] | uint32_t{name[index + 1]} << 16;
}

uint32_t HashNames(std::u16string_view face, std::u16string_view style) {
  uint32_t hash = 0;
  if (face.size() > 2) hash ^= UnitPair(face, 0) ^ UnitPair(face, face.size() - 2);
  if (style.size() > 2) hash ^= UnitPair(style, 0) << 8;
  return hash;
}

uint32_t HashHeight(float points) {
  constexpr double kStepsPerPoint = 600;
  return Saturate<uint32_t>(points * kStepsPerPoint);
}

uint32_t HashSimulations(FontFlags flags) {
  return (flags.simulatesBold ? 64 : 0) + (flags.simulatesItalic ? 128 : 0) +
         (flags.hashedApart ? 128 : 0);
}

// Tells apart font files that go by the same names.
uint32_t HashFile(CApiFontObj& font, const FontDesc& desc) {
  CApiFontFile* file = font.GetFontFile();
  if (!file) return desc.fontId;
  FontTableRecord table{};
  return file->QueryTable(MakeTableTag("name"), &table) ? table.checksum : 0;
}

uint32_t HashPalette(std::span<const uint8_t> palette) {
  const size_t wordSize = std::clamp<size_t>(palette.size(), 1, sizeof(uint32_t));
  const size_t hashedSize = palette.size() / wordSize * wordSize;
  auto hash = static_cast<uint32_t>(palette.size());
  for (size_t i = 0; i < hashedSize; ++i) hash ^= uint32_t{palette[i]} << (i % wordSize * 8);
  return hash;
}

bool IsSameTypeface(const DownloadFont& record, const FontDesc& desc) {
  return record.flags.sizeDependent == desc.flags.sizeDependent &&
         std::ranges::equal(record.faceName, CoreText(desc.faceName)) &&
         std::ranges::equal(record.styleName, CoreText(desc.styleName)) &&
         record.charset == desc.charset && record.flags.glyphIndices == desc.flags.glyphIndices &&
         record.descriptionWord == desc.descriptionWord;
}

// Bits are compared where values differ, so that a size that is not a number equals itself. Such a
// font would otherwise get a new name in the printer at each step of its download.
bool IsSameReal(float a, float b) {
  return a == b || std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool IsSameRendering(const DownloadFont& record, const FontDesc& desc) {
  const auto valuesOf = [](float height, const FontTransform& t) {
    return std::array{height, t.m11, t.m12, t.m21, t.m22, t.dx, t.dy};
  };
  return record.flags.simulatesBold == desc.flags.simulatesBold &&
         record.flags.simulatesItalic == desc.flags.simulatesItalic &&
         std::ranges::equal(valuesOf(record.height, record.transform),
                            valuesOf(desc.height, desc.transform), IsSameReal);
}

}  // namespace

uint32_t CPclXLPrinter::HashFont(CApiFontObj& font) const {
  const FontDesc& desc = *font.GetFontDesc();
  if (desc.flags.deviceFont) return static_cast<uint32_t>(desc.deviceFontId);

  const std::u16string_view face = CoreText(desc.faceName);
  uint32_t hash = HashNames(face, CoreText(desc.styleName));
  hash ^= static_cast<uint32_t>(desc.charset);
  hash += desc.flags.glyphIndices;

  auto variant = static_cast<uint32_t>(face.size());
  if (desc.flags.sizeDependent) {
    hash ^= HashHeight(desc.height);
    variant += HashSimulations(desc.flags);
  }
  constexpr uint32_t kVariantFactor = 0x555;
  constexpr uint32_t kVariantOffset = 0x11110421;
  return hash ^ HashFile(font, desc) ^ (variant * kVariantFactor + kVariantOffset);
}

bool CPclXLPrinter::CompareFont(const DownloadFont& record, uint32_t hash,
                                CApiFontObj& font) const {
  if (record.hash != hash) return false;
  const FontDesc& desc = *font.GetFontDesc();
  if (record.flags.deviceFont != desc.flags.deviceFont) return false;
  if (desc.flags.deviceFont) return record.deviceFontId == desc.deviceFontId;
  return IsSameTypeface(record, desc) &&
         (!desc.flags.sizeDependent || IsSameRendering(record, desc));
}

void CPclXLPrinter::DeleteFont(const DownloadFont& record) {
  RemoveFont(record);
}

uint32_t CPclXLPrinter::HashPattern(const RastPattern& pattern) const {
  const RasterFormat& format = pattern.format;
  uint32_t hash = format.source.width;
  hash ^= static_cast<uint32_t>(format.depth) << 8;
  hash ^= static_cast<uint32_t>(format.source.height) << 16;
  hash ^= static_cast<uint32_t>(format.mapping) << 24;
  for (const PatternBlock& block : pattern.blocks) {
    uint32_t shift = 0;
    for (const uint32_t byte : block.data) {
      hash = (hash ^ byte << shift % 32) + byte;
      shift += 7;
    }
  }
  return hash ^ HashPalette(pattern.palette);
}

// The destination size does not count, because selecting a pattern sets a new one.
bool CPclXLPrinter::ComparePattern(const RastPattern& cached, const RastPattern& pattern) const {
  return cached.hash == pattern.hash && cached.format.source == pattern.format.source &&
         cached.format.depth == pattern.format.depth &&
         cached.format.mapping == pattern.format.mapping &&
         std::ranges::equal(cached.blocks, pattern.blocks) &&
         (cached.palette.empty() || cached.palette == pattern.palette);
}

void CPclXLPrinter::DownloadRastPattern(const RastPattern& pattern) {
  TraceScope trace("CPclXLPrinter::DownloadRastPattern");
  AttrRasterFormat(pattern.format);
  AttrSInt16(Attr::PatternDefineID, static_cast<int16_t>(pattern.downloadId));
  AttrUByte(Attr::PatternPersistence, Persistence::Session);
  Operator(Op::BeginRastPattern);
  for (const PatternBlock& block : pattern.blocks) {
    SendRasterBlock(Op::ReadRastPattern, block.header, block.data);
  }
  Operator(Op::EndRastPattern);

  // A brush or pen keeps the pixels that the id had when it was selected.
  for (FillSource* source : {&m_State.brush, &m_State.pen}) {
    const bool redefined = source->kind == FillSource::Kind::Pattern &&
                           source->pattern.downloadId == pattern.downloadId;
    if (redefined) source->kind = FillSource::Kind::Unset;
  }
}

}  // namespace voxmod
