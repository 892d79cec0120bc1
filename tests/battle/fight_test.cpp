// Whole fights between the game's own characters, with their skeletons, scripts and stored actions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "data/table_file.h"
#include "support/fight_driver.h"

using namespace std::chrono_literals;
using engine::Vec2;

namespace {

constexpr uint32_t kJun = 10101, kMina = 10201, kPip = 10301, kHana = 10401;
constexpr uint32_t kPunk = 20101, kSlugger = 20201, kSlinger = 20301, kGossip = 20601, kKnuckles = 30101;
constexpr uint32_t kBurn = 1, kFreeze = 2, kStun = 3, kCharm = 7;

// Each test places fighters, lets time pass through the driver and then reads health, states or
// positions. Fights are not scripted blow by blow, so most waits have a limit instead of a fixed
// moment.
class Fight : public testing::Test, protected FightDriver {
 protected:
  // Four stand against four. The order matters to FightersMayGoInMidAttackBuffOrThrow, which picks
  // fighters by counting back from the next instance id.
  void lineUp() {
    hero(kJun, {-250, -40});
    hero(kMina, {-300, -160});
    hero(kPip, {-450, 20});
    hero(kHana, {-480, -200});
    enemy(kPunk, {300, -20}, "melee");
    enemy(kSlugger, {320, -170}, "tank");
    enemy(kSlinger, {460, 30}, "ranged");
    enemy(kGossip, {480, -220}, "healer");
  }

  void finish() {
    waitUntil([&] { return isOver(); }, 120s, "the end of the fight");
  }

  void waitForState(const Character& fighter, AiState state, Seconds limit = 10s) {
    waitUntil([&] { return fighter.ai().currentState() == state; }, limit, "the state");
  }

  /// Where everyone stands and how they are doing.
  [[nodiscard]] std::vector<std::tuple<float, float, float>> snapshot() const {
    std::vector<std::tuple<float, float, float>> all;
    for (const auto& [id, fighter] : manager.battleMap()) {
      all.emplace_back(fighter->position().x, fighter->position().y, fighter->hp());
    }
    return all;
  }

