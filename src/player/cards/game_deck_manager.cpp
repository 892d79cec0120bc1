/*
 * Card decks are parsed from comma-separated ids in the settings, and the other two are filled
 * from server replies. Each load ends by forcing the list to its fixed slot count, so that slots
 * can be read by index.
 */
#include "player/cards/game_deck_manager.h"

#include <string>

#include "common/static_tables.h"
#include "data/cells.h"
#include "engine/storage/key_value_store.h"

namespace {

std::vector<uint32_t> slotsOf(Reply ids, int slotCount) {
  auto slots = ids.list<uint32_t>();
  // Pads a short reply with zeros, which are empty slots, and drops the ids beyond the count.
  slots.resize(slotCount);
  return slots;
}

}  // namespace

GameDeckManager* GameDeckManager::getInstancePtr() {
  static GameDeckManager instance;
  return &instance;
}

GameDeckManager::GameDeckManager() {
  InitWorldSkillDeck();
  getDeckList(eDeckType::Jewel).resize(kJewelSlotCount);
  Init();
}

void GameDeckManager::Init() {
  for (const DeckStorageKey& stored : DB_Keys) DeckLoad(stored);
}

void GameDeckManager::DeckLoad(const DeckStorageKey& stored) {
  auto& deck = getDeckList(stored.kind);
  deck.clear();
  for (const std::string& id : cell::split(engine::KeyValueStore::instance().getString(stored.key), ",")) {
    deck.push_back(cell::number<uint32_t>(id));
  }
  // Three stored ids leave seven zeros after them; an eleventh id is cut off.
  deck.resize(kCardSlotCount);
}

void GameDeckManager::InitWorldSkillDeck() {
  getDeckList(eDeckType::WorldSkill).assign(kWorldSkillSlotCount, 0);
}

void GameDeckManager::LoadWorldSkillDeck(Reply ids) {
  getDeckList(eDeckType::WorldSkill) = slotsOf(ids, kWorldSkillSlotCount);
}

void GameDeckManager::LoadJewelDeck(Reply ids) {
  getDeckList(eDeckType::Jewel) = slotsOf(ids, kJewelSlotCount);
}
