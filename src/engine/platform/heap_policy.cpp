#include "engine/platform/heap_policy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepLargeBlocksOffTheHeap() {
#if defined(__GLIBC__)
  constexpr int kLargeBlockBytes = 1 << 20;
  // Setting the bound also fixes the amount of free memory that the heap keeps at its top, at its default.
  static const bool done = mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) == 1;
  (void)done;
#endif
}

}  // namespace engine
