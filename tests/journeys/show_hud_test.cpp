/*
 * Runs arena, school, raid and preview battles and reads their on-screen bars, texts and clock as
 * the fight goes on. A duel is built by hand: cards and the enemy are loaded into the arena
 * manager, then an event starts the scene. startDuel returns once the fight is in progress, and
 * leave goes out by the pause popup and counts the results sent meanwhile. To get exact figures,
 * some tests set the HP or the battle time themselves and let the game run before reading.
 */
#include <gtest/gtest.h>

#include "arena/model/arena_manager.h"
#include "battle/actors/ai/ai_controller.h"
#include "battle/flow/field_layers.h"
#include "engine/widgets/loading_bar.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "net/requests/arena/network_arena.h"
#include "support/battle_reports.h"
#include "support/battle_view.h"
#include "support/json.h"

namespace {

using State = eGame_Play_Type;

constexpr engine::Size kWideScreen{2340, 1080};

// The manager is filled before the event starts the scene, because the fight and the enemy's name
// on its bar come from that data.
void startDuel(Player& player) {
  ArenaManager& arena = *ArenaManager::getInstancePtr();
  arena.ArenaMatchingDataInit();
  arena.LoadFriendlyCard(json("[900, 10101, 1, 5, 0, 0]"));
  arena.LoadEnemyInfo(json(R"(["Bob", 10501, "Night Crows"])"));
  arena.LoadEnemyCard(json("[950, 10501, 1, 5, 0, 0]"));
  LayerEventMgr::RunLayerEvent(EventId::GoToArenaBattle, ArenaGrade::Beginner);
  player.waitForScene(SceneType::ArenaPlay);
  waitForState(player, State::Progress);
  player.run(1s);
}

/// Gives how many results that sent.
int64_t leave(Player& player) {
  player.takeCommands();
  player.back();
  player.tap("Button_out");
  player.waitForScene(SceneType::Lobby);
  return std::ranges::count(player.takeCommands(), "arena_end");
}

TEST(BattleScreens, TheArenaBarFollowsTheFightAndLeavingGivesItUp) {
  Player player{Account::afterTutorial(), kWideScreen};
  startDuel(player);
  EXPECT_EQ(player.text("name_enermy"), "[Night Crows]Bob");
  fighters().updateGate = false;
  Character& rival = *fighters().enemies().front();
  // 0.205 of the full HP tells the two displays apart: the text shows a whole 20%, while the bar
  // keeps the fraction at about 20.5. The run after it gives the bar time to catch up.
  rival.SetAbility(AbilityType::ThisHp, rival.maxHp() * 0.205f);
  player.run(1.2s);
  EXPECT_EQ(player.text("enermy_hp_text_per"), "20%");
  EXPECT_NEAR(player.get<engine::LoadingBar>("LoadingBar_enermy").percent(), 20.5, 0.5);
  player.screenshot("arena_bar_wide");

  rival.SetAbility(AbilityType::ThisHp, rival.maxHp());
  player.run(1.2s);
  EXPECT_EQ(player.text("enermy_hp_text_per"), "20%") << "healing moves only the bars";
  EXPECT_NEAR(player.get<engine::LoadingBar>("LoadingBar_enermy").percent(), 100, 0.5);

  // The order matters: the bar first falls to 50, the rival is knocked out, and the wave starts
  // while it has no HP. Giving it full HP afterwards must then leave the bar at 50, where the heal
  // above took it to 100.
  rival.SetAbility(AbilityType::ThisHp, rival.maxHp() / 2);
  player.run(1.2s);
  knockOut({&rival});
  battleMode(player).layer().RunArenaWave(0);
  rival.SetAbility(AbilityType::ThisHp, rival.maxHp());
  player.run(1.2s);
  EXPECT_NEAR(player.get<engine::LoadingBar>("LoadingBar_enermy").percent(), 50, 0.5) << "the wave began with no HP";
  EXPECT_EQ(leave(player), 1);
}

TEST(BattleScreens, TheArenaBarStaysStillUntilTheFightBegins) {
  Player player{Account::afterTutorial()};
  // Set up here and not by startDuel, which returns when the fight is already on; the listeners
  // have to be in place before that.
  ArenaManager& arena = *ArenaManager::getInstancePtr();
  arena.ArenaMatchingDataInit();
  arena.LoadFriendlyCard(json("[900, 10101, 1, 5, 0, 0]"));
  arena.LoadEnemyCard(json("[950, 10501, 1, 5, 0, 0]"));
  LayerEventMgr::RunLayerEvent(EventId::GoToArenaBattle, ArenaGrade::Beginner);
  player.waitForScene(SceneType::ArenaPlay);
  int sparks = 0;
  for (const char* bar : {"LoadingBar_my", "LoadingBar_enermy"}) {
    for (engine::Node* child : player.get(bar).children()) {
      auto* effect = dynamic_cast<ReSkeletonAnimation*>(child);
      if (effect && effect->effectName() == "ui_fx_hpgauge_damage") {
        effect->setStartListener([&sparks](const engine::TrackEntry&) { ++sparks; });
      }
    }
  }
  waitForState(player, State::Progress);
  EXPECT_EQ(sparks, 0) << "the fighters who wait count for no HP, which is no blow";
  EXPECT_EQ(player.text("enermy_hp_text_per"), "100%");
}

TEST(BattleScreens, LeavingADecidedArenaMatchKeepsItsResult) {
  Player player{Account::afterTutorial()};
  startDuel(player);
  // leave throws away the commands sent up to now, so the 0 below speaks of leaving alone: a
  // decided match is not reported again as given up.
  NNetworkArena::Arena_end_Send(0, 0, ArenaResult::Win);
  player.run(1s);
  while (player.layer().CloseMsgPopup()) player.step(2);
  EXPECT_EQ(leave(player), 0);
  EXPECT_EQ(ArenaManager::getInstancePtr()->m_LastResult, ArenaResult::Win);
}

TEST(BattleScreens, TheSchoolBarDrainsAndItsClockCanBeHeld) {
  Player player{Account::afterTutorial(), kWideScreen};
  replayBattle({});
  player.waitForScene(SceneType::BattlePlay);
  waitForState(player, State::Progress);
  player.run(4s);
  EXPECT_EQ(player.text("name_my"), "Ann");
  EXPECT_LT(std::stoi(player.text("enermy_hp_text_per")), 100);
  EXPECT_LT(std::stoi(player.text("enermy_condition_text_per")), 100);
  player.screenshot("school_bar_wide");

  auto& layer = battleMode(player).layer();
  // 79 seconds read as 01:19. The text stays so for 2 seconds of play while updates are off, and
  // one step after they are on again the clock shows 01:18.
  layer.SetBattleTime(79);
  layer.SetUiUpdate(false);
  player.run(2s);
  EXPECT_EQ(player.text("time"), "01:19");
  layer.SetUiUpdate(true);
  player.step();
  EXPECT_EQ(player.text("time"), "01:18");
  player.back();
  player.waitForScene(SceneType::Lobby, 1s);
}

class RaidHud : public testing::TestWithParam<engine::Size> {};

TEST_P(RaidHud, ItShowsTheBossAndTheRaiders) {
  Player player{Account::afterTutorial(), GetParam()};
  // The 2500 shows as 25% on the HUD, which fits a boss HP given in parts of 10000.
  replayRaid(2500);
  player.waitForScene(SceneType::RaidPlay);
  waitForState(player, State::Over, 30s);
  player.run(0.5s);
  EXPECT_EQ(player.text("text_boss_name"), "Vex");
  EXPECT_EQ(player.text("num_boss_hp"), "25%");
  EXPECT_EQ(player.text("node_char_3 > num_level"), "Lv.12");
  player.screenshot(fmt::format("raid_hud_{}", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(BattleScreens, RaidHud, testing::Values(engine::Size{1280, 720}, kWideScreen));

TEST(BattleScreens, ThePreviewPlaysWhatIsTappedAndIsLeftByThePausePopup) {
  Player player{Account::afterTutorial(), kWideScreen};
  LayerEventMgr::RunLayerEvent(EventId::GoToTestBattle, uint32_t{11501});
  player.waitForScene(SceneType::TestPlay);
  waitForState(player, State::Progress);
  player.run(1s);
  const Character& hero = *fighters().players().front();
  player.tap("char_empty");
  // The tap does not act at once: the hero has up to 1 second to take up the attack, and the same
  // for the skill below.
  player.waitUntil([&] { return hero.ai().currentState() == AiState::Attack; }, 1s);
  player.run(2s);
  player.tap("skill_empty_1");
  player.waitUntil([&] { return hero.ai().isUsingSkill(); }, 1s);
  player.run(0.6s);
  player.screenshot("preview_hud_wide");
  player.tap("button_pause");
  player.tap("Button_out");
  player.waitForScene(SceneType::Lobby);
}

}  // namespace
