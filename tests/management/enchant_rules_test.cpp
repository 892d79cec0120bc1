/*
 * Checks the arithmetic of enchanting and levelling with plain numbers, without a screen or a held
 * card. The enchant half covers the chance each material adds, the price with its currency, and
 * the icon names. The level-up half feeds one growth record into the preview of levels and
 * experience, then checks the automatic choice of food.
 */
#include <gtest/gtest.h>

#include "management/enchant/model/enchant_rules.h"
#include "management/levelup/model/level_up_preview.h"

namespace {

TEST(EnchantRules, EachMaterialIsJudgedByHowFarItsGradeFallsBelowTheTarget) {
  struct Case {
    int target, material, chance;
  };
  // The chance depends on the gap alone: no gap or a higher material gives 100, one grade below
  // 50, two 25, three 10, four or five 1, and the gaps of six and eight give 0.
  for (const Case c :
       {Case{5, 5, 100}, {5, 4, 50}, {5, 3, 25}, {5, 1, 1}, {5, 0, 1}, {3, 6, 100}, {6, 0, 0}, {9, 1, 0}, {4, 1, 10}}) {
    EXPECT_EQ(enchant::materialChance(c.target, c.material), c.chance) << c.target << " " << c.material;
  }
}

TEST(EnchantRules, EquipmentPaysGoldAndACharacterTheStoneOfItsAttribute) {
  using enum eCashType;
  struct Case {
    enchant::Mode mode;
    int grade, attribute, materials;
    eCashType currency;
    int64_t amount;
  };
  // A character pays ten times the square of the grade for each material, so grade 4 with three
  // materials costs 3 x 160 = 480. Attribute 7 has no stone and falls back to gold. With no
  // materials the amount is 0, but the currency is still that of the attribute.
  for (const Case c : {Case{enchant::Mode::Equipment, 3, 2, 4, Gold, 10800},
                       {enchant::Mode::Character, 4, 1, 3, RedStone, 480},
                       {enchant::Mode::Character, 2, 0, 1, BlueStone, 40},
                       {enchant::Mode::Character, 2, 2, 0, YellowStone, 0},
                       {enchant::Mode::Character, 3, 7, 2, Gold, 180}}) {
    const enchant::Price price = enchant::price(c.mode, c.grade, c.attribute, c.materials);
    EXPECT_EQ(price.currency, c.currency);
    EXPECT_EQ(price.amount, c.amount);
  }
  EXPECT_EQ(cashIcon(RedStone), "ui_icon_redstone.png");
  EXPECT_EQ(cashIcon(Gold), "ui_icon_gold.png");
  EXPECT_EQ(enchant::attributeIcon(2), "ui_icon_pap.png");
  // An attribute outside the range, or enchant level 0, yields an empty name, not a default
  // picture.
  EXPECT_TRUE(enchant::attributeIcon(3).empty());
  EXPECT_TRUE(enchant::attributeIcon(-1).empty());
  EXPECT_TRUE(enchant::enchantLevelIcon(0).empty());
  EXPECT_EQ(enchant::enchantLevelIcon(4), "ui_icon_enchant_lv4.png");
}

// A level takes 100 experience and the top level is 25, so the whole way from level 1 is 24 x 100
// = 2400.
const level_up::Growth kGrowth{100, 25, 40};

TEST(LevelUpPreview, FoodCarriesTheExperienceAcrossLevels) {
  // 30 + 250 = 280 is two full levels and 80 more, hence level 3 with 80/100.
  const level_up::Preview shown = level_up::preview(kGrowth, 30, 1, 250);
  EXPECT_EQ(shown.base, 30);
  EXPECT_EQ(shown.maximum, 2400);
  EXPECT_EQ(shown.current, 280);
  EXPECT_EQ(shown.expState, "80/100");
  EXPECT_EQ(shown.reachedLevel, 3);
  EXPECT_EQ(shown.nextLevel, "Lv4");
  EXPECT_EQ(shown.increase, "+250");
  EXPECT_FLOAT_EQ(shown.gaugePercent, 80);
  EXPECT_EQ(level_up::preview(kGrowth, 30, 1, 0).increase, "0");
}

TEST(LevelUpPreview, FoodPastTheTopLevelCountsOnlyUpToIt) {
  // The total stops at 2400, so only 2400 - 30 = 2370 counts, and the gauge reads full instead of
  // starting again at 0.
  const level_up::Preview shown = level_up::preview(kGrowth, 30, 1, 5000);
  EXPECT_EQ(shown.expState, "100/100");
  EXPECT_EQ(shown.reachedLevel, 25);
  EXPECT_EQ(shown.nextLevel, "MAX");
  EXPECT_EQ(shown.increase, "+2370");
  // From level 24 the next level is the top one, which is named, not numbered.
  EXPECT_EQ(level_up::preview(kGrowth, 0, 24, 0).nextLevel, "MAX");
  EXPECT_EQ(level_up::levelText(25, 5), "Max");
  EXPECT_EQ(level_up::levelText(24, 5), "Lv24");
}

TEST(LevelUpPreview, TheAutomaticChoiceTakesTheWeakestFoodUntilTheTopOrTenUnits) {
  using Picks = std::vector<size_t>;
  const std::vector<level_up::Offer> offers{{100, 3}, {600, 5}, {3000, 2}};
  // Picks are indexes into the offers. Three of 100 and one of 600 make 900, still short of 1000,
  // so a second 600 is taken although it overshoots.
  EXPECT_EQ(level_up::autoPick(offers, 0, 1000, 0), (Picks{0, 0, 0, 1, 1}));
  EXPECT_EQ(level_up::autoPick(offers, 0, 100000, 0), (Picks{0, 0, 0, 1, 1, 1, 1, 1, 2, 2}));
  // With eight units already chosen, only two of the ten places are left.
  EXPECT_EQ(level_up::autoPick(offers, 0, 100000, 8), (Picks{0, 0}));
  EXPECT_TRUE(level_up::autoPick(offers, 1000, 1000, 0).empty());
  EXPECT_TRUE(level_up::autoPick({}, 0, 1000, 0).empty());
}

}  // namespace
