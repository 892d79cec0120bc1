#pragma once

#include <vector>

#include "engine/scene/node.h"

/// A child that notes its parent each time the walk of the scene draws it, to tell in which order nodes are drawn.
class DrawProbe : public engine::Node {
 public:
  explicit DrawProbe(std::vector<const engine::Node*>& drawn) : drawn_(drawn) {}
  void draw(engine::DrawList& /*list*/, const engine::Transform& /*toWorld*/) override { drawn_.push_back(parent()); }

 private:
  std::vector<const engine::Node*>& drawn_;
};
