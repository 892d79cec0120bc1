/*
 * Plays scripted stages and checks the rules that decide them: who wins or loses, which stars are
 * given, when waves, laps and warnings come, and what drags and taps do. ScriptedStage feeds a
 * JSON script to the battle; the tests then act through script events, knockouts or touches and
 * wait for a play state. The clock, the stars and the loop count are static fields of
 * GamePlayManager, so a test can set the clock directly and the running battle sees it. A win goes
 * through Clear to Reward and sends one report, while a loss goes through Over to OverPopup and
 * sends none.
 */
#include <gtest/gtest.h>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/flow/stage/game_default_mode.h"
#include "common/scene_control.h"
#include "engine/core/diagnostics.h"
#include "engine/scene/director.h"
#include "support/json.h"
#include "support/scripted_stage.h"

namespace {

using engine::Vec2;
using State = eGame_Play_Type;

TEST(BattleFlow, TheStarterDeckWinsTheFirstStageWithAllStars) {
  ScriptedStage stage;
  // On automatic the deck has to win by itself, as no touch is sent during the fight.
  GameDefaultMode::SetManualPlayer(false);
  waitForState(stage, State::Progress);
  EXPECT_EQ(fighters().players().size(), 4U);
  stage.run(3s);
  stage.screenshot("battle_stage");
  waitForState(stage, State::Reward, 90s);
  EXPECT_GT(GamePlayManager::g_cnKillCount, 0);
  EXPECT_EQ(stage.reports(), 1);
  EXPECT_EQ(GamePlayManager::g_bStageStar, (std::array{true, true, true}));
}

TEST(BattleFlow, ABeatenDeckLosesAndSendsNothing) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy));
  knockOut(fighters().players());
  waitForState(stage, State::Over, 5s);
  // The loss is already decided, so a forced clear has to be ignored: the stage goes on to its
  // popup and reports nothing.
  stage.mode().ImposedStageClear();
  waitForState(stage, State::OverPopup);
  EXPECT_EQ(stage.reports(), 0);

  // Two of these look like state names and the third lacks the prefix, but none may move the
  // state. The full name after the loop is the one that leads to the lobby.
  for (const char* unlisted : {"eGame_Play_Wait", "eGame_Play_Clear", "GotoLobby"}) {
    stage.runEvent(fmt::format(R"(["GameStateChange", "{}"])", unlisted));
  }
  EXPECT_EQ(playState(), State::OverPopup);
  stage.runEvent(R"(["GameStateChange", "eGame_Play_GotoLobby"])");
  stage.waitForScene(SceneType::Lobby);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::StageSelect);
  EXPECT_TRUE(fighters().battleMap().empty());
}

TEST(BattleFlow, TheEndOfTheLimitTimerLosesOrWins) {
  ScriptedStage stage;
  // The flag of LimitTimer says what the end of the time means: false loses the stage and true
  // wins it, here after 2 seconds. The win also has to leave no enemy alive.
  stage.play(waveOf(std::string{kDummy} + R"(, ["LimitTimer", false, 2])"));
  waitForState(stage, State::Over);
  EXPECT_NEAR(GamePlayManager::g_cfProcessTime, 2, 0.1);

  stage.play(waveOf(std::string{kDummy} + R"(, ["LimitTimer", true, 2])"));
  waitForState(stage, State::Reward);
  EXPECT_EQ(fighters().GetLiveCharacters(fighters().enemies()), 0);
}

