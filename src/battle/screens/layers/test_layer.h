#pragma once

#include "battle/screens/layers/show_layer.h"

class GameTestUI;

/// The layer of the collection book's skill preview.
class TestLayer : public ShowLayer {
 public:
  TestLayer() : ShowLayer(Camera::Fixed, kOpenFieldHighestY) {}

  void CreateUI() override;
  void LayerGamePlay() override;

 private:
  engine::Weak<GameTestUI> hud_;
};
