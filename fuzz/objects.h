// Makes the objects of one drawing call from a fuzzer's input, and owns them. They keep the
// promises of voxmod/drawing.h about how much memory there is, and no others.
#pragma once

#include <memory>
#include <vector>

#include "drawing/path.h"
#include "input.h"
#include "voxmod/drawing.h"

namespace voxmod::test {

class Objects {
 public:
  explicit Objects(Input& input) : m_Input(input) {}

  // Each of these may answer null.
  CApiSurface* AnySurface();
  CApiBrush* AnyBrush();
  CApiPen* AnyPen();
  CApiClip* AnyClip();
  CApiPath* AnyPath();

  MixMode AnyMix();
  RasterOp AnyRop();
  std::vector<Point> Points(size_t count);
  std::vector<Rect> Rects(size_t count);

 private:
  template <typename Object, typename... Arguments>
  Object* Make(Arguments&&... arguments);

  Color AnyColor();
  CApiSurface* AnyBitmap();
  CApiSurface* AnyJpeg();
  voxprint::Path Figures();

  Input& m_Input;
  std::vector<std::unique_ptr<CApiObject, ObjectDestroyer>> m_Objects;
};

}  // namespace voxmod::test
