#pragma once

#include <utility>
#include <vector>

#include "registry/ids.h"
#include "server/store/record.h"

namespace server {

class User;
struct Card;

/// The numbers are stored. The first four are also the "type" under which the client saves them.
enum class DeckKind {
  Stage = 0,
  WorldDefence = 1,
  ArenaAttack = 2,
  ArenaDefence = 3,
  /// The one deck of up to 15 cards that the arena plays with; the arena's rules save it.
  Arena = 4,
  WorldSkill = 5,
};

/// One of a user's saved decks. A character in one of the first four kinds cannot be sold or used up; from
/// the others it just drops out.
struct Deck {
  UserId user = 0;
  DeckKind kind{};
  /// By slot; 0 for an empty one.
  std::vector<CardId> slots;
  /// Only the defence deck has any: [soldier, count]. They count as `Troop::sent`.
  std::vector<std::pair<DataId, int>> soldiers;

  SERVER_TABLE("decks", user, kind);
  SERVER_FIELDS(slots, soldiers);
};

/// Empty until it is first saved. A new account has a stage deck and a defence deck.
[[nodiscard]] Deck& deckOf(User& user, DeckKind kind);
/// The deck's characters in slot order, whatever their states.
[[nodiscard]] std::vector<Card*> deckCards(User& user, DeckKind kind);
/// Refuses another user's card, and two cards of one character.
void saveDeck(User& user, DeckKind kind, const std::vector<CardId>& slots);
/// Posts these soldiers at the gate in place of the present ones, and keeps `Troop::sent` in step. It checks nothing,
/// so it also serves to record losses.
void setDefenceSoldiers(User& user, std::vector<std::pair<DataId, int>> soldiers);

}  // namespace server
