// How ItemManager makes cards, and keeps them up to date from the rows of replies.

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/core/random.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

namespace {

constexpr int kLocked = 1;
constexpr int kSummonedCount = 1;
constexpr int kSummonedLevel = 1;

/// Stands for a place of a row that is not used.
using Unused = Reply;

// Needed only by finishCard, for characters whose tier no row supplies. Grades 3 and 4 give tier
// 2, and grades 5 and 6 give tier 3.
int tierOfGrade(int grade) {
  if (grade == 3 || grade == 4) return 2;
  if (grade == 5 || grade == 6) return 3;
  return 1;
}

/// Appends a stat drawn from the pool, leaving out some kinds. Gives the kind drawn, or the empty kind.
AFFECT_TYPE drawExtra(GameItem& card, std::vector<sItemAddType> pool, std::initializer_list<AFFECT_TYPE> excluded) {
  constexpr int kHighestPick = 1000;
  constexpr float kThousand = 1000;
  constexpr float kThousandth = 0.001F;

  // The pool was passed by value, so striking out kinds leaves the item table's own pool as it
  // was.
  for (const AFFECT_TYPE kind : excluded) {
    std::erase_if(pool, [kind](const sItemAddType& candidate) { return candidate.type == kind; });
  }
  // Without this return the remainder below would divide by zero. Nothing is appended, so a card
  // can end up with fewer stats than it has pools.
  if (pool.empty()) return ExtraAffect::kEmpty;

  auto& random = engine::Random::instance();
  // The remainder keeps the index inside the pool whatever its size. With 3 candidates, a pick of
  // 500 gives 500 % 3 = 2, the last one.
  const sItemAddType& drawn = pool[random.integer(0, kHighestPick) % pool.size()];
  // The value is drawn in thousandths and scaled back. For a range of 0.5 to 1.5 the draw lies
  // between 500 and 1500, and 1200 becomes 1.2.
  card.m_vAddAffect.push_back({drawn.type, random.real(drawn.min * kThousand, drawn.max * kThousand) * kThousandth});
  return drawn.type;
}

/// Reads a row that begins with [id, -, grade, level, count] and goes on with `further`, then recomputes the card.
template <class... Fields>
GameItem* updateCard(GameItem* card, Reply row, Fields... further) {
  // This must come before the read, which dereferences the card for every field, including those
  // named by the member pointers in `further`.
  if (!card) return nullptr;
  Unused unused;
  int grade = 0;
  // Fields are filled in the order of the arguments, so callers must list `further` in the order
  // of the row's places from the sixth on. The grade goes through a local because it has to be set
  // with SetGrade.
  row.readInto(unused, unused, grade, card->m_nLevel, card->m_nCount, card->*further...);
  card->SetGrade(grade);
  card->SetAbility();
  return card;
}

// Places 1 and 2 are the enchant level and experience for characters and equipment alike. The
// numbers are recomputed at once, so the card does not keep those of its old level.
bool updateReinforce(GameItem* card, Reply row) {
  if (!card) return false;
  card->m_nReinforce = row[1].as<int>();
  card->m_nReinforceExp = row[2].as<int>();
  card->SetAbility();
  return true;
}

bool updateLock(GameItem* card, Reply row) {
  // The lock is set through LockCommand, so a change is announced; the result tells only whether
  // the card is held, not whether its lock changed.
  if (card) ItemManager::LockCommand(*card, row[1].as<int>());
  return card != nullptr;
}

CardId idOf(Reply row) {
  return row[0].as<CardId>();
}

}  // namespace

engine::Ref<GameItem> ItemManager::CreateItem(uint32_t localId, DataId dataId, int count, int grade, int level,
                                              int exp) {
  engine::Ref<GameItem> card = bareCard(localId, dataId, grade, level);
  if (!card) return nullptr;
  card->m_nCount = count;
  card->m_nExp = exp;
  // The grade is marked only once the card exists, so an unknown data id leaves no mark. Code that
  // wants no mark calls bareCard instead.
  AddIllustrateGrade(dataId, grade);
  return card;
}

// The count, server id, extra stats and computed numbers are left to the caller, which must call
// SetAbility once the fields are filled.
engine::Ref<GameItem> ItemManager::bareCard(uint32_t localId, DataId dataId, int grade, int level) {
  const DataItem* data = getDataItem(dataId);
  if (!data) return nullptr;
  auto card = engine::make<GameItem>(*data);
  card->m_nIndex = localId;
  card->m_nLevel = level;
  card->SetGrade(grade);
  return card;
}

