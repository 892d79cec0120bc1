/*
 * Plays one battle of the card mode by touch: cards are dragged from the deck bar onto the field,
 * a fighter's skill card is tapped, and the fighters still standing are knocked out so that the
 * deck cards come back.
 */
#include <gtest/gtest.h>

#include "common/scene_control.h"
#include "support/battle_view.h"

TEST(BattleFlow, InTheCardBattleTwoCardsAreDraggedInAndOneStrikesAndLeaves) {
  Player player{Account::afterTutorial(), {2340, 1080}};
  SceneControl::NextChangeScene(SceneType::CardMode);
  player.waitForScene(SceneType::CardMode);
  waitForState(player, eGame_Play_Type::Progress);
  const auto play = [&](const char* card) { player.drag(player.get(card).toWorld({}), {760, 400}); };

  player.dragBy("deck_card_0 > character_base_frame", {200, 0});
  EXPECT_TRUE(fighters().players().empty()) << "dropped on the bar";
  // Three drops on one point make two fighters, so the third has to leave the field unchanged.
  for (const char* card : {"deck_card_0", "deck_card_1", "deck_card_2"}) play(card);
  ASSERT_EQ(fighters().players().size(), 2u);
  EXPECT_FALSE(player.sees("deck_card_0"));
  player.run(1s);
  player.screenshot("battle_card_mode");

  player.tap("skill_card_0 > character_base_frame");
  EXPECT_TRUE(player.sees("deck_card_0"));
  player.waitUntil([] { return fighters().players().size() == 1; }, 20s);

  knockOut(fighters().players());
  player.waitFor("deck_card_1");
  EXPECT_FALSE(player.sees("skill_card_1"));

  player.back();
  EXPECT_TRUE(player.hasQuit());
}
