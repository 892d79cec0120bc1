#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/easing.h"
#include "engine/scene/geometry.h"

/// The stock actions. Times are seconds and angles are degrees, clockwise.
///
///     node->runAction(act::sequence({act::delay(2), act::fadeOut(1), act::call([this] { close(); })}));
namespace engine::act {

using Timed = Ref<IntervalAction>;

/// Moves go through the node's 3D position. Moves and jumps add up with whatever else moves the node meanwhile.
[[nodiscard]] Timed moveTo(float duration, Vec2 position);
[[nodiscard]] Timed moveBy(float duration, Vec2 offset);
/// `jumps` parabolic hops on the way; a negative height dips.
[[nodiscard]] Timed jumpTo(float duration, Vec2 position, float height, int jumps);
[[nodiscard]] Timed jumpBy(float duration, Vec2 offset, float height, int jumps);
/// Along the cubic curve that starts where the node stands.
[[nodiscard]] Timed bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);

[[nodiscard]] Timed scaleTo(float duration, float scale);
[[nodiscard]] Timed scaleTo(float duration, float x, float y);
[[nodiscard]] Timed scaleBy(float duration, float factor);
/// The short way round.
[[nodiscard]] Timed rotateTo(float duration, float degrees);
[[nodiscard]] Timed rotateBy(float duration, float degrees);

/// From the present opacity, through the node's `setOpacity`.
[[nodiscard]] Timed fadeTo(float duration, uint8_t opacity);
[[nodiscard]] Timed fadeIn(float duration);
[[nodiscard]] Timed fadeOut(float duration);
/// Hides and shows the node `times` times, and leaves it as it found it.
[[nodiscard]] Timed blink(float duration, int times);

[[nodiscard]] Timed delay(float duration);
/// Calls `apply` with the elapsed fraction at every step.
[[nodiscard]] Timed tween(float duration, std::function<void(float)> apply);

// These take no time.
[[nodiscard]] Timed call(std::function<void()> callback);
[[nodiscard]] Timed show();
[[nodiscard]] Timed hide();
[[nodiscard]] Timed removeSelf();

/// One after another; a long step skips none. When a part stops the sequence (say by removing the node), the parts
/// right after it that take no time still run.
[[nodiscard]] Timed sequence(std::vector<Timed> parts);
/// All at once, for as long as the longest.
[[nodiscard]] Timed together(std::vector<Timed> parts);
[[nodiscard]] Timed repeat(const Timed& action, int times);
[[nodiscard]] Ref<Action> forever(Timed action);
[[nodiscard]] Timed eased(const Timed& action, ease::Curve curve);

}  // namespace engine::act
