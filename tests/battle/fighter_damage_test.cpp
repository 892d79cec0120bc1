/*
 * Checks how hits, heals, buffs and shields change a fighter over time. AddDamage and its variants
 * only queue a hit in the fighter's hits; the next step applies it to hp, handles deaths and moves
 * buffs and shields on. One step is a frame of 0.25 s, so four steps make a second, and the frame
 * counts below follow from the durations in the fixture's tables. Actions started by buffs and
 * shields do nothing here but leave an entry in runs.
 */
#include "battle/actors/status/buff_controller.h"
#include "battle/actors/status/shield_controller.h"
#include "common/scene_control.h"
#include "fighters_fixture.h"

namespace {

using enum AbilityType;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Fighters, AHitPassesAttributeDefenceAndCriticalReduction) {
  using enum Attribute;
  struct Case {
    HitKind kind;
    Attribute attacker;
    float amount;
    DamageType shownAs;
    float expected;
  };
  const Case cases[] = {
      {HitKind::Normal, Rock, 100, DamageType::Normal, 50},
      {HitKind::Normal, Paper, 100, DamageType::Strong, 65},
      {HitKind::Normal, Scissors, 100, DamageType::Resisted, 40},
      {HitKind::Normal, Attribute{5}, 100, DamageType::Normal, 50},
      {HitKind::Critical, Rock, 100, DamageType::Critical, 40},
      {HitKind::Critical, Paper, 100, DamageType::CriticalStrong, 52},
      {HitKind::Critical, Scissors, 1, DamageType::CriticalResisted, 1},
      {HitKind::OverTime, Paper, 100, DamageType::OverTime, 130},
      {HitKind::Through, Scissors, 100, DamageType::Resisted, 80},
  };
  Character& rock = player();
  rock.SetAbility(Def, 100);
  rock.SetAbility(CriReduce, 0.2F);
  sAtkProData attack;
  for (const Case& hit : cases) {
    // No step runs in this test, so without the reset the waiting damage of all cases would add
    // up.
    rock.hits = {};
    attack.setAttribute(hit.attacker);
    rock.AddDamage(hit.kind, hit.amount, attack);
    EXPECT_EQ(rock.hits.GetDeadType(), hit.shownAs);
    EXPECT_FLOAT_EQ(rock.hits.waiting(), hit.expected);
  }

  // The attack still has the Scissors attribute of the last case. Chaos damage ignores it and adds
  // 50 instead of 40; with attribute 4 on the defender the plain hit adds 50 too, which makes 100.
  rock.hits = {};
  rock.AddDamageChaos(HitKind::Normal, 100, attack);
  rock.attackData.setAttribute(Attribute{4});
  rock.AddDamage(HitKind::Normal, 100, attack);
  EXPECT_EQ(rock.hits.waiting(), 100);
}

TEST_F(Fighters, HitsWaitForTheStepAndADeathIsToldOnceWithoutItsOvershoot) {
  Character& hero = player();
  Character& victim = enemy(kRock, {100, 0});
  manager.CreateStageStatistics(true, hero.instanceId(), 0);
  manager.CreateStageStatistics(false, victim.instanceId(), 2);
  hero.ai().aggroTarget = victim.instanceId();
  victim.TouchInit(true);
  victim.ActionBuff(Burn, 0);

  victim.AddDamage(HitKind::Normal, 700.9F, hero.attackData);
  victim.AddDamage(HitKind::Normal, 500, hero.attackData);
  // Both hits are still waiting, so hp is untouched although together they exceed it.
  EXPECT_EQ(victim.hp(), 1000);
  step(3);

  EXPECT_TRUE(victim.isDead());
  EXPECT_EQ(victim.hp(), 0);
  EXPECT_THAT(mode->deadEnemies, ElementsAre(victim.instanceId()));
  EXPECT_THAT(mode->deadPlayers, IsEmpty());
  EXPECT_EQ(victim.ai().currentState(), AiState::Dead);
  EXPECT_EQ(victim.touchWidget(), nullptr);
  EXPECT_EQ(hero.ai().aggroTarget, 0U);
  // The attacker is credited with both hits in whole numbers, 700 + 500, while the victim's own
  // column stops at the 1000 hp it had.
  EXPECT_THAT(manager.statistics().at(hero.instanceId()).columns, ElementsAre(1200, 0, 0));
  EXPECT_THAT(manager.statistics().at(victim.instanceId()).columns, ElementsAre(0, 1000, 0));

  victim.ActionBuff(Burn, 0);
  victim.ActionShield(Guard);
  EXPECT_THAT(victim.buffs().running(), IsEmpty());
  EXPECT_FALSE(victim.IsShield());
}

