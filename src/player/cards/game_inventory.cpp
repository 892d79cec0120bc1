/*
 * Keeps the player's cards in one owning map by local id, and shows the same cards through lists
 * by kind, indexes by server id and deck slots. Adding and removing must keep all these views in
 * step, as a card may be gone once the map lets go of it. Who wears what is stored twice, as
 * server ids on the piece and on its wearer, and `setWearer` writes both sides. Replies can bring
 * pieces and characters separately, so `allItemEquipSetting` joins them afterwards.
 */
#include "player/cards/game_inventory.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

#include "events/layer_event_mgr.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/quests/achieve_quest_mgr.h"

namespace {

constexpr std::size_t kInitialDeckSlots = 17;
constexpr int kLastGradeToRaise = 5;
constexpr int kReinforceForGradeUp = 5;
constexpr int kLevelsPerGrade = 5;

CardList cardsWhere(const CardList& cards, auto condition) {
  CardList found;
  std::ranges::copy_if(cards, std::back_inserter(found), condition);
  return found;
}

// Serves the owning map as well as the indexes, since both kinds of entry convert to a pointer.
GameItem* cardOf(const auto& cardsById, uint32_t id) {
  const auto entry = cardsById.find(id);
  if (entry == cardsById.end()) return nullptr;
  return entry->second;
}

/// Another card may have taken over the id; that one stays filed.
void unfile(std::map<CardId, GameItem*>& cardsById, const GameItem& card) {
  if (cardOf(cardsById, card.m_nSvIndex) == &card) cardsById.erase(card.m_nSvIndex);
}

// The enchant level must match exactly: a card of grade 5 at enchant level 5 counts, one of grade
// 6 does not.
bool isEnchantedForGradeUp(const GameItem* card) {
  return card->m_nGrade <= kLastGradeToRaise && card->m_nReinforce == kReinforceForGradeUp;
}

}  // namespace

GameInventory::GameInventory() {
  decks_.fill(CardList(kInitialDeckSlots));
}

GameInventory::~GameInventory() = default;

void GameInventory::Init() {
  Clear();
  // `Clear` empties the slots but keeps their number, so a deck cut down to 5 slots gets its 17
  // back here.
  decks_.fill(CardList(kInitialDeckSlots));
}

void GameInventory::Clear() {
  for (const auto& [localId, card] : cards_) {
    ItemManager::getInstancePtr()->forgetCard(*card);
    // Retiring makes weak handles read null even if someone else's reference keeps the card alive.
    card->retire();
  }
  for (CardList& slots : decks_) std::ranges::fill(slots, nullptr);
  characters_.clear();
  equipment_.clear();
  otherCards_.clear();
  charactersById_.clear();
  equipmentById_.clear();
  // The map goes last, because it may hold the last reference to cards that the lists and decks
  // above still name.
  cards_.clear();
}

// Held by value, so that the card outlives the removal of the one it replaces, whoever else holds it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void GameInventory::AddItem(engine::Ref<GameItem> card) {
  GameItem* former = FindItem(card->m_nIndex);
  // Adding the same card twice stops here, so the quests do not count it again.
  if (former == card) return;
  // This must precede the filing below: `RemoveItem` acts only on a card that the map still holds
  // under its local id, and would otherwise leave the former one in the lists and decks. Null,
  // when the id was free, does nothing.
  RemoveItem(former);
  cards_[card->m_nIndex] = card;

  auto& quests = *NAchieveQuestMgr::getInstancePtr();
  if (card->isCharacter()) {
    quests.AddQuestType(QuestType::CharacterGain, 1);
    characters_.push_back(card);
    // Id 0 stays out of the index, so looking it up finds nothing. A second character with the
    // same server id takes over the entry, while both stay in the list.
    if (card->m_nSvIndex != 0) charactersById_[card->m_nSvIndex] = card;
  } else if (card->isEquipment()) {
    quests.AddQuestType(QuestType::ItemGain, 1);
    equipment_.push_back(card);
    if (card->m_nSvIndex != 0) equipmentById_[card->m_nSvIndex] = card;
  } else if (card->kind() == CardKind::Other) {
    otherCards_.push_back(card);
  }

  // However it came, a card of the player's is in the book at once; a battle's stand-in has no server id.
  if (card->m_nSvIndex != 0) ItemManager::getInstancePtr()->AddCollection(card->dataId(), card->m_nGrade);
  // Comes last, so that whatever reacts to the event finds the card filed.
  LayerEventMgr::RunLayerEvent(EventId::CheckBadges);
}

void GameInventory::RemoveItem(GameItem* card) {
  // The comparison also turns away a card that is no longer filed, or whose local id now belongs
  // to another card.
  if (!card || FindItem(card->m_nIndex) != card) return;
  // The pieces are found through the ids in the card's slots, so they are freed while the card is
  // still whole.
  card->AllUnEquip();
  for (CardList* list : {&characters_, &equipment_, &otherCards_}) std::erase(*list, card);
  unfile(charactersById_, *card);
  unfile(equipmentById_, *card);
  // Slots turn null instead of closing up, so the other cards keep their positions.
  for (CardList& slots : decks_) std::ranges::replace(slots, card, nullptr);
  ItemManager::getInstancePtr()->forgetCard(*card);
  card->retire();
  // This may drop the last reference, so the card must not be touched afterwards.
  cards_.erase(card->m_nIndex);
}

GameItem* GameInventory::FindItem(uint32_t localId) const {
  return cardOf(cards_, localId);
}

GameItem* GameInventory::FindItemSvIndex(CardId equipment) const {
  return cardOf(equipmentById_, equipment);
}

GameItem* GameInventory::FindCharSvIndex(CardId character) const {
  return cardOf(charactersById_, character);
}

