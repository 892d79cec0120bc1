#pragma once

#include "app/scene_base.h"

class BaseLayer;

/// A scene on the way into the game: a step machine in front of one screen layer. Each frame it takes a step, updates
/// the layer and runs the frame's tail.
class LayerScene : public SceneBase {
 public:
  void Clear() override;
  void SetLayerPos() override;
  /// Goes to the layer.
  void AppBack() override;
  void update(float dt) final;

 protected:
  /// Makes the scene's layer, for `init`.
  template <class Layer>
  Layer* addLayer() {
    const engine::Ref<Layer> layer = engine::create<Layer>();
    adopt(layer);
    return layer;
  }

  virtual void runStep() = 0;

 private:
  void adopt(BaseLayer* layer);

  engine::Weak<BaseLayer> screenLayer_;
};
