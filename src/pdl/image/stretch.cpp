// Cutting and sampling a transfer, in exact integer arithmetic.
#include "pdl/image/stretch.h"

#include <algorithm>
#include <cstdlib>

#include "common/saturate.h"
#include "common/trace.h"

namespace voxmod {
namespace {

// How far, in device pixels, a cut picture may be stretched to spare the printer a clip.
constexpr int64_t kUnseenShift = 2;

// `divisor` is positive.
int64_t RoundedQuotient(int64_t dividend, int64_t divisor) {
  const int64_t half = divisor / 2;
  return (dividend < 0 ? dividend - half : dividend + half) / divisor;
}

// Halves the stretch until its pieces fit. A single pixel is all one colour, so it can be cut.
void Split(Stretch stretch, int32_t pageLimit, std::vector<Stretch>& pieces) {
  if (stretch.length == 0 || stretch.End() <= INT16_MIN || stretch.to >= pageLimit) return;
  if (FitsPrinter(stretch, pageLimit)) {
    pieces.push_back(stretch);
  } else if (stretch.count == 1) {
    const int64_t end = std::min<int64_t>(stretch.End(), pageLimit);
    stretch.to = std::max<int64_t>(stretch.to, 0);
    stretch.length = end - stretch.to;
    if (stretch.length > 0) pieces.push_back(stretch);
  } else {
    const int64_t middle = stretch.count / 2;
    Split(stretch.Steps(0, middle), pageLimit, pieces);
    Split(stretch.Steps(middle, stretch.count), pageLimit, pieces);
  }
}

}  // namespace

Stretch Stretch::Of(int64_t from, int64_t count, int64_t to, int64_t length) {
  return {from, count, std::min(to, to + length), std::abs(length), length < 0};
}

int64_t Stretch::Edge(int64_t step) const {
  return to + RoundedQuotient(step * length, count);
}

Stretch Stretch::Steps(int64_t first, int64_t end) const {
  return {from + (mirrored ? count - end : first), end - first, Edge(first),
          Edge(end) - Edge(first), mirrored};
}

std::optional<Stretch> Stretch::CutToSource(int64_t size) const {
  const int64_t first = std::max<int64_t>(-from, 0);
  const int64_t end = std::min(size - from, count);
  if (first >= end) return std::nullopt;
  return mirrored ? Steps(count - end, count - first) : Steps(first, end);
}

int64_t Stretch::SampleFromFirst(int64_t position) const {
  const int64_t distance = mirrored ? End() - 1 - position : position - to;
  return from + distance * count / length;
}

int64_t Stretch::SampleFromLast(int64_t position) const {
  const int64_t distance = mirrored ? position - to : End() - 1 - position;
  return from + count - 1 - distance * count / length;
}

Stretch Stretch::InUnitsOf(int64_t unit) const {
  const int64_t start = RoundedQuotient(to, unit);
  return {from, count, start, RoundedQuotient(End(), unit) - start, mirrored};
}

Stretch Stretch::Between(int64_t low, int64_t high) const {
  const int64_t lowProduct = (low - to) * count;
  const int64_t highProduct = (high - to) * count;
  Stretch nearest =
      Steps(RoundedQuotient(lowProduct, length), RoundedQuotient(highProduct, length));
  const int64_t shift = std::max(std::abs(nearest.to - low), std::abs(nearest.End() - high));
  if (nearest.count == 0 || shift > kUnseenShift) {
    return Steps(lowProduct / length, (highProduct + length - 1) / length);
  }
  nearest.to = low;
  nearest.length = high - low;
  return nearest;
}

bool FitsPrinter(const Stretch& stretch, int32_t pageLimit) {
  return stretch.count <= UINT16_MAX && stretch.length > 0 && stretch.length <= UINT16_MAX &&
         stretch.to >= INT16_MIN && stretch.to < pageLimit;
}

std::vector<Stretch> SplitForPrinter(const Stretch& stretch, int32_t pageLimit) {
  if (!FitsPrinter(stretch, pageLimit)) {
    DebugPrint("Of %d pixels drawn over %d from %d, those out of the printer's reach are dropped\n",
               stretch.count, stretch.length, stretch.to);
  }
  std::vector<Stretch> pieces;
  Split(stretch, pageLimit, pieces);
  return pieces;
}

Area SourceOf(const Stretch& x, const Stretch& y) {
  return {Saturate<int32_t>(x.from), Saturate<int32_t>(y.from), Saturate<int32_t>(x.count),
          Saturate<int32_t>(y.count)};
}

Area DestinationOf(const Stretch& x, const Stretch& y) {
  return {Saturate<int32_t>(x.to), Saturate<int32_t>(y.to), Saturate<int32_t>(x.length),
          Saturate<int32_t>(y.length)};
}

Rect BoundsOf(const Stretch& x, const Stretch& y) {
  return {Saturate<int32_t>(x.to), Saturate<int32_t>(y.to), Saturate<int32_t>(x.End()),
          Saturate<int32_t>(y.End())};
}

Rect BoundsOf(const Area& destination) {
  return BoundsOf(Stretch::Of(0, 1, destination.x, destination.width),
                  Stretch::Of(0, 1, destination.y, destination.height));
}

}  // namespace voxmod
