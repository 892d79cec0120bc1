#pragma once

#include <string>

#include "registry/world_move.h"

namespace engine {
class Node;
}
class AniMoveChar;

/// The localised name of a kind of march; empty for a kind that has none.
[[nodiscard]] std::string marchKindName(eWorld_Move kind);

/// Empties the holder and puts the walking figure of a kind of march in it. A kind without a picture gets none, and
/// then the result is null.
AniMoveChar* setMarchFigure(engine::Node* holder, eWorld_Move kind);
