#pragma once

#include <array>
#include <string>

#include "ui/framework/popups/world_map_game_popup.h"

namespace engine {
class Text;
}

/// The go-to-coordinates popup: the player types a column and a row on the number pad, and the map's view moves
/// there. It checks nothing; the map ignores a tile that lies off it.
class GameWorldLocationPopup : public WorldMapGamePopup {
 public:
  bool init() override;
  void UiEvent() override {}
  void Start() override {}
  void clear() override {}
  /// Starts again from this tile, and closes a pad left open.
  void setWorldPos(engine::Vec2 tile) override;
  bool onTouchBegan(const engine::Touch& touch) override;

  [[nodiscard]] engine::Vec2 target() const { return target_; }

 private:
  void onOpenNumPadButton(engine::Widget* sender);
  void callbackPad(int value, const std::string& rowName);
  void onMoveButton();
  void onOffButton();

  engine::Node* root_ = nullptr;
  engine::Vec2 target_{};
  /// Column, then row.
  std::array<engine::Text*, 2> values_{};
};
