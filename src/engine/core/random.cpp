#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr uint64_t kDrawCount = uint64_t{1} << 32;

/// Rounding takes the very highest draws to 1.
template <class Real>
Real belowOne(Real value) {
  return std::min(value, std::nextafter(Real{1}, Real{0}));
}

}  // namespace

Random& Random::instance() {
  static Random random(std::random_device{}());
  return random;
}

float Random::unit() {
  return belowOne(static_cast<float>(next()) * 0x1p-32f);
}

double Random::unitDouble() {
  const double low = next();
  const double high = next();
  return belowOne((low + high * 0x1p32) * 0x1p-64);
}

int Random::integer(int low, int high) {
  if (low > high) std::swap(low, high);
  const auto count = static_cast<uint64_t>(int64_t{high} - low) + 1;
  // Each value owns an equal run of draws; the few draws left over are thrown away.
  const uint64_t run = kDrawCount / count;
  uint64_t index = 0;
  do {
    index = next() / run;
  } while (index >= count);
  return static_cast<int>(low + static_cast<int64_t>(index));
}

}  // namespace engine
