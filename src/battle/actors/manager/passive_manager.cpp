/*
 * Works out what passives give to the fighters of each side. The rows of a joining fighter go to
 * itself or into the entries of a side; a side that changed is summed anew, and its living
 * fighters get the total. The fighter that joins is left out of that round and takes its total
 * last. The player's passives are summed apart, by MakePlayerPassive, which has to run before
 * CharInsertPlayerPassive hands them out.
 */
#include "battle/actors/manager/passive_manager.h"

#include <algorithm>
#include <utility>

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/skills.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"

namespace {

constexpr std::array kSides{FighterSide::Player, FighterSide::Enemy};

// Where a card keeps the levels of its two passives.
constexpr int kFirstPassiveSkill = 2;
constexpr int kSecondPassiveSkill = 3;

std::span<const DataPassive> rowsOf(uint32_t passiveId) {
  return passiveId != 0 ? gameTables().GetMultData<DataPassive>(passiveId) : std::span<const DataPassive>{};
}

// A fighter without a card gets the value 0: its rows are still entered, but add nothing.
float valueFor(const Character& character, const DataPassive& row) {
  const GameItem* card = character.card();
  return card ? row.valueAt(card->GetSkillLevel(row.firstPassive ? kFirstPassiveSkill : kSecondPassiveSkill)) : 0;
}

}  // namespace

void PassiveManager::Init() {
  for (const FighterSide side : kSides) {
    SideSums& sums = sumsOf(side);
    // Only the player's sums are carried over; the entries, the flag and the total go back to
    // their defaults.
    sums = {.playerPassives = sums.playerPassives};
  }
}

bool PassiveManager::GetPassiveData(uint32_t passiveId, std::vector<const DataPassive*>& rows) {
  const auto found = rowsOf(passiveId);
  for (const DataPassive& row : found) rows.push_back(&row);
  return !found.empty();
}

const DataPassive* PassiveManager::GetPassiveData(uint32_t passiveId, bool first) {
  const auto rows = rowsOf(passiveId);
  const auto found = std::ranges::find(rows, first, &DataPassive::firstPassive);
  return found != rows.end() ? &*found : nullptr;
}

const DataPlayerPassive* PassiveManager::GetPlayerPassive(uint32_t passiveNo) {
  const auto rows = gameTables().all<DataPlayerPassive>();
  const auto found = std::ranges::find(rows, passiveNo, &DataPlayerPassive::passiveNo);
  return found != rows.end() ? &*found : nullptr;
}

// The fighters' passives

void PassiveManager::CharInsertPassive(Character& character) {
  PassiveAdd(character, rowsOf(character.row().groupId));
  handOutChanges(character);
  // Comes after handOutChanges, which brings the total up to date but passes this fighter over. It
  // is needed even when no side changed, since it also brings the fighter's own passive into its
  // values.
  CharPassive(character);
}

void PassiveManager::PassiveAdd(Character& character, std::span<const DataPassive> rows) {
  for (const DataPassive& row : rows) {
    const float value = valueFor(character, row);
    if (row.target == PassiveTarget::Self) {
      character.affects.ownPassive.add(row.affectKind, value);
    } else if (row.target == PassiveTarget::OwnSide || row.target == PassiveTarget::OpposingSide) {
      const FighterSide own = character.GetType();
      SideSums& sums = sumsOf(row.target == PassiveTarget::OwnSide ? own : opposite(own));
      // A multimap, so the same passive brought by two fighters counts twice: values of 5 and 8
      // make 13.
      sums.entries.emplace(row.id, sPassiveValue{row.affectKind, value});
      sums.changed = true;
    }
  }
}

void PassiveManager::CharRemovePassive(Character& character) {
  for (const FighterSide side : kSides) {
    SideSums& sums = sumsOf(side);
    // Both sides are searched, since a passive can act on either. The flag can be overwritten
    // because handOutChanges has cleared it after every earlier change.
    sums.changed = sums.entries.erase(character.row().groupId) > 0;
  }
  handOutChanges(character);
}

void PassiveManager::CharPassive(Character& character) {
  character.affects.passive = sumsOf(character.GetType()).total;
  character.UpdateDataAffect(false);
}

void PassiveManager::handOutChanges(const Character& except) {
  for (const FighterSide side : kSides) {
    SideSums& sums = sumsOf(side);
    // Reads and clears the flag in one step, so a side without changes is passed over.
    if (!std::exchange(sums.changed, false)) continue;
    // Summed from the entries and not corrected by the difference, so no rounding error of removed
    // values is left behind.
    sums.total = {};
    for (const auto& [passiveId, entry] : sums.entries) sums.total.add(entry.kind, entry.value);
    PassiveCharactersUpdate(except, CharacterManager::getInstancePtr()->team(side), sums.total);
  }
}

void PassiveManager::PassiveCharactersUpdate(const Character& except, const CharacterList& characters,
                                             const DataAffect& total) {
  for (Character* character : characters) {
    if (character == &except || character->isDead()) continue;
    character->affects.passive = total;
    character->UpdateDataAffect(false);
  }
}

// The player's passives

void PassiveManager::MakePlayerPassive() {
  players_.playerPassives = {};
  enemies_.playerPassives = {};
  for (const uint32_t passiveNo : NGameDbMgr::getInstancePtr()->player.passives) {
    const DataPlayerPassive* row = GetPlayerPassive(passiveNo);
    if (!row) continue;
    // The player is no fighter, so a passive for itself counts for its whole side. The value is
    // that of level 0.
    if (row->target == PassiveTarget::Self || row->target == PassiveTarget::OwnSide) {
      players_.playerPassives.add(row->affectKind, row->valueAt(0));
    } else if (row->target == PassiveTarget::OpposingSide) {
      enemies_.playerPassives.add(row->affectKind, row->valueAt(0));
    }
  }
}

void PassiveManager::CharInsertPlayerPassive(Character& character) {
  // Added to what the fighter has, unlike the total in CharPassive, so a second call would count
  // the passives twice.
  character.affects.playerPassive += sumsOf(character.GetType()).playerPassives;
  character.UpdateDataAffect(false);
}
