/*
 * Checks which summoned card is dealt last, and that a result card opens even when its effect
 * cannot be played. The first test compares cards by rarity and then by grade. The second opens
 * one card twice and searches its node tree for the face.
 */
#include <gtest/gtest.h>

#include "common/node_search.h"
#include "engine/core/diagnostics.h"
#include "fx/effect_mgr.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "shop/summons/game_summons_card.h"
#include "shop/summons/summon_deal.h"
#include "shop/summons/summons_face_cards.h"
#include "support/screen_driver.h"

namespace {

/// Ids of the starter tables, by rarity: N, R, SR, SSR.
constexpr DataId kNormal = 10101;

class SummonDeal : public testing::Test {
 protected:
  // Each card gets its own copy of the data row, so setting a rarity changes neither the shared
  // table nor the other cards. The copies are held by pointer because m_pData points at them: the
  // vector may move its pointers as it grows, but the rows stay in place.
  GameItem& card(int rarity, int grade) {
    GameItem& made = *ItemManager::getInstancePtr()->CreateItemReward(++lastId_, kNormal, grade, 1, false);
    rarities_.push_back(std::make_unique<DataItem>(*made.m_pData));
    rarities_.back()->rarity = rarity;
    made.m_pData = rarities_.back().get();
    return made;
  }

  ScreenDriver ui;
  CardId lastId_ = 9000;
  std::vector<std::unique_ptr<DataItem>> rarities_;
};

TEST_F(SummonDeal, TheRarestThenTheHighestGradeGoesLastAndATieKeepsTheEarlierCard) {
  // Three cards have the top rarity of 3, with grades 1, 4 and 4. Indexes 2 and 4 tie, and the
  // earlier one wins.
  CardList cards{&card(1, 2), &card(3, 1), &card(3, 4), &card(2, 6), &card(3, 4)};
  EXPECT_EQ(bestCardIndex(cards), 2u);
  const GameItem* best = cards[2];
  moveBestToEnd(cards);
  EXPECT_EQ(cards.back(), best);
  EXPECT_EQ(cards.size(), 5u);

  CardList same{&card(0, 1), &card(0, 1), &card(0, 1)};
  const GameItem* first = same.front();
  moveBestToEnd(same);
  EXPECT_EQ(same.back(), first) << "the first card of a full tie";
  CardList none;
  moveBestToEnd(none);
  // An empty list also gives 0, so a caller must check for cards before using the index.
  EXPECT_EQ(bestCardIndex(none), 0u);
}

/// The visible face below a result card, or null.
const engine::Node* shownFace(const engine::Node& node) {
  // Searches depth first and stops at the first visible face. Only the face itself is asked
  // whether it is visible, not the nodes above it.
  for (const auto& child : node.children()) {
    if (dynamic_cast<const GameSummonsCharCard*>(child.get()) && child->isVisible()) return child.get();
    if (const engine::Node* below = shownFace(*child)) return below;
  }
  return nullptr;
}

TEST_F(SummonDeal, ACardWhoseTurnOverCannotBePlayedStillTurnsFaceUp) {
  // Empties the effect manager, so the card finds no effect to play when it opens.
  NEffectMgr::getInstancePtr()->Clear();
  const auto result = CGameUI::CreateUI<GameSummonsCard>(&ui.layer());
  ASSERT_TRUE(result);
  ui.layer().addChild(result);
  result->setCard(&card(0, 1));
  int opened = 0;
  result->setOpenCallback([&] { ++opened; });

  result->setOpenEffect();
  // The second call must change nothing: the callback count stays at 1, and a single diagnostic is
  // recorded.
  result->setOpenEffect();
  EXPECT_TRUE(result->isOpened());
  EXPECT_EQ(opened, 1);
  EXPECT_NE(shownFace(*result), nullptr) << "open, yet showing its back";
  EXPECT_FALSE(getChildByName_Tarvo("card_back_img", result.get())->isVisible());
  EXPECT_EQ(engine::diagnostics::take().size(), 1u) << "the missing effect is seen";
}

}  // namespace