TEST(BattleFlow, EachStarHasItsOwnCondition) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy));
  const GamePlayManager& manager = stage.manager();
  // There is nobody to protect yet, so the star is not earned. It is once the escorted one has
  // been spawned and lives.
  EXPECT_FALSE(manager.StageGetStar(StarCondition::VipProtect));
  EXPECT_TRUE(manager.StageGetStar(StarCondition::SpecialClear)) << "it has been cleared before";
  // A kind outside the known ones earns nothing.
  EXPECT_FALSE(manager.StageGetStar(StarCondition{-1}));
  stage.runEvent(R"(["spawn_vip", -500, -50, 19001, 1, false, "escort"])");
  EXPECT_TRUE(manager.StageGetStar(StarCondition::VipProtect));

  // The limit itself still counts as in time; the star is lost just beyond it.
  GamePlayManager::g_cfProcessTime = GamePlayManager::g_cfLimitStarTime;
  EXPECT_TRUE(manager.StageGetStar(StarCondition::TimeLimit));
  EXPECT_TRUE(manager.StageGetStar(StarCondition::AllLive));
  // With the clock at its limit and one fighter fallen, the finished stage keeps the first of its
  // three stars.
  knockOut({fighters().players()[1]});
  knockOut(fighters().enemies());
  waitForState(stage, State::Reward);
  EXPECT_EQ(GamePlayManager::g_bStageStar, (std::array{true, false, false}));
}

TEST(BattleFlow, TheFallOfTheEscortedLoses) {
  ScriptedStage stage;
  stage.play(waveOf(std::string{kDummy} + R"(, ["spawn_vip", -500, -50, 19001, 1, false, "escort"])"));
  knockOut({fighters().vipMap().begin()->second});
  waitForState(stage, State::Over, 3s);
}

TEST(BattleFlow, AFreezeHaltsTheFightButNeverRevivesADecidedOne) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy));
  stage.mode().OnZoomMatrixTime(0);
  const float time = GamePlayManager::g_cfProcessTime;
  stage.run(1s);
  EXPECT_EQ(GamePlayManager::g_cfProcessTime, time);
  stage.mode().OffZoomMatrixTime();
  EXPECT_EQ(playState(), State::Progress);

  // The clear arrives while the fight is frozen. Ending the freeze must not put back the Progress
  // it began with, or the won stage would be fought again.
  stage.mode().OnZoomMatrixTime(0);
  stage.mode().ImposedStageClear();
  stage.mode().OffZoomMatrixTime();
  EXPECT_EQ(playState(), State::Clear);
  waitForState(stage, State::Reward);
  // The same holds after the reward: a freeze that comes and goes must not lead to a second
  // report.
  stage.mode().OnZoomMatrixTime(0);
  stage.mode().OffZoomMatrixTime();
  stage.run(5s);
  EXPECT_EQ(playState(), State::Reward);
  EXPECT_EQ(stage.reports(), 1);
}

TEST(BattleFlow, AWarningShowsForSixSecondsFromItsLatestStart) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy));
  const engine::Node& tier = *stage.mode().GetLayer()->tier(LayerTier::MsgPopup);
  const size_t quiet = tier.children().size();
  // Counted from the first call, the warnings start at 0 s and 2 s and would end at 6 s and 8 s.
  // At 7 s one is still shown, and at 8.5 s the tier is as full as before.
  stage.mode().OnWarningEffect();
  stage.run(2s);
  stage.mode().OnWarningEffect();
  // One node more and not two: the second call replaces the first warning.
  EXPECT_EQ(tier.children().size(), quiet + 1);
  stage.run(5s);
  EXPECT_EQ(tier.children().size(), quiet + 1) << "the first one's end leaves the second";
  stage.run(1500ms);
  EXPECT_EQ(tier.children().size(), quiet);
}

