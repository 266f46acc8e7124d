// A writer on an open page, and short ways to download things to it.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "common/byte_order.h"
#include "common/text.h"
#include "support/fake_font.h"
#include "support/hex.h"
#include "support/recording_core.h"
#include "support/stream_reader.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod::test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Codes = std::vector<uint16_t>;

// A descriptor and the null segment.
inline const std::string kFontHeader = Hex("0000000001000000 FFFF00000000");
inline constexpr RasterFormat kOneRowOfFour = {
    ColorDepth::Bits8, ColorMapping::Direct, {4, 1}, {4, 1}};

inline Bytes TrueTypeGlyph(size_t size) {
  Bytes glyph = {1, 0};
  AppendBigEndian<uint16_t>(glyph, static_cast<uint16_t>(size - 2));
  glyph.resize(size);
  return glyph;
}

class WriterTest : public ::testing::Test {
 protected:
  WriterTest() {
    SetMemory(64);
    printer.BeginSession(Measure::Inch, 600, 600, ErrorReport::None);
    printer.OpenDataSource(SourceType::Default, DataOrg::LowByteFirst);
    printer.BeginPage({}, 0);
    Skip();
  }

  void SetMemory(uint32_t megabytes) {
    core.settings.device.memoryMegabytes = megabytes;
    printer.Attach(core);
  }

  // Each of these three covers what was written since the last call of any. Sent has the reader
  // check the whole session.
  void Skip() { SentBytes(); }
  std::string SentBytes() {
    return core.written.substr(std::exchange(m_nSeen, core.written.size()));
  }
  Stream Sent() {
    return ReadOperators(core.written).Since(std::exchange(m_nSeen, core.written.size()));
  }

  void NextPage() {
    printer.EndPage(1);
    printer.BeginPage({}, 0);
    Skip();
  }

  void Download(FakeFont& font, const Codes& codes, size_t glyphSize = 6) {
    if (printer.BeginFontHeader(font)) {
      printer.ReadFontHeader(BytesOf(kFontHeader));
      printer.EndFontHeader();
    }
    printer.BeginChar(font);
    for (const uint16_t code : codes) printer.ReadChar(code, TrueTypeGlyph(glyphSize));
    printer.EndChar();
  }

  void DefinePattern(uint16_t id, uint32_t pixels, const RasterFormat& format = kOneRowOfFour) {
    printer.BeginRastPattern(format, id);
    printer.ReadRastPattern({Compression::None, 0, 1}, DwordValue(pixels));
    printer.EndRastPattern();
  }

  RecordingCore core;
  CPclXLPrinter printer;

 private:
  size_t m_nSeen = 0;
};

}  // namespace voxmod::test
