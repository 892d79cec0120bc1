#pragma once

#include "engine/scene/node.h"

/// Shows or hides a node that may be missing.
inline void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}