TEST_F(Fighters, ReplaysLoseNoHpExceptTheLastPointInASchoolBattle) {
  for (const auto& [scene, before, after] : {std::tuple{SceneType::ArenaPlay, 500, 400},
                                             {SceneType::BattlePlay, 500, 500},
                                             {SceneType::BattlePlay, 1, 0},
                                             {SceneType::RaidPlay, 1, 1}}) {
    // The scene is static state that outlives the fighter; the fixture's constructor sets it back
    // to NormalPlay for the next test.
    SceneControl::m_CurrSceneType = scene;
    Character& fighter = player();
    fighter.SetAbility(ThisHp, before);
    fighter.AddDamage(HitKind::Normal, 100, neutral);
    fighter.DeadCheck();
    EXPECT_EQ(fighter.hp(), after);
    EXPECT_EQ(fighter.isDead(), after == 0);
  }
}

// The bonus turns 100 into 110, so hp goes from 840 to 950 while the call reports the 100 asked
// for. The second heal would reach 1060; hp stops at 1000 and the call reports the 50 that were
// missing.
TEST_F(Fighters, AHealGetsItsBonusButReportsNoMoreThanWasAskedOrMissing) {
  Character& fighter = player();
  fighter.SetAbility(ThisHp, 840);
  fighter.SetAbility(HealPer, 0.1F);
  EXPECT_EQ(fighter.ActionHeal(100), 100);
  EXPECT_EQ(fighter.hp(), 950);
  EXPECT_EQ(fighter.ActionHeal(100), 50);
  EXPECT_EQ(fighter.hp(), 1000);
}

// Buffs

TEST_F(Fighters, ABurnTicksThroughDefenceAndOnceMoreAtItsEnd) {
  Character& fighter = player();
  fighter.SetAbility(Def, 100);
  fighter.ActionBuff(Burn, 200);
  EXPECT_EQ(fighter.ani().shaderIndex(), ShaderIndex::Fire);
  EXPECT_EQ(effectsOn(fighter), 1);

  std::vector<float> hpBySecond;
  // One frame ahead of the count puts the readings at 1.25, 2.25, 3.25 and 4.25 s, when the hit
  // queued by each tick has reached hp. A tick is 10 percent of 200, so three of them take 60.
  step();
  for (int second = 1; second <= 4; ++second) {
    step(4);
    hpBySecond.push_back(fighter.hp());
  }
  EXPECT_THAT(hpBySecond, ElementsAre(980, 960, 940, 940));
  EXPECT_NE(fighter.ani().shaderIndex(), ShaderIndex::Fire);
  EXPECT_EQ(effectsOn(fighter), 0);
}

// SureStun gets through StunRegPer, and Freeze through all three resistances. Each pair needs a
// fresh fighter, since a buff that is already running would spoil the check for an empty list.
TEST_F(Fighters, ResistancesRefuseTheirOwnAilmentAlone) {
  for (const auto& [resistance, refused] : {std::pair{BurnRegPer, Burn}, {PoisonRegPer, Poison}, {StunRegPer, Stun}}) {
    for (const Buff buff : {Burn, Freeze, Stun, SureStun, Poison}) {
      Character& fighter = player();
      fighter.SetAbility(resistance, 1000);
      fighter.ActionBuff(buff, 0);
      EXPECT_EQ(fighter.buffs().running().empty(), buff == refused) << buff;
    }
  }
}

// The second Poison is refused, so only one tick of 10 is waiting. Burn then ends Poison and the
// second Burn replaces the first, which leaves Rally and one Burn; the unknown id 999 adds
// nothing. Rally's 25 percent still stands, 200 to 250.
TEST_F(Fighters, AReplacingBuffEndsAilmentsAndItsTwinWhileOthersAreRefusedTwice) {
  Character& fighter = player();
  for (const int buff : {Poison, Poison, Rally, Rally}) fighter.ActionBuff(buff, 100);
  EXPECT_EQ(fighter.buffs().running().size(), 2U);
  EXPECT_EQ(fighter.hits.waiting(), 10) << "one tick at the start";

  for (const int buff : std::array<int, 3>{Burn, Burn, 999}) fighter.ActionBuff(buff, 100);
  EXPECT_EQ(fighter.buffs().running().size(), 2U);
  EXPECT_EQ(effectsOn(fighter), 1);
  EXPECT_EQ(fighter.ani().shaderIndex(), ShaderIndex::Fire);
  EXPECT_FLOAT_EQ(fighter.GetAbility(AtkMax), 250);
}

