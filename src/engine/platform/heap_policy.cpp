#include "engine/platform/heap_policy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>

#include "engine/core/log.h"

namespace engine {

void giveFreeHeapBack() {
#if defined(__GLIBC__)
  const auto start = std::chrono::steady_clock::now();
  malloc_trim(0);
  log::debug("heap: free pages given back in {:.2f} ms",
             std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
#endif
}

}  // namespace engine
