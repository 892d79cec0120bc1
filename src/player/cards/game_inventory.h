#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/scene/ref.h"
#include "player/cards/card_list.h"
#include "player/cards/card_sort.h"
#include "registry/attribute.h"
#include "registry/deck_type.h"
#include "registry/ids.h"

/// Owns the player's cards, and holds the decks that the server keeps. Reach it through `ItemManager::inventory`.
class GameInventory {
 public:
  static constexpr int kLoadedDeckSlots = 10;
  static constexpr int kSavedDeckSlots = 5;

  GameInventory();
  GameInventory(const GameInventory&) = delete;
  GameInventory& operator=(const GameInventory&) = delete;
  ~GameInventory();

  /// Removes every card, and gives each deck its initial empty slots.
  void Init();
  /// Removes every card.
  void Clear();

  /// Files a card under its ids, counts it for the quests, records a card of the player's (one with a server id) in
  /// the collection book and has the badges checked.
  void AddItem(engine::Ref<GameItem> card);
  /// Frees what the card wears, takes it out of every list and deck, and lets it go. Null does nothing.
  void RemoveItem(GameItem* card);

  // Look-ups give null when there is no such card; the server id 0 never has one.

  [[nodiscard]] GameItem* FindItem(uint32_t localId) const;
  [[nodiscard]] GameItem* FindItemSvIndex(CardId equipment) const;
  [[nodiscard]] GameItem* FindCharSvIndex(CardId character) const;
  /// Of two characters with one server id this finds the earlier, and `FindCharSvIndex` the later.
  [[nodiscard]] GameItem* GetInvenCharSvIndex(CardId character) const;

  // Lists are in the order in which the cards arrived.

  [[nodiscard]] const CardList& characters() const { return characters_; }
  [[nodiscard]] const CardList& equipment() const { return equipment_; }
  [[nodiscard]] const CardList& otherCards() const { return otherCards_; }
  /// A copy of all the characters, to sort or filter.
  [[nodiscard]] CardList GetCharActiveList() const { return characters_; }
  [[nodiscard]] CardList GetCharActiveAttributeList(Attribute attribute) const;
  [[nodiscard]] CardList FindCharType(DataId dataId) const;
  [[nodiscard]] CardList GetItemInjuryList() const;
  [[nodiscard]] CardList GetItemCureList() const;

  /// A stable sort.
  static void SortItemList(CardList& cards, CardOrder order, bool newFirst = false);
  /// Moves the first card with this server id, if any, to the front.
  static void ServerUidListFirst(CardList& cards, CardId id);

  /// The slots of a deck: 17 empty ones at first, 10 once it is loaded and 5 once it is saved. Null is an empty slot.
  /// A number that names no deck has no slots.
  [[nodiscard]] const CardList& deck(eDeckSettingType type) const;
  /// False, and nothing changes, when the number names no deck.
  bool setDeck(eDeckSettingType type, CardList slots);
  /// The cards that a deck sends into battle: those of its first ten slots, without the gaps.
  [[nodiscard]] CardList GetCharInGameCard(eDeckSettingType type) const;
  /// Whether the character stands in any deck.
  [[nodiscard]] bool isEuipCharSvIndex(CardId character) const;

  /// Puts worn equipment into the slots of its wearers, once both lists have arrived.
  void allItemEquipSetting();
  /// Records that `wearer` (0 for nobody) wears the piece in `slot`, on the piece and on its old and new wearers,
  /// whose battle points follow.
  void setWearer(GameItem& piece, CardId wearer, int slot);

  /// Clears the three selection marks of every character.
  void CharItemUnSelected();
  /// Marks every character, or every piece of equipment, as seen.
  void CharItemNewUpdate();
  void EquipItemNewUpdate();
  [[nodiscard]] bool isNewItem() const;
  [[nodiscard]] bool isNewCharItem() const;
  [[nodiscard]] bool isNewEquipItem() const;

  /// The characters, or the pieces of equipment, that are ready for their next grade.
  [[nodiscard]] int isCheckCharGradeCount() const;
  [[nodiscard]] int isCheckItemGradeCount() const;
  [[nodiscard]] bool isCheckCharGrade() const { return isCheckCharGradeCount() > 0; }
  [[nodiscard]] bool isCheckItemGrade() const { return isCheckItemGradeCount() > 0; }

 private:
  using CardsById = std::map<CardId, GameItem*>;

  std::map<uint32_t, engine::Ref<GameItem>> cards_;  ///< By local id.
  CardList characters_;
  CardList equipment_;
  CardList otherCards_;
  CardsById charactersById_;
  CardsById equipmentById_;
  std::array<CardList, kDeckSettingTypeCount> decks_;
};
