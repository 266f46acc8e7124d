// A fixture that prints runs of text in the sample font, downloaded unless a test says otherwise.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "drawing/brush.h"
#include "support/hex.h"
#include "support/sample_font.h"
#include "support/test_job.h"
#include "text/font_sub_list.h"

namespace voxmod::test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

inline std::string DataOf(const StreamOperator& op) {
  return {op.data.begin(), op.data.end()};
}

// The joined data of all ReadFontHeader operators.
inline std::string HeaderOf(const Stream& stream) {
  std::string header;
  for (const StreamOperator& op : stream.All("ReadFontHeader")) header += DataOf(op);
  return header;
}

inline bool DownloadsBitmapFont(const Stream& stream) {
  const std::string header = HeaderOf(stream);
  return header.size() > 10 && header.substr(8, 2) == "BR";
}

template <typename Record>
Bytes StoredValue(const std::vector<Record>& records) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(records.data());
  return {bytes, bytes + records.size() * sizeof(Record)};
}

class TextJob : public ::testing::Test {
 protected:
  TextJob() {
    settings.devMode.dmTTOption = TrueTypeOption::Download;
    settings.device.memoryMegabytes = 16;
    settings.deviceFonts = &deviceFonts;
    job.pdl.AttachCore(&job.core);
    record.font = &font;
    record.foreBrush = &m_Brush;
    record.box = {100, 100, 900, 220};
    record.spacingMode = SpacingMode::Increments;
  }

  // The characters stand 50 pixels apart from (100, 200) on. Each has the low seven bits of its
  // code as glyph index, and the sample bitmap.
  void SetText(std::u16string_view text) {
    m_Codes.assign(text.begin(), text.end());
    m_Increments.assign(text.size(), 50);
    glyphIndices.clear();
    positions.clear();
    for (const uint16_t code : m_Codes) {
      glyphIndices.push_back(code % SampleSource::kGlyphCount);
      positions.push_back({100 + 50 * static_cast<int32_t>(positions.size()), 200});
      job.core.glyphBitmaps.try_emplace(code, &bitmap);
    }
    record.codes = m_Codes.data();
    record.count = static_cast<int32_t>(text.size());
    record.positions = positions.data();
    record.increments = m_Increments.data();
    record.glyphIndices = glyphIndices.data();
  }

  // Like a core, it describes the font anew for each call.
  Stream Print() {
    FontDesc& desc = *record.font->GetFontDesc();
    const FontDesc described = desc;
    EXPECT_EQ(job->EmitTextOut(0, &record), kEmitDone);
    desc = described;
    return job.Take();
  }

  Stream Print(std::u16string_view text) {
    SetText(text);
    return Print();
  }

  void StoreSubstitutes(const std::vector<FontSubRecord>& table) {
    settings.devMode.dmTTOption = TrueTypeOption::Substitute;
    settings.printerData[u"WzFontSubW"] = StoredValue(table);
  }

  FakeDeviceFontList deviceFonts;
  TestJob job;
  FakeSettings& settings = job.settings;
  SampleFont font;
  SampleBitmap bitmap;
  TextOutRecord record{};
  std::vector<uint16_t> glyphIndices;
  std::vector<Point> positions;

 private:
  voxprint::Brush m_Brush;
  std::vector<uint16_t> m_Codes;
  std::vector<int32_t> m_Increments;
};

}  // namespace voxmod::test
