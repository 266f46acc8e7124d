// The brushes, pens, clips and pictures of a job file.

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "drawing/brush.h"
#include "drawing/clip.h"
#include "drawing/pen.h"
#include "drawing/surface.h"
#include "job/json.h"

namespace voxprint {

// One reader serves a whole job and keeps its pictures, so that each is loaded and converted once.
// The operations take the object that has the key, and give the default when the key is left out.
class ObjectReader {
 public:
  Brush ReadBrush(JsonNode owner, std::string_view key = "brush");
  // The pen's brush lasts until the next pen is read.
  Pen ReadPen(JsonNode call);
  // Null without a clip. It lasts until the next clip is read, and keeps its identifier for as long
  // as the calls repeat it.
  Clip* ReadClip(JsonNode call);
  // A JPEG file stays a stream; any other picture becomes a bitmap of the call's `bits`.
  Surface& ReadPicture(JsonNode call);

 private:
  struct Picture {
    bool isJpeg = false;
    std::map<uint16_t, Surface> forms;  // By bit count, which is 0 for a JPEG stream.
  };
  enum class JpegUse { AsStream, AsBitmap };

  Brush ReadPatternBrush(JsonNode node);
  Surface& Load(JsonNode file, uint16_t bitCount, JpegUse jpegUse);

  std::map<std::filesystem::path, Picture> m_Pictures;
  Brush m_PenBrush;
  std::optional<Clip> m_Clip;
  std::optional<JsonNode> m_ClipNode;
  int32_t m_nLastClipId = 0;
};

}  // namespace voxprint
