#pragma once

#include "engine/scene/geometry.h"

/// The point in design space from which a tooltip hangs: a little above a touch, which is given in window pixels.
[[nodiscard]] engine::Vec2 pointAboveTouch(engine::Vec2 touch);

/// The centre of a panel that lies above and left of the point, or on its other side where the window ends.
[[nodiscard]] engine::Vec2 toolTipCentre(engine::Vec2 point, engine::Size panel);