  /// An opponent that takes everything and does nothing.
  static Character& makeSandbag(Character& fighter) {
    // The bonus becomes part of the maximum health through UpdateDataAffect. A sight range of 0
    // keeps the fighter from finding anyone to attack.
    fighter.affects.base.set(AFFECT_TYPE::HpPlus, 1e6F);
    fighter.UpdateDataAffect(true);
    fighter.ai().sightRange = 0;
    return fighter;
  }
};

TEST_F(Fight, TwoTeamsFightToTheEndAndTheFallenLeave) {
  lineUp();
  run(2.4s);
  screenshot("fight");
  finish();
  EXPECT_TRUE(manager.Is_LivePlayer());

  // The fallen lie on the field for a while before they are taken out of the list, hence the long
  // run after the end.
  run(15s);
  EXPECT_THAT(manager.enemies(), testing::IsEmpty());
  for (const Character* winner : manager.players()) EXPECT_EQ(winner->ani().state(), AniState::Idle);
}

TEST_F(Fight, TheSameSeedGivesTheSameFight) {
  const auto play = [&](uint32_t seed) {
    restart(seed);
    lineUp();
    run(6s);
    return snapshot();
  };
  const auto first = play(7);
  // Equal seeds must match in every float, and the seed 8 must differ, or the test would also pass
  // if the seed had no influence at all.
  EXPECT_EQ(play(7), first);
  EXPECT_NE(play(8), first);
}

TEST_F(Fight, NoCharacterStalls) {
  std::vector<DataCharacter> rows;
  readTable<DataCharacter>(readDataFile, DataCharacter::kFile, rows);
  int fighters = 0;
  for (const DataCharacter& row : rows) {
    SCOPED_TRACE(row.name + " " + std::to_string(row.id));
    // The id doubles as the seed, so a character that fails does so again in the same way,
    // whatever rows come before it.
    restart(row.id);
    const bool isHero = row.side == DataCharacter::Side::Hero;
    Character& fighter = isHero ? hero(row.id, {-300, -100}) : enemy(row.id, {-300, -100});
    if (fighter.attackId(0) == 0) continue;  // Staff
    ++fighters;
    const Character& sandbag = makeSandbag(isHero ? enemy(kPunk, {200, 0}) : hero(kJun, {200, 0}));
    const auto landsABlow = [&] {
      const float before = sandbag.hp();
      waitUntil([&] { return sandbag.hp() < before; }, 6s, "a blow");
    };

    landsABlow();
    for (int slot = 0; slot < kAttackSlotCount; ++slot) {
      if (fighter.attackId(slot) == 0) continue;
      // CmdAttack leaves an order and AiStart takes it up at once. The pending state is then empty
      // until the attack ends, which is what the wait below looks for.
      fighter.ai().CmdAttack(slot);
      fighter.ai().AiStart();
      // The end of its animation gives the next order.
      waitUntil([&] { return fighter.ai().pendingState() != AiState::None; }, 3s, "the end of an attack");
    }
    // Interrupts the fighter with a hit; it has to recover by itself and land another blow within
    // the limit.
    fighter.ai().CmdDamage(0);
    step(2);
    landsABlow();
  }
  // Guards against passing on an empty or shortened table, where the loop would check little or
  // nothing.
  EXPECT_GE(fighters, 40);
}

TEST_F(Fight, EveryScriptKeepsItsFighterFighting) {
  const std::pair<uint32_t, const char*> kCast[]{{kPunk, "melee"},       {20401, "tank"},       {kSlinger, "ranged"},
                                                 {kGossip, "healer"},    {25101, "lieutenant"}, {kKnuckles, "boss"},
                                                 {30201, "boss_ranged"}, {30301, "boss_tank"}};
  for (const auto& [id, key] : kCast) {
    SCOPED_TRACE(key);
    restart();
    Character& sandbag = makeSandbag(hero(kJun, {-200, -100}));
    sandbag.ai().active = false;
    Character& fighter = enemy(id, {300, 0}, key);
    run(12s);
    // A quarter of the health brings in the rules for low health. Two rounds follow, so a script
    // that acts once and then stands still is caught in the second.
    fighter.SetAbility(AbilityType::ThisHp, fighter.maxHp() / 4);
    for (int round = 0; round < 2; ++round) {
      const float before = sandbag.hp();
      run(8s);
      EXPECT_LT(sandbag.hp(), before);
    }
  }
}

TEST_F(Fight, ARangedHeroHitsFromAfar) {
  const Character& pip = hero(kPip, {-450, -100});
  const Character& sandbag = makeSandbag(enemy(kPunk, {300, -100}));
  waitUntil([&] { return sandbag.hp() < sandbag.maxHp(); });
  // The fighters start 750 apart. More than 300 must remain when the first damage shows, so the
  // hero did not walk up to its target.
  EXPECT_GT(sandbag.position().x - pip.position().x, 300);
}

TEST_F(Fight, AHeroUsesItsSkillAndGoesOn) {
  const Character& jun = hero(kJun, {-100, -100});
  const Character& sandbag = makeSandbag(enemy(kPunk, {100, -100}));
  waitUntil([&] { return jun.isAwakened(); }, 15s, "the skill");
  const float before = sandbag.hp();
  run(0.3s);
  // The skill has just been spent, so its gauge must be close to empty soon after the awakening.
  EXPECT_LT(jun.ai().GetFirstCoolPer(), 10);
  screenshot("fight_skill");

  // What the skill switched on, the awakening and the super armor, has to be off again once it
  // ends.
  waitUntil([&] { return !jun.ai().isUsingSkill(); });
  EXPECT_LT(sandbag.hp(), before);
  EXPECT_FALSE(jun.isAwakened());
  EXPECT_FALSE(jun.ai().IsSuperArmor());
}

TEST_F(Fight, TheKnockedDownGetUpAgainAlsoUnderThePlayersControl) {
  for (const bool manual : {false, true}) {
    restart();
    Character& jun = hero(kJun, {0, -100});
    jun.SetManual(manual);
    // The 1.5 s include the 0.4 s of flight. At 0.2 s the fighter is in the air and cannot be
    // targeted; at 1.2 s it lies 200 to the left and can be. It must stand by 1.7 s, which is
    // sooner than 1.5 + 0.4 = 1.9.
    jun.ActionNuckDown({-50, -100}, 1.5F, 0.4F, 200, 80);
    run(0.2s);
    EXPECT_TRUE(jun.NotSearch());
    run(1s);
    EXPECT_EQ(jun.ai().currentState(), AiState::Down);
    EXPECT_FALSE(jun.NotSearch());
    EXPECT_NEAR(jun.position().x, -200, 0.1);
    waitForState(jun, AiState::Idle, 0.5s);
  }
}

TEST_F(Fight, ASlamKnocksTheFoeDownAndItGetsUp) {
  hero(kJun, {-100, -100});
  Character& punk = makeSandbag(enemy(kPunk, {100, -100}));
  waitForState(punk, AiState::Down, 30s);
  EXPECT_TRUE(punk.NotSearch());
  waitForState(punk, AiState::Idle, 3s);
  EXPECT_FALSE(punk.NotSearch());
}

TEST_F(Fight, ACharmedEnemyHitsItsOwnSideUntilItComesRound) {
  Character& punk = enemy(kPunk, {0, -100});
  const Character& mate = makeSandbag(enemy(kSlugger, {200, -100}));
  run(1s);
  punk.ActionBuff(kCharm, 0);
  waitUntil([&] { return mate.hp() < mate.maxHp(); }, 3s);
  waitUntil([&] { return !punk.isPlayerSide(); });

  // Leaves time for a blow begun under the charm to land, so the health noted next should not
  // change any more.
  run(2s);
  const float spared = mate.hp();
  run(3s);
  EXPECT_EQ(mate.hp(), spared);
}

TEST_F(Fight, ABossLeapsOnLowHpAndTakesTheStageWithIt) {
  const Character& jun = makeSandbag(hero(kJun, {-300, -100}));
  Character& boss = enemy(kKnuckles, {400, 0}, "boss");
  const Character& minion = makeSandbag(enemy(kPunk, {500, -200}));
  boss.ani().SetBossGrade(kBossGrade);
  run(0.6s);
  boss.SetAbility(AbilityType::ThisHp, boss.maxHp() * 0.39F);

  waitForState(boss, AiState::Jump, 5s);
  const float before = jun.hp();
  // At 0.6 s the boss is in the air and cannot be targeted; half a second later it has landed, and
  // the hero has taken damage.
  run(0.6s);
  screenshot("fight_boss");
  EXPECT_TRUE(boss.NotSearch());
  run(0.5s);
  EXPECT_LT(jun.hp(), before);
  EXPECT_FALSE(boss.NotSearch());

  boss.AddDamage(HitKind::Through, 1e6F, {});
  step(2);
  // The minion has about a million health and was not hit itself, so its death comes from that of
  // the boss.
  EXPECT_TRUE(minion.isDead());
}

TEST_F(Fight, NothingMovesTheDead) {
  Character& punk = enemy(kPunk, {0, -100});
  // Kept because the reference dangles once the fighter is removed; the last check asks the
  // manager by id instead.
  const InstanceId id = punk.instanceId();
  // The jump is under way when the fighter dies, so death has to stop a running move as well as
  // refuse the new ones below.
  punk.ai().CmdJump(100, 0.5F, 50, false, false, 0, 0);
  step(2);
  punk.AddDamage(HitKind::Through, 1e6F, {});
  step();

  punk.ani().ActionNuckDown({100, 0}, 1, 0.5F, 100, 50);
  punk.ani().ActionMoveOut(1);
  punk.ai().CmdStun();
  punk.ai().CmdIdle(false);
  punk.ai().AiStart();
  run(13s);
  EXPECT_EQ(punk.ai().currentState(), AiState::Dead);
  EXPECT_EQ(punk.ani().state(), AniState::DeadIdle);
  run(1.5s);
  EXPECT_EQ(manager.GetCharacter(id), nullptr);
}

TEST_F(Fight, FightersMayGoInMidAttackBuffOrThrow) {
  const std::function<void(Character&)> kExits[]{
      [](Character& fighter) { fighter.AddDamage(HitKind::Through, 1e6F, {}); },
      [&](Character& fighter) { manager.RemoveCharacter(fighter.instanceId()); },
      [](Character& fighter) { fighter.removeFromParent(); },
  };
  for (const auto& leave : kExits) {
    restart();
    lineUp();
    // One after the other, each a few frames farther into an attack and under another buff.
    int turn = 0;
    // Of the eight ids this takes the second to the seventh. The first hero and the last enemy
    // stay, so both sides still have someone to finish the fight.
    for (const InstanceId id : std::views::iota(manager.nextInstanceId() - 7, manager.nextInstanceId() - 1)) {
      // A weak pointer becomes null when the fighter is destroyed, so the check after the exit can
      // tell gone from dead.
      const engine::Weak<Character> fighter = manager.GetCharacter(id);
      waitUntil([&] { return fighter->isDead() || isOver() || fighter->ai().attacking; }, 20s);
      // Steps 0, 4, 8 and so on up to 20 frames, so that the exits fall into different parts of an
      // attack.
      step(turn * 4);
      fighter->ActionBuff(std::array{kBurn, kFreeze, kStun}[turn++ % 3], 10);
      // Points the other heroes at the fighter about to go, so that their AI is left holding the
      // id of someone who is no longer there.
      for (Character* other : manager.players()) other->ai().aggroTarget = other == fighter ? 0 : id;
      leave(*fighter);
      step(2);
      EXPECT_TRUE(!fighter || fighter->isDead());
    }
    finish();
  }
}

}  // namespace
