/*
 * Evaluates keyed curves at a given time and writes one value per curve into the caller's
 * channels, leaving the other channels untouched.
 */
#include "engine/skeleton/animation.h"

namespace engine {
namespace {

using Ease = SkeletonAnimation::Ease;
using Key = SkeletonAnimation::Key;

float eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Hold: return 0;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Smooth: return t * t * (3 - 2 * t);
    // Starts at 0 and ends at 1 but passes 1 on the way: t = 0.5 gives 1 + 0.25 * 0.35 = 1.0875.
    case Ease::Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
  }
  return t;
}

float sample(std::span<const Key> keys, float time) {
  if (time < keys.front().time) return keys.front().value;
  for (size_t next = 1; next < keys.size(); ++next) {
    const Key& to = keys[next];
    // Where keys share a time, the last of them wins. The two times that are subtracted below
    // therefore differ, so the divisor is not zero.
    if (time >= to.time) continue;
    const Key& from = keys[next - 1];
    return from.value + (to.value - from.value) * eased(to.ease, (time - from.time) / (to.time - from.time));
  }
  return keys.back().value;
}

}  // namespace

void SkeletonAnimation::apply(float time, std::span<float> channels) const {
  for (const Curve& curve : curves) {
    channels[curve.channel] = sample({keys.data() + curve.firstKey, curve.keyCount}, time);
  }
}

}  // namespace engine
