// The fonts and texts of a job file.

#pragma once

#include <map>
#include <string>
#include <vector>

#include "job/json.h"
#include "text/text_line.h"

namespace voxprint {

// The number of the resident font that the value names.
int32_t ReadResidentFont(JsonNode name);

// One reader serves a whole job, so that each font file is loaded once.
class TextReader {
 public:
  // `fonts` is the library from which the core hands glyph bitmaps to the module.
  TextReader(FontLibrary& fonts, int32_t resolution) : m_Fonts(fonts), m_nResolution(resolution) {}

  // The line lasts until the next one is read.
  TextLine& ReadLine(JsonNode call);

 private:
  uint32_t LoadFile(JsonNode name);
  FontStyle ReadStyle(JsonNode call) const;
  void ReadAdvances(JsonNode call, size_t count);

  FontLibrary& m_Fonts;
  int32_t m_nResolution;
  std::map<std::string, uint32_t, std::less<>> m_FileIds;
  std::vector<int16_t> m_Advances;
  TextLine m_Line;
};

}  // namespace voxprint
