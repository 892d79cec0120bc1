/*
 * Forwards a scene's calls to its one screen layer, and does nothing for them once that layer is
 * gone.
 */
#include "app/scenes/layer_scene.h"

#include "ui/framework/layer/base_layer.h"

void LayerScene::adopt(BaseLayer* layer) {
  if (!layer) return;
  layer->unscheduleUpdate();  // Its turn lies inside ours.
  addChild(layer);
  screenLayer_ = layer;
}

void LayerScene::Clear() {
  if (screenLayer_) screenLayer_->removeFromParent();
}

void LayerScene::SetLayerPos() {
  if (screenLayer_) screenLayer_->SetLayerPos();
}

void LayerScene::AppBack() {
  if (screenLayer_) screenLayer_->AppBack();
}

void LayerScene::update(float dt) {
  // The step comes first, so the layer's update already sees what it changed.
  runStep();
  if (screenLayer_) screenLayer_->update(dt);
  SceneBase::update(dt);
}
