#pragma once

/// Curves from 0 to 1, for `act::eased` and for anything else that interpolates.
namespace engine::ease {

using Curve = float (*)(float t);

float linear(float t);
/// Quadratic: slow at the start, at the end, or at both.
float in(float t);
float out(float t);
float inOut(float t);
/// Overshoots a little and settles.
float backOut(float t);

}  // namespace engine::ease
