#include "engine/platform/heap_policy.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/game_thread.h"
#include "support/engine/driver.h"
#include "support/engine/heap_holes.h"

namespace engine {
namespace {

/// Called through pointers, so that the compiler keeps each pair of calls.
void* (*volatile allocate)(size_t) = std::malloc;
void (*volatile release)(void*) = std::free;

/// Each test starts as a fresh process would, whatever ran before it: nothing draws frames or waits to run in the next
/// one, and the heap's top holds no free memory, from which the C library would serve a large block before it
/// considered mapping one.
class HeapPolicy : public testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
    Driver::releaseSurface();
    game_thread::discardPosted();
    giveFreeHeapBack();
  }
};

TEST_F(HeapPolicy, TheHolesThatManyPicturesLeaveGoBackToTheSystem) {
  const HeapHoles holes;
  ASSERT_FALSE(holes.givenBack()) << "the C library gave the pages back by itself";
  giveFreeHeapBack();
  EXPECT_TRUE(holes.givenBack());
}

TEST_F(HeapPolicy, WhileFramesAreDrawnTheHeapGoesBackAfterTheNextOneDrawnAndElseInTheNextFrame) {
  {
    const DrawsFrames window;
    const HeapHoles holes;
    giveFreeHeapBackOnceDrawn();
    game_thread::runPosted();
    EXPECT_FALSE(holes.givenBack()) << "given back before the driver let go of what the frame draws no more";
    frameDrawn();
    EXPECT_TRUE(holes.givenBack());
  }
  const HeapHoles holes;
  giveFreeHeapBackOnceDrawn();
  EXPECT_FALSE(holes.givenBack());
  game_thread::runPosted();
  EXPECT_TRUE(holes.givenBack()) << "with nothing drawing, nothing would ever give the heap back";
}

TEST_F(HeapPolicy, APictureFreedLeavesTheNextLargeOnesMappedOnTheirOwn) {
  keepLargeBlocksMapped();
  const LargeRoomTaken taken{kLargeBlockBytes};
  // A picture of 2048 by 1024 goes, then one of 1024 by 1024 and one just at the bound come.
  void* big = allocate(8 << 20);
  std::memset(big, 1, 8 << 20);
  release(big);
  for (const size_t bytes : {size_t{4} << 20, kLargeBlockBytes}) {
    const size_t mapped = mallinfo2().hblks;
    void* picture = allocate(bytes);
    EXPECT_EQ(mallinfo2().hblks, mapped + 1) << bytes << " bytes came from the heap";
    release(picture);
  }
  // The blocks that the renderer takes and frees in every frame stay on the heap.
  const size_t mapped = mallinfo2().hblks;
  void* block = allocate(kLargeBlockBytes / 2);
  EXPECT_EQ(mallinfo2().hblks, mapped);
  release(block);
}

TEST_F(HeapPolicy, AFramesWorkFreedAtTheTopOfTheHeapStaysForTheNextFrame) {
  keepLargeBlocksMapped();
  // A software renderer's work for a frame: some ten megabytes in blocks of 64 KB, freed together at its end.
  constexpr size_t kBlock = size_t{64} << 10;
  std::vector<void*> blocks(160);
  for (void*& block : blocks) {
    block = allocate(kBlock);
    std::memset(block, 1, kBlock);
  }
  const size_t heap = mallinfo2().arena;
  for (void* block : blocks) release(block);
  EXPECT_EQ(mallinfo2().arena, heap) << "the heap gave its top back to the system";
}

}  // namespace
}  // namespace engine
