/*
 * Plays stage stories, stage tutorials and lobby guide speeches as a player meets them, and checks
 * when they hold the battle and when they let it go. Most tests hand an event to fightAfter, which
 * starts stage 2, and then follow the global GameStatic::m_nPlayState from Scenario or Tuto to
 * Progress. The others open a scene or speech directly on the current layer. Data files that a
 * test needs are written before the event that reads them, and the number of entries from
 * engine::diagnostics::take() shows whether an unreadable one was reported.
 */
#include <gtest/gtest.h>

#include "battle/actors/fighter/character.h"
#include "common/game_static.h"
#include "engine/core/diagnostics.h"
#include "events/layer_event_mgr.h"
#include "support/campaigner.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

using State = eGame_Play_Type;

// The event is the text of a JSON array, a kind and a file name, and goes unchanged behind kPunk
// and a comma.
void fightAfter(Campaigner& player, std::string_view event) {
  player.openStage(2);
  player.fight(fmt::format("{}, {}", Campaigner::kPunk, event));
}

// Call this after the scene or tutorial has been seen: a battle that is already in Progress passes
// at once and proves nothing.
void waitForTheFight(Player& player) {
  player.waitUntil([] { return GameStatic::m_nPlayState == State::Progress; });
}

void next(Player& player) {
  player.tap("button_next");
  player.run(0.4s);
}

class StoryLook : public testing::TestWithParam<engine::Size> {};

TEST_P(StoryLook, AStorySceneHoldsTheBattleUntilItIsRead) {
  Campaigner player{Account::afterTutorial(), GetParam()};
  fightAfter(player, R"(["GameScenario", "Sample"])");
  player.waitForText("This gate has a toll");
  // Two idle seconds show that the scene waits for the reader and does not run out by itself.
  player.run(2s);
  EXPECT_EQ(GameStatic::m_nPlayState, State::Scenario);
  EXPECT_GT(player.get("node_illust_right").scaleY(), player.get("node_illust_left").scaleY());
  player.screenshot(fmt::format("scenario_{}", GetParam().width));

  // Held weakly, so that the later check tells whether this very node survived; a portrait built
  // anew under the same name would fail it.
  const engine::Weak<engine::Node> jun = player.get("node_illust_left").children().front().get();
  next(player);
  EXPECT_EQ(player.text("text_dialog_2"), "");
  EXPECT_TRUE(player.seesText("I packed my own lunch"));
  next(player);
  EXPECT_TRUE(jun) << "a portrait that is named again stays";
  EXPECT_TRUE(player.get("node_illust_right").children().empty());
  next(player);
  EXPECT_FALSE(player.sees("bg_dialog"));
  waitForTheFight(player);
}

INSTANTIATE_TEST_SUITE_P(Stage, StoryLook, testing::Values(engine::Size{1280, 720}, engine::Size{2340, 1080}));

TEST(Stage, ASkippedSceneRunsItsEndActionAndAnUnreadableOneDoesNotRepeatIt) {
  Campaigner player;
  player.dataDir().write(
      "stagedata/Scenario/Long.json",
      R"({"scene": [{"dialogue": ["a", "b", "c", "d"], "charImg": ["", "", "", "talk_jun"]}, {"mainName": "Two"}],
                "nextAction": ["UI_CUT_IN", 100]})");
  player.layer().SetSenario(false, "Long");
  player.tap("button_skip");
  player.run(0.5s);
  player.tap("button_ok");
  player.run(0.5s);

  // The scene before ended with an action that opened a speech. If its action were still
  // remembered, this failed load would run it again and text_name would show.
  player.layer().SetSenario(false, "Missing");
  player.step();
  EXPECT_EQ(engine::diagnostics::take().size(), 1U);
  EXPECT_FALSE(player.sees("text_name"));
}

