#pragma once

#include "battle/screens/layers/show_layer.h"

class GameArenaUI;

/// The layer of an arena match, with its top bar and its result screen.
class ArenaLayer : public ShowLayer {
 public:
  ArenaLayer();

  void CreateUI() override;
  void LayerGamePlay() override;
  void LayerGameStageOver() override;
  void RunArenaWave(int wave) override;
  /// Enemies that fly off the field are sorted like everyone else.
  void LayerZOrder(LayerTier which) override;
  /// Leaves from the result screen; before that it opens and closes the pause popup.
  void AppBack() override;
  bool BackClinkUI() override;

 protected:
  void LayerEvent() override;
  void TouchInit() override {}

 private:
  void onArenaResult();
  [[nodiscard]] bool showsResult() const { return result_ && result_->isVisible(); }

  engine::Weak<GameArenaUI> hud_;
  engine::Weak<CGameUI> result_;
};
