#pragma once

#include "battle/screens/card_mode/card_mode_bar.h"
#include "battle/screens/layers/show_layer.h"

/// The layer of the card battle.
class CardModeLayer : public ShowLayer {
 public:
  CardModeLayer() : ShowLayer(Camera::Fixed, kOpenFieldHighestY) {}

  void CreateUI() override { bar_ = createScreens<CardModeBar>(); }
  /// Null once the layer has been cleared.
  [[nodiscard]] CardModeBar* bar() const { return bar_; }

 private:
  engine::Weak<CardModeBar> bar_;
};
