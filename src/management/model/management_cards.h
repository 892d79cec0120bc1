#pragma once

#include "player/cards/card_list.h"
#include "registry/ids.h"

class GameInventory;
class GameItem;

/// The two tabs of the management list.
enum class ManagementTab { Characters = 0, Equipment = 1 };

/// What the management list is doing: browsing, picking enchant materials, or picking cards to sell.
enum class ManagementListState { Browse = 0, Enchant = 2, Sell = 3 };

/// What the management list asks of the inventory.
struct ManagementListQuery {
  ManagementTab tab = ManagementTab::Characters;
  ManagementListState state = ManagementListState::Browse;
  int sortKey = 0;  ///< 0 battle point, 1 grade, 2 level, 3 rarity.
  bool descending = true;
  /// This card goes first, whatever the order; 0 for none.
  CardId first = 0;
  /// The representative character, which is never for sale.
  CardId represent = 0;
};

/// The tab's cards in the list's order. While selling, only the cards that may be sold: ready ones, that are not
/// locked, worn, in a deck or the representative.
[[nodiscard]] CardList managementCards(const GameInventory& inventory, const ManagementListQuery& query);

/// Whether nothing holds the card back from being used up: it is unlocked and, for a character, not the
/// representative, in no deck and ready (or injured, with `injuredToo`); for a piece, not worn and ready.
[[nodiscard]] bool isFreeCard(const GameInventory& inventory, const GameItem& card, CardId represent,
                              bool injuredToo = false);

/// Whether a card may be sold: what `managementCards` keeps while selling.
[[nodiscard]] bool isSellable(const GameInventory& inventory, const GameItem& card, CardId represent);

/// The cards that an automatic pick may use to enchant the target, lowest grade first: those of at most its grade,
/// unlocked, and for characters ready, out of the decks and not the representative, for equipment not worn.
/// `kind` is 0 for characters and 1 for equipment; any other gives none. The target itself is not left out.
[[nodiscard]] CardList autoMaterialCards(const GameInventory& inventory, int kind, const GameItem& target,
                                         CardId represent);