GameItem* ItemManager::addOwned(CardId id, DataId dataId, int count, int grade, int level) {
  // The local id is used up even when the item table lacks the data id, so local ids may have gaps
  // but do not repeat within a run of the counter.
  const engine::Ref<GameItem> card = CreateItem(m_nGenerateNum++, dataId, count, grade, level, 0);
  if (!card) return nullptr;
  // The server id is set before AddItem, so the inventory receives a card that already carries it.
  card->m_nSvIndex = id;
  inventory().AddItem(card);
  // The local reference ends here, so the plain pointer given back relies on the inventory to keep
  // the card alive.
  return card;
}

void ItemManager::finishCard(GameItem& card, bool roll) {
  // The order matters: extra stats and tier are filled in first, and SetAbility comes last to
  // compute the numbers from the finished card.
  if (roll || !card.isEquipment()) SetEquipItemAbility(card);
  if (!card.isEquipment()) card.m_nTier = tierOfGrade(card.m_nGrade);
  card.SetAbility();
}

GameItem* ItemManager::CreateItemReward(CardId id, DataId dataId, int grade, int level, bool roll) {
  // The card comes in with a count of 0, where a summoned one starts at 1. Going through addOwned
  // also marks its grade.
  GameItem* card = addOwned(id, dataId, 0, grade, level);
  if (card) finishCard(*card, roll);
  return card;
}

GameItem* ItemManager::CreateItem(DataId dataId, int grade, int level, bool roll) {
  const engine::Ref<GameItem> card = bareCard(m_nGenerateNum++, dataId, grade, level);
  if (!card) return nullptr;
  inventory().AddItem(card);
  finishCard(*card, roll);
  return card;
}

bool ItemManager::DefaultCreateChar(Reply row) {
  const auto [id, dataId, grade, state, tier] = row.as<CardId, DataId, int, CardState, int>();
  GameItem* card = addOwned(id, dataId, kSummonedCount, grade, kSummonedLevel);
  if (!card) return false;
  // The row carries no extra stats for a character, so they are drawn here, whereas
  // DefaultCreateItem takes them from its row.
  SetEquipItemAbility(*card);
  card->SetAbility();
  card->m_nState = state;
  card->m_nTier = tier;
  m_NewCardList.push_back(card);
  return true;
}

bool ItemManager::DefaultCreateItem(Reply row) {
  const auto [id, dataId, grade, extras] = row.as<CardId, DataId, int, Reply>();
  GameItem* card = addOwned(id, dataId, kSummonedCount, grade, kSummonedLevel);
  if (!card) return false;
  // The grade must be set by now, as addOwned has done, because the totals in the row are divided
  // by it.
  AbilityItemUpdate(*card, extras);
  card->SetAbility();
  m_NewCardList.push_back(card);
  return true;
}

void ItemManager::SetEquipItemAbility(GameItem& card) {
  const DataItem& data = *card.m_pData;
  // Each draw passes its kind on to the next ones. The first excludes nothing, the second excludes
  // the first kind and the empty one, and the third excludes both earlier results. If the second
  // pool yields nothing, its result is the empty kind, which the third draw then leaves out too.
  const AFFECT_TYPE first = drawExtra(card, data.addTypes1, {});
  const AFFECT_TYPE second = drawExtra(card, data.addTypes2, {first, ExtraAffect::kEmpty});
  drawExtra(card, data.addTypes3, {first, second});
}

void ItemManager::AbilityItemUpdate(GameItem& card, Reply extras) {
  // Grade 0 divides by 1 to avoid a division by zero. A total of 30 is stored as 10 at grade 3 and
  // as 30 at grade 0 or 1.
  const auto divisor = static_cast<float>(card.m_nGrade == 0 ? 1 : card.m_nGrade);
  card.m_vAddAffect.clear();
  for (const Reply extra : extras) {
    const auto [kind, total] = extra.as<AFFECT_TYPE, float>();
    // An empty kind is still stored, with the value 0, so the list keeps one entry for each entry
    // of the row.
    card.m_vAddAffect.push_back({kind, kind == ExtraAffect::kEmpty ? 0 : total / divisor});
  }
}

