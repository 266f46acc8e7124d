// The font substitution table: which TrueType face prints with which resident font.
//
// It is stored for the printer as "WzFontSubW", in records of two names of 32 units: the face and
// the resident font. An older form, which is still read, has the font's number in place of its
// name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "voxmod/driver_settings.h"

namespace voxmod {

inline constexpr size_t kFontNameUnits = 32;

struct FontSubRecord {
  char16_t face[kFontNameUnits];
  uint16_t deviceFontId;  // 0 for none.
};

struct StoredFontSubRecord {
  char16_t face[kFontNameUnits];
  char16_t deviceFont[kFontNameUnits];
};

// A name of any length is compared whole, so a long one never matches by its beginning.
constexpr bool IsSameFaceName(std::u16string_view a, std::u16string_view b) {
  return a == b;
}

// The values are HRESULTs.
enum class FontListResult : uint32_t { Ok = 0, Failed = 0x80004005, NoScreen = 0x80070006 };

// Making one costs nothing: each list is filled when it is first needed.
class CFontSubList {
 public:
  static constexpr size_t kMaxFaces = 1024;
  static constexpr size_t kMaxDeviceFonts = 255;

  explicit CFontSubList(CApiDriverSettings& settings) : m_Settings(settings) {}

  // Reads the stored table, or builds the default one. It is valid until the next such call.
  std::span<const FontSubRecord> GetFontSubData(bool rebuild = false);
  // The stored records of one face. When there are none, the resident fonts are not listed at all,
  // and nothing is allocated once `buffer`, into which the table is read, has grown to its size.
  std::vector<FontSubRecord> GetRecordsOf(std::u16string_view face, std::vector<uint8_t>& buffer) {
    return ReadStoredTable(face, buffer);
  }

  // Builds and stores the default table, unless one is stored and is to be kept.
  FontListResult Init(bool rebuild);
  bool HasStoredTable();
  // These answer whether a table was stored. An empty one is stored as an empty value, and is none.
  bool SaveTable() { return SaveTableFrom(m_Table); }
  bool SaveTableFrom(std::span<const FontSubRecord> table);

  FontListResult EnsureLists();
  // Both lists are sorted, and hold each name once.
  size_t GetFaceCount() const { return m_Faces.size(); }
  std::span<const std::u16string> GetFaceNames() const { return m_Faces; }
  size_t GetDeviceFontCount() const { return m_DeviceFontNames.size(); }
  std::span<const std::u16string_view> GetDeviceFontNames() const { return m_DeviceFontNames; }
  // From the place of a resident name to its font's number, and back. Both count from 1, and a font
  // that is not listed has place 0.
  std::span<const uint16_t> GetIdTable() const { return m_IdOfEntry; }
  std::span<const uint16_t> GetIndexTable() const { return m_EntryOfId; }

  // In the core's code page, and by the low byte of each unit.
  std::string CopyString(std::u16string_view text) const;
  static std::string CopyNarrow(std::u16string_view text);

 private:
  struct NamedFont {
    std::u16string_view name;
    uint16_t id;
  };

  bool GetRegData(const char16_t* name, void* buffer, uint32_t& size);
  bool SetRegData(const char16_t* name, uint32_t type, std::span<const std::byte> data);
  std::span<const uint8_t> ReadStoredValue(std::vector<uint8_t>& buffer);
  std::vector<FontSubRecord> ReadStoredTable(std::optional<std::u16string_view> onlyFace,
                                             std::vector<uint8_t>& buffer);

  FontListResult EnumTrueTypeFaces();
  void AddFace(std::u16string_view face);
  void LoadDeviceFonts();
  static void AddDeviceFont(std::vector<NamedFont>& fonts, NamedFont font);
  uint16_t IdOf(std::u16string_view deviceFontName) const;

  void BuildDefaultTable();
  std::vector<FontSubRecord> FromStoredRecords(std::span<const StoredFontSubRecord> stored);
  std::vector<StoredFontSubRecord> ToStoredRecords(std::span<const FontSubRecord> table);

  CApiDriverSettings& m_Settings;
  std::vector<std::u16string> m_Faces;
  std::vector<std::u16string_view> m_DeviceFontNames;  // Into the core's list.
  std::vector<uint16_t> m_IdOfEntry;
  std::vector<uint16_t> m_EntryOfId;
  std::vector<FontSubRecord> m_Table;
};

}  // namespace voxmod
