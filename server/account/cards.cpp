/*
 * Finds, ranks, adds and removes the cards of one user. A new card is stored and has its extra
 * stats before `CardGained` is told, so listeners see it complete. A removal first frees what the
 * character wore, then tells of `CardRemoved`, and erases the card last.
 */
#include "server/account/cards.h"

#include <algorithm>

#include "server/account/notices.h"
#include "server/account/user.h"
#include "server/frame/game.h"
#include "server/frame/refusal.h"

namespace server {
namespace {

/// One stat from each pool, and no stat twice.
void drawAffects(Card& card, const DataItem& item, engine::Random& random) {
  // Each pool is a copy, so striking out the stats already drawn leaves the table's row as it was.
  for (auto pool : {item.addTypes1, item.addTypes2, item.addTypes3}) {
    for (const auto& drawn : card.affects) {
      std::erase_if(pool, [&](const sItemAddType& entry) { return entry.type == drawn.first; });
    }
    // A pool that is empty, or whose stats are all drawn, adds nothing, so a card can end up with
    // fewer than three.
    if (pool.empty()) continue;
    const sItemAddType& entry = pool[random.integer(0, static_cast<int>(pool.size()) - 1)];
    card.affects.emplace_back(entry.type, random.real(entry.min, entry.max));
  }
}

}  // namespace

Card* Cards::find(CardId id, CardKind kind) {
  Card* card = user_.store.find<Card>(id);
  // Another user's card or one of the wrong kind gives the same answer as a missing one.
  return card && card->owner == user_.id && card->kind == kind ? card : nullptr;
}

Card& Cards::character(CardId id, ResultCode otherwise) {
  return require(find(id, CardKind::Character), otherwise);
}

Card& Cards::equipment(CardId id, ResultCode otherwise) {
  return require(find(id, CardKind::Equipment), otherwise);
}

std::vector<Card*> Cards::all(CardKind kind) {
  return user_.store.where<Card>("owner = ? AND kind = ? ORDER BY id", user_.id, kind);
}

std::vector<Card*> Cards::strongest(int count) {
  auto cards = all(CardKind::Character);
  std::erase_if(cards, [](const Card* card) { return card->state != CardState::Ready; });
  // Cards of equal power keep the order of their ids from `all`: powers 50, 80, 80 for ids 1, 2, 3
  // and a `count` of 2 give ids 2 and 3.
  std::ranges::stable_sort(cards, std::greater{}, [this](const Card* card) { return card->power(user_.game.tables); });
  if (std::ssize(cards) > count) cards.resize(count);
  return cards;
}

std::vector<Card*> Cards::wornBy(const Card& character) {
  return user_.store.where<Card>("owner = ? AND wearer = ? ORDER BY slot", user_.id, character.id);
}

void Cards::requireRoom(CardKind kind, int count) {
  const int needed = user_.store.count<Card>("owner = ? AND kind = ?", user_.id, kind) + count;
  if (kind == CardKind::Character) {
    require(needed <= user_.profile.characterSlots, ResultCode::NotEmptyCharInventory);
  } else {
    require(needed <= user_.profile.equipmentSlots, ResultCode::NotEmptyItemInventory);
  }
}

Card& Cards::add(DataId dataId, int grade) {
  Game& game = user_.game;
  const DataItem& item = require(game.tables.GetNormalData<DataItem>(dataId), ResultCode::NotFoundCard);
  const auto id = static_cast<CardId>(game.store.nextId<Card>());
  Card& card = game.store.add(Card{id, user_.id, dataId, item.kind, std::max(grade, 1)});
  if (item.kind == CardKind::Equipment) drawAffects(card, item, game.random);

  game.notify(CardGained{user_, card});
  user_.addQuestProgress(item.kind == CardKind::Character ? QuestType::CharacterGain : QuestType::ItemGain);
  return card;
}

void Cards::remove(const Card& card) {
  // Without this, the equipment would go on naming a wearer that no longer exists.
  for (Card* worn : wornBy(card)) {
    worn->wearer = 0;
    worn->slot = 0;
  }
  // Listeners can still read the card here, and can refuse the removal, as the account rules do
  // for the leader.
  user_.game.notify(CardRemoved{user_, card});
  user_.store.erase(card);
}

}  // namespace server
