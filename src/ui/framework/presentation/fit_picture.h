#pragma once

namespace engine {
class Node;
}

/// Scales the holder's pictures down or up to its size, keeping their shape: the game's pictures are drawn for cards
/// and portraits, and the rows show them small.
void fitPictures(engine::Node* holder);
