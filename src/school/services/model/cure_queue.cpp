/*
 * Works out what a cure costs and keeps the list of cards chosen for it. Queued ids become cards
 * through the inventory, their grades become needs, and cureTotals() sums those needs; the queue
 * itself knows only ids and the limit it is handed.
 */
#include "school/services/model/cure_queue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "data/table_set.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

std::optional<CureNeeds> cureNeedsOf(int grade) {
  for (const DataCommonGrade& row : gameTables().all<DataCommonGrade>()) {
    if (row.grade == grade) return CureNeeds{row.cureTime, row.cureGold, row.cureStone};
  }
  return std::nullopt;
}

std::vector<CureNeeds> queueNeeds(const std::vector<unsigned>& cardIds, const GameInventory& inventory) {
  std::vector<CureNeeds> needs;
  for (const unsigned id : cardIds) {
    const GameItem* card = inventory.FindItem(id);
    if (!card) continue;
    if (const auto row = cureNeedsOf(card->m_nGrade)) needs.push_back(*row);
  }
  return needs;
}

int64_t cureShare(float bonusPercent, int64_t amount) {
  const float factor = (100 - bonusPercent) * 0.01F;
  return static_cast<int64_t>(std::ceil(factor * static_cast<float>(amount)));
}

CureTotals cureTotals(const std::vector<CureNeeds>& cards, float timeBonus, float costBonus, const ItemManager& items) {
  CureTotals totals;
  // The unreduced gold and stone are summed apart, because the gem price is worked out without the
  // bonuses.
  CureNeeds full;
  int64_t timeGems = 0;
  for (const CureNeeds& card : cards) {
    totals.seconds += static_cast<int>(cureShare(timeBonus, card.seconds));
    // Rounding per card makes a difference: at 10 % two cards of 105 give 95 + 95 = 190, not 189.
    totals.gold += cureShare(costBonus, card.gold);
    totals.stone += cureShare(costBonus, card.stone);
    timeGems += items.TimeToJam(card.seconds);
    full.gold += card.gold;
    full.stone += card.stone;
  }
  const int64_t gems = timeGems + items.AtOnceJam(0, full.gold, 0, 0, full.stone);
  // Summed in 64 bits and capped, so a huge price cannot wrap when narrowed to int.
  totals.gems = static_cast<int>(std::min<int64_t>(gems, std::numeric_limits<int>::max()));
  return totals;
}

CureQueue::Pick CureQueue::toggle(unsigned cardId, bool curing, int maximum) {
  if (curing) return Pick::Refused;
  // Looked up before the limit is tested, so a full queue can still give up a card.
  if (const auto at = std::ranges::find(ids_, cardId); at != ids_.end()) {
    ids_.erase(at);
    return Pick::Removed;
  }
  if (std::ssize(ids_) >= maximum) return Pick::Full;
  ids_.push_back(cardId);
  return Pick::Added;
}

void CureQueue::autoSelect(const std::vector<unsigned>& injured, int maximum) {
  ids_.clear();
  for (const unsigned id : injured) {
    if (std::ssize(ids_) >= maximum) break;
    ids_.push_back(id);
  }
}

bool CureQueue::contains(unsigned cardId) const {
  return std::ranges::find(ids_, cardId) != ids_.end();
}
