/*
 * Runs scripted battles and checks the controls, the HUD, the camera and the ways out of a fight.
 * A ScriptedStage is given its waves as JSON fragments, and time passes in it only when a test
 * steps, runs or waits. The tests then act as a player would, with taps, drags and the back key,
 * or reach straight into the global fighters and clocks to set up a moment that would take long to
 * play. What they check is read back from the widgets, from the same globals and from the
 * scheduler's time scale.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "battle/actors/ai/ai_controller.h"
#include "battle/screens/layers/game_layer.h"
#include "engine/scene/director.h"
#include "engine/skeleton/animation.h"
#include "engine/widgets/button.h"
#include "fx/re_skeleton_animation.h"
#include "player/game_db_mgr.h"
#include "support/scripted_stage.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using State = eGame_Play_Type;

// A fragment and not JSON by itself: the leading comma lets it follow the waves in the stage's
// script.
constexpr std::string_view kYard = R"(, "BG": "bg_schoolyard")";
// Joined behind a first wave with a comma, which gives the stage a second one.
constexpr std::string_view kSecondWave = R"([{"event": [["UiNextWave"]]}, {"next_time": 100}])";

// Zero while the battle is paused, 1 at normal speed, m_fTwoSpeedScale when the speed switch is
// on.
float gameSpeed() {
  return engine::Director::instance().scheduler().timeScale();
}

// Needs a stage that is already playing, since the front of an empty team is undefined.
Character& leader() {
  return *fighters().players().front();
}

/// Leaves the finger down on that point of the field, and gives the place on the screen.
Vec2 dragOntoField(ScriptedStage& stage, const char* button, Vec2 goal) {
  engine::Input& input = engine::Director::instance().input();
  const Vec2 from = stage.get(button).worldBounds().center();
  // The goal is given in the field's own coordinates, but touches are sent in screen coordinates.
  // The point is worked out once, so the release can use exactly the place where the finger rests.
  const Vec2 to = stage.layer().tier(LayerTier::Game)->toWorld(goal);
  input.touch(TouchPhase::Began, from);
  // A small first move, then larger ones, with a frame before each so that they do not all arrive
  // at once. From x 100 to x 500 the finger passes 120, 300 and 460 before it stops at 500.
  for (const float share : {0.05f, 0.5f, 0.9f, 1.0f}) {
    stage.step();
    input.touch(TouchPhase::Moved, engine::lerp(from, to, share));
  }
  stage.run(1.5s);
  return to;
}

// Takes the point that dragOntoField returned. The frame afterwards lets the game act on the
// lifted finger.
void release(ScriptedStage& stage, Vec2 point) {
  engine::Director::instance().input().touch(TouchPhase::Ended, point);
  stage.step();
}

// Sets the value outright and not as damage: with 200 HP at most, 60 percent makes 120.
void setHpPercent(Character& fighter, float percent) {
  fighter.SetAbility(AbilityType::ThisHp, fighter.maxHp() * percent / 100);
}

TEST(Stage, AFighterIsDraggedFromItsPortraitOntoAnEnemy) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy), kYard);
  stage.run(2s);
  const Character& enemy = *fighters().enemies().front();
  const Vec2 finger = dragOntoField(stage, "node_char_1 > char_empty", enemy.position());
  // The finger is still down, so the enemy is chosen during the drag and not only on release.
  EXPECT_EQ(stage.mode().touchControl().selection().target, enemy.instanceId());
  EXPECT_TRUE(stage.sees("text_skill_name")) << "the field darkens";
  stage.screenshot("stage_drag");

  release(stage, finger);
  stage.waitUntilGone("text_skill_name", 1s);
  // Both are needed: the enemy was hit, and the leader itself walked towards it.
  stage.waitUntil([&] { return enemy.hp() < enemy.maxHp() && leader().position().x > 200; });
}

TEST(Stage, AnAimedSkillPlaysItsCutInAndCoolsDown) {
  ScriptedStage stage{{2340, 1080}};
  stage.play(waveOf(kDummy), kYard);
  stage.run(2s);
  // Ends the cooldown that the skill starts with, and the half second after it lets the portrait
  // drop its count.
  leader().ai().InitSkillCoolTime(kFirstSkillSlot);
  stage.run(0.5s);
  EXPECT_EQ(stage.text("node_char_1 > num_cool_skill_1"), "");

  // The skill is aimed at a point of the field, not at a fighter.
  const Vec2 finger = dragOntoField(stage, "node_char_1 > skill_empty_1", {250, -100});
  EXPECT_EQ(stage.text("text_skill_name"), "First-Day Fist");
  stage.screenshot("stage_aim");
  release(stage, finger);

  stage.waitFor("node_illust");
  // The battle stands still while the picture of the skill is on the screen, and returns to
  // Progress after it.
  EXPECT_EQ(playState(), State::Halted);
  stage.run(0.35s);
  stage.screenshot("stage_cut_in");
  stage.waitUntilGone("node_illust", 2s);
  waitForState(stage, State::Progress, 1s);
  EXPECT_NE(stage.text("node_char_1 > num_cool_skill_1"), "");
}

TEST(Stage, TheSwitchesChangeSpeedAutomaticPlayAndRepeat) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy));
  // Two presses, so each switch is tried in both directions. The state is read before each press
  // because these settings are global and may start out either way.
  for (int press = 0; press < 2; ++press) {
    const bool wasFast = GameStatic::m_bOnSpeedMode;
    const bool wasManual = fighters().manualPlay;
    const bool wasRepeating = GamePlayManager::IsAutoRepeat();
    for (const char* button : {"button_speed_up", "button_auto_skill", "button_auto_repeat"}) stage.tap(button);
    EXPECT_EQ(gameSpeed(), wasFast ? 1 : GameStatic::m_fTwoSpeedScale);
    EXPECT_EQ(stage.get<engine::Button>("button_speed_up").isChosen(), !wasFast);
    EXPECT_NE(fighters().manualPlay, wasManual);
    // The button stands for automatic play, so it is lit exactly when play was manual before the
    // press.
    EXPECT_EQ(stage.get<engine::Button>("button_auto_skill").isChosen(), wasManual);
    EXPECT_NE(GamePlayManager::IsAutoRepeat(), wasRepeating);
    EXPECT_EQ(stage.sees("num_energy"), !wasRepeating);
  }
}

TEST(Stage, APausedBattleStandsStillUntilItIsResumedOrLeft) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy), kYard);
  stage.run(2s);
  stage.tap("button_pause");
  // Taken after the pause, so the clock must hold this very value through two seconds of running.
  const float time = GamePlayManager::g_cfProcessTime;
  stage.run(2s);
  EXPECT_EQ(GamePlayManager::g_cfProcessTime, time);
  // The pause screen covers the HUD, so the driver cannot reach this button and throws.
  EXPECT_THROW(stage.tap("button_auto_skill"), DriverError);
  stage.screenshot("stage_pause");

  stage.tap("Button_again");
  EXPECT_GT(gameSpeed(), 0);
  EXPECT_FALSE(stage.get<engine::Button>("button_pause").isChosen());
  // The back key works both ways: it pauses a running battle and resumes a paused one.
  stage.back();
  EXPECT_EQ(gameSpeed(), 0);
  stage.back();
  EXPECT_GT(gameSpeed(), 0);

  stage.back();
  stage.tap("Button_out");
  stage.waitForScene(SceneType::Lobby);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::StageSelect);
  // A battle that is left halfway sends in no result.
  EXPECT_EQ(stage.reports(), 0);
}

TEST(Stage, ALossOffersAnotherTryForEnergy) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy), kYard);
  knockOut(fighters().players());
  stage.waitFor("GameOver_button_again");
  EXPECT_EQ(stage.findAll("icon_dead").size(), 4U);
  EXPECT_FALSE(stage.sees("mission_star1"));
  stage.run(0.4s);
  stage.screenshot("stage_game_over");

  const int cost = std::stoi(stage.text("GameOver_button_again > name"));
  // Tests both sides of the limit: at a price of 5, an energy of 4 is refused and 5 starts the
  // battle.
  ItemManager::getInstancePtr()->SetCash(eCashType::Energy, cost - 1);
  stage.tap("GameOver_button_again");
  stage.waitForMessage(MessageId::NotEnoughEnergy);
  // The message has to be gone before the button under it can be tapped again.
  stage.layer().CloseMsgPopup();
  stage.run(1s);

  ItemManager::getInstancePtr()->SetCash(eCashType::Energy, cost);
  stage.tap("GameOver_button_again");
  // The scene is NormalPlay before and after the retry, so it cannot tell when the new battle is
  // there. Fighters that are alive again can.
  stage.waitUntil([] { return fighters().Is_LivePlayer(); });
  EXPECT_EQ(stage.sceneType(), SceneType::NormalPlay);
  EXPECT_FALSE(stage.sees("GameOver_button_again"));
}

TEST(Stage, ALossCanBeLeftForTheMap) {
  ScriptedStage stage{{2340, 1080}};
  stage.play(waveOf(kDummy), kYard);
  knockOut(fighters().players());
  stage.waitFor("GameOver_button_out");
  stage.run(0.4s);
  stage.screenshot("stage_game_over_wide");
  stage.tap("GameOver_button_out");
  stage.waitForScene(SceneType::Lobby);
  stage.waitFor("name_chapter");
}

TEST(Stage, TheBackKeyLeavesALostBattle) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy), kYard);
  knockOut(fighters().players());
  stage.waitFor("GameOver_button_out");
  stage.back();
  stage.waitForScene(SceneType::Lobby, 1s);
}

TEST(Stage, TheHudFollowsHpStarsWavesAndClocks) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy));
  EXPECT_EQ(stage.text("title_stage_info"), "Front Gate[1-1]");
  // The button warns from 30 % down, the gauge only below it.
  const std::tuple<float, bool, bool> looks[] = {{29.9f, true, true}, {30.1f, false, false}, {30.0f, true, false}};
  // The middle case clears both warnings, so the last one shows the button's warning coming back
  // at exactly 30 while the gauge stays calm.
  for (const auto& [percent, buttonWarns, gaugeWarns] : looks) {
    setHpPercent(leader(), percent);
    stage.step(2);
    EXPECT_EQ(stage.sees("node_char_1 > hp_progress_30"), buttonWarns) << percent;
    EXPECT_EQ(stage.sees("hp_progess_bar_warning"), gaugeWarns) << percent;
  }

  EXPECT_TRUE(stage.sees("icon_wave_1_on"));
  stage.runEvent(R"(["UiNextWave"])");
  EXPECT_FALSE(stage.sees("icon_wave_1_on"));
  EXPECT_TRUE(stage.sees("icon_wave_2_on"));

  const float starLimit = GamePlayManager::g_cfLimitStarTime;
  // With a star limit of 60 the limit moves to 58.5 and the clock starts at 58.9. It is already
  // past the limit and runs on over 59, yet the star must stay.
  GamePlayManager::g_cfLimitStarTime = starLimit - 1.5f;
  GamePlayManager::g_cfProcessTime = starLimit - 1.1f;
  stage.run(0.2s);
  EXPECT_TRUE(stage.sees("mission_star3")) << "a limit between two seconds is never shown as passed";

  // Back to the whole limit: at 59.5 the star is there, and 0.6 s later the clock has passed 60
  // and it is gone.
  GamePlayManager::g_cfLimitStarTime = starLimit;
  GamePlayManager::g_cfProcessTime = starLimit - 0.5f;
  stage.step(2);
  EXPECT_TRUE(stage.sees("mission_star3"));
  stage.run(0.6s);
  EXPECT_FALSE(stage.sees("mission_star3"));
  EXPECT_EQ(stage.text("num_play_time"), "01:00");

  // The limit timer takes the place of the play time. Its seconds are cut and not rounded, so 9.9
  // reads 9.
  stage.runEvent(R"(["LimitTimer", false, 9.9])");
  stage.step(2);
  EXPECT_FALSE(stage.sees("num_play_time"));
  EXPECT_EQ(stage.text("limit_time_second"), "9");
  EXPECT_EQ(stage.get("limit_time_second").color(), engine::kRed);

  stage.manager().SetLimitTimer(false, 8.996f);
  // Paused, so the frame below cannot run the value down. Of 8.996 the seconds give 8, and the
  // 99.6 hundredths round to 100, of which two digits remain: 00.
  stage.manager().PauseLimitTime();
  stage.step();
  EXPECT_EQ(stage.text("limit_time_second"), "8");
  EXPECT_EQ(stage.text("limit_time_second/100"), "00") << "the hundredths round up, and the seconds do not";
}

/// The banners and calls that play on the screen now, by their effects' names.
void playingBanners(const engine::Node& node, std::vector<std::string>& names) {
  for (const auto& child : node.children()) {
    if (!child->isVisible()) continue;
    const auto* effect = dynamic_cast<const ReSkeletonAnimation*>(child.get());
    const auto entry = effect ? effect->current() : std::nullopt;
    // Looping effects and finished ones that still sit in the tree are left out, since neither is
    // a banner on its way. Names are added to the list and never cleared, so the caller brings an
    // empty one for each frame.
    if (entry && !entry->loop && entry->time < entry->animation->duration) names.push_back(effect->effectName());
    playingBanners(*child, names);
  }
}

// The stage's call to the player waits for "FIGHT!" to end: the two are never on the screen at once.
class CallOn : public testing::TestWithParam<engine::Size> {};

TEST_P(CallOn, TheFirstWaveWaitsForTheStartsBanner) {
  ScriptedStage stage{GetParam()};
  // The call is put in front of the dummy in the first wave, so it is due right when the battle
  // opens.
  stage.load(waveOf(fmt::format(R"(["layerUiEffect", "call_march", 0, 0], {})", kDummy)));
  bool called = false;
  bool started = false;
  for (int frame = 0; frame < 400 && !called; ++frame) {
    stage.step();
    std::vector<std::string> names;
    playingBanners(*stage.layer().tier(LayerTier::Ui), names);
    const bool fight = std::ranges::count(names, std::string{FieldMode::kStartBanner}) > 0;
    const bool call = std::ranges::count(names, std::string{"call_march"}) > 0;
    // The start banner is remembered once seen, while the loop ends with the first frame of the
    // call. As no frame may hold both, the two flags together prove that the banner came first.
    started = started || fight;
    called = call;
    ASSERT_FALSE(fight && call) << "frame " << frame;
  }
  EXPECT_TRUE(started && called) << "both are shown, one after the other";
  stage.run(0.5s);
  stage.screenshot(fmt::format("stage_call_after_fight_{}x{}", GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Stage, CallOn,
                         testing::Values(engine::Size{1280, 720}, engine::Size{2340, 1080}, engine::Size{1024, 768}));

TEST(Stage, TheCameraFramesTheFightAndComesBackFromACloseUp) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy));
  const auto& layer = dynamic_cast<GameLayer&>(stage.layer());
  stage.run(3s);
  EXPECT_EQ(layer.worldNode().scaleX(), 1) << "the first stage is never framed";

  // The fighters are held, so the positions set by hand below stay as they are while the camera
  // settles.
  fighters().updateGate = false;
  // Any other stage will do here, since only the first is left unframed.
  NGameDbMgr::getInstancePtr()->chapter.playStage = kStage + 1;
  // The heroes stand at 500 minus the span and the enemy at 500, so 900 puts them at -400. The
  // wider the fight, the smaller the zoom, down to 1 at 1160.
  for (const auto& [span, zoom] : {std::pair{500.0f, 1.125f}, {900.0f, 1.0656f}, {1160.0f, 1.0f}}) {
    for (Character* hero : fighters().players()) hero->setPositionX(500 - span);
    fighters().enemies().front()->setPositionX(500);
    stage.run(3s);
    EXPECT_NEAR(layer.worldNode().scaleX(), zoom, 0.001);
  }

  const engine::Node& background = *layer.tier(LayerTier::Back);
  leader().ActionZoom();
  stage.waitUntil([&] { return background.scaleX() > 1.2f; }, 1s);
  // The scale must come back to exactly 1, not merely near it.
  stage.waitUntil([&] { return background.scaleX() == 1; }, 2s);
}

class StageLook : public testing::TestWithParam<int> {};

TEST_P(StageLook, ABrawlShowsItsNumbersAndItsState) {
  const bool isWide = GetParam() != 1280;
  ScriptedStage stage{isWide ? engine::Size{2340, 1080} : engine::Size{1280, 720}};
  stage.play(waveOf(R"(["spawn_npc_lv", 20101, 1, 1, 5, 700, -60, 200, -60, "", "melee"],
                       ["spawn_npc_lv", 20201, 0, 1, 5, 700, -190, 240, -190, "", "melee"],
                       ["spawn_npc_lv", 20301, 2, 1, 5, 700, -120, 420, -120, "", "ranged"])") +
                 "," + std::string{kSecondWave},
             kYard);
  stage.run(3s);
  // Leaves this fighter room to be healed further down.
  setHpPercent(*fighters().players()[1], 60);
  knockOut({fighters().players()[3]});
  leader().ai().InitSkillCoolTime(kFirstSkillSlot);
  leader().ActionBuff(5, 0);
  stage.run(0.6s);
  // A critical hit, a normal hit and a heal fall in the same frame, so that their numbers are on
  // the screen together. The wait after them is short because such numbers do not stay.
  fighters().enemies().back()->AddDamage(HitKind::Critical, 120, leader().attackData);
  leader().AddDamage(HitKind::Normal, 40, {});
  fighters().players()[1]->ActionHeal(25);
  stage.run(0.15s);
  EXPECT_GE(stage.findAll("node_num").size(), 2U);
  EXPECT_TRUE(stage.sees("Text_1"));
  EXPECT_TRUE(stage.sees("node_char_4 > icon_dead"));
  // One fallen fighter is enough to lose this star.
  EXPECT_FALSE(stage.sees("mission_star2"));
  stage.screenshot(fmt::format("stage_brawl_{}", GetParam()));

  // Called directly, so the picture appears without a skill being aimed.
  stage.mode().ActionCutIn(leader().characterId());
  stage.run(0.35s);
  stage.screenshot(fmt::format("stage_cut_in_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Stage, StageLook, testing::Values(1280, 2340));

}  // namespace
