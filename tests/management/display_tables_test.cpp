/*
 * Checks that the tables behind the management screens have a row with its texts for each kind,
 * and that values are formatted in the right unit.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "management/world_affect_kinds.h"
#include "support/screen_driver.h"

TEST(DisplayTables, EveryStatAndBonusHasItsTextsAndPictures) {
  ScreenDriver ui;
  // Stops at the first kind without a row, so it covers the kinds that follow one another from 0.
  for (int kind = 0; const StatDisplay* stat = statDisplay(AFFECT_TYPE{kind}); ++kind) {
    EXPECT_NE(stat->name(), "");
    EXPECT_TRUE(engine::Sprite::create(stat->icon));
  }
  for (int kind = 0; kind < WORLD_AFFECT_MAX; ++kind) {
    // Comparing the row's own kind catches a row that sits at another kind's place.
    EXPECT_EQ(worldAffectKind(WorldAffectType{kind})->kind, WorldAffectType{kind});
    EXPECT_NE(worldAffectKind(WorldAffectType{kind})->title(), "");
  }
}

TEST(DisplayTables, CountsAreWholeAndUnknownKindsHaveNoRow) {
  EXPECT_EQ(worldAffectKind(WorldAffectType::WorldTeamCountPlus)->text(2), "2");
  EXPECT_EQ(worldAffectKind(WorldAffectType::ResearchTimePlus)->text(12.5), "12.5%");
  // This kind is stored as a fraction, so 0.04 reads 4.0%, while the 12.5 above is already in
  // percent.
  EXPECT_EQ(worldAffectKind(WorldAffectType::SoldierDefNumPlus)->text(0.04F), "4.0%");
  EXPECT_EQ(worldAffectKind(WorldAffectType::SoldierMoveNumPlus)->shown(0.03F), 3);
  EXPECT_FALSE(worldAffectKind(WorldAffectType{WORLD_AFFECT_MAX}));
  EXPECT_FALSE(worldAffectKind(WorldAffectType{-1}));
  EXPECT_FALSE(statDisplay(AFFECT_TYPE{-1}));
}
