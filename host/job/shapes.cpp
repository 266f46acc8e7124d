/*
 * Turns the JSON lists of a job file into points, rectangles, colours and paths. The readers check
 * the form of a list first, and PointAt and RectAt then take the numbers by index. A path goes
 * through two stages for each step: ReadStepName checks the name and the count of numbers against
 * kSteps, and AddStep makes the matching call on the Path. AddStep does no checks of its own, so
 * it must come second.
 */
#include "job/shapes.h"

#include <charconv>

namespace voxprint {
namespace {

enum class Step { Move, Lines, Curves, Close, Ellipse, Arc, Chord, Pie };

// `numbers` is the exact count for a plain step, and the size of one group for a step that
// repeats.
struct StepForm {
  Step step;
  size_t numbers;
  bool repeats;
  std::string_view description;
};

constexpr std::string_view kArcNumbers = "left, top, right, bottom, startX, startY, endX, endY";
constexpr Choice<StepForm> kSteps[] = {
    {"M", {Step::Move, 2, false, "x, y"}},
    {"L", {Step::Lines, 2, true, "x, y for each line"}},
    {"C", {Step::Curves, 6, true, "x1, y1, x2, y2, x3, y3 for each curve"}},
    {"Z", {Step::Close, 0, false, "nothing"}},
    {"ellipse", {Step::Ellipse, 4, false, "left, top, right, bottom"}},
    {"arc", {Step::Arc, 8, false, kArcNumbers}},
    {"chord", {Step::Chord, 8, false, kArcNumbers}},
    {"pie", {Step::Pie, 8, false, kArcNumbers}},
};

// The bound on each coordinate lets later code add two of them within an int32_t.
Point PointAt(JsonNode list, size_t first) {
  return {list.At(first).AsInteger<int32_t>(-kMaxCoordinate, kMaxCoordinate),
          list.At(first + 1).AsInteger<int32_t>(-kMaxCoordinate, kMaxCoordinate)};
}

Rect RectAt(JsonNode list, size_t first) {
  const Point topLeft = PointAt(list, first);
  const Point bottomRight = PointAt(list, first + 2);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void ExpectList(JsonNode node, size_t count, std::string_view form) {
  // The type is tested first, so a value that is no array gets the same message as a list of the
  // wrong length.
  if (!node.IsArray() || node.Count() != count) node.FailExpecting(form);
}

Step ReadStepName(JsonNode node) {
  const StepForm form = node.At(0).AsChoice(kSteps);
  const size_t numbers = node.Count() - 1;
  // A repeating step needs at least one whole group: "C" takes 6 or 12 numbers, but not 0 or 8.
  if (form.repeats ? numbers == 0 || numbers % form.numbers != 0 : numbers != form.numbers) {
    node.Fail("\"" + Excerpt(node.At(0).AsString()) + "\" takes " + std::string(form.description));
  }
  return form.step;
}

void AddStep(Step step, JsonNode node, Path& path) {
  // Element 0 is the step's name, so the numbers begin at index 1. In an arc, the rectangle takes
  // 1 to 4, the start 5 and 6, the end 7 and 8.
  switch (step) {
    case Step::Move:
      path.MoveTo(PointAt(node, 1));
      break;
    case Step::Lines:
      for (size_t i = 1; i < node.Count(); i += 2) path.LineTo(PointAt(node, i));
      break;
    case Step::Curves:
      for (size_t i = 1; i < node.Count(); i += 6) {
        path.CurveTo(PointAt(node, i), PointAt(node, i + 2), PointAt(node, i + 4));
      }
      break;
    case Step::Close:
      path.Close();
      break;
    case Step::Ellipse:
      path.Ellipse(RectAt(node, 1));
      break;
    case Step::Arc:
      path.Arc(RectAt(node, 1), PointAt(node, 5), PointAt(node, 7));
      break;
    case Step::Chord:
      path.Chord(RectAt(node, 1), PointAt(node, 5), PointAt(node, 7));
      break;
    case Step::Pie:
      path.Pie(RectAt(node, 1), PointAt(node, 5), PointAt(node, 7));
      break;
  }
}

bool NeedsCurrentPoint(Step step) {
  return step == Step::Lines || step == Step::Curves || step == Step::Close;
}

}  // namespace

Point ReadPoint(JsonNode node) {
  ExpectList(node, 2, "[x, y]");
  return PointAt(node, 0);
}

Rect ReadRect(JsonNode node) {
  ExpectList(node, 4, "[left, top, right, bottom]");
  return RectAt(node, 0);
}

Area ReadArea(JsonNode node) {
  ExpectList(node, 4, "[x, y, width, height]");
  const Point corner = PointAt(node, 0);
  const Point size = PointAt(node, 2);
  return {corner.x, corner.y, size.x, size.y};
}

Color ReadColor(JsonNode node) {
  constexpr std::string_view kForm = "#rrggbb";
  // A value that is no string becomes an empty text, which fails the length test before front() is
  // called on it.
  const std::string_view text = node.IsString() ? node.AsString() : "";
  const char* end = text.data() + text.size();
  uint32_t rgb = 0;
  if (text.size() != kForm.size() || text.front() != '#' ||
      std::from_chars(&text[1], end, rgb, 16).ptr != end) {
    node.FailExpecting("a colour as \"#rrggbb\"");
  }
  // Each cast keeps the low 8 bits: "#ff8000" gives 255, 128 and 0.
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
          static_cast<uint8_t>(rgb)};
}

void ReadPolyline(JsonNode node, std::vector<Point>& points) {
  if (node.Count() % 2 != 0) node.FailExpecting("x, y for each point");
  points.clear();
  for (size_t i = 0; i < node.Count(); i += 2) points.push_back(PointAt(node, i));
}

void ReadRects(JsonNode node, std::vector<Rect>& rects) {
  rects.clear();
  for (size_t i = 0; i < node.Count(); ++i) rects.push_back(ReadRect(node.At(i)));
}

void ReadPath(JsonNode node, Path& path) {
  path.Clear();
  for (size_t i = 0; i < node.Count(); ++i) {
    const JsonNode stepNode = node.At(i);
    const Step step = ReadStepName(stepNode);
    // These steps continue from an earlier point, which the first step of a path does not have.
    if (i == 0 && NeedsCurrentPoint(step)) stepNode.Fail("the path needs an \"M\" step first");
    AddStep(step, stepNode, path);
  }
}

}  // namespace voxprint
