#include "support/engine/heap_holes.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "support/engine/process_memory.h"

namespace {

/// Small enough for the heap rather than a mapping of its own.
constexpr size_t kBlock = 96 * 1024;
constexpr size_t kMegabyte = size_t{1} << 20;

/// Called through pointers, so that the compiler keeps each pair of calls.
void* (*volatile allocate)(size_t) = std::malloc;
void (*volatile release)(void*) = std::free;

}  // namespace

HeapHoles::HeapHoles() {
  std::vector<void*> blocks(static_cast<size_t>(kMegabytes * kMegabyte) / kBlock);
  for (void*& block : blocks) std::memset(block = allocate(kBlock), 1, kBlock);
  std::memset(pin_ = allocate(kBlock), 1, kBlock);
  held_ = residentMegabytes();
  for (void* block : blocks) release(block);
}

HeapHoles::~HeapHoles() {
  release(pin_);
}

bool HeapHoles::givenBack() const {
  return residentMegabytes() < held_ - 2 * kMegabytes / 3;
}

LargeRoomTaken::LargeRoomTaken(size_t size) {
  const size_t room = mallinfo2().fordblks;
  for (size_t taken = 0; taken <= room; taken += size) {
    const size_t mapped = mallinfo2().hblks;
    void* block = allocate(size);
    if (mallinfo2().hblks > mapped) {
      release(block);
      return;
    }
    blocks_.push_back(block);
  }
}

LargeRoomTaken::~LargeRoomTaken() {
  for (void* block : blocks_) release(block);
}
