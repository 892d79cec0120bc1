#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The root of a tree that the director can run. Its space is world space.
class Scene : public Node {};

}  // namespace engine
