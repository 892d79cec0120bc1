#pragma once

#include "engine/layout/box.h"

namespace engine::layout {

/// Finds the place of the root's box and of every box below it.
void arrange(Box& root);

/// Adds a fault for each button or text of an arranged layout that lies off the screen, and for all that overflows.
void checkArrangement(const Box& root, Faults& faults);

}  // namespace engine::layout
