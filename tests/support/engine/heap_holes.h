#pragma once

#include <cstddef>
#include <vector>

/// What the process holds in memory, in megabytes.
double residentMegabytes();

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