GameItem* ItemManager::cardOfListRow(GameItem* held, Reply row) {
  if (held) {
    // A held card keeps its own local id, but the counter moves on as it does for a new card, so
    // each list row advances it by exactly one.
    ++m_nGenerateNum;
    return held;
  }
  const auto [id, dataId, grade, level, count] = row.as<CardId, DataId, int, int, int>();
  return addOwned(id, dataId, count, grade, level);
}

bool ItemManager::LoadCharCard(Reply row) {
  GameItem* card = cardOfListRow(inventory().FindCharSvIndex(idOf(row)), row);
  if (!card) return false;
  SetEquipItemAbility(*card);
  card->m_nTier = row[5].as<int>();
  card->m_nSkillLevel = row[6].as<int>();
  card->m_nState = row[7].as<CardState>();
  // The lock is written directly here, so loading a list runs no lock event, unlike the updates
  // that go through LockCommand.
  card->m_bLock = row[8].as<int>() == kLocked;
  card->m_nReinforce = row[9].as<int>();
  card->m_nReinforceExp = row[10].as<int>();
  card->SetAbility();
  return true;
}

bool ItemManager::LoadItemCard(Reply row) {
  GameItem* card = cardOfListRow(inventory().FindItemSvIndex(idOf(row)), row);
  if (!card) return false;
  card->m_bLock = row[7].as<int>() == kLocked;
  card->m_nReinforce = row[8].as<int>();
  card->m_nReinforceExp = row[9].as<int>();
  AbilityItemUpdate(*card, row[10]);
  card->SetAbility();
  // The wearer and slot go through setWearer and not into the card's fields, because the
  // character's own slots have to agree with them.
  inventory().setWearer(*card, row[5].as<CardId>(), row[6].as<int>());
  return true;
}

bool ItemManager::LoadStageRewardItemCard(Reply row) {
  GameItem* card = cardOfListRow(inventory().FindItemSvIndex(idOf(row)), row);
  if (!card) return false;
  card->m_bLock = row[8].as<int>() == kLocked;
  AbilityItemUpdate(*card, row[9]);
  card->SetAbility();
  const auto wearer = row[5].as<CardId>();
  // If the row names a character that is not held, the card's present wearer is passed again, so
  // the wearer stays as it was. The slot comes from the row in either case.
  inventory().setWearer(*card, inventory().FindCharSvIndex(wearer) ? wearer : card->m_nEquipSvIndex, row[6].as<int>());
  return true;
}

bool ItemManager::UpdateCharCard_FullInfo(Reply row) {
  GameItem* card = inventory().FindCharSvIndex(idOf(row));
  if (!card) return false;
  Unused unused;
  int grade = 0;
  int lock = 0;
  // The row is read by hand because experience stands between grade and level, which does not fit
  // updateCard. The lock goes into a local, since writing it to the card would hide the change
  // from LockCommand.
  row.readInto(unused, unused, grade, card->m_nExp, card->m_nLevel, card->m_nCount, card->m_nTier, card->m_nSkillLevel,
               card->m_nState, lock);
  card->SetGrade(grade);
  card->SetAbility();
  // Both commands come after SetAbility, so the card already has its new numbers when an event
  // runs.
  LockCommand(*card, lock);
  ActiveCommand(*card, card->m_nState);
  return true;
}

bool ItemManager::UpdateCharCard_SimpleInfo(Reply row) {
  return updateCard(inventory().FindCharSvIndex(idOf(row)), row) != nullptr;
}

bool ItemManager::UpdateCharCard_StateInfo(Reply row) {
  // The member pointers name places 5 and 6 of the row, in that order; the first five places are
  // read by updateCard itself.
  return updateCard(inventory().FindCharSvIndex(idOf(row)), row, &GameItem::m_nTier, &GameItem::m_nState) != nullptr;
}

bool ItemManager::UpdateCharCard_SimpleInfoState(Reply row) {
  return updateCard(inventory().FindCharSvIndex(idOf(row)), row, &GameItem::m_nTier, &GameItem::m_nState,
                    &GameItem::m_nReinforce, &GameItem::m_nReinforceExp) != nullptr;
}