// All three last one second, so they still hold at 0.75 s and are over at 1.25 s. Freeze stops the
// skeleton's clock, whereas the stuns let it run and put the AI into Compulsion.
TEST_F(Fighters, FreezesAndStunsHoldTheFighterForTheirTime) {
  for (const Buff buff : {Freeze, Stun, SureStun}) {
    Character& fighter = player();
    fighter.ActionBuff(buff, 0);
    step(3);
    EXPECT_FALSE(fighter.ai().active);
    EXPECT_EQ(fighter.ani().GetSpineTimeScale(), buff == Freeze ? 0 : 1);
    EXPECT_EQ(fighter.ai().currentState() == AiState::Compulsion, buff != Freeze);
    step(2);
    EXPECT_TRUE(fighter.ai().active);
    EXPECT_EQ(fighter.ani().GetSpineTimeScale(), 1);
    EXPECT_EQ(fighter.ai().currentState(), AiState::Idle);
  }
}

TEST_F(Fighters, TheEndOfAStatBuffTakesAllThatBuffsAddedToItsStat) {
  Character& fighter = player();
  fighter.ActionBuff(Rally, 0);
  fighter.ActionBuff(Cheer, 0);
  EXPECT_FLOAT_EQ(fighter.GetAbility(AtkMax), 350);
  // Rally ends after its one second and Cheer keeps running, yet Cheer's 50 percent goes as well:
  // the attack falls from 350 to 200, not to 300.
  step(4);
  EXPECT_EQ(fighter.buffs().running().size(), 1U);
  EXPECT_EQ(fighter.GetAbility(AtkMax), 200);
}

TEST_F(Fighters, ARepeatedActionStrikesTheOpponentsAround) {
  Character& bearer = player(kRock, {10, 20});
  const Character& friendly = player();
  const Character& near = enemy(kRock, {150, 20});
  const Character& far = enemy(kRock, {400, 20});
  bearer.ActionBuff(Pulse, 100);
  step(8);

  EXPECT_THAT((std::array{bearer.hp(), friendly.hp(), near.hp(), far.hp()}), ElementsAre(1000, 1000, 900, 1000));
  ASSERT_EQ(runs.size(), 2U);
  // The action runs with the struck fighter as its owner, but its point is where the bearer
  // stands. The far enemy is 390 away, outside the buff's reach of 200.
  EXPECT_THAT(runs[0], testing::FieldsAre(kAction, &near, 50, Vec2{10, 20}));
  EXPECT_EQ(runs[1].actionId, kEndAction);
}

TEST_F(Fighters, ACharmLastsAsLongAsItsBuffAndListsTheFighterOnce) {
  Character& hero = player();
  Character& punk = enemy();
  punk.ActionBuff(Charm, 0);
  punk.ActionBuff(CharmAgain, 0);
  // The change of side waits for the next step, like a hit.
  EXPECT_FALSE(punk.isPlayerSide());
  step();
  EXPECT_THAT(manager.players(), ElementsAre(&hero, &punk));
  EXPECT_THAT(manager.enemies(), IsEmpty());
  // A charmed enemy has left enemies(), but GetLiveCharacters still counts it for that side until
  // it dies.
  EXPECT_EQ(manager.GetLiveCharacters(manager.enemies()), 1);
  step(3);
  EXPECT_THAT(manager.players(), ElementsAre(&hero));
  EXPECT_THAT(manager.enemies(), ElementsAre(&punk));

  // The renewal comes at 0.5 s. By the check 1.25 s have passed since the first charm, but only
  // 0.75 s since the second.
  punk.ActionBuff(Charm, 0);
  step(2);
  punk.ActionBuff(Charm, 0);
  step(3);
  EXPECT_TRUE(punk.isPlayerSide()) << "a renewed charm runs on";

  punk.SetAbility(ThisHp, 0);
  step();
  EXPECT_EQ(manager.GetLiveCharacters(manager.enemies()), 0) << "death ends the charm";
  EXPECT_THAT(mode->deadEnemies, ElementsAre(punk.instanceId())) << "the mode hears of a fallen enemy";
  EXPECT_THAT(mode->deadPlayers, IsEmpty());
}

// Shields

