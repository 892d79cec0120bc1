/*
 * Goes through the tutorial by taps, waiting after each for the widget or scene it leads to. The
 * battle is left to play itself out, and only then does the guide's finger show where to tap.
 */
#include "support/world_tutorial.h"

#include <gtest/gtest.h>

#include "fx/re_skeleton_animation.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

void skipIntoTheTutorialBattle(Player& player) {
  player.tap("button_intro_skip");
  player.waitFor("bg_dialog");
  player.tap("button_skip");
  player.waitForScene(SceneType::BattlePlay, 60s);
}

// A failed assertion leaves only this function, so the calling test runs on unless it checks for
// fatal failures.
void playWorldTutorial(Player& player) {
  skipIntoTheTutorialBattle(player);
  player.waitForScene(SceneType::Lobby, 180s);
  player.settle();
  player.run(2.5s);
  const engine::Node* finger = player.layer().guideEffect();
  ASSERT_TRUE(finger && finger->isVisibleInTree());
  player.tapAt(finger->toWorld({}));
  player.settle();
  player.run(3s);
  ASSERT_EQ(BaseLayer::m_LayerState, LobbyView::School);
}
