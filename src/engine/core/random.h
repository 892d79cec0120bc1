#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace engine {

/// A 32-bit Mersenne Twister with fixed mappings to ranges, so that a seed gives the same run on every machine.
class Random {
 public:
  /// The game's generator, seeded by the system at first. Game thread only.
  static Random& instance();

  explicit Random(uint32_t seed) : twister_(seed) {}
  void seed(uint32_t seed) { twister_.seed(seed); }

  /// One raw draw.
  uint32_t next() { return static_cast<uint32_t>(twister_()); }
  /// In [0, 1), from one draw: draw / 2^32.
  float unit();
  /// In [0, 1), from two draws, low word first: (low + high * 2^32) / 2^64.
  double unitDouble();
  /// From `low` up to `high`, from one draw.
  float real(float low, float high) { return low + (high - low) * unit(); }
  /// Uniform with both ends included, which may come in either order. Always draws at least once.
  int integer(int low, int high);

  template <class Range>
  void shuffle(Range& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[integer(0, last)]);
    }
  }

 private:
  std::mt19937 twister_;
};

}  // namespace engine