TEST(BattleFlow, AScriptIsReadWithItsDefaults) {
  ScriptedStage stage;
  const int notices = stage.manager().waveNoticeCount();
  stage.load(R"([{"next_time": 2, "event": [["UiNextWave"], ["nonsense"], 7]}, {"next_time": 3, "wave_type": "SpOn"},
                 {"next_time": 1, "wave_type": "SpOff"}, {"wave_type": "spon"}], [])",
             R"(, "Scroll": 7, "GameScale": 2)");
  const GamePlayManager& manager = stage.manager();
  // The empty list counts as a wave of its own.
  ASSERT_EQ(manager.waves().size(), 2U);
  // Times add up along the wave: 2, then 2 + 3 = 5. The 1 of the SpOff entry is not added, so the
  // last unit stays at 5, and the four entries leave three units.
  std::vector<float> times;
  for (const GameTimeEvent& unit : manager.waves()[0]) times.push_back(unit.time);
  EXPECT_EQ(times, (std::vector<float>{2, 5, 5}));
  // The unknown command and the bare 7 are dropped, and the valid command beside them is kept.
  EXPECT_EQ(manager.waves()[0].front().events.size(), 1U);
  // A Scroll value of 7 names no mode and falls back to Time.
  EXPECT_EQ(GamePlayManager::g_nGameScrollMode, ScrollMode::Time);
  EXPECT_EQ(GameStatic::m_Move_Max_X, 270);
  EXPECT_EQ(GameStatic::m_Move_Max_Y, 250);
  EXPECT_EQ(manager.waveNoticeCount(), notices + 1);

  // A lap reads the waves again, and nothing else; each reading counts its notices again.
  stage.manager().LoadJson(json(R"({"time_event": [[{"event": [["UiNextWave"]]}]], "Scroll": 1})"), true);
  // The new wave is put behind the two already there, 2 + 1 = 3, and the Scroll in the same text
  // is passed over.
  EXPECT_EQ(manager.waves().size(), 3U);
  EXPECT_EQ(manager.waveNoticeCount(), notices + 2);
  EXPECT_EQ(GamePlayManager::g_nGameScrollMode, ScrollMode::Time);

  // One position is given, so the first is replaced and the second keeps its default.
  stage.manager().LoadJson(json(R"({"Spawn_Pos": [[100, 20]]})"), false);
  EXPECT_EQ(manager.spawnPositions()[0], (Vec2{100, 20}));
  EXPECT_EQ(manager.spawnPositions()[1], (Vec2{50, -50}));
  // Without its leading digit 10013 is stage 13, the third of chapter 2 at ten stages a chapter.
  // Stage 10 still belongs to chapter 1, so the count has to start from 1 when it is divided.
  EXPECT_EQ(GamePlayManager::stageFile(10013), "stagedata/Chapter_2_3.json");
  EXPECT_EQ(GamePlayManager::stageFile(20010), "stagedata/Chapter_Hard_1_10.json");
}

TEST(BattleFlow, AStageWithoutAScriptGoesBackToTheLobby) {
  ScriptedStage stage;
  GameStatic::m_nStageModeStage = 19991;
  SceneControl::NextChangeScene(SceneType::NormalPlay);
  stage.waitForScene(SceneType::Lobby);
  EXPECT_EQ(stage.reports(), 0);
  EXPECT_EQ(engine::diagnostics::take().size(), 1U);
}

TEST(BattleFlow, AScriptWithoutWavesIsWonOnceItsRestIsOver) {
  ScriptedStage stage;
  // With no waves at all there is no enemy to beat, yet the stage must not wait for one.
  stage.load("");
  waitForState(stage, State::Progress);
  waitForState(stage, State::Reward, 5s);
  EXPECT_EQ(stage.reports(), 1);
}

TEST(BattleFlow, AFifthCardIsParkedAlive) {
  ScriptedStage stage{{1280, 720}, {10101, 10201, 10301, 10401, 10501}};
  stage.play(waveOf(kDummy));
  ASSERT_EQ(fighters().players().size(), 5U);
  const Character& fifth = *fighters().players().back();
  // Four fighters take the field. The fifth is kept alive at the parking place as a ghost, where
  // it cannot be fought.
  EXPECT_EQ(fifth.position(), GameMode::kParkingPlace);
  EXPECT_TRUE(fifth.ani().IsGhost());
  EXPECT_FALSE(stage.mode().IsReadyPlayer());
}

TEST(BattleFlow, ACardThatMakesNoFighterIsNotWaitedFor) {
  ScriptedStage stage{{1280, 720}, {50101}};
  stage.load(waveOf(kDummy));
  // The start does not hang on the missing fighter, and an empty team then counts as beaten.
  waitForState(stage, State::Over, 5s);
  EXPECT_TRUE(fighters().players().empty());
  EXPECT_EQ(stage.reports(), 0);
}

