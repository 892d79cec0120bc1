/*
 * Checks how a card's stats grow out of its grade row, level, enchantment, worn pieces, set
 * bonuses and random extras. The tests load cards through the fixture and then read the raw values
 * in m_Affect or the final ones in m_fAbility. The expected numbers follow from the fixture's
 * small tables, so changing a row there shifts them.
 */
#include "data/records/grades.h"
#include "possessions_fixture.h"

namespace {

using CardAbilities = Possessions;
using enum AFFECT_TYPE;
using testing::ElementsAre;

// A level after the first adds a tenth of the gap to the next grade's row: grade 1 at level 10 has
// 100 + 9 x 10 = 190, and grade 2 at level 6 has 200 + 5 x 10 = 250. Level 0 counts as level 1.
TEST_F(CardAbilities, LevelsLeadTowardsTheNextGrade) {
  struct Case {
    int grade, level;
    float hp;
  };
  CardId id = 0;
  // Grade 3 is the last with a row, and grade 4 has none.
  for (const auto [grade, level, hp] :
       {Case{1, 0, 100}, {1, 1, 100}, {1, 10, 190}, {2, 6, 250}, {3, 10, 300}, {4, 5, 0}}) {
    EXPECT_FLOAT_EQ(character(++id, kHero, grade, level).m_Affect.get(HpPlus), hp) << grade << "/" << level;
  }
  // Grade 0 has neither a row nor levels, though grade 1 follows it.
  EXPECT_EQ(character(++id, kHero, 0, 5).m_Affect, DataAffect{});
  EXPECT_EQ(character(20, kHero, 6, 4).GetUILevel(), 4);
  EXPECT_EQ(character(21, kHero, 8, 4).GetUILevel(), 22);
}

TEST_F(CardAbilities, EnchantingRaisesACharactersMainStatsButItsWholeBattlePoint) {
  GameItem& hero = character(1);
  EXPECT_EQ(hero.m_fBattlePoint, 135);
  items.LoadReinforceCharCard(json("[1,5,0]"));
  EXPECT_FLOAT_EQ(hero.m_Affect.get(HpPlus), 120);
  // Critical stays at 10 while HP rises by a fifth, yet the battle point grows as a whole: 135 x
  // 1.2 = 162.
  EXPECT_FLOAT_EQ(hero.m_Affect.get(CriPlus), 10);
  EXPECT_EQ(hero.m_fBattlePoint, 162);

  DataAffect preview = hero.m_pGradeData->affect;
  GameItem::GetLevelReinforceAffectChar(preview, CardKind::Character, kHero, 1, 1, 5);
  EXPECT_EQ(preview, hero.m_Affect);
}

TEST_F(CardAbilities, EquipmentGivesOnlyTheStatsThatItLists) {
  GameItem& hero = character(1);
  const GameItem& cap = piece(5, kCap, 2, "[[0,30],[-1,9],[2,8],[77,1]]");
  EXPECT_FLOAT_EQ(cap.m_fAbility.get(AbilityType::Hp), 50);
  EXPECT_EQ(cap.m_Affect.get(AtkMinPlus), 0) << "the least attack stops at the greatest";
  piece(6, kCoat);

  // The cap lists HP, so its 20 + 30 reach the wearer. The coat lists nothing and adds neither its
  // 10 HP nor its 2 defence.
  items.SetCharEquipItem(1, json("[5,6,0,0]"));
  hero.ItemAbilityUpdate();
  EXPECT_FLOAT_EQ(hero.m_fAbility.get(AbilityType::Hp), 150);
  EXPECT_FLOAT_EQ(hero.m_fAbility.get(AbilityType::ThisHp), 15000);
  EXPECT_FLOAT_EQ(hero.m_fAbility.get(AbilityType::Def), 5);
  EXPECT_EQ(hero.m_fBattlePoint, 145);
}

TEST_F(CardAbilities, FinalStatsAreScaledAndNeverNegative) {
  DataAffect affect;
  affect.values = {100, -200, 30, 20, 50, 10, 100, 7, 150, 25, 50, 25, 25, 50, 100, 1, 2, 3, 4, -5};
  // HP of 100 at a rate of -200 would be -100 and is held at 0. The greatest attack is 20 x 1.5 =
  // 30, and the least may not pass it.
  EXPECT_THAT(GameItem::CalculateAffect(affect, 100, CardKind::Character).values,
              testing::Pointwise(testing::FloatEq(), std::vector<float>{0, 30, 30, 20, 7, 150, 0.25, 1.5, 0.75, 0.75,
                                                                        0.5, 1, 10, 20, 30, 40, 0, 0}));
  EXPECT_EQ(GameItem::CalculateAffect({}, 100, CardKind::Equipment).get(AbilityType::AtkSpeed), 0);
}

TEST_F(CardAbilities, SetBonusesCountDifferentPiecesAtTheFirstOnesGrade) {
  piece(1, kCap, 2);
  piece(2, kCoat, 3);
  piece(3, kBoots, 1);
  piece(4, kCap, 3);
  piece(5, kCharm, 1);
  const auto bonusOf = [](std::array<CardId, 4> worn) {
    DataAffect affect;
    GameItem::EquipSetItemAffect(affect, worn);
    return std::array{affect.get(HpPlus), affect.get(DefPlus)};
  };
  // Two caps count as one piece, the charm is outside the set and 99 is not owned, so no pair is
  // reached.
  EXPECT_THAT(bonusOf({1, 4, 5, 99}), ElementsAre(0, 0));
  EXPECT_THAT(bonusOf({1, 2, 4, 0}), ElementsAre(14, 0));
  // The coat stands first, so its grade 3 sets the bonus, although the boots have only grade 1.
  EXPECT_THAT(bonusOf({2, 0, 1, 3}), ElementsAre(21, 3));
}

TEST_F(CardAbilities, EachPoolGivesAnotherKindOfExtraStat) {
  const GameItem* charm = items.CreateItemReward(1, kCharm, 1, 1, true);
  const auto extra = [](AFFECT_TYPE kind, float low, float high) {
    return testing::FieldsAre(kind, testing::AllOf(testing::Ge(low), testing::Le(high)));
  };
  // The charm has three pools but gets two extras. The second offers nothing but HP, which is
  // already taken, and for the same reason the third has to give defence.
  EXPECT_THAT(charm->m_vAddAffect, ElementsAre(extra(HpPlus, 10, 20), extra(DefPlus, 3, 4)));
  EXPECT_THAT(items.CreateItemReward(2, kCharm, 1, 1, false)->m_vAddAffect, testing::IsEmpty());
}

TEST_F(CardAbilities, SkillLevelsKeepToTheirOwnBits) {
  GameItem& hero = character(1);
  hero.m_nSkillLevel = 0x4321;
  hero.SetSkillLevel(1, 31);
  hero.SetSkillLevel(4, 9);
  // Each skill has four bits, counted from the lowest. Level 31 does not fit and ends as 15 (F)
  // without touching its neighbours, and skill 4 lies past the last place.
  EXPECT_EQ(hero.m_nSkillLevel, 0x43F1);
  EXPECT_EQ(hero.GetSkillLevel(2), 3);
  EXPECT_EQ(hero.GetSkillLevel(-1), 0);
}

}  // namespace