TEST_F(Fighters, AShieldAbsorbsEvenTheHitThatBreaksItAndThatCreditsNothing) {
  Character& bearer = player();
  const Character& attacker = enemy(kRock);
  manager.CreateStageStatistics(false, attacker.instanceId(), 0);
  bearer.ActionShield(Guard);
  EXPECT_EQ(effectsOn(bearer), 1);

  bearer.AddDamage(HitKind::Normal, 30, attacker.attackData);
  EXPECT_EQ(bearer.shields().points(), 70);
  bearer.AddDamageLongDistance(HitKind::Normal, 500, attacker.attackData);
  EXPECT_EQ(manager.statistics().at(attacker.instanceId()).get(StatisticsColumn::Dealt), 0);
  // The 500 before it has used up the remaining 70 points, but no step has run since, so the
  // shield still takes this hit too, all but the 1 that a critical costs.
  bearer.AddDamage(HitKind::Critical, 500, attacker.attackData);
  step(2);

  EXPECT_EQ(bearer.hp(), 999) << "a critical hit always deals 1";
  EXPECT_FALSE(bearer.IsShield());
  EXPECT_EQ(effectsOn(bearer), 0);
  EXPECT_THAT(runs, IsEmpty()) << "a broken shield has no end action";
}

TEST_F(Fighters, EveryAbsorbingShieldTakesHitsOfEveryReach) {
  for (const Shield shield : {Guard, LongGuard, ChaosGuard}) {
    Character& bearer = player();
    bearer.ActionShield(shield);
    bearer.AddDamage(HitKind::Normal, 30, neutral);
    bearer.AddDamageLongDistance(HitKind::Normal, 30, neutral);
    bearer.AddDamageChaos(HitKind::Normal, 30, neutral);
    step();
    // Each shield starts with 100 points, and three hits of 30 leave 10.
    EXPECT_EQ(bearer.shields().points(), 10) << shield;
    EXPECT_EQ(bearer.hp(), 1000) << shield;
  }
}

TEST_F(Fighters, AShieldThatRunsOutOrIsReplacedOrBreaksWhileFadingHasItsEndAction) {
  Character& bearer = player();
  const Character& near = enemy(kPunk, {150, 0});
  // Emptying runs on every call lets each check see only what happened since the last one, in
  // order.
  const auto takeRuns = [this] {
    std::vector<std::pair<int, const Character*>> taken;
    for (const Run& run : std::exchange(runs, {})) taken.emplace_back(run.actionId, run.owner);
    return taken;
  };
  using testing::Pair;

  bearer.ActionShield(Guard);
  step(7);
  EXPECT_TRUE(bearer.IsShield());
  step();
  EXPECT_FALSE(bearer.IsShield());
  EXPECT_THAT(takeRuns(), ElementsAre(Pair(kEndAction, &bearer)));

  bearer.ActionShield(Guard);
  bearer.ActionShield(Unshakable);
  step();
  EXPECT_THAT(takeRuns(), ElementsAre(Pair(kEndAction, &bearer), Pair(kAction, &bearer)));

  bearer.ActionShield(Fading);
  step(4);
  bearer.AddDamage(HitKind::Normal, 100, neutral);
  step(2);
  EXPECT_FALSE(bearer.IsShield());
  EXPECT_THAT(takeRuns(), ElementsAre(Pair(kAction, &near), Pair(kEndAction, &bearer)));
}

TEST_F(Fighters, AnUnshakableShieldKeepsStunsAndKnockDownsAway) {
  Character& bearer = player();
  step();
  bearer.ActionShield(Unshakable);
  bearer.ActionBuff(Stun, 0);
  bearer.ActionNuckDown({100, 0}, 1, 0, 0, 0);
  EXPECT_EQ(bearer.ai().currentState(), AiState::Idle);

  // This hit uses up the shield's 100 points; after the step nothing keeps the knock-down away.
  bearer.AddDamage(HitKind::Normal, 100, neutral);
  step();
  bearer.ActionNuckDown({100, 0}, 1, 0, 0, 0);
  EXPECT_EQ(bearer.ai().currentState(), AiState::Down);
}

TEST_F(Fighters, ALastStandLeavesOneHpHoweverManyHitsAFrameHas) {
  Character& bearer = player();
  bearer.ActionShield(LastStand);
  bearer.AddDamage(HitKind::Normal, 300, neutral);
  step();
  EXPECT_EQ(bearer.hp(), 700);
  // Together these hits make 1200 against 700 hp, all within one frame.
  for (int hit = 0; hit < 3; ++hit) bearer.AddDamage(HitKind::Normal, 400, neutral);
  step();
  EXPECT_EQ(bearer.hp(), 1);
}

TEST_F(Fighters, AShieldWithoutPointsAbsorbsEverythingForItsTime) {
  Character& bearer = player();
  bearer.ActionShield(Endless);
  // The shield lasts one second, which is four frames, so only the fifth hit reaches hp.
  for (int frame = 0; frame < 5; ++frame) {
    bearer.AddDamage(HitKind::Normal, 400, neutral);
    step();
  }
  EXPECT_EQ(bearer.hp(), 600);
}

}  // namespace
