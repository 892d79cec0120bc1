#pragma once

namespace engine {
class Text;
}

/// The smallest letters that a shrinking text may show: those of the game's small style.
inline constexpr float kLeastLegibleSize = 16;

/// A text whose box shrinks it below `leastSize` is cut instead, a character at a time, and ends in "...", until it
/// fits at that size or more. Names that players give run to sixteen wide letters; a row shows them so.
void keepLegible(engine::Text* text, float leastSize = kLeastLegibleSize);
