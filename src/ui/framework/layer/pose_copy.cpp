/*
 * Keeps a copied node tree in step with its original, by position alone and on each draw.
 */
#include "ui/framework/layer/pose_copy.h"

#include <algorithm>

using namespace engine;

namespace {

void copyPose(const Node& from, Node& to) {
  const auto& originals = from.children();
  const auto& copies = to.children();
  // Children pair up by index; where one list is longer, its extra nodes stay as they are.
  for (size_t index = 0; index < std::min(originals.size(), copies.size()); ++index) {
    copies[index]->setPosition3D(originals[index]->position3D());
    copyPose(*originals[index], *copies[index]);
  }
}

}  // namespace

void PoseCopy::visit(DrawList& list, const Transform& parentToWorld) {
  if (const Node* original = original_.get()) {
    setPosition3D(original->position3D() - start_);
    if (!children().empty()) copyPose(*original, *children().front());
  }
  Node::visit(list, parentToWorld);
}
