/*
 * Tunes when glibc's heap maps large blocks on their own and when free pages go back to the
 * system. A request to trim is posted to the game thread or, while a `DrawsFrames` lives, waits in
 * `dueAfterDrawing` until `frameDrawn` takes it up.
 */
#include "engine/platform/heap_policy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <utility>

#include "engine/core/game_thread.h"
#include "engine/core/log.h"

namespace engine {
namespace {

int drawers = 0;
bool dueAfterDrawing = false;

void giveBackInTheNextFrame() {
  game_thread::post([] { giveFreeHeapBack(); });
}

}  // namespace

void keepLargeBlocksMapped() {
#if defined(__GLIBC__)
  // A static, so both settings are made once, and the second only if the first was accepted.
  static const bool done = mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlockBytes)) == 1 &&
                           mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptTopBytes)) == 1;
  (void)done;
#endif
}

double giveFreeHeapBack() {
#if defined(__GLIBC__)
  const auto start = std::chrono::steady_clock::now();
  malloc_trim(0);
  const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  log::debug("heap: free pages given back in {:.2f} ms", took);
  return took;
#else
  return 0;
#endif
}

void giveFreeHeapBackOnceDrawn() {
  if (drawers == 0) return giveBackInTheNextFrame();
  dueAfterDrawing = true;
}

void frameDrawn() {
  if (std::exchange(dueAfterDrawing, false)) giveFreeHeapBack();
}

DrawsFrames::DrawsFrames() {
  ++drawers;
}

DrawsFrames::~DrawsFrames() {
  // With the last drawer gone no frame would pick up a pending request, so it is posted.
  if (--drawers == 0 && std::exchange(dueAfterDrawing, false)) giveBackInTheNextFrame();
}

}  // namespace engine
