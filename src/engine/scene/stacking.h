#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

/// Stacks boxes that would cover one another, such as the names over a crowd, so that none does.
///
/// The boxes come nearest first. The first keeps its place, and each box after it rises just above, by `gap`, the
/// boxes placed before it that it would meet. A box that would have to rise more than `highestLift` sinks instead just
/// below them, when that takes it down by no more than `deepestDrop`, and is otherwise left out, taking no room from
/// those after it. The result holds each box's lift, negative for a box that sank, or nothing for a box left out; an
/// empty box stays where it is and takes no room. The same boxes in the same order always give the same lifts. The
/// first `fixed` boxes, such as signs to keep clear of, stay where they are even where they meet one another.
[[nodiscard]] std::vector<std::optional<float>> stackUpwards(std::span<const Rect> nearestFirst, float gap,
                                                             float highestLift, std::size_t fixed = 0,
                                                             float deepestDrop = 0);

}  // namespace engine
