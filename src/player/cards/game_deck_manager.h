#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/reply.h"
#include "registry/deck_type.h"

struct DeckStorageKey;

/// Seven short lists of ids, in which 0 is an empty slot: five card decks from the device's settings, and the
/// world-skill and jewel decks as the server last reported them. The server's card decks are in GameInventory.
///
/// An id may name a card that is gone; treat it as an empty slot.
class GameDeckManager {
 public:
  static constexpr int kCardSlotCount = 10;
  static constexpr int kWorldSkillSlotCount = 6;
  static constexpr int kJewelSlotCount = 6;

  static GameDeckManager* getInstancePtr();

  /// Reads the five card decks from the settings anew. The other two stay.
  void Init();
  [[nodiscard]] std::vector<uint32_t>& getDeckList(eDeckType type) { return decks_.at(toIndex(type)); }

  /// Empties the slots of the world-skill deck.
  void InitWorldSkillDeck();
  /// Each takes an array of ids.
  void LoadWorldSkillDeck(Reply ids);
  void LoadJewelDeck(Reply ids);

 private:
  GameDeckManager();

  void DeckLoad(const DeckStorageKey& stored);

  std::array<std::vector<uint32_t>, kDeckTypeCount> decks_;
};
