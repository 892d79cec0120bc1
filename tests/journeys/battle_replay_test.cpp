/*
 * Checks the battles that are replayed from a report, then the skill preview and the arena
 * matches. A test starts its mode through a layer event or a support call, waits for the scene and
 * the play state, and reads the outcome from the fighters, the banner and the managers. The replay
 * and arena data live in singletons and not in the Player, so a match has to be reset before its
 * cards are loaded. Going back to the lobby is part of what is checked, and it also lets the next
 * replay in the same test start from there.
 */
#include <gtest/gtest.h>

#include "arena/model/arena_manager.h"
#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/flow/replay/battle_mode_manager.h"
#include "common/scene_control.h"
#include "engine/core/diagnostics.h"
#include "engine/render/draw_list.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "player/quests/achieve_quest_mgr.h"
#include "support/battle_reports.h"
#include "support/battle_view.h"
#include "support/json.h"

namespace {

using State = eGame_Play_Type;

BattleModeManager& replay() {
  return *BattleModeManager::getInstancePtr();
}

// Looks at the direct children of the Ui tier. A node of another type gives null from the cast and
// is passed over.
bool showsBanner(const Player& player, std::string_view name) {
  return std::ranges::any_of(player.layer().tier(LayerTier::Ui)->children(), [name](const auto& node) {
    const auto* effect = dynamic_cast<const ReSkeletonAnimation*>(node.get());
    return effect && effect->effectName() == name;
  });
}

// One fighter with "win" in the name of its animation is enough, so a false answer means that
// nobody on that side cheers. An empty team gives false as well.
bool cheers(const CharacterList& team) {
  return std::ranges::any_of(team, [](const Character* fighter) {
    return fighter->ani().currentAnimation().find("win") != std::string::npos;
  });
}

/// Where everyone stands, and with how much HP.
std::vector<std::array<float, 3>> fieldNow() {
  // Rows follow the order of the battle map, so two fields are equal only if the fighters come in
  // the same order too.
  std::vector<std::array<float, 3>> field;
  for (const auto& [id, fighter] : fighters().battleMap()) {
    field.push_back({fighter->position().x, fighter->position().y, fighter->hp()});
  }
  return field;
}

std::vector<int> questProgress() {
  std::vector<int> progress;
  for (const auto category : {DataQuestList::Category::Daily, DataQuestList::Category::Stepped}) {
    for (const auto* quest : NAchieveQuestMgr::getInstancePtr()->quests(category)) progress.push_back(quest->progress);
  }
  return progress;
}

TEST(BattleFlow, AReportReplaysTheSameEachTimeAndLeavesNothingBehind) {
  Player player{Account::afterTutorial()};
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  const CardList cards = inventory.characters();
  const std::vector<int> progress = questProgress();

  // Both calls show the same fight with the same side cheering. The flag changes whose defeat it
  // is: the player loses as the attacker and wins as the defender.
  const auto watch = [&](bool playerAttacks) {
    replayBattle({.outcome = 3, .playerAttacks = playerAttacks});
    player.waitForScene(SceneType::BattlePlay);
    waitForState(player, State::Progress);
    EXPECT_EQ(fighters().players().size(), 5U + 8U);
    EXPECT_EQ(replay().injuries().size(), 2 * (2U + 4U));
    EXPECT_EQ(replay().injuries()[1].time, replay().playTime()) << "the last of a side that is wiped out";
    player.run(4s);
    player.screenshot("battle_5vs5");
    waitForState(player, State::Over, 30s);
    // Taken as soon as the fight is over, before the extra second in which the winners start to
    // cheer.
    auto field = fieldNow();
    EXPECT_LT(fighters().GetLiveCharacters(fighters().players()), 5 + 8) << "the injured fall";
    player.run(1s);
    EXPECT_TRUE(cheers(fighters().enemies()));
    EXPECT_FALSE(cheers(fighters().players()));
    EXPECT_TRUE(showsBanner(player, playerAttacks ? FieldMode::kLoseBanner : FieldMode::kWinBanner));
    player.waitForScene(SceneType::Lobby);
    return field;
  };
  const auto first = watch(true);
  // The second replay starts after an extra wait and with the roles exchanged, yet the fields are
  // compared float by float, without a tolerance.
  player.run(1.3s);
  EXPECT_EQ(watch(false), first);
  EXPECT_EQ(inventory.characters(), cards);
  EXPECT_EQ(questProgress(), progress);
}

TEST(BattleFlow, AMusterIsReplayedInThreeBouts) {
  Player player{Account::afterTutorial()};
  replayBattle({.massBattle = true, .outcome = 1});
  player.waitForScene(SceneType::BattlePlay);
  waitForState(player, State::Progress);
  EXPECT_EQ(replay().attacker().name, "Ann");
  EXPECT_GT(replay().defender().hpDrop, 0);
  EXPECT_EQ(CharacterManager::GetBattleCharacters(fighters().players()), 10 + 12);
  // Half of 12 is 6, and 0.4 of that is 2.4, which becomes 3. With the other 2 this makes 5
  // injuries a side and 10 in all.
  EXPECT_EQ(replay().injuries().size(), 2 * (2U + 3U)) << "0.4 of half of 12 soldiers, rounded up";

  player.run(5s);
  player.screenshot("battle_30vs30");
  size_t mostDrawCalls = 0;
  // The condition also does the measuring: each time it is asked it keeps the highest draw call
  // count so far, up to the end of the last bout.
  player.waitUntil(
      [&] {
        mostDrawCalls = std::max(mostDrawCalls, player.drawList().drawCallCount());
        return playState() == State::Over;
      },
      50s, "the last bout's end");
  EXPECT_LE(mostDrawCalls, 100U);
  // Bouts count from 0, so 2 is the third, and no further one may start after it.
  EXPECT_EQ(replay().bout(), 2);
  EXPECT_FALSE(replay().on30vs30BattleStart());
  EXPECT_TRUE(showsBanner(player, FieldMode::kWinBanner));
  player.waitForScene(SceneType::Lobby);
}

TEST(BattleFlow, ASchoolBattleIsReplayedInItsYardToItsEnd) {
  Player player{Account::afterTutorial()};
  replayBattle({.school = true, .outcome = 3});
  player.waitForScene(SceneType::BattlePlay);
  EXPECT_EQ(GameStatic::m_strBattleModeStage, "stagedata/AddMode/30VS30_Occupy.json");
  waitForState(player, State::Progress);
  EXPECT_EQ(CharacterManager::GetBattleCharacters(fighters().players()), 10 + 12);
  waitForState(player, State::Over, 50s);
  EXPECT_EQ(replay().bout(), 2);
  EXPECT_TRUE(showsBanner(player, FieldMode::kLoseBanner));
  player.waitForScene(SceneType::Lobby);
}

TEST(BattleFlow, ARaidEndsAsItsReportSays) {
  Player player{Account::afterTutorial()};
  // The argument is the boss's remaining HP in ten-thousandths: 2500 / 10000 = 0.25. The replay of
  // 0 further down therefore ends with the boss dead and the players cheering.
  replayRaid(2500);
  player.waitForScene(SceneType::RaidPlay);
  player.run(5s);
  player.screenshot("battle_raid");
  // Pressing back must not cut the replay short, as it still has to reach Over by itself.
  player.back();
  waitForState(player, State::Over, 20s);
  ASSERT_EQ(fighters().players().size(), 3U);
  EXPECT_EQ(fighters().players()[2]->characterId(), 11201U);
  EXPECT_EQ(fighters().players()[2]->level(), 12);
  const Character& boss = *fighters().enemies().at(0);
  EXPECT_EQ(boss.characterId(), 200002U);
  EXPECT_EQ(boss.hp() / boss.maxHp(), 0.25f);
  player.waitForScene(SceneType::Lobby);

  replayRaid(0);
  player.waitForScene(SceneType::RaidPlay);
  waitForState(player, State::Over, 20s);
  player.run(1s);
  EXPECT_TRUE(cheers(fighters().players()));
  EXPECT_EQ(fighters().GetLiveCharacters(fighters().enemies()), 0);
  player.waitForScene(SceneType::Lobby);
}

TEST(BattleFlow, ARaidWithoutAReportAndAPreviewWithoutAScriptGoBack) {
  Player player{Account::afterTutorial()};
  LayerEventMgr::RunLayerEvent(EventId::GoToRaidReplay);
  player.waitForScene(SceneType::RaidPlay);
  player.waitForScene(SceneType::Lobby, 2s);

  GameStatic::m_nBattleModeType = BattleModeType::Test;
  GameStatic::m_strBattleModeStage = "stagedata/missing.json";
  SceneControl::NextChangeScene(SceneType::TestPlay);
  // The player is still in the lobby here. Without this step the wait for the lobby could be met
  // before the scene change has begun.
  player.step();
  player.waitForScene(SceneType::Lobby, 2s);
  EXPECT_EQ(engine::diagnostics::take().size(), 1U);
}

TEST(BattleFlow, ThePreviewShowsTheChosenCharactersSkill) {
  Player player{Account::afterTutorial()};
  LayerEventMgr::RunLayerEvent(EventId::GoToTestBattle, uint32_t{11501});
  player.waitForScene(SceneType::TestPlay);
  waitForState(player, State::Progress);
  Character& hero = *fighters().players().at(0);
  const Character& dummy = *fighters().enemies().at(0);
  EXPECT_EQ(hero.characterId(), 11501U);
  player.run(1s);
  hero.ai().CmdAttack(kFirstSkillSlot);
  player.run(1s);
  player.screenshot("battle_preview");
  player.waitUntil([&] { return dummy.hits.total > 0; });
  // Neither the back button nor half a minute of fighting ends the preview.
  player.back();
  player.run(30s);
  EXPECT_EQ(playState(), State::Progress);
}

/// The decks are set by hand, so the server refuses the result.
void startArena(Player& player, ArenaGrade grade, int ownCount, int opponentCount) {
  ArenaManager& arena = *ArenaManager::getInstancePtr();
  // Starts from an empty match, since the cards below are added one by one.
  arena.ArenaMatchingDataInit();
  for (int card = 0; card < ownCount; ++card) {
    arena.LoadFriendlyCard(json(fmt::format("[{}, {}, 6, 30, 0, 0]", 900 + card, 10101 + card * 100)));
  }
  // The opponents count down from 11601, so 15 cards end at 11601 - 1400 = 10201, while the
  // player's own count up from 10101.
  for (int card = 0; card < opponentCount; ++card) {
    arena.LoadEnemyCard(json(fmt::format("[{}, {}, 1, 1, 0, 0]", 950 + card, 11601 - card * 100)));
  }
  LayerEventMgr::RunLayerEvent(EventId::GoToArenaBattle, grade);
  player.waitForScene(SceneType::ArenaPlay);
  waitForState(player, State::Progress);
  // Takes away the commands sent so far, so that a later count sees those of the match alone.
  player.takeCommands();
}

TEST(BattleFlow, AnArenaMatchCallsItsWavesAndReportsItsResult) {
  Player player{Account::afterTutorial()};
  startArena(player, ArenaGrade::Master, 7, 15);
  player.run(0.5s);
  player.screenshot("battle_arena");
  EXPECT_EQ(fighters().players().size(), 7U);
  // All 7 cards have fighters from the start, but 5 of them fight and the other 2 wait for their
  // turn.
  EXPECT_EQ(CharacterManager::GetBattleCharacters(fighters().players()), 5);

  waitForState(player, State::Over, 240s);
  EXPECT_EQ(ArenaManager::getInstancePtr()->m_LastResult, ArenaResult::Win);
  // A little more than a minute, long enough for the result to go out a second time.
  player.run(62s);
  EXPECT_EQ(std::ranges::count(player.takeCommands(), "arena_end"), 2) << "an unanswered result is sent again";
}

TEST(BattleFlow, AnArenaMatchIsDrawnWhenItsTimeIsUp) {
  Player player{Account::afterTutorial()};
  startArena(player, ArenaGrade::Beginner, 1, 1);
  // Setting the clock to 300 saves playing the match out. Both sides still stand, so neither has
  // won.
  GamePlayManager::g_cfProcessTime = 300;
  waitForState(player, State::Over, 1s);
  EXPECT_EQ(ArenaManager::getInstancePtr()->m_LastResult, ArenaResult::Draw);
  battleMode(player).playManager()->ChagneState(State::OverPopup);
  waitForState(player, State::Clear, 5s);
}

}  // namespace
