// The replacements of the global allocation functions. All forms are replaced, because the address
// sanitizer brings its own and insists that they be used in pairs.
#include "support/allocation_watch.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace voxmod::test {
namespace {

thread_local AllocationWatch* activeWatch = nullptr;

void CountBytes(ptrdiff_t change) {
  if (!activeWatch) return;
  activeWatch->bytes += change;
  activeWatch->peakBytes = std::max(activeWatch->peakBytes, activeWatch->bytes);
}

void* TryAllocate(size_t size) {
  if (activeWatch && activeWatch->count++ >= activeWatch->allowed) {
    if (activeWatch->failsOnce) activeWatch->allowed = SIZE_MAX;
    return nullptr;
  }
  CountBytes(static_cast<ptrdiff_t>(size));
  return std::malloc(size == 0 ? 1 : size);  // NOLINT(cppcoreguidelines-no-malloc)
}

void* Allocate(size_t size) {
  void* block = TryAllocate(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void Release(void* block, size_t size = 0) {
  CountBytes(-static_cast<ptrdiff_t>(size));
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}

}  // namespace

AllocationWatch::AllocationWatch(size_t limit) : allowed(limit) {
  activeWatch = this;
}
AllocationWatch::~AllocationWatch() {
  activeWatch = nullptr;
}

}  // namespace voxmod::test

using voxmod::test::Allocate;
using voxmod::test::Release;
using voxmod::test::TryAllocate;

void* operator new(size_t size) {
  return Allocate(size);
}
void* operator new[](size_t size) {
  return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return TryAllocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return TryAllocate(size);
}
void operator delete(void* block) noexcept {
  Release(block);
}
void operator delete[](void* block) noexcept {
  Release(block);
}
void operator delete(void* block, size_t size) noexcept {
  Release(block, size);
}
void operator delete[](void* block, size_t size) noexcept {
  Release(block, size);
}