TEST(Stage, ATutorialWaitsForItsCommandAlone) {
  Campaigner player{Account::afterTutorial(), {2340, 1080}};
  fightAfter(player, R"(["GameTuto", "Sample"])");
  player.waitForText("Drag a fighter");
  player.run(1s);
  EXPECT_FALSE(player.sees("button_skip"));
  player.screenshot("stage_tutorial_wide");
  next(player);

  CharacterManager& fighters = *CharacterManager::getInstancePtr();
  const Character& leader = *fighters.players().front();
  const engine::Vec2 start = leader.position();
  // Goes straight to the manager, past the screen, so it is the tutorial that has to refuse it.
  // The leader must not move at all.
  fighters.RunGameEvent(PlayerCommand::Gather, simple::mem_ostream::of(engine::Vec2{}));
  player.run(1s);
  EXPECT_FALSE(player.sees("bg_dialog"));
  EXPECT_EQ(leader.position(), start);

  const engine::Node& field = *leader.parent();
  // Positions are in the field's space and a drag needs world space, hence toWorld. The drag ends
  // 250 to the left of the start, which the last position check relies on.
  player.drag(field.toWorld(start + engine::Vec2{0, 70}), field.toWorld(start + engine::Vec2{-250, 0}));
  player.waitForText("Keep moving");
  next(player);
  waitForTheFight(player);
  player.run(0.3s);
  EXPECT_LT(leader.position().x, start.x);
  // A filter left behind would go on refusing commands after the tutorial.
  EXPECT_FALSE(fighters.commandFilter);
}

TEST(Stage, ATutorialWithoutTalksOrWithoutAFileNeverBlocksTheBattle) {
  Campaigner player;
  player.dataDir().write("jsondata/StageTuto/Silent.json",
                         R"({"CheckEvent": 2, "Effect": ["ui_icon_tutofinger", 77777, 10, 0, "uiTag"]})");
  fightAfter(player, R"(["GameTuto", "Silent"])");
  player.waitUntil([] { return GameStatic::m_nPlayState == State::Tuto; });
  EXPECT_FALSE(player.sees("bg_dialog"));
  CharacterManager& fighters = *CharacterManager::getInstancePtr();
  // Without talks there is no button to go on with, so the awaited command alone has to release
  // the battle.
  fighters.RunGameEvent(PlayerCommand::Skill, simple::mem_ostream::of(fighters.players().front()->instanceId(), 0));
  waitForTheFight(player);

  // Raised in a running battle: the missing file is reported once and the state must stay
  // Progress.
  LayerEventMgr::RunLayerEvent(EventId::StartStageTutorial, std::string{"Missing"});
  player.step(3);
  EXPECT_EQ(engine::diagnostics::take().size(), 1U);
  EXPECT_FALSE(player.sees("bg_dialog"));
  EXPECT_EQ(GameStatic::m_nPlayState, State::Progress);
}

TEST(Stage, ATutorialPointsAtTheButtonOfItsTagAndOutlivesItsFinger) {
  Campaigner player{Account::afterTutorial(), {2340, 1080}};
  player.dataDir().write("jsondata/StageTuto/Pointing.json",
                         R"({"CheckEvent": 2, "Effect": ["ui_icon_tutofinger", 9012, 0, 0, "uiTag"]})");
  fightAfter(player, R"(["GameTuto", "Pointing"])");
  player.waitUntil([] { return GameStatic::m_nPlayState == State::Tuto; });
  player.run(0.5s);
  engine::Node& finger = *player.layer().tier(LayerTier::Ui)->children().back();
  EXPECT_LT(finger.toWorld({}).distance(player.get("node_char_2 > skill_empty_1").worldBounds().center()), 1);
  player.screenshot("stage_tutorial_finger");

  // Takes the finger away while its tutorial still runs. The reference must not be used from here
  // on, as the node may be gone.
  finger.removeFromParent();
  player.step();
  player.tap("node_char_2 > skill_empty_1");
  waitForTheFight(player);
}

TEST(Stage, AGuideSpeechRunsItsCommandWhenItIsClosed) {
  Campaigner player{accountWithClears(1)};
  StageId pointedAt = 0;
  LayerEventMgr::AddLayerEventFun(&player.scene(), EventId::GuideFocusStage,
                                  eventHandler([&](StageId stage) { pointedAt = stage; }));
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  lobby.onGuideCutIn(100, false, false);
  player.run(0.5s);
  EXPECT_EQ(player.text("text_name"), "Zel");
  EXPECT_FALSE(player.sees("button_skip"));
  player.screenshot("guide_cut_in");
  player.tap("button_ok");
  player.step(3);
  EXPECT_FALSE(player.sees("text_name"));
  EXPECT_EQ(pointedAt, 10002U);

  // An unknown number is reported once and must leave no layer in the history.
  lobby.onGuideCutIn(99999, false, false);
  EXPECT_EQ(engine::diagnostics::take().size(), 1U);
  EXPECT_TRUE(lobby.history().empty());
}

}  // namespace
