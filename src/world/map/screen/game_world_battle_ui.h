#pragma once

#include "ui/framework/base/game_ui.h"

namespace engine {
class Text;
}
class WorldChar;

/// Two schools that fight each other, shown for a while over the defender's tile.
class GameWorldBattleUI : public CGameUI {
 public:
  /// It waits this long, then fades in, then empties itself.
  static constexpr float kWaitSeconds = 7;
  static constexpr float kFadeSeconds = 2;

  bool init() override;

  /// The representative characters, names and guild names of both schools.
  void SetBattleData(const WorldChar& attacker, const WorldChar& defender);
  /// Starts the timed end.
  void removeAction();
  /// Removes all of the panel's children.
  virtual void close() { removeAllChildren(); }

 private:
  /// Takes the panel away, at its exit button.
  void takeAway();

  engine::Node* layout_ = nullptr;
  engine::Node* attackerHolder_ = nullptr;
  engine::Node* defenderHolder_ = nullptr;
  engine::Text* attackerName_ = nullptr;
  engine::Text* attackerGuild_ = nullptr;
  engine::Text* defenderName_ = nullptr;
  engine::Text* defenderGuild_ = nullptr;
};
