/*
 * Starts a battle's layer during its init, re-sorts the game tier each frame, and holds the one
 * table of layer factories.
 */
#include "battle/flow/field_layers.h"

bool FieldLayer::init() {
  BaseLayer::init();
  Start();
  return true;
}

void FieldLayer::update(float dt) {
  BaseLayer::update(dt);
  LayerZOrder(LayerTier::Game);
}

engine::Vec2 StageFieldLayer::ZoomLayerNodeSpace(engine::Vec2 point) const {
  const Node* field = tier(LayerTier::Game);
  return (field ? field : this)->toLocal(point);
}

FieldLayers& fieldLayers() {
  static FieldLayers layers;
  return layers;
}
