#pragma once

class BaseLayer;
namespace engine {
class Node;
}

/// Makes a child of `parent` and moves the layer's tiers into it, all but the background and the screens.
engine::Node* gatherFieldTiers(BaseLayer& layer, engine::Node& parent);

/// Makes the node that a camera moves, and moves the background into it.
engine::Node* addCameraNode(BaseLayer& layer);
