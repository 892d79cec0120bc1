#pragma once

#include <span>

namespace engine {
class Node;
}

/// Replaces what the holder shows with the layers of a guild's emblem. A part that does not exist is left out.
void showGuildEmblem(engine::Node* holder, std::span<const int> parts);
