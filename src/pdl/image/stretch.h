// The geometry of a transfer, one axis at a time. It is kept in 64 bits, where no sum or product
// of the core's 32-bit numbers overflows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "voxmod/drawing.h"

namespace voxmod {

// `count` source pixels, starting at `from`, spread over `length` device pixels, starting at `to`.
// Steps number the source pixels in the order in which they appear on the page.
struct Stretch {
  // A negative `length` mirrors the pixels, and makes `to` their far end.
  static Stretch Of(int64_t from, int64_t count, int64_t to, int64_t length);

  int64_t End() const { return to + length; }
  // The device position at which a step begins. Steps before and after the stretch have one too.
  int64_t Edge(int64_t step) const;
  // The steps from `first` up to `end`, in the place that they have in the whole.
  Stretch Steps(int64_t first, int64_t end) const;
  // What lies within a source of `size` pixels.
  std::optional<Stretch> CutToSource(int64_t size) const;
  // The same with device positions that count `unit` pixels each.
  Stretch InUnitsOf(int64_t unit) const;

  // The rest need device positions within the stretch.

  // The source pixel to show at a position, sampled from the source's first pixel or from its last.
  int64_t SampleFromFirst(int64_t position) const;
  int64_t SampleFromLast(int64_t position) const;
  // The steps that show between two positions. Where a step's edge lies so near to them that nobody
  // sees the difference, they are fitted in between; otherwise they stay in place and overhang.
  Stretch Between(int64_t low, int64_t high) const;

  int64_t from;
  int64_t count;  // At least 1.
  int64_t to;
  int64_t length;
  bool mirrored;
};

// The stretch in pieces that one image can carry: 1 to 65535 pixels in source and destination,
// starting at a position from -32768 to `pageLimit`. What lies outside those positions is left out.
std::vector<Stretch> SplitForPrinter(const Stretch& stretch, int32_t pageLimit);

// Whether SplitForPrinter would leave it whole.
bool FitsPrinter(const Stretch& stretch, int32_t pageLimit);

// These go as far as 32 bits reach. The destination has positive sizes, mirrored or not.
Area SourceOf(const Stretch& x, const Stretch& y);
Area DestinationOf(const Stretch& x, const Stretch& y);

// The rectangle that a destination covers, whichever way its sizes point.
Rect BoundsOf(const Stretch& x, const Stretch& y);
Rect BoundsOf(const Area& destination);

}  // namespace voxmod
