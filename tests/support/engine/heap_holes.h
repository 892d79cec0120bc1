#pragma once

#include <cstddef>
#include <vector>

/// Thirty megabytes of blocks that the heap served, written to and freed below one that stays, as a screen's pictures
/// leave them: the heap cannot shrink past the one that stays, so their pages are resident until they are given back.
class HeapHoles {
 public:
  HeapHoles();
  ~HeapHoles();
  HeapHoles(const HeapHoles&) = delete;
  HeapHoles& operator=(const HeapHoles&) = delete;

  /// The resident size while the blocks were held.
  [[nodiscard]] double heldMegabytes() const { return held_; }
  /// Whether most of their pages have gone back to the system.
  [[nodiscard]] bool givenBack() const;

  static constexpr double kMegabytes = 30;

 private:
  void* pin_ = nullptr;
  double held_ = 0;
};

/// Takes, untouched, whatever free memory of the heap could hold a block of `size`, and gives it back when it goes: the
/// C library serves a block from free memory that holds it before it looks at the size that it maps from, and a process
/// that has let go of a graphics context, or of a frame's work at the heap's top, has room of megabytes in its heap.
class LargeRoomTaken {
 public:
  explicit LargeRoomTaken(std::size_t size);
  ~LargeRoomTaken();
  LargeRoomTaken(const LargeRoomTaken&) = delete;
  LargeRoomTaken& operator=(const LargeRoomTaken&) = delete;

 private:
  std::vector<void*> blocks_;
};
