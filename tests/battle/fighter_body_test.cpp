/*
 * Drives fighters through their animation controller and checks what can be seen of them: where a
 * move ends, which shader wins, and what a new skeleton, its gauge and a speech bubble show. Each
 * test places fighters, starts actions directly or through a script handed to once, lets time pass
 * with step or run, and reads the result. Tests that loop over cases call restart first, so that
 * each case begins afresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/screens/widgets/hp_gauge.h"
#include "common/game_static.h"
#include "data/records/skills.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/widgets/loading_bar.h"
#include "fight_fixture.h"
#include "support/fight_driver.h"

using namespace std::chrono_literals;
using engine::Vec2;

namespace {

// The punk starts at {100, -100} with the bystander on its left, so forward means a smaller x:
// ActionMoveTarget by 40 ends at 60. ActionMovePos heads for {300, 0} in two modes: mode 1 with 25
// covers a quarter of the way, {50, 25}, and mode 2 with 50 stops 50 short of the target, at x
// 250.
TEST_F(Body, MovesGoByFacingAndMode) {
  const std::pair<std::function<void(AniController&)>, Vec2> kCases[]{
      {[](auto& ani) {
         ani.ActionNuckBack({100, 0}, 30);
       },
       {130, -100}},
      {[](auto& ani) {
         ani.ActionMove(0.1F, {100, 20});
       },
       {0, -120}},
      {[](auto& ani) { ani.ActionMoveTarget(0.1F, 40); }, {60, -100}},
      {[](auto& ani) {
         ani.ActionMovePos({300, 0}, 0.1F, 25, 1);
       },
       {150, -75}},
      {[](auto& ani) {
         ani.ActionMovePos({300, 0}, 0.1F, 50, 2);
       },
       {250, 0}},
      {[](auto& ani) {
         ani.ActionMoveTurn({200, -100}, 0.1F, 9, 1);
       },
       {1000, -100}},
      {[](auto& ani) {
         ani.ActionNuckDown({100, 0}, 1, 0.1F, 90, 50);
       },
       {100, -70}},
      {[](auto& ani) { ani.ActionMoveIn(0.1F); }, {100, -100}},
      {[](auto& ani) { ani.ActionMoveOut(0.1F), ani.ActionNuckBack({}, 30); }, {1380, -100}},
      {[](auto& ani) { ani.ActionMoveOut(0.1F), ani.ActionMoveIn(0.1F); }, {100, -100}},
  };
  for (const auto& [move, end] : kCases) {
    restart();
    bystander({-400, -100});
    Character& punk = enemy(kPunk, {100, -100});
    move(punk.ani());
    run(0.2s);
    EXPECT_THAT(punk.position(), IsNear(end, 0.01F));
  }
}

// White covers Danger and Danger covers SkillAwaken; when the stronger look ends, the weaker one
// that is still set comes back. The flash holds for four steps and is gone on the fifth.
TEST_F(Body, TheFlashPassesAndTheStrongestLookReturns) {
  Character& punk = puppet({});
  AniController& ani = punk.ani();
  ani.SetAwakenShader(true);
  ani.SetDangerShader(true, DangerSide::Enemy);
  EXPECT_EQ(punk.parent(), layer().tier(LayerTier::Damage));
  ani.SetDamageShader();
  step(4);
  EXPECT_EQ(ani.shaderIndex(), ShaderIndex::White);
  step();
  EXPECT_EQ(ani.shaderIndex(), ShaderIndex::Danger);
  ani.SetDangerShader(false, DangerSide::Enemy);
  EXPECT_EQ(ani.shaderIndex(), ShaderIndex::SkillAwaken);
  EXPECT_EQ(punk.parent(), layer().tier(LayerTier::Game));

  ani.SetAwakenShader(false);
  bystander({-300, 0}).ai().aggroTarget = punk.instanceId();
  run(0.35s);
  EXPECT_EQ(ani.shaderIndex(), ShaderIndex::Danger);
}

TEST_F(Body, ANewSkeletonTakesOverTheLookAndTheOldOneIsSilent) {
  Character& punk = puppet({}, once(R"(["ChangeSpine", "character/goro"], ["Compulsion", "char_stand", -1])"));
  punk.ani().ActionBerserker();
  // Taken before the run, while skeleton() still gives the first node; the Ref keeps that node
  // readable after the swap.
  const engine::Ref<engine::SkeletonNode> old = punk.ani().skeleton();
  run(3s);
  EXPECT_TRUE(old->isTornDown());
  EXPECT_EQ(punk.ani().skeleton()->shader(), old->shader());
  EXPECT_EQ(punk.ani().skeleton()->current()->name(), "kid_char_stand");
}

TEST_F(Body, ANewSkeletonGetsAGaugeThatShowsWhatTheOldOneDid) {
  constexpr uint32_t kBurn = 1;
  for (const bool isHero : {true, false}) {
    restart();
    Character& fighter = isHero ? bystander({}) : puppet({});
    fighter.AddDamageChaos(HitKind::Through, fighter.maxHp() / 2, {});
    step();
    fighter.ActionBuff(kBurn, 0);
    fighter.ani().ReCreateSpine("character/goro");
    step();

    ASSERT_EQ(findAll("hp_progess_bar").size(), 1U);
    GamePlayerHPGaugeUI& gauge = *fighter.ani().hpGauge();
    EXPECT_NEAR(gauge.find<engine::LoadingBar>("hp_progess_bar")->percent(), 50, 0.1);
    EXPECT_EQ(gauge.findByName("node_buff_icon_1")->children().size(), 1U);
    // A turned fighter has a negative scaleX, which would mirror its gauge too, so the gauge has
    // to carry the same sign: -1 times -1 is positive again.
    for (const float dx : {-1.0F, 1.0F}) {
      fighter.ani().MoveArrow(dx);
      EXPECT_GT(gauge.scaleX() * fighter.scaleX(), 0) << "it reads from left to right";
    }
  }
}

TEST_F(Body, AnEnemySpeaksForItsTimeAlsoOnANewSkeleton) {
  GameStatic::m_bGame_Dialog = true;
  Character& punk = puppet({});
  punk.ani().ReCreateSpine("character/goro");
  punk.ShowNpcDialog("This is our hallway!", 1, 1);
  // The bubble lasts about one second: it is still there at 0.9 s and gone at 1.1 s.
  run(0.9s);
  EXPECT_TRUE(sees("speech_bubble"));
  run(0.2s);
  EXPECT_FALSE(sees("speech_bubble"));
}

TEST_F(Body, ACheeringFighterStaysSoOrLeaves) {
  const Character& stays = puppet({-100, 0}, once(R"(["WinAni", false])"));
  // Only the id is kept, because this fighter has left the manager by the end of the run.
  const InstanceId leaves = puppet({100, 0}, once(R"(["WinAni", true])")).instanceId();
  run(3s);
  EXPECT_EQ(stays.ani().skeleton()->current()->name(), "kid_char_win");
  EXPECT_EQ(manager.GetCharacter(leaves), nullptr);
}

}  // namespace
