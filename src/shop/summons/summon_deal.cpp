/*
 * Finds the best card, by rarity first and by grade only on equal rarity, and moves it behind the
 * others. On a full tie the earliest card wins.
 */
#include "shop/summons/summon_deal.h"

#include <algorithm>

#include "player/cards/game_item.h"

size_t bestCardIndex(const CardList& cards) {
  size_t best = 0;
  for (size_t index = 1; index < cards.size(); ++index) {
    const GameItem& card = *cards[index];
    const GameItem& leader = *cards[best];
    if (std::pair{card.m_pData->rarity, card.m_nGrade} > std::pair{leader.m_pData->rarity, leader.m_nGrade})
      best = index;
  }
  return best;
}

void moveBestToEnd(CardList& cards) {
  if (cards.empty()) return;
  const auto best = cards.begin() + static_cast<std::ptrdiff_t>(bestCardIndex(cards));
  // The others keep their order: with B the best, A B C D becomes A C D B.
  std::rotate(best, best + 1, cards.end());
}
