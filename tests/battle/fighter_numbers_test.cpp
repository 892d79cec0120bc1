/*
 * Checks the numbers a fighter is built from: base values by level and grade, then the bonuses of
 * equipment, passives, chemistry, zodiac, world events and laps. Most of these sources are
 * singletons or belong to the manager, and a fighter picks them up when it is created, which is
 * why the tests set up the source first and create the fighter afterwards. Without bonuses a
 * fighter has 1000 hp and an attack from 100 to 200.
 */
#include "arena/model/arena_manager.h"
#include "battle/actors/manager/chemistry_mgr.h"
#include "common/scene_control.h"
#include "engine/core/random.h"
#include "fighters_fixture.h"
#include "player/cards/game_inventory.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/world_affect_manager.h"

namespace {

using enum AbilityType;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

// Flat values are added before rates: (1000 + 200) * 1.5 gives 1800 hp, and a defence of 40 raised
// by 25 percent gives 50. The fighter was at half its hp and stays there, hence the 900 at the
// end.
TEST_F(Fighters, AbilitiesFollowFromTheSumOfTheSourcesAndKeepTheShareOfHp) {
  Character& fighter = player();
  fighter.SetAbility(ThisHp, 500);
  fighter.affects.buff.values = {200, 50, 300, 0, 10, 40, 25, 5, 20, 30, 40, 50, 10, 6, 7, 1, 2, 3, 4, -5};
  fighter.UpdateDataAffect(false);

  std::vector<float> abilities;
  abilities.reserve(kAbilityStatCount);
  for (int index = 0; index < kAbilityStatCount; ++index) abilities.push_back(fighter.GetAbility(AbilityType{index}));
  const std::vector<float> expected{1800, 220,   220,   50, 5,  170, 0.3F, 1.4F, 1,
                                    0.9F, 0.06F, 0.07F, 10, 20, 30,  40,   0,    900};
  EXPECT_THAT(abilities, Pointwise(FloatEq(), expected));

  manager.stageDamageScale = 2;
  EXPECT_EQ(fighter.GetAbility(Def), 50);
  EXPECT_EQ(fighter.GetAbility(Def, true), 100);
}

// SetAbility keeps the maximum at least one above the minimum by moving the other value: a minimum
// of 250 lifts the maximum to 251, and a maximum of 40 pulls the minimum down to 39.
TEST_F(Fighters, TheAttackValuesPushEachOtherAndUnknownAbilitiesAreIgnored) {
  Character& fighter = player();
  fighter.SetAbility(AtkMin, 250);
  EXPECT_EQ(fighter.GetAbility(AtkMax), 251);
  fighter.SetAbility(AtkMax, 40);
  EXPECT_EQ(fighter.GetAbility(AtkMin), 39);

  for (const AbilityType unknown : {AbilityType{-1}, AbilityType{18}, Look}) {
    fighter.SetAbility(unknown, 5);
    EXPECT_EQ(fighter.GetAbility(unknown), 0);
  }
  EXPECT_EQ(fighter.attackId(5), 0);
  EXPECT_EQ(fighter.skill(kNoAttackSlot), nullptr);
}

// Level 6 lies halfway between the 1000 hp of grade 1 and the 2000 of grade 2, so 1500, and two
// steps of a tenth make it 1800. Attack is the same in both grades, so only the steps show: 200 to
// 240.
TEST_F(Fighters, ALevelGrowsTowardsTheNextGradeAndAStepAddsATenth) {
  Character& fighter = enemy();
  fighter.ReSetBase(6, 1, 2);
  EXPECT_FLOAT_EQ(fighter.hp(), 1500 * 1.2F);
  EXPECT_FLOAT_EQ(fighter.GetAbility(AtkMax), 240);
  EXPECT_EQ(fighter.level(), 6);

  fighter.SetGameItem(9, nullptr);
  EXPECT_FLOAT_EQ(fighter.maxHp(), 1800) << "a grade without a row leaves the numbers alone";
}

TEST_F(Fighters, TheDamageRollIsPinnedByTheSeed) {
  Character& withCard = player(kRock, {}, &card(kRock));
  Character& without = player();
  bool critical = true;
  // Seeding on every call gives each roll the same two draws. The first decides the critical:
  // 41.7022 misses a chance of 41 and meets 42. The second picks the damage, 100 + 0.997185 * 100
  // = 199.7185, and the first skill slot triples it.
  const auto roll = [&critical](const Character& fighter, int slot) {
    // This seed's first draws are 0.417022 and 0.997185.
    engine::Random::instance().seed(1);
    return fighter.GetDemage(critical, slot);
  };

  withCard.SetAbility(Cri, 41);
  EXPECT_NEAR(roll(withCard, 0), 199.7185, 0.001);
  EXPECT_FALSE(critical);
  EXPECT_NEAR(roll(withCard, kFirstSkillSlot), 599.1554, 0.001);
  EXPECT_NEAR(roll(withCard, kSecondSkillSlot), 199.7185, 0.001) << "an empty slot";
  EXPECT_NEAR(roll(without, kFirstSkillSlot), 199.7185, 0.001) << "only cards have a skill's factor";

  withCard.SetAbility(Cri, 42);
  manager.stageDamageScale = 0.5F;
  // A critical hit starts from the full maximum and not from the second draw: 200 * 1.5, halved by
  // the stage scale.
  EXPECT_FLOAT_EQ(roll(withCard, 0), 150);
  EXPECT_TRUE(critical);

  engine::Random::instance().seed(1);
  // GetNormalDemage makes no critical draw, so the first random number already picks the damage.
  EXPECT_NEAR(withCard.GetNormalDemage(), 141.7022 / 2, 0.001);
}

// A quarter of 400 is 100, which the ranged fighter gets only half of. A quarter of 9000 would be
// 2250, but hp stops at 1000.
TEST_F(Fighters, StealingHealsHalfFromAfarAndNeverPastTheMaximum) {
  for (const auto& [id, damage, expected] : {std::tuple{kRock, 400, 600}, {kPaper, 400, 550}, {kRock, 9000, 1000}}) {
    Character& fighter = player(id);
    fighter.SetAbility(ThisHp, 500);
    fighter.SetAbility(MaxHpStealPer, 0.25F);
    fighter.HpSteal(damage);
    EXPECT_EQ(fighter.hp(), expected);
  }
}

TEST_F(Fighters, ASetEarnsOneBonusFewerThanItsPiecesAndTheFirstItemActionThatSucceedsWins) {
  GameItem& hero = card(kRock);
  // Three pieces earn the first two bonuses, 100 hp and the action; the defence bonus would need a
  // fourth piece, so GetDef stays 0.
  hero.m_vEquip = {card(kCap).m_nSvIndex, card(kCoat).m_nSvIndex, card(kBoots).m_nSvIndex};
  Character& fighter = player(kRock, {}, &hero);
  EXPECT_EQ(fighter.maxHp(), 1100);
  EXPECT_EQ(fighter.GetDef(), 0);
  EXPECT_EQ(fighter.RunItemAction(), 0);
  step();
  ASSERT_EQ(runs.size(), 1U);

  hero.m_vEquip[3] = card(kWhistle).m_nSvIndex;
  fighter.SetGameItem();
  EXPECT_EQ(fighter.maxHp(), 1100);
  // The whistle's own action 77 succeeds first, so the set's action does not run again and runs
  // keeps its single entry.
  EXPECT_EQ(fighter.RunItemAction(), 77);
  step();
  EXPECT_EQ(runs.size(), 1U);

  ItemManager::getInstancePtr()->inventory().RemoveItem(&hero);
  driver.step();
  EXPECT_EQ(fighter.level(), 1) << "it outlives the sale of its card";
}

TEST_F(Fighters, TheZodiacCountsInTheArenaAndLapsOnlyForEnemies) {
  const Json::Value zodiac = parseJson("[7]").value();
  ArenaManager::getInstancePtr()->SetArenaZodiac(Reply{zodiac});
  EXPECT_EQ(player(kPaper).maxHp(), 1000);
  SceneControl::m_CurrSceneType = SceneType::ArenaPlay;
  EXPECT_EQ(player(kRock).maxHp(), 1000);
  const Character& favoured = player(kPaper);
  EXPECT_FLOAT_EQ(favoured.maxHp(), 1100);
  EXPECT_FLOAT_EQ(favoured.GetAbility(AtkMax), 220);

  manager.loopBonus = {.hp = 30, .attack = 50};
  // The loop bonus leaves the player's side alone. The enemy is a kRock, which the zodiac does not
  // favour, so its 1300 hp comes from the 30 percent alone.
  EXPECT_EQ(player().maxHp(), 1000);
  const Character& turncoat = enemy(kRock);
  EXPECT_FLOAT_EQ(turncoat.maxHp(), 1300);
  EXPECT_FLOAT_EQ(turncoat.GetAbility(AtkMax), 300);
}

TEST_F(Fighters, AWorldBonusCountsForBothSidesInItsOwnScene) {
  auto& buffs = GlobalGameEventMgr::getInstancePtr()->buffs;
  auto& bonuses = *WorldAffectManager::getInstancePtr();
  ConsumeBuffEvent& drink = buffs.add();
  drink.buffKind = ConsumeType::ArenaHpBuff;
  drink.value = 50;
  bonuses.UpdateConsumeAffect();
  bonuses.AddWorldAffect();

  EXPECT_EQ(player().maxHp(), 1000);
  SceneControl::m_CurrSceneType = SceneType::ArenaPlay;
  EXPECT_EQ(player().maxHp(), 1500);
  EXPECT_EQ(enemy().maxHp(), 1500);

  // These singletons outlive the test, so the bonus is worked out again from the emptied list;
  // otherwise it would reach later arena tests.
  buffs.remove(&drink);
  bonuses.UpdateConsumeAffect();
  bonuses.AddWorldAffect();
}

// Each captain gives its side 5 percent attack, so two give 10, also to a fighter created before
// them. Their defence passive is for themselves and follows the card's skill level, 20 against 10.
// The bully takes 10 percent hp from its opponents only.
TEST_F(Fighters, PassivesReachTheirSideWhoeverCameFirstAndEndWithOneDeath) {
  const auto attack = [](const Character& fighter) { return fighter.GetAffectData(AFFECT_TYPE::AtkRate); };
  Character& early = player(kRock, {}, &card(kRock));
  Character& punk = enemy();
  GameItem& veteran = card(kCaptain);
  veteran.SetSkillLevel(2, 1);
  Character& first = player(kCaptain, {}, &veteran);
  Character& second = player(kCaptain, {}, &card(kCaptain));
  Character& bully = player(kBully, {}, &card(kBully));
  Character& late = player(kRock, {}, &card(kRock));

  for (const Character* fighter : manager.players()) EXPECT_EQ(attack(*fighter), 10) << fighter->instanceId();
  EXPECT_THAT((std::array{first.GetDef(), second.GetDef(), early.GetDef()}), ElementsAre(20, 10, 0));
  EXPECT_EQ(attack(punk), 0);
  EXPECT_FLOAT_EQ(punk.maxHp(), 900);
  EXPECT_EQ(bully.maxHp(), 1000);

  first.SetAbility(ThisHp, 0);
  step();
  // One captain's death removes the whole attack bonus, although the second captain is alive; the
  // bully's effect stays.
  EXPECT_EQ(attack(second), 0);
  EXPECT_EQ(attack(late), 0);
  EXPECT_FLOAT_EQ(punk.maxHp(), 900);

  player(kCaptain, {}, &card(kCaptain));
  manager.StageClear();
  EXPECT_EQ(attack(player(kRock, {}, &card(kRock))), 0);
}

TEST_F(Fighters, ThePlayersPassivesActOnFightersWithCardsFromTheStart) {
  NGameDbMgr::getInstancePtr()->player.passives = {21, 22, 99};
  manager.passives().MakePlayerPassive();
  manager.StageClear();

  const Character& hero = player(kRock, {}, &card(kRock));
  EXPECT_EQ(hero.hp(), 1500);
  EXPECT_EQ(hero.GetDef(), 0);
  // The enemy helper passes no card, and these passives skip fighters without one, so the rival is
  // created directly.
  const Character& rival = place(manager.CreateCharacter(mode, kRock, 1, &card(kRock), false, true));
  EXPECT_EQ(rival.hp(), 1000);
  EXPECT_EQ(rival.GetDef(), 7);
  EXPECT_EQ(player().hp(), 1000);
}

// Grade 3 of kRock alone gives 3 percent. With kPaper collected the pair adds the value for its
// lower grade, 10 and then 20, which makes 13 and 23. The pair's defence list has one value, so
// grade 2 finds none and gets 0.
TEST_F(Fighters, ChemistryGoesByTheWeakestMemberAsOfItsLastLoad) {
  const auto bonusAfterCollecting = [](int dataId, int grade) {
    ItemManager::getInstancePtr()->AddIllustrateGrade(dataId, grade);
    NChemistryMgr::getInstancePtr()->LoadData();
    DataAffect bonus;
    NChemistryMgr::getInstancePtr()->GetChemiData(kRock, bonus);
    return std::pair{bonus.get(AFFECT_TYPE::HpRate), bonus.get(AFFECT_TYPE::DefPlus)};
  };
  EXPECT_EQ(bonusAfterCollecting(kRock, 3), std::pair(3.0F, 0.0F));
  EXPECT_EQ(bonusAfterCollecting(kPaper, 1), std::pair(13.0F, 1.0F));
  EXPECT_EQ(bonusAfterCollecting(kPaper, 2), std::pair(23.0F, 0.0F)) << "the second list is too short";

  // LoadData is not called after this, so the pair still counts as grade 2: 23 percent for kRock
  // and 20 for kPaper.
  ItemManager::getInstancePtr()->AddIllustrateGrade(kPaper, 3);
  EXPECT_FLOAT_EQ(player(kRock).maxHp(), 1230);
  EXPECT_FLOAT_EQ(enemy(kPaper).maxHp(), 1200);
  EXPECT_EQ(player(kCaptain).maxHp(), 1000);
}

}  // namespace
