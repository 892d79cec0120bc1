#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/game_event.h"
#include "battle/flow/game_mode.h"
#include "player/cards/game_item.h"
#include "support/screen_driver.h"

/// Notes who has died.
struct SpyMode : GameMode {
  void DeadPalyer(InstanceId id) override { deadPlayers.push_back(id); }
  void DeadEnemy(InstanceId id) override { deadEnemies.push_back(id); }

  std::vector<InstanceId> deadPlayers;
  std::vector<InstanceId> deadEnemies;
};

/// A stage with real skeletons and effects over small tables. Its fighters see nothing, so they only do as they are
/// told. At grade g, 1 or 2, each has 1000 g HP and 100 to 200 attack, with 150 % critical damage and nothing else.
class Fighters : public testing::Test {
 protected:
  static constexpr int kRock = 1;     ///< A brawler with a reach of 100 and a body of 80. Its skill deals triple.
  static constexpr int kPaper = 2;    ///< Fights from afar. Zodiac 7.
  static constexpr int kCaptain = 3;  ///< Passives: 10 or 20 defence for itself, and 5 % attack for its side.
  static constexpr int kBully = 4;    ///< Passive: 10 % less HP for the other side.
  static constexpr int kPunk = 5;     ///< An enemy; scissors.
  static constexpr int kSideless = 6;
  /// Equipment. Two of the three give 100 HP, and all an item action. The whistle has one of its own.
  static constexpr int kCap = 11, kCoat = 12, kBoots = 13, kWhistle = 14;
  /// The stored action of every row that names one, and of the shields' ends.
  static constexpr int kAction = 1, kEndAction = 2;

  enum Buff { Burn = 1, Freeze, Stun, SureStun, Poison, Rally, Pulse, Charm, Cheer, CharmAgain };
  enum Shield { Guard = 1, Unshakable, LastStand, Fading, Endless, LongGuard, ChaosGuard };

  /// One run of a stored action.
  struct Run {
    int actionId;
    const Character* owner;
    int damage;
    engine::Vec2 point;
  };

  Fighters();
  ~Fighters() override;

  Character& player(int characterId = kRock, engine::Vec2 at = {}, GameItem* card = nullptr);
  Character& enemy(int characterId = kPunk, engine::Vec2 at = {});
  Character& place(Character* character, engine::Vec2 at = {});
  GameItem& card(int dataId, int grade = 1);

  /// Steps the manager alone, in frames of a quarter of a second.
  void step(int frames = 1);
  /// The number of effects on its skeleton.
  static int effectsOn(const Character& character);

  ScreenDriver driver;
  CharacterManager& manager = *CharacterManager::getInstancePtr();
  engine::Ref<SpyMode> mode = engine::make<SpyMode>();
  std::vector<Run> runs;
  /// Against rock, which is what no attack data means too.
  const sAtkProData neutral;

 private:
  CardId lastCardId_ = 0;
};