TEST(BattleFlow, ALoopStartsAgainWithStrongerEnemies) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy), R"(, "Loop": 1, "LoopHpScale": 50, "LoopAtkScale": 20)");
  // In a looping stage a forced clear and a beaten wave lead into the next lap and not to Clear.
  // The bonus after one lap is 1 x 50, and the first wave is filled again.
  stage.mode().ImposedStageClear();
  knockOut(fighters().enemies());
  stage.waitUntil([] { return GamePlayManager::g_cfLoopCount == 1; });
  EXPECT_EQ(playState(), State::Progress);
  EXPECT_EQ(fighters().loopBonus.hp, 50);
  EXPECT_EQ(stage.manager().waveIndex(), 0);
  EXPECT_FALSE(stage.manager().waves().front().empty());
}

TEST(BattleFlow, WaitingEnemiesStepInByTurn) {
  ScriptedStage stage;
  stage.play(waveOf(fmt::format("{0}, {0}", kDummy)));
  stage.run(1s);
  // The one knocked out below fades away and may be gone before the test ends, so the fighters are
  // held weakly.
  const engine::Weak<Character> late = fighters().enemies()[0];
  const engine::Weak<Character> early = fighters().enemies()[1];
  // The lower number steps in first: 200 goes before 500, although the other enemy stands first in
  // the list. The next turn comes after the one before it has fallen.
  for (const auto& [enemy, turn] : {std::pair{late, 500.0f}, std::pair{early, 200.0f}}) {
    enemy->ai().CmdCompulsion("char_stay", turn, true, true, false);
    enemy->ai().AiStart();
  }
  stage.run(1s);
  EXPECT_FALSE(early->ani().IsGhost());
  EXPECT_TRUE(late->ani().IsGhost());
  knockOut({early});
  stage.waitUntil([&] { return !late->ani().IsGhost(); }, 20s, "the body to fade, and the next turn");
}

TEST(BattleFlow, AScrollingWaveComesAsThePlayerPushesOn) {
  ScriptedStage stage;
  stage.play(fmt::format(R"([{{"next_time": 20, "event": [{}]}}])", kDummy), R"(, "Scroll": 1)");
  Character& leader = *fighters().players().front();
  // The heroes are put back to x = -400 before each of the 60 frames, so the field does not scroll
  // and no enemy comes. Once the leader stands 220 beyond the scroll position, a single step is
  // enough.
  for (int frame = 0; frame < 60; ++frame) {
    for (Character* hero : fighters().players()) hero->setPositionX(-400);
    stage.step();
  }
  EXPECT_TRUE(fighters().enemies().empty());
  leader.setPositionX(GamePlayManager::g_bScrollMovePos + 220);
  stage.step();
  EXPECT_EQ(fighters().enemies().size(), 1U);
}

TEST(BattleFlow, ADragMovesAFighterOrSendsItAtAnEnemy) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy), R"(, "BG": "bg_schoolyard")");
  stage.run(1s);
  GameDefaultMode& mode = stage.mode();
  const Character& hero = *fighters().players().front();
  // Picks up the hero where it stands now, moves the finger to the goal and returns the release
  // without sending it. The caller can then look at the drag while it is still held.
  const auto dragTo = [&](Vec2 goal) {
    const Vec2 start = hero.position();
    mode.touchControl().ClickPlayerMove(hero.instanceId());
    mode.onTouchBegan(stage.touch(start, start));
    mode.onTouchMoved(stage.touch(start, goal));
    return stage.touch(start, goal);
  };

  const Vec2 goal{-300, -230};
  const engine::Touch release = dragTo(goal);
  // Time runs slower for as long as the finger holds the fighter, and the release has to bring it
  // back to 1.
  EXPECT_LT(engine::Director::instance().scheduler().timeScale(), 1);
  stage.screenshot("battle_drag");
  mode.onTouchEnded(release);
  EXPECT_EQ(mode.timeScale(), 1);
  stage.waitUntil([&] { return (hero.position() - goal).length() < 40; }, 10s, "the arrival");

  const Character& enemy = *fighters().enemies().front();
  // A finger 30 beside the enemy still counts as on it, which turns the move into an attack.
  const engine::Touch onEnemy = dragTo(enemy.position() + Vec2{30, 0});
  EXPECT_EQ(mode.touchControl().dragKind(), DragKind::Attack);
  mode.onTouchEnded(onEnemy);
  stage.waitUntil([&] { return hero.position().x > 200; }, 10s, "the charge");

  // This drag is never released. The fall of the dragged fighter has to end it and restore the
  // speed of time, or the fight would stay slow.
  dragTo(goal);
  knockOut({fighters().GetPlayer(hero.instanceId())});
  stage.waitUntil([&] { return mode.touchControl().dragKind() == DragKind::None; });
  EXPECT_EQ(mode.timeScale(), 1);
}

