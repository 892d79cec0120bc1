#include "engine/platform/heap_policy.h"

#include <gtest/gtest.h>

#include "support/engine/heap_holes.h"

namespace engine {
namespace {

TEST(HeapPolicy, TheHolesThatManyPicturesLeaveGoBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
  const HeapHoles holes;
  ASSERT_FALSE(holes.givenBack()) << "the C library gave the pages back by itself";
  giveFreeHeapBack();
  EXPECT_TRUE(holes.givenBack());
}

}  // namespace
}  // namespace engine
