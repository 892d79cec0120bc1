/*
 * Keeps a leader and six slots as card ids, and looks an id up in the inventory again when its
 * card is needed, so a card that has gone reads as null. Loading stores the saved ids beside a
 * working copy. Edits touch only the working copy, and `saveSteps` compares the two to decide what
 * to send, so `load` has to come first.
 */
#include "management/model/world_skill_deck_edit.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"

namespace {

// The member pointer picks which of the row's skills to add, at the value for the card's grade. A
// null card or one without a row adds nothing.
void addSkill(WorldAffect& sum, const GameItem* card, sCharWorldSkill DataCharWorldSkill::*which) {
  const auto* row = card ? gameTables().probe<DataCharWorldSkill>(card->dataId()) : nullptr;
  if (!row) return;
  const sCharWorldSkill& skill = row->*which;
  sum.add(skill.affectKind, skill.valueAt(card->m_nGrade));
}

}  // namespace

void WorldSkillDeckEdit::load(CardId representative, std::span<const uint32_t> saved) {
  representative_ = representative;
  leader_ = find(representative) ? representative : 0;
  saved_ = {};
  // A longer list is cut and a shorter one leaves zeros: four ids fill slots 0 to 3.
  std::copy_n(saved.begin(), std::min<size_t>(saved.size(), kSlotCount), saved_.begin());
  // `saved_` keeps an id whose card is gone while `slots_` drops it, so such a deck counts as
  // changed.
  for (int index = 0; index < kSlotCount; ++index) slots_[index] = find(saved_[index]) ? saved_[index] : 0;
}

GameItem* WorldSkillDeckEdit::find(CardId card) const {
  return card != 0 ? inventory_.FindCharSvIndex(card) : nullptr;
}

GameItem* WorldSkillDeckEdit::leader() const {
  return find(leader_);
}

GameItem* WorldSkillDeckEdit::slot(int slot) const {
  return holdsSlot(slot) ? find(slots_[slot]) : nullptr;
}

void WorldSkillDeckEdit::setPlace(int place, const GameItem* card) {
  const CardId id = card ? card->m_nSvIndex : 0;
  if (place == kLeader) {
    leader_ = id;
  } else if (holdsSlot(place)) {
    slots_[place] = id;
  }
}

void WorldSkillDeckEdit::clearSlots() {
  slots_ = {};
}

bool WorldSkillDeckEdit::isSlotCard(CardId card) const {
  if (card == 0) return false;
  return leader_ == card || std::ranges::count(slots_, card) > 0;
}

bool WorldSkillDeckEdit::isSameType(int place, DataId character) const {
  const auto same = [character](const GameItem* card) { return card && card->dataId() == character; };
  if (place != kLeader && same(leader())) return true;
  for (int index = 0; index < kSlotCount; ++index) {
    if (index != place && same(slot(index))) return true;
  }
  return false;
}

void WorldSkillDeckEdit::autoFill(const CardList& cards, const std::function<void()>& refused) {
  // One iterator serves all slots, so a refused card is not offered to a later slot. With two
  // empty slots and cards A, another A and B, the first A is placed, the second refused and B
  // takes the other slot.
  auto next = cards.begin();
  for (int index = 0; index < kSlotCount; ++index) {
    if (slot(index)) continue;
    for (; next != cards.end(); ++next) {
      const GameItem* card = *next;
      if (!card || isSlotCard(card->m_nSvIndex)) continue;
      if (isSameType(index, card->dataId())) {
        if (refused) refused();
        continue;
      }
      slots_[index] = card->m_nSvIndex;
      break;
    }
  }
}

WorldAffect WorldSkillDeckEdit::bonus() const {
  WorldAffect sum;
  addSkill(sum, leader(), &DataCharWorldSkill::leaderSkill);
  addSkill(sum, leader(), &DataCharWorldSkill::normalSkill);
  for (int index = 0; index < kSlotCount; ++index) addSkill(sum, slot(index), &DataCharWorldSkill::normalSkill);
  return sum;
}

WorldSkillDeckEdit::Save WorldSkillDeckEdit::saveSteps() const {
  Save save;
  if (leader_ != 0 && leader_ != representative_) save.representative = leader_;
  std::array<CardId, kSlotCount> shown{};
  // Cards that left the inventory since loading count as empty here too.
  for (int index = 0; index < kSlotCount; ++index) shown[index] = slot(index) ? slots_[index] : 0;
  if (shown == saved_) return save;
  if (std::ranges::all_of(shown, [](CardId id) { return id == 0; })) {
    save.leaveDeck = true;
  } else {
    save.slots = std::vector<CardId>(shown.begin(), shown.end());
  }
  return save;
}
