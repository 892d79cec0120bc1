/*
 * Checks on the client whether a match can start. The deck is tested before the ticket, so a
 * player who lacks both hears about the deck.
 */
#include "arena/ranking/arena_matching.h"

#include <algorithm>

#include "arena/model/arena_manager.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "registry/cash_type.h"

bool hasArenaTicket() {
  return ItemManager::getInstancePtr()->IsUsedCash(eCashType::ArenaTicket, 1);
}

std::optional<MessageId> arenaMatchProblem() {
  const GameInventory& cards = ItemManager::getInstancePtr()->inventory();
  const auto& deck = ArenaManager::getInstancePtr()->m_ArenaDeck;
  // A saved id may name a card no longer held; one held card is enough.
  const bool holdsOne =
      std::ranges::any_of(deck, [&cards](CardId card) { return card != 0 && cards.FindCharSvIndex(card) != nullptr; });
  if (!holdsOne) return MessageId::ArenaDeckEmpty;
  if (!hasArenaTicket()) return MessageId::NoArenaTicket;
  return std::nullopt;
}
