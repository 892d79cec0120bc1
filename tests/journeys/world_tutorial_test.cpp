#include <gtest/gtest.h>

#include "fx/re_skeleton_animation.h"
#include "mail/model/game_post_manager.h"
#include "registry/scene_type.h"
#include "support/player.h"
#include "support/world_tutorial.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/tutorial/game_tuto_tile_map.h"

namespace {

/// Taps where the finger points, once the screen has come to rest.
void followFinger(Player& player) {
  player.run(2.5s);
  const engine::Node* finger = player.layer().guideEffect();
  ASSERT_TRUE(finger && finger->isVisibleInTree());
  player.tapAt(finger->toWorld({}));
}

TEST(World, ANewPlayerPlaysTheTutorialFromItsIntroToTheSchool) {
  Player player{Account::fresh()};
  player.waitFor("button_intro_skip");
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::TutoWorld);
  player.run(2s);
  player.screenshot("world_tutorial_intro");
  player.run(3s);
  player.screenshot("world_tutorial_intro_end");
  player.tap("button_intro_skip");

  player.waitForText("Our school stands right in the middle");
  player.run(1s);
  player.screenshot("world_tutorial_story");
  for (int step = 0; step < 3; ++step) {
    player.tap("button_next");
    player.run(0.6s);
  }
  player.run(5s);
  player.screenshot("world_tutorial_muster");
  player.waitForScene(SceneType::BattlePlay, 60s);
  EXPECT_TRUE(GamePostManager::getInstancePtr()->getPostInfo(GameTutoTileMap::kGatheringPost));
  player.run(8s);
  player.screenshot("world_tutorial_battle");

  player.waitForScene(SceneType::Lobby, 180s);
  player.settle();
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::TutoWorld);
  player.run(3s);
  player.screenshot("world_tutorial_after");
  ASSERT_NO_FATAL_FAILURE(followFinger(player));
  player.settle();
  player.run(3s);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
  player.screenshot("world_tutorial_school");
}

// The first guide waits in the school for its reward to be claimed; a player who opens another screen first must be
// able to leave it by the back key, as there is no step left that back could break.
TEST(World, BackClosesAScreenOpenedInTheSchoolBeforeTheFirstRewardIsClaimed) {
  Player player{Account::fresh()};
  player.waitFor("button_intro_skip");
  ASSERT_NO_FATAL_FAILURE(playWorldTutorial(player));
  ASSERT_TRUE(player.sees("node_guide_quest > button_reward"));
  player.tap("button_management");
  player.settle();
  ASSERT_TRUE(player.layer().FindPopupUI(PopupId::Management)->isVisible());
  player.back();
  player.run(1s);
  EXPECT_FALSE(player.layer().FindPopupUI(PopupId::Management)->isVisible());
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
  EXPECT_TRUE(player.sees("node_guide_quest > button_reward")) << "the reward still waits";
}

}  // namespace
