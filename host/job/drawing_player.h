// Turns the entries of a page's "draw" list into calls of the module.

#pragma once

#include <utility>
#include <vector>

#include "drawing/path.h"
#include "drawing/render_helper.h"
#include "job/json.h"
#include "job/object_reader.h"
#include "job/text_reader.h"
#include "voxmod/pdl.h"

namespace voxprint {

// One player serves a whole job, whose document must outlive it.
class DrawingPlayer {
 public:
  // `helper` is the one that the core hands to the module.
  DrawingPlayer(CApiPDL& pdl, RenderHelper& helper, TextReader text)
      : m_Pdl(pdl), m_Helper(helper), m_Text(std::move(text)) {}

  // Plays one call on the open page. Throws JobError when the call is not valid, in which case the
  // module has seen nothing of it, or when the module fails.
  void Play(JsonNode call);

 private:
  // Each answers with the module's result.
  uint32_t PlayFillRect(JsonNode call);
  uint32_t PlayPatBlt(JsonNode call);
  uint32_t PlayScanLines(JsonNode call);
  uint32_t PlayLine(JsonNode call);
  uint32_t PlayFill(JsonNode call);
  uint32_t PlayStroke(JsonNode call);
  uint32_t PlayStrokeFill(JsonNode call);
  uint32_t PlayStretchBlt(JsonNode call);
  uint32_t PlayBitBlt(JsonNode call);
  uint32_t PlayText(JsonNode call);
  uint32_t PlayPassThrough(JsonNode call);

  CApiPDL& m_Pdl;
  RenderHelper& m_Helper;
  ObjectReader m_Objects;
  TextReader m_Text;

  // Kept from call to call for their storage.
  Path m_Path;
  std::vector<Point> m_Points;
  std::vector<Rect> m_Rects;
};

}  // namespace voxprint
