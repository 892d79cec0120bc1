/*
 * Decides which of two cards goes first, for each order a card list can have. Most orders build a
 * tuple of keys per card and let goesFirst compare the two in the given direction. Tuples compare
 * from left to right, so a later key counts only when those before it are equal. The cards must
 * not be null.
 */
#include "player/cards/card_sort.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "player/cards/game_item.h"

namespace {

// The card's m_pData must be set, since the rarity is read through it.
auto battlePointKeys(const GameItem* card) {
  return std::tuple{card->m_fBattlePoint, card->m_pData->rarity, card->m_nLevel, card->m_nCount};
}

auto gradeKeys(const GameItem* card) {
  return std::tuple{card->m_nGrade, card->m_nLevel, card->m_fBattlePoint, card->m_nCount};
}

auto ascendingGradeKeys(const GameItem* card) {
  // Negated so that an ascending comparison still puts the higher battle point first: at equal
  // grade and level, -300 is less than -200, so 300 leads.
  return std::tuple{card->m_nGrade, card->m_nLevel, -card->m_fBattlePoint, card->m_nCount};
}

auto levelKeys(const GameItem* card) {
  return std::tuple{card->m_nLevel, card->m_nGrade, card->m_fBattlePoint, card->m_nCount};
}

auto rarityKeys(const GameItem* card) {
  return std::tuple{card->m_pData->rarity, card->m_nLevel, card->m_fBattlePoint, card->m_nCount};
}

// With no type argument these accept operands of any comparable type, so one object serves every
// tuple of keys.
constexpr std::greater kHighFirst;
constexpr std::less kLowFirst;

bool goesFirst(const GameItem* a, const GameItem* b, auto keys, auto direction) {
  // Tested before the direction is applied, so new cards lead in ascending lists too; two new
  // cards, or two old ones, fall through to the keys.
  if (Char_CardSlot_Sort::m_bNewCheck && a->m_bNew != b->m_bNew) return a->m_bNew;
  // Equal keys give false both ways round, as the standard sorts require.
  return direction(keys(a), keys(b));
}

}  // namespace

bool Char_CardSlot_Sort::SortBattlePointDesc(const GameItem* a, const GameItem* b) {
  return goesFirst(a, b, battlePointKeys, kHighFirst);
}

bool Char_CardSlot_Sort::SortBattlePointAsc(const GameItem* a, const GameItem* b) {
  return goesFirst(a, b, battlePointKeys, kLowFirst);
}

bool Char_CardSlot_Sort::SortGradeDesc(const GameItem* a, const GameItem* b) {
  return goesFirst(a, b, gradeKeys, kHighFirst);
}

bool Char_CardSlot_Sort::SortGradeAsc(const GameItem* a, const GameItem* b) {
  return goesFirst(a, b, ascendingGradeKeys, kLowFirst);
}

bool Char_CardSlot_Sort::SortLevelDesc(const GameItem* a, const GameItem* b) {
  return levelKeys(a) > levelKeys(b);
}

bool Char_CardSlot_Sort::SortLevelAsc(const GameItem* a, const GameItem* b) {
  return goesFirst(a, b, levelKeys, kLowFirst);
}

bool Char_CardSlot_Sort::SortRatingDesc(const GameItem* a, const GameItem* b) {
  return goesFirst(a, b, rarityKeys, kHighFirst);
}

bool Char_CardSlot_Sort::SortRatingAsc(const GameItem* a, const GameItem* b) {
  return goesFirst(a, b, rarityKeys, kLowFirst);
}

bool Char_CardSlot_Sort::SortPublicStateDesc(const GameItem* a, const GameItem* b) {
  return a->m_nState < b->m_nState;
}

CardOrder Char_CardSlot_Sort::byKey(int key, bool descending) {
  const auto& orders = descending ? kDescending : kAscending;
  // A key of -1 picks entry 0 and a key of 9 picks entry 3, so the index stays inside the table.
  return orders[static_cast<size_t>(std::clamp(key, 0, static_cast<int>(orders.size()) - 1))];
}
