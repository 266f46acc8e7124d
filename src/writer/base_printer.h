// The part of a writer that does not depend on the output language: the caches of the fonts and
// raster patterns that the printer holds, and the memory budget that they share.
//
// When memory runs short an operation throws std::bad_alloc, and the caches still match the
// printer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "common/slot_array.h"
#include "voxmod/font.h"
#include "writer/download_font.h"
#include "writer/raster.h"

namespace voxmod {

// A code that its font lacks, and its first index in the run.
struct NewChar {
  uint16_t code = 0;
  size_t position = 0;

  friend constexpr bool operator==(const NewChar&, const NewChar&) = default;
};

enum class PatternResult { Dropped, Downloaded, Reused };

class CBasePrinter {
 public:
  static constexpr uint16_t kNoPattern = UINT16_MAX;

  CBasePrinter() = default;
  CBasePrinter(const CBasePrinter&) = delete;
  CBasePrinter& operator=(const CBasePrinter&) = delete;
  virtual ~CBasePrinter() = default;

  // What the caches need of the language. Only they call these.
  virtual bool ComparePattern(const RastPattern& cached, const RastPattern& pattern) const = 0;
  virtual bool CompareFont(const DownloadFont& record, uint32_t hash, CApiFontObj& font) const = 0;
  virtual void DeleteFont(const DownloadFont& record) = 0;
  virtual uint32_t HashFont(CApiFontObj& font) const = 0;
  virtual uint32_t HashPattern(const RastPattern& pattern) const = 0;
  virtual void DownloadRastPattern(const RastPattern& pattern) = 0;

  uint64_t GetMemoryBudget() const { return m_nMemoryBudget; }
  uint64_t GetMemoryUsed() const { return m_nMemoryUsed; }

  // font_cache.cpp

  // The font's record, made if need be. It is valid until a font is evicted, which making another
  // record and ReserveMemory may do.
  DownloadFont& FindFont(CApiFontObj& font, bool noEvict = false);
  // Removes the least recently used soft font from the printer; false when there is none to remove.
  bool EvictFont();
  // Evicts until `bytes` fit or nothing is left to evict. That may take the very font that the room
  // is for, so ask what a font lacks only afterwards.
  void ReserveMemory(uint64_t bytes);
  // Answers whether the record was the current font already.
  bool SelectFont(DownloadFont& record);
  // Charges the font being downloaded; false when there is none.
  bool ChargeFont(size_t bytes);
  void ClearFontCache(bool removeFromPrinter);

  // The codes of a run that the font lacks, each once, in order. A device font lacks none. Nothing
  // is allocated when there are none.
  std::vector<NewChar> CollectNewChars(CApiFontObj& font, std::span<const uint16_t> codes);
  // How many they are. Code 0 counts only when the codes are glyph indices.
  size_t CountNewChars(CApiFontObj& font, std::span<const uint16_t> codes);

  // pattern_cache.cpp

  // One pattern is built at a time, and nothing is sent before EndPattern. A pattern that has no
  // blocks, lost one for want of memory or was never ended is dropped.
  void BeginPattern(const RasterFormat& format, uint16_t patternId);
  void BeginPatternPalette(const RasterFormat& format, uint16_t patternId,
                           std::span<const uint8_t> palette);
  void AddPatternBlock(const RasterBlock& header, std::span<const uint8_t> data);
  PatternResult EndPattern();

  // An id stands for the pattern last defined under it.
  bool IsPatternCached(uint16_t patternId);
  uint16_t GetPatternDownloadId(uint16_t patternId);  // Or kNoPattern.
  // Sends nothing: the printer forgets its patterns when the session ends.
  void ClearPatternCache();

 protected:
  void MarkCharDownloaded(uint16_t code, size_t bytes);
  void ForgetFontSelection();

  uint64_t m_nMemoryBudget = 2'000'000;
  DownloadFont* m_pDownloadFont = nullptr;  // Whose header or characters are being sent.

 private:
  DownloadFont* FindCachedFont(uint32_t hash, CApiFontObj& font);
  DownloadFont& AddFont(uint32_t hash, const FontDesc& desc);
  DownloadFont* FindFontVictim();

  RastPattern* FindPattern(uint16_t patternId);
  RastPattern* FindPatternVictim();
  RastPattern& StorePattern(RastPattern&& pattern);
  void NamePattern(RastPattern& record, std::optional<uint16_t> patternId);

  uint64_t m_nMemoryUsed = 0;  // The sum of the sizes of all cached fonts and patterns.

  CSlotArray<DownloadFont> m_Fonts;
  DownloadFont* m_pCurrentFont = nullptr;  // Selected for text.
  DownloadFont* m_pLastFont = nullptr;     // Found last, and tried first.
  uint64_t m_nFontStamp = 0;
  uint32_t m_nFontSerial = 0;

  CSlotArray<RastPattern> m_Patterns;  // A record's download id is its position plus one.
  std::unique_ptr<RastPattern> m_pNewPattern;
  RastPattern* m_pLastPattern = nullptr;
  uint64_t m_nPatternStamp = 0;
};

}  // namespace voxmod
