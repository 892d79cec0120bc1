/*
 * Puts every buff and shield of the game's tables on a fighter of its own and checks that it adds
 * something to the skeleton and is gone again at the end. New table rows are covered without a
 * change here. The fighters are created first and updated through a scheduled call on the driver's
 * layer, so their time runs with the driver's.
 */
#include <gtest/gtest.h>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/status/buff_controller.h"
#include "common/game_static.h"
#include "data/normal_data_mgr.h"
#include "data/records/skills.h"
#include "engine/skeleton/skeleton_node.h"
#include "player/game_db_mgr.h"
#include "support/screen_driver.h"

namespace {

using namespace std::chrono_literals;

TEST(StarterBuffs, EachShowsOnAFighterAndLeavesNothingBehind) {
  constexpr int kJun = 10101;
  ScreenDriver driver;
  NGameDbMgr::getInstancePtr()->LoadData();
  GameStatic::m_Move_Max_X = GameStatic::m_Move_Max_Npc_X = 600;
  GameStatic::m_Move_Max_Y = GameStatic::m_Move_Max_Npc_Y = GameStatic::m_Move_Max_H = 300;
  auto& manager = *CharacterManager::getInstancePtr();
  const auto nextFighter = [&]() -> Character& {
    const int place = static_cast<int>(manager.players().size());
    Character* fighter = manager.CreateCharacter(nullptr, kJun, 1, nullptr, true, false);
    const int row = place / 5;
    const int column = place % 5;
    // Five fighters fill a row: place 7 is row 1, column 2, and stands at (0, -260).
    fighter->setPosition({-480.0F + 240.0F * static_cast<float>(column), 40.0F - 300.0F * static_cast<float>(row)});
    fighter->ai().sightRange = 0;
    driver.layer().tier(LayerTier::Game)->addChild(fighter);
    return *fighter;
  };
  // The first fighter gets no effect and gives the number of children to compare with, which is
  // why the first check skips it.
  const size_t bareChildren = nextFighter().ani().skeleton()->children().size();
  for (const auto& buff : gameTables().all<DataSkillBuff>()) nextFighter().ActionBuff(buff.id, 0);
  for (const auto& shield : gameTables().all<DataShieldBuff>()) nextFighter().ActionShield(shield.id);
  driver.layer().schedule("fighters", 0, [&manager](float dt) { manager.update(dt); });

  driver.run(0.3s);
  for (const Character* fighter : std::span{manager.players()}.subspan(1)) {
    EXPECT_GT(fighter->ani().skeleton()->children().size(), bareChildren) << fighter->instanceId();
  }
  driver.run(0.4s);
  driver.screenshot("buffs_and_shields");

  // With the 0.7 seconds before, a row has 10.7 seconds to end; one that lasts longer fails here.
  driver.run(10s);
  for (const Character* fighter : manager.players()) {
    EXPECT_TRUE(fighter->buffs().running().empty());
    EXPECT_FALSE(fighter->IsShield());
    EXPECT_EQ(fighter->ani().skeleton()->children().size(), bareChildren) << fighter->instanceId();
  }
}

}  // namespace
