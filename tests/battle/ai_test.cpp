/*
 * Drives fighters through a battle and checks what their AI makes of scripts, player commands and
 * the rules of the scene. Two plain tests cover the reading of scripts and the numbers on a skill
 * button. The others place heroes, enemies, puppets and bystanders with the fixture, let time pass
 * with step, run or waitUntil, and then look at position, state, HP or animation. Scene type,
 * scroll mode and manual play are shared state that changes how the AI decides, so they are set
 * ahead of the behaviour under test, and fixture tests with several cases call restart between
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/ai/script/ai_data_mgr.h"
#include "battle/actors/ai/states/ai_move.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/flow/play/game_play_manager.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "data/records/skills.h"
#include "data/reply.h"
#include "engine/skeleton/skeleton_node.h"
#include "fight_fixture.h"
#include "support/fight_driver.h"

using namespace std::chrono_literals;
using engine::Vec2;
using testing::ElementsAre;

namespace {

// Ai_3 is absent, so reading stops there and the key in Ai_4 stays unknown. The key "a" occurs in
// two files and ends up with the single rule of the later one, not with three: a later list
// replaces an earlier one.
TEST(AiScripts, FilesAreReadInOrderUpToTheFirstGap) {
  const std::map<std::string, std::string, std::less<>> files{
      {"jsondata/Ai_1.json", R"([{"AiKey": "a", "Ai": [{"time": 1}, {"time": 2}]}, {"AiKey": "empty"}])"},
      {"jsondata/Ai_2.json", R"([{"AiKey": "a", "Ai": [{"event": "HP", "hp": 5, "runAi": [["idle"], ["Idle"]]}]}])"},
      {"jsondata/Ai_4.json", R"([{"AiKey": "late"}])"}};
  NAiDataMgr scripts;
  scripts.LoadData([&](std::string_view path) {
    const auto file = files.find(path);
    return file == files.end() ? std::nullopt : std::optional{file->second};
  });

  EXPECT_EQ(scripts.FindAiData("late"), nullptr);
  EXPECT_TRUE(scripts.FindAiData("empty")->empty());
  ASSERT_EQ(scripts.FindAiData("a")->size(), 1U);
  const GameAi& rule = *scripts.FindAiData("a")->front();
  // Names are matched by case. The event reads HP where a rule on hit points is spelt hp, so the
  // trigger stays at Time, and one of the two spellings of idle is dropped.
  EXPECT_EQ(rule.trigger, GameAi::Trigger::Time);
  EXPECT_EQ(rule.events.size(), 1U);
}

TEST(SkillButtons, ShowTheShareUnroundedAndTheSecondsBegun) {
  GamePlayAi skill{std::make_shared<GameAi>(GameAi{.time = 10})};
  // The percentage keeps its fraction, while the seconds are the whole part of the time left plus
  // one: after 2 of 10 seconds 8 are left and 9 is shown, after 3.25 seconds 6.75 are left and 7
  // is shown. Past the full time the values stay at 100 and 0.
  for (const auto& [elapsed, percent, seconds] :
       {std::tuple{2.0F, 20.0F, 9}, {2.5F, 25.0F, 8}, {3.25F, 32.5F, 7}, {10.0F, 100.0F, 0}, {12.0F, 100.0F, 0}}) {
    skill.elapsed = elapsed;
    skill.refreshCoolDown();
    EXPECT_FLOAT_EQ(skill.coolPercent, percent) << elapsed;
    EXPECT_EQ(skill.coolSeconds, seconds) << elapsed;
  }
  skill.manualFire = true;
  skill.refreshCoolDown();
  EXPECT_EQ(std::pair(skill.coolPercent, skill.coolSeconds), std::pair(0.0F, 10)) << "aimed, it shows its whole time";
}

TEST_F(Ai, RulesFireByTimeCountAndHp) {
  const auto* twice = script(R"({"time": 2, "count": 2, "runAi": [["LookLength", 0]]})");
  EXPECT_THAT(firings(enemy(kPunk, {}, twice), 7), ElementsAre(2, 4));
  restart();
  manager.manualPlay = true;  // Keeps its skill out of the way; the delay of automatic play stays.
  // For a hero the same rule comes at 5 and 10 instead of 2 and 4, because three more seconds
  // precede each firing.
  EXPECT_THAT(firings(hero(kJun, {}, twice), 11), ElementsAre(5, 10));

  restart();
  // An hp rule goes by the share of the maximum: 31 percent does not set it off, 29 does. Its time
  // of 9 does not delay it, and it stays quiet afterwards although the HP remain low.
  Character& punk = enemy(kPunk, {}, script(R"({"event": "hp", "hp": 30, "time": 9, "runAi": [["LookLength", 0]]})"));
  punk.SetAbility(AbilityType::ThisHp, punk.maxHp() * 0.31F);
  EXPECT_THAT(firings(punk, 1), ElementsAre());
  punk.SetAbility(AbilityType::ThisHp, punk.maxHp() * 0.29F);
  step(2);
  EXPECT_EQ(punk.ai().sightRange, 0);
  EXPECT_THAT(firings(punk, 3), ElementsAre());
}

TEST_F(Ai, ScriptedMovesEndWhereTheySay) {
  // The fighter starts at (100, -100). Moveto, and JumpPos with true, name a point of the field;
  // Moveby, and JumpPos without it, name an offset, so -200, 50 ends at (-100, -50). Jump and
  // Charge take a length, here to the left: 100 - 150 = -50 and 100 - 300 = -200. Fall lowers y by
  // its last number, from -100 to -220.
  const std::pair<const char*, Vec2> kCases[]{
      {R"(["Moveto", -200, 0])", {-200, 0}},
      {R"(["Moveby", -200, 50])", {-100, -50}},
      {R"(["Movepos", 9000, -100, true])", {GameStatic::m_Move_Max_X, -100}},
      {R"(["Movepos", 300, 0], ["MoveSpawnPos"])", {100, -100}},
      {R"(["Jump", 150, 0.5, 90])", {-50, -100}},
      {R"(["JumpPos", 30, 40, 0.5, 90])", {130, -60}},
      {R"(["JumpPos", 30, 40, 0.5, 90, true])", {30, 40}},
      {R"(["Fall", 0.5, 120])", {100, -220}},
      {R"(["Charge", 300, 9, false])", {-200, -100}},
  };
  for (const auto& [events, end] : kCases) {
    restart();
    const Character& punk = puppet({100, -100}, once(events));
    run(2.5s);
    EXPECT_THAT(punk.position(), IsNear(end, 20)) << events;
    EXPECT_EQ(punk.ai().currentState(), AiState::Idle) << events;
  }
}

TEST_F(Ai, RunAroundCirclesTheTarget) {
  bystander({0, -100});
  Character& punk = enemy(kPunk, {100, -100});
  punk.ani().clock = 1;
  const auto& walk = dynamic_cast<AiMove&>(*punk.ai().stateObject(AiState::MovePos));
  // The goal lies 150 from the target, on the line from target to fighter turned by 90 degrees.
  // That line points along +x, so from (0, -100) the goal is (0, 50); false turns it the other
  // way, to (0, -250).
  punk.ai().RunAround(150, 90, true, false);
  EXPECT_THAT(walk.GetEndPos(), IsNear(Vec2{0, 50}, 0.01F));
  punk.ai().RunAround(150, 90, false, false);
  EXPECT_THAT(walk.GetEndPos(), IsNear(Vec2{0, -250}, 0.01F));
}

/// A rival that its own attack has carried a step past the edge cannot be hit, while it still hits; circling its
/// target there would end on the edge, too near to take a step, so it walks back in instead.
TEST_F(Ai, ARivalJustPastTheEdgeComesBackWithinReach) {
  constexpr uint32_t kGossipQueen = 20601;  // Steps back as she strikes.
  const float edge = GameStatic::m_Move_Max_Npc_X;
  const float top = GameStatic::m_Move_Max_H;
  const Character& jun = bystander({edge - 50, top});
  const Character& queen = enemy(kGossipQueen, {edge + 6, top});
  ASSERT_TRUE(queen.NotSearch());
  run(7s);
  EXPECT_FALSE(queen.NotSearch()) << "at " << queen.position().x << ", " << queen.position().y;
  EXPECT_LT(jun.hp(), jun.maxHp()) << "it went on fighting";
}

// The charge runs from x = 300 to -200 along y = -100, through the bystanders at 100 and -50, and
// passes the third 160 away in y. Overlapping a body for several frames must not add hits.
TEST_F(Ai, AChargeHitsEveryoneInItsWayOnce) {
  const Character& near = bystander({100, -100});
  const Character& far = bystander({-50, -100});
  const Character& aside = bystander({0, 60});
  puppet({300, -100}, once(R"(["Charge", 500, 1, false])"));
  run(2s);
  EXPECT_THAT((std::array{near.hits.hitCount, far.hits.hitCount, aside.hits.hitCount}), ElementsAre(1, 1, 0));
}

TEST_F(Ai, AGroupCompulsionSparesTheVip) {
  // The flags stand for the caster, its fellow enemy, the hero and the VIP. Team includes the
  // caster, Other takes both sides without it, and the opposing side answers to the spelling
  // Ememy; Enemy matches no group, so nobody is stunned.
  const std::pair<std::string, std::vector<bool>> kCases[]{{"Team", {true, true, false, false}},
                                                           {"Ememy", {false, false, true, false}},
                                                           {"Other", {false, true, true, false}},
                                                           {"Enemy", {false, false, false, false}}};
  for (const auto& [group, expected] : kCases) {
    restart();
    const Character* all[]{&puppet({300, 0}, once(R"(["CompulsionEx", "char_stun", ")" + group + R"(", 5])")),
                           &puppet({300, -200}), &hero(kJun, {-300, 0}),
                           &place(manager.CreateVipCharacter(mode(), kFreshman, 1), {-300, -200}, "")};
    all[2]->ai().sightRange = 0;
    run(1s);
    std::vector<bool> stunned;
    for (const Character* one : all) stunned.push_back(one->ani().currentAnimation() == "kid_char_stun");
    EXPECT_EQ(stunned, expected) << group;
  }
}

TEST_F(Ai, TheVipNeverFightsBack) {
  const Character& vip = place(manager.CreateVipCharacter(mode(), kFreshman, 1), {0, -100}, "escort");
  const Character& punk = enemy(kPunk, {100, -100});
  run(3s);
  EXPECT_LT(vip.hp(), vip.maxHp());
  EXPECT_EQ(punk.hp(), punk.maxHp());
}

TEST_F(Ai, AnEntranceStartsOffTheFieldAndAFlightEndsAtItsEdge) {
  Character& punk = puppet({900, -100});
  punk.ai().SpawnAi("", {300, -100});
  run(0.2s);
  EXPECT_GT(punk.position().x, 700);
  run(3s);
  EXPECT_THAT(punk.position(), IsNear(Vec2{300, -100}, 20));

  punk.ai().BattleRunAwayAi({2000, -100});
  run(2s);
  EXPECT_TRUE(punk.ani().IsGhost());
  EXPECT_NEAR(punk.position().x, GameStatic::m_Move_Max_X, 20);
}

TEST_F(Ai, AHitMakesOnlyAPausingFighterFlinch) {
  Character& punk = puppet({});
  punk.ai().OnDamage();
  step(2);
  EXPECT_EQ(punk.ai().currentState(), AiState::Idle);

  // An unknown key still puts the fighter into Compulsion. The hit turns that into Damage, CmdIdle
  // does not break the flinch, and Compulsion resumes when it is over.
  punk.ai().CmdCompulsion("no such key", 1, true, false, false);
  step();
  punk.ai().OnDamage();
  step(2);
  punk.ai().CmdIdle(true);
  step();
  EXPECT_EQ(punk.ai().currentState(), AiState::Damage);
  waitUntil([&] { return punk.ai().currentState() == AiState::Compulsion; }, 1s);
}

TEST_F(Ai, ComputedBattlesSpreadTheirTargets) {
  const Character& jun = hero(kJun, {-100, 0});
  const Character& mina = hero(kMina, {-100, -50});
  Character& near = enemy(kPunk, {100, 0});
  Character& far = enemy(kPunk, {300, 0});
  near.ani().clock = far.ani().clock = 1;
  EXPECT_EQ(AiBase::AggroFind(jun), &near);
  EXPECT_EQ(jun.ai().aggroTarget, 0U);

  // In the arena a search also claims its target, so the order of the calls matters: Jun takes the
  // nearer punk, and Mina, who is closer to that one too, gets the other. A claimed target that
  // turns ghost is given up without waiting for a frame.
  SceneControl::m_CurrSceneType = SceneType::ArenaPlay;
  EXPECT_EQ(AiBase::AggroFind(jun), &near);
  EXPECT_EQ(AiBase::AggroFind(mina), &far);
  far.ani().SetGhost(true);
  EXPECT_EQ(mina.ai().aggroTarget, 0U);
}

TEST_F(Ai, ThePlayerSteersAttacksAndUsesTheSkillWhenItIsReady) {
  manager.manualPlay = true;
  Character& jun = hero(kJun, {0, -100});
  AiController& ai = jun.ai();
  jun.SetManual(true);
  ai.ManualMove({-3, 0});
  run(0.5s);
  ai.ManualMove({});
  step(2);
  EXPECT_NEAR(jun.position().x, -250 * jun.GetAbility(AbilityType::MoveSpeed), 10);
  EXPECT_TRUE(jun.ani().IsLeft());
  EXPECT_EQ(ai.currentState(), AiState::Idle);

  std::set<std::string> played;
  ai.ManualAttack(true);
  for (int frame = 0; frame < 200; ++frame, step()) played.insert(jun.ani().currentAnimation());
  EXPECT_THAT(played, testing::IsSupersetOf({"kid_char_attack_1", "kid_char_attack_2", "kid_char_attack_3"}));
  ai.ManualAttack(false);

  const float coolTime = jun.skill(kFirstSkillSlot)->coolTime * jun.GetAbility(AbilityType::CoolTime);
  // The skill is still cooling, and the count follows the rule of the skill button: whole seconds
  // left plus one. The press that follows is ignored for the same reason.
  EXPECT_EQ(ai.GetFirstCoolTime(), static_cast<int>(coolTime * (1 - ai.GetFirstCoolPer() / 100)) + 1);
  ai.ManualSkill(0, true);
  step();
  EXPECT_FALSE(ai.isUsingSkill());

  ai.InitSkillCoolTime(kFirstSkillSlot);
  step();
  ai.ManualSkill(0, true);
  step();
  // Asking for idle must not cut a running skill short. The cooldown already shows its full length
  // again, rounded up, so 7.5 would read 8.
  ai.CmdIdle(true);
  step();
  EXPECT_TRUE(ai.isUsingSkill());
  EXPECT_EQ(ai.GetFirstCoolTime(), static_cast<int>(std::ceil(coolTime)));
  run(3s);
  EXPECT_EQ(ai.currentState(), AiState::Idle);
  EXPECT_FALSE(jun.isAwakened());
}

TEST_F(Ai, AnAimedSkillWalksAndTurnsFirst) {
  Character& jun = hero(kJun, {-300, -100});
  jun.ai().InitSkillCoolTime(kFirstSkillSlot);
  jun.ai().MoveManualSkill(0, {100, 0}, true);
  // Position is read at the moment the skill starts, which proves that it waited for the end of
  // the walk. The way leads to the right, so facing left comes from the last argument.
  waitUntil([&] { return jun.ai().isUsingSkill(); }, 2s);
  EXPECT_THAT(jun.position(), IsNear(Vec2{100, 0}, 20));
  EXPECT_TRUE(jun.ani().IsLeft());
}

TEST_F(Ai, AfterAnAimedSkillTheNextOneStillWaitsForATarget) {
  // Aimed under the player's control, where skills need no target, or aimed before it is ready.
  for (const bool underControl : {true, false}) {
    SCOPED_TRACE(underControl ? "aimed under control" : "aimed too early");
    restart();
    manager.manualPlay = underControl;
    Character& jun = hero(kJun, {-300, -100});
    AiController& ai = jun.ai();
    ai.sightRange = 0;
    // One case readies the skill before the aim, the other does not; an aim that came too early
    // must lapse and not be kept until the skill is ready.
    if (underControl) ai.InitSkillCoolTime(kFirstSkillSlot);
    ai.MoveManualSkill(0, {-250, -100}, false);
    if (underControl) {
      waitUntil([&] { return ai.isUsingSkill(); }, 2s);
      waitUntil([&] { return !ai.isUsingSkill(); }, 5s);
    }

    manager.manualPlay = false;
    jun.SetManual(false);
    ai.InitSkillCoolTime(kFirstSkillSlot);
    run(5s);
    EXPECT_FALSE(ai.isUsingSkill());
    EXPECT_TRUE(ai.IsNextAi()) << "the skill waits for someone in sight";
  }
}

TEST_F(Ai, ALobbyFigureShowsItsAttacksOnlyWhenAsked) {
  SceneControl::m_CurrSceneType = SceneType::Lobby;
  manager.manualPlay = true;
  Character& jun = hero(kJun, {});
  jun.ai().SetSchoolAi();
  run(5s);
  EXPECT_EQ(jun.ai().currentState(), AiState::Idle);
  jun.ai().LobbyAction();
  waitUntil([&] { return jun.ai().isUsingSkill(); }, 4s);
}

TEST_F(Ai, ACardStrikesAtOnceAndLeavesOnItsLastStrike) {
  SceneControl::m_CurrSceneType = SceneType::CardMode;
  puppet({100, 0});
  Character& jun = hero(kJun, {});
  // The id is copied because the reference dangles once the last strike has removed the fighter;
  // the final wait asks the manager by id.
  const InstanceId id = jun.instanceId();
  step();
  EXPECT_TRUE(jun.ai().isUsingSkill());
  run(3s);

  jun.ai().SetRemoveStrikeAi();
  waitUntil([&] { return jun.ai().isUsingSkill(); }, 3s);
  waitUntil([&] { return !manager.GetCharacter(id); }, 5s);
}

TEST_F(Ai, AComputedBattleWaitsForItsStart) {
  SceneControl::m_CurrSceneType = SceneType::ArenaPlay;
  Character& jun = hero(kJun, {-500, 0});
  Character& rival = enemy(kMina, {500, -100});
  for (Character* fighter : {&jun, &rival}) fighter->ai().SetBattleModeAI();
  run(3s);
  EXPECT_EQ(jun.position().x, -500);
  EXPECT_TRUE(rival.NotSearch());
  EXPECT_EQ(rival.ani().shaderIndex(), ShaderIndex::DarkNormal);

  for (Character* fighter : {&jun, &rival}) fighter->ai().SetBattleStartAI();
  waitUntil([&] { return jun.hp() < jun.maxHp() && rival.hp() < rival.maxHp(); }, 5s);
}

TEST_F(Ai, StragglersKeepUpOnlyWithAScrollingField) {
  const Character& jun = hero(kJun, {-500, -100});
  run(1s);
  EXPECT_EQ(jun.position().x, -500);
  GamePlayManager::g_nGameScrollMode = ScrollMode::Scroll;
  run(4s);
  // The scroll mode is static and outlives the test, so it goes back to Time before the check.
  GamePlayManager::g_nGameScrollMode = ScrollMode::Time;
  EXPECT_GT(jun.position().x, GamePlayManager::g_bScrollMovePos);
}

TEST_F(Ai, ATauntWearsOff) {
  const Character& near = bystander({100, 0});
  const Character& far = bystander({-400, 0});
  Character& punk = enemy(kPunk, {200, 0});
  // The taunt holds for one second: at 0.8 the punk still goes for the target 600 away, at 1.1 it
  // is back to the one 100 away.
  punk.ai().taunt(far.instanceId(), 1);
  run(0.8s);
  EXPECT_EQ(AiBase::Find(punk), &far);
  run(0.3s);
  EXPECT_EQ(AiBase::Find(punk), &near);
}

TEST_F(Ai, AScriptThatBeginsByStoppingTheAiLeavesItStopped) {
  Character& punk = puppet({});
  punk.ai().SetAiChange(script(R"({"time": 0, "count": 1, "runAi": [["AiStop"]]})"));
  step(2);
  EXPECT_FALSE(punk.ai().active);
}

TEST_F(Ai, TheTeamGathersRoundItsLeader) {
  const Character& leader = bystander({300, -100});
  const Character& mate = hero(kMina, {-300, -100});
  manager.mainPlayerId = leader.instanceId();
  manager.ManualGethering();
  run(4s);
  EXPECT_THAT(mate.position(), IsNear(leader.position(), 100));
}

TEST_F(Ai, TheEndOfAStageFreesTheFrozenAndStopsTheFight) {
  constexpr uint32_t kFreeze = 2;
  const Character& jun = hero(kJun, {-60, -100});
  Character& punk = enemy(kPunk, {60, -100});
  step();
  punk.ActionBuff(kFreeze, 0);
  // The side given to StageClear celebrates and the side given to StageOver stands idle, so here
  // the enemies win. The win animation also proves that the freeze is gone. HP are noted after
  // both calls, and two opponents 120 apart must not lose any more in five seconds.
  manager.StageClear(manager.enemies());
  manager.StageOver(manager.players());
  const auto before = std::pair{jun.hp(), punk.hp()};
  run(5s);
  EXPECT_EQ(punk.ani().skeleton()->current()->name(), "kid_char_win");
  EXPECT_EQ(jun.ani().skeleton()->current()->name(), "kid_char_idle");
  EXPECT_EQ(std::pair(jun.hp(), punk.hp()), before);
}

}  // namespace