TEST(BattleFlow, AnAimedSkillIsUsedWhereItIsDropped) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy), R"(, "BG": "bg_schoolyard")");
  GameDefaultMode& mode = stage.mode();
  Character& hero = *fighters().players().front();
  hero.ai().InitSkillCoolTime(kFirstSkillSlot);
  const Vec2 goal{250, -100};

  mode.touchControl().ClickBtnPlayerSkill(hero.instanceId(), kFirstSkillSlot);
  mode.onTouchBegan(stage.touch({}, {}));
  mode.onTouchMoved(stage.touch({}, goal));
  EXPECT_EQ(mode.touchControl().dragKind(), DragKind::SkillPicked) << "the finger is still on the button";
  // Moving alone does not aim. The button has to report that the finger has left it before further
  // moves place the skill.
  mode.touchControl().onSkillOnOff(true);
  for (int move = 0; move < 2; ++move) mode.onTouchMoved(stage.touch({}, goal));
  stage.screenshot("battle_aim");
  mode.onTouchEnded(stage.touch({}, goal));
  stage.waitUntil([&] { return hero.ai().isUsingSkill(); });
  EXPECT_NEAR(hero.position().x, goal.x, 30);
}

TEST(BattleFlow, OnlyTheMainPlayerIsSteeredAndOnlyInManualPlay) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy));
  const Character& chosen = *fighters().players().at(2);
  // Steering passes to one fighter: it takes the first card slot, and the others lose manual
  // control.
  stage.mode().ManualCharacterChange(chosen.instanceId());
  EXPECT_EQ(stage.mode().cardSlots().front().fighter, chosen.instanceId());
  for (const Character* hero : fighters().players()) EXPECT_EQ(hero->ai().IsManaul(), hero == &chosen);
  GameDefaultMode::SetManualPlayer(false);
  EXPECT_FALSE(chosen.ai().IsManaul());
  EXPECT_EQ(fighters().autoSkillDelay, 3);
}

TEST(BattleFlow, ATapSkipsTheCountdownAndADoubleTapGathers) {
  ScriptedStage stage;
  stage.load(R"([{"next_time": 100}])");
  stage.step(2);
  ASSERT_EQ(playState(), State::Ready);
  const Vec2 place{300, -120};
  // Turns the place on the field into the point on the screen that tapAt needs.
  const Vec2 point = stage.touch(place, place).location;
  stage.tapAt(point);
  EXPECT_EQ(playState(), State::Progress);

  const auto allNear = [&] {
    return std::ranges::all_of(fighters().players(),
                               [&](const Character* hero) { return (hero->position() - place).length() < 250; });
  };
  // The pauses keep the taps apart. Without them the tap that ended the countdown and this single
  // one, or this one and the next, could pass for a double tap.
  stage.run(1s);
  stage.tapAt(point);
  stage.run(4s);
  EXPECT_FALSE(allNear());
  stage.tapAt(point);
  stage.tapAt(point);
  stage.waitUntil(allNear);
}

}  // namespace
