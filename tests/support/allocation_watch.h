// Counts the heap allocations of its thread for as long as it lives, and can make them fail.
//
// It replaces operator new, so a test program that uses it links voxmod_allocation_watch.
#pragma once

#include <cstddef>
#include <cstdint>

namespace voxmod::test {

struct AllocationWatch {
  // Every allocation after the first `limit` throws std::bad_alloc.
  explicit AllocationWatch(size_t limit = SIZE_MAX);
  AllocationWatch(const AllocationWatch&) = delete;
  AllocationWatch& operator=(const AllocationWatch&) = delete;
  ~AllocationWatch();

  size_t allowed;
  size_t count = 0;
  bool failsOnce = false;  // Only the first of them throws, which shows one that is swallowed.
  // How much more of the heap is in use than at first, now and at the most. A block that is freed
  // without its size stays counted; with g++ the standard containers give it.
  ptrdiff_t bytes = 0;
  ptrdiff_t peakBytes = 0;
};

}  // namespace voxmod::test
