#pragma once

#include "common/game_static.h"
#include "engine/scene/node.h"

/// A node of the map that is drawn only while it is in or near the view.
template <std::derived_from<engine::Node> Base>
class OnScreenOnly : public Base {
 public:
  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override {
    if (GameStatic::IsNodeScreenIn(this)) Base::visit(list, parentToWorld);
  }
};
