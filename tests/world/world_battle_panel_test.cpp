// The panel of a battle between two other schools.

#include <gtest/gtest.h>

#include "support/screen_driver.h"
#include "world/map/screen/game_world_battle_ui.h"

// Leaving the scene with its holder must not detach the panel, so it is still the holder's child
// afterwards. Both are held in Refs here to be examined once they are out of the scene.
TEST(WorldBattlePanel, GoesAtItsButtonNotWhenItsHolderLeavesTheScene) {
  ScreenDriver driver;
  const engine::Ref<engine::Node> holder = engine::make<engine::Node>();
  driver.layer().addChild(holder);
  const engine::Ref<GameWorldBattleUI> panel = CGameUI::CreateUI<GameWorldBattleUI>(&driver.layer());
  ASSERT_NE(panel, nullptr);
  holder->addChild(panel);
  ASSERT_TRUE(panel->isRunning());

  holder->removeFromParent();
  EXPECT_EQ(panel->parent(), holder.get());
}
