#pragma once

#include "world/popups/commands/world_foe_popup.h"

/// A boss on the map, which guilds wear down: its health, the world energy that attacks cost, how many to send at
/// once, and the four cards that go. Without a guild the player sees a lock.
class GameWorldBossPopup : public WorldFoePopup {
 public:
  /// The research whose level says how strong a boss may be attacked.
  static constexpr int kRaidResearch = 2001;

  GameWorldBossPopup();

  bool init() override;
  void UiEvent() override;
  void setWorldPos(engine::Vec2 tile) override;

  [[nodiscard]] int attackCount() const { return count_; }
  [[nodiscard]] int maxAttackCount() const { return max_; }
  [[nodiscard]] int attackCost() const;

 private:
  void setMyEnergy();
  void setAttackEnergy();
  void refreshEnergy();
  void onAttackCountUp();
  void onAttackCountDown();
  void onOffButton();

  /// False, with the reason shown, when no attack can go.
  [[nodiscard]] bool mayAttack();
  void onAttackButton();
  void onGatheringButton();
  /// One attack, or the chosen number.
  void sendAttacks(bool all);
  void onAuto();
  void onDeck();
  void onGuild();
  void onChatButton();

  int level_ = 0;
  DataId bossId_ = 0;
  int count_ = 1;
  int max_ = 0;
};
