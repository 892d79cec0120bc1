#include "engine/platform/heap_policy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepLargeBlocksOffTheHeap() {
#if defined(__GLIBC__)
  constexpr int kLargeBlockBytes = 1 << 20;
  // The free memory that the heap keeps at its top is bounded too, as a block freed before this call may have raised
  // it along with the other bound.
  static const bool done =
      mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) == 1 && mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes) == 1;
  (void)done;
#endif
}

}  // namespace engine