bool ItemManager::UpdateCharCard_WorldComeback(Reply row) {
  GameItem* card = inventory().FindCharSvIndex(idOf(row));
  // The old state must be read before updateCard overwrites it. The card is updated even when the
  // result is false, so false does not mean that it is not held.
  const bool wasAway = card && card->m_nState == CardState::Away;
  updateCard(card, row, &GameItem::m_nReinforce, &GameItem::m_nState);
  return wasAway;
}

bool ItemManager::CharStateChange(Reply row) {
  GameItem* card = inventory().FindCharSvIndex(idOf(row));
  // Only the state is stored: the numbers are not recomputed, and no activity event runs.
  if (card) card->m_nState = row[2].as<CardState>();
  return card != nullptr;
}

bool ItemManager::CharStateChangeCure(CardId id) {
  GameItem* card = inventory().FindCharSvIndex(id);
  if (card) card->m_nState = CardState::BeingCured;
  return card != nullptr;
}

bool ItemManager::CharLocked(Reply row) {
  return updateLock(inventory().FindCharSvIndex(idOf(row)), row);
}

bool ItemManager::LoadReinforceCharCard(Reply row) {
  return updateReinforce(inventory().FindCharSvIndex(idOf(row)), row);
}

bool ItemManager::UpdateItemCard_FullInfo(Reply row) {
  constexpr int kPlacesWithoutExtras = 8;
  GameItem* card = inventory().FindItemSvIndex(idOf(row));
  if (!card) return false;
  if (row.size() > kPlacesWithoutExtras) AbilityItemUpdate(*card, row[9]);
  updateCard(card, row);
  // updateCard reads no further than the count, and places 5 and 6 are unused, so state and lock
  // are fetched by position.
  card->m_nState = row[7].as<CardState>();
  LockCommand(*card, row[8].as<int>());
  ActiveCommand(*card, card->m_nState);
  return true;
}

GameItem* ItemManager::UpdateItemCard_SimpleInfo(Reply row) {
  return updateCard(inventory().FindItemSvIndex(idOf(row)), row, &GameItem::m_nReinforce, &GameItem::m_nReinforceExp);
}

bool ItemManager::ItemLocked(Reply row) {
  return updateLock(inventory().FindItemSvIndex(idOf(row)), row);
}

bool ItemManager::LoadReinforceItemCard(Reply row) {
  return updateReinforce(inventory().FindItemSvIndex(idOf(row)), row);
}

void ItemManager::LockCommand(GameItem& card, int lock) {
  // Exactly 1 locks, and any other number unlocks. The event runs only when the flag really
  // changes, and it carries the local id, not the server id.
  const bool locked = lock == kLocked;
  if (std::exchange(card.m_bLock, locked) == locked) return;
  LayerEventMgr::RunLayerEvent(card.isCharacter() ? EventId::CharLockChanged : EventId::ItemLockChanged, card.m_nIndex);
}

void ItemManager::ActiveCommand(GameItem& card, CardState state) {
  // Only the active flag is set, so the caller has to store the state itself. A move from Away to
  // BeingCured stays active and announces nothing.
  const bool active = state != CardState::Ready;
  if (std::exchange(card.m_bActive, active) == active) return;
  const EventId event = card.isCharacter() ? EventId::CharActiveChanged : EventId::ItemActiveChanged;
  LayerEventMgr::RunLayerEvent(event, card.m_nIndex);
}

bool ItemManager::IsCheckCharCardGradeUp(CardId id, int grade) const {
  const GameItem* card = inventory().FindCharSvIndex(id);
  // Any difference counts, a lower grade included. Ask before an update stores the new grade, or
  // the two will be equal.
  return card && card->m_nGrade != grade;
}

bool ItemManager::IsCheckItemCardGradeUp(CardId id, int grade) const {
  const GameItem* card = inventory().FindItemSvIndex(id);
  return card && card->m_nGrade != grade;
}

bool ItemManager::RemoveChar(CardId id) {
  GameItem* card = inventory().FindCharSvIndex(id);
  inventory().RemoveItem(card);
  // After the removal the pointer is only compared with null, since the card itself may be gone.
  return card != nullptr;
}

bool ItemManager::RemoveItem(CardId id) {
  // Only equipment is searched here, so the id of a character has to go to RemoveChar.
  GameItem* card = inventory().FindItemSvIndex(id);
  inventory().RemoveItem(card);
  return card != nullptr;
}
