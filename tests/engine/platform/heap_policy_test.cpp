#include "engine/platform/heap_policy.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <cstdlib>

namespace engine {
namespace {

constexpr size_t kMegabyte = size_t{1} << 20;

/// Called through a pointer, so that the compiler keeps each pair of calls.
void* (*volatile allocate)(size_t) = std::malloc;
void (*volatile release)(void*) = std::free;

/// How many bytes a block of `size` adds to what is mapped on its own, while it lives.
size_t mappedFor(size_t size) {
  const size_t before = mallinfo2().hblkhd;
  void* block = allocate(size);
  const size_t mapped = mallinfo2().hblkhd - before;
  release(block);
  return mapped;
}

TEST(HeapPolicy, APictureIsMappedOnItsOwnAfterABiggerOneWasFreed) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
  keepLargeBlocksOffTheHeap();
  ASSERT_GE(mappedFor(16 * kMegabyte), 16 * kMegabyte);
  // Left to itself, the C library would now serve this one from the heap, where freeing it leaves a hole.
  EXPECT_GE(mappedFor(4 * kMegabyte), 4 * kMegabyte);
  EXPECT_EQ(mappedFor(64 * 1024), 0U);
}

}  // namespace
}  // namespace engine
