// Short ways to make the drawing calls, for the tests of this folder.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/brush.h"
#include "drawing/clip.h"
#include "drawing/path.h"
#include "drawing/pen.h"
#include "support/test_job.h"

namespace voxmod::test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using voxprint::Brush;
using voxprint::Clip;
using voxprint::Hatch;
using voxprint::Path;
using voxprint::Pen;
using voxprint::Surface;
using Lines = std::vector<std::string>;

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};

inline Path Line(Point from, Point to) {
  return Path().MoveTo(from).LineTo(to);
}

inline Path Oval(const Rect& box = {0, 0, 40, 20}) {
  return Path().Ellipse(box);
}

// The record keeps pointers, so path and brush must outlive it. The bounds are taken now: a test
// that changes the path afterwards has to set them again.
inline FillPathRecord FillOf(Path& path, CApiBrush& brush) {
  FillPathRecord record{};
  record.brush = &brush;
  record.path = &path;
  record.bounds = path.Bounds();
  record.mix = record.backMix = MixMode::CopyPen;
  // Matches the fill mode a page starts with, so a fill made from this record needs no
  // SetFillMode.
  record.fillFlags.nonZeroWinding = 1;
  return record;
}

inline StrokePathRecord StrokeOf(Path& path, CApiPen& pen) {
  StrokePathRecord record{};
  record.path = &path;
  record.pen = &pen;
  record.bounds = path.Bounds();
  record.miterLimit = 10;
  record.mix = MixMode::CopyPen;
  return record;
}

// Taking the path by value lets callers pass a temporary; the copy lives until the call has
// returned, as long as the record points to it.
inline void Fill(TestJob& job, Path path, CApiBrush& brush, CApiClip* clip = nullptr) {
  FillPathRecord record = FillOf(path, brush);
  record.clip = clip;
  EXPECT_EQ(job->EmitFillPath(0, &record), kEmitDone);
}

inline void Stroke(TestJob& job, Path path, CApiPen& pen) {
  const StrokePathRecord record = StrokeOf(path, pen);
  EXPECT_EQ(job->EmitStrokePath(0, &record), kEmitDone);
}

}  // namespace voxmod::test
