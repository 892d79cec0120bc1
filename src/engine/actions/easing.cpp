/*
 * Holds the easing curves, with the slow end made by mirroring the slow start.
 */
#include "engine/actions/easing.h"

namespace engine::ease {

float linear(float t) {
  return t;
}

float in(float t) {
  return t * t;
}

float out(float t) {
  return 1 - in(1 - t);
}

float inOut(float t) {
  return t < 0.5f ? 2 * in(t) : 1 - 2 * in(1 - t);
}

float backOut(float t) {
  constexpr float kOvershoot = 1.70158f;  // Peaks ten percent above the goal.
  const float left = 1 - t;
  // `left` is 1 at the start and 0 at the end, giving 0 and 1.
  return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
}

}  // namespace engine::ease
