#pragma once

#include <vector>

#include "registry/world_affect.h"
#include "ui/framework/base/game_ui.h"

/// One world bonus on a slot of the avatar: an icon and its value, in the slot's own layout. Holding it shows the
/// bonus's tooltip.
class GameWorldAffectIcon : public CGameUI {
 public:
  /// Binds "slot_effect_icon_N", "node_effect_icon_N" and "num_worldaffect_N" below the slot.
  void bind(engine::Node* slot, int number);
  /// A kind without an icon hides it.
  void SetAffectData(WorldAffectType kind, float value);
  void show(bool shown) const;

 private:
  void onSelect(engine::Widget* sender, engine::TouchPhase phase);

  WorldAffectType kind_{-1};
  float value_ = 0;
  engine::Button* button_ = nullptr;
  engine::Node* holder_ = nullptr;
  engine::Text* value_text_ = nullptr;
};

/// The three bonus icons of one slot of the avatar.
class GameAvatarWorldAffect : public CGameUI {
 public:
  static constexpr int kIconCount = 3;

  void SetParentNode(engine::Node* slot);
  void AllHide() const;
  /// An index outside 0 to 2 does nothing.
  void SetBuffIcon(int index, WorldAffectType kind, float value) const;

 private:
  std::vector<GameWorldAffectIcon*> icons_;
};