GameItem* GameInventory::GetInvenCharSvIndex(CardId character) const {
  const auto card = std::ranges::find(characters_, character, &GameItem::m_nSvIndex);
  // Id 0 needs its own check: unlike the index, the list also holds characters without a server
  // id, and the search would stop at the first of them.
  return character == 0 || card == characters_.end() ? nullptr : *card;
}

CardList GameInventory::GetCharActiveAttributeList(Attribute attribute) const {
  return cardsWhere(characters_, [=](const GameItem* card) { return card->m_pData->attribute == attribute; });
}

CardList GameInventory::FindCharType(DataId dataId) const {
  return cardsWhere(characters_, [=](const GameItem* card) { return card->dataId() == dataId; });
}

CardList GameInventory::GetItemInjuryList() const {
  return cardsWhere(characters_, [](const GameItem* card) { return card->m_nState == CardState::Injured; });
}

CardList GameInventory::GetItemCureList() const {
  return cardsWhere(characters_, [](const GameItem* card) { return card->m_nState == CardState::BeingCured; });
}

void GameInventory::SortItemList(CardList& cards, CardOrder order, bool newFirst) {
  // The flag is static and so shared by all sorts; it is raised for this one only and lowered
  // again below.
  Char_CardSlot_Sort::m_bNewCheck = newFirst;
  std::ranges::stable_sort(cards, order);
  Char_CardSlot_Sort::m_bNewCheck = false;
}

void GameInventory::ServerUidListFirst(CardList& cards, CardId id) {
  const auto card = std::ranges::find(cards, id, &GameItem::m_nSvIndex);
  // The cards that stood before it move back by one and keep their order: A, B, C, D with C chosen
  // becomes C, A, B, D.
  if (card != cards.end()) std::rotate(cards.begin(), card, std::next(card));
}

const CardList& GameInventory::deck(eDeckSettingType type) const {
  static const CardList kNoSlots;
  // The empty list is static, so the returned reference stays valid for a number that names no
  // deck.
  return toIndex(type) < decks_.size() ? decks_[toIndex(type)] : kNoSlots;
}

bool GameInventory::setDeck(eDeckSettingType type, CardList slots) {
  if (toIndex(type) >= decks_.size()) return false;
  decks_[toIndex(type)] = std::move(slots);
  return true;
}

CardList GameInventory::GetCharInGameCard(eDeckSettingType type) const {
  CardList cards = deck(type);
  // A deck of 5 slots is padded with nulls and one of 17 loses its last 7. The nulls then go, so
  // the result can be shorter than ten, or empty.
  cards.resize(kLoadedDeckSlots);
  std::erase(cards, nullptr);
  return cards;
}

bool GameInventory::isEuipCharSvIndex(CardId character) const {
  return std::ranges::any_of(decks_ | std::views::join,
                             [=](const GameItem* card) { return card && card->m_nSvIndex == character; });
}

void GameInventory::allItemEquipSetting() {
  // The piece already names its wearer, so it is handed its own values. Old and new wearer are
  // then the same character, whose slot is filled; if that character is not found, nothing
  // changes.
  for (GameItem* piece : equipment_) setWearer(*piece, piece->m_nEquipSvIndex, piece->m_nEquipSlot);
}

void GameInventory::setWearer(GameItem& piece, CardId wearer, int slot) {
  // The old wearer is known only from the piece, so it is looked up before the piece is
  // overwritten.
  GameItem* former = FindCharSvIndex(piece.m_nEquipSvIndex);
  GameItem* next = FindCharSvIndex(wearer);
  piece.m_nEquipSvIndex = wearer;
  piece.m_nEquipSlot = slot;

  // Clearing comes before setting. When a piece moves from slot 1 to slot 2 of the same character,
  // the reverse order would wipe the new slot as well.
  if (former) std::ranges::replace(former->m_vEquip, piece.m_nSvIndex, CardId{0});
  if (next && ItemBase::isEquipSlot(slot)) next->m_vEquip[slot] = piece.m_nSvIndex;
  // A wearer who only changes the slot is recomputed once, by the next line. The wearers'
  // `m_fAbility` is not refreshed here.
  if (former && former != next) former->updateItemBattlePoint();
  if (next) next->updateItemBattlePoint();
}

void GameInventory::CharItemUnSelected() {
  for (GameItem* card : characters_) card->m_bSelect = card->m_bSaleSelect = card->m_bMaterialSelect = false;
}

void GameInventory::CharItemNewUpdate() {
  for (GameItem* card : characters_) card->m_bNew = false;
}

void GameInventory::EquipItemNewUpdate() {
  for (GameItem* card : equipment_) card->m_bNew = false;
}

bool GameInventory::isNewItem() const {
  return std::ranges::any_of(cards_, [](const auto& entry) { return entry.second->m_bNew; });
}

bool GameInventory::isNewCharItem() const {
  return std::ranges::any_of(characters_, &GameItem::m_bNew);
}

bool GameInventory::isNewEquipItem() const {
  return std::ranges::any_of(equipment_, &GameItem::m_bNew);
}

int GameInventory::isCheckCharGradeCount() const {
  return static_cast<int>(std::ranges::count_if(characters_, [](const GameItem* card) {
    // Characters must also stand exactly at the top level of their grade: grade 3 needs level 15.
    // Equipment is counted without regard to its level.
    return isEnchantedForGradeUp(card) && card->m_nLevel == int64_t{kLevelsPerGrade} * card->m_nGrade;
  }));
}

int GameInventory::isCheckItemGradeCount() const {
  return static_cast<int>(std::ranges::count_if(equipment_, isEnchantedForGradeUp));
}
