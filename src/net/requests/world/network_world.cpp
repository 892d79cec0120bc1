/*
 * Keeps the table of the player's soldiers, the defence posting, and the armies of marches that
 * still await a reply. `nHold` counts what the player owns and `nSend` what is out of that, so
 * each change here must keep the two in step. A march passes through `sendMarch`, which books its
 * army as sent once the command is queued; the reply then settles or undoes the booking. `Init`
 * has to name the slots first, since rows from the server are matched by soldier id.
 */
#include "net/requests/world/network_world.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "events/layer_event_mgr.h"
#include "net/requests/items/network_item.h"
#include "net/requests/request.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

namespace {

void announceSoldiers() {
  LayerEventMgr::RunLayerEventUnit(EventId::RecruitmentChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::SoldiersReturned);
}

void setStates(const std::vector<CardId>& cards, CardState state) {
  for (const CardId id : cards) {
    if (GameItem* card = ItemManager::getInstancePtr()->inventory().FindCharSvIndex(id)) card->m_nState = state;
  }
}

/// What is left of a count, at least 0.
int reduced(int count, int loss) {
  // Worked out in 64 bits, so the subtraction cannot overflow before the clamp. 5 less 8 gives 0,
  // not -3.
  return static_cast<int>(std::clamp<int64_t>(int64_t{count} - loss, 0, std::numeric_limits<int>::max()));
}

}  // namespace

NNetworkWorld* NNetworkWorld::getInstancePtr() {
  static auto* const world = new NNetworkWorld;
  return world;
}

void NNetworkWorld::Init() {
  for (const DataSolder& soldier : gameTables().all<DataSolder>()) {
    // Tiers count from 1 in the data and from 0 in the table. A soldier outside the table gives
    // null and is left out.
    sSoldierInfo* entry = GetSoldierInfo(soldier.soldierTier - 1, toInt(soldier.soldierType));
    if (entry) entry->nSoldierId = static_cast<DataId>(soldier.id);
  }
}

sSoldierInfo* NNetworkWorld::GetSoldierInfo(DataId soldier) {
  const auto entry = std::ranges::find(m_SoldierInfo, soldier, &sSoldierInfo::nSoldierId);
  return entry == m_SoldierInfo.end() ? nullptr : &*entry;
}

sSoldierInfo* NNetworkWorld::GetSoldierInfo(int tierIndex, int attribute) {
  if (tierIndex < 0 || tierIndex >= kTierCount || attribute < 0 || attribute >= kAttributeCount) return nullptr;
  // The slots run tier by tier. With three attributes, tier index 2 and attribute 1 give slot 7.
  return &m_SoldierInfo[tierIndex * kAttributeCount + attribute];
}

int NNetworkWorld::GetHoldMax() const {
  int held = 0;
  for (const sSoldierInfo& entry : m_SoldierInfo) held += entry.nHold;
  return held;
}

void NNetworkWorld::World_Soldier_Comeback(Reply rows) {
  for (const Reply row : rows) {
    const auto [soldier, returned, lost] = row.as<DataId, int, int>();
    sSoldierInfo* entry = GetSoldierInfo(soldier);
    if (!entry) continue;
    // With 50 held and 10 sent, a row of 10 returned and 3 lost leaves 47 held and 0 sent, so 47
    // are available instead of 40.
    entry->nSend = reduced(entry->nSend, returned);
    entry->nHold = reduced(entry->nHold, lost);
  }
  announceSoldiers();
}

void NNetworkWorld::World_Soldier_Reset(Reply rows) {
  for (const Reply row : rows) {
    if (sSoldierInfo* entry = GetSoldierInfo(row[0].as<DataId>()))
      row.readInto(entry->nSoldierId, entry->nHold, entry->nSend);
  }
  announceSoldiers();
}

bool NNetworkWorld::World_Character_Comeback(Reply rows) {
  // The update stands left of `&&` below, so each row is still applied after one has failed. An
  // empty list counts as success and raises the events.
  bool allWereAway = true;
  for (const Reply row : rows)
    allWereAway = ItemManager::getInstancePtr()->UpdateCharCard_WorldComeback(row) && allWereAway;
  if (!allWereAway) return false;
  LayerEventMgr::RunLayerEventUnit(EventId::TrainingChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::CardsChanged);
  return true;
}

void NNetworkWorld::loadDefenceSoldiers(Reply pairs) {
  m_vecDefSoldierId.clear();
  m_vecDefSoldierCount.clear();
  for (const Reply pair : pairs) pair.readInto(m_vecDefSoldierId.emplace_back(), m_vecDefSoldierCount.emplace_back());
}

void NNetworkWorld::saveDefenceSoldiers(Reply pairs) {
  // The old posting comes off before the lists are replaced, as its counts are gone afterwards.
  // Changing 30 of a soldier to 20 lowers `nSend` by 30, then raises it by 20.
  countAsSent(m_vecDefSoldierId, m_vecDefSoldierCount, -1);
  loadDefenceSoldiers(pairs);
  countAsSent(m_vecDefSoldierId, m_vecDefSoldierCount, +1);
}

void NNetworkWorld::loseDefenceSoldiers(Reply rows) {
  for (const Reply row : rows) {
    // A soldier who is not posted gives the size of the list as `place`, which the check below
    // turns away.
    const size_t place = std::ranges::find(m_vecDefSoldierId, row[0].as<DataId>()) - m_vecDefSoldierId.begin();
    if (place < m_vecDefSoldierCount.size()) {
      m_vecDefSoldierCount[place] = reduced(m_vecDefSoldierCount[place], row[2].as<int>());
    }
  }
}

bool NNetworkWorld::sendMarch(CommandId command, Request request, const sWorldMoveSoldier& army,
                              void (*result)(Reply)) {
  const bool queued = request.send([this, command, result](ResultCode code, Reply reply) {
    // A failed march skips `result` but still reaches `ComputeCardSoldier`, which needs the code
    // to undo the booking.
    if (code == ResultCode::Ok) result(reply);
    ComputeCardSoldier(command, code);
  });
  // A command that was not queued books nothing. The reply must not be handled inside `send`, or
  // the booking would come after its own settlement.
  if (queued) ReadyCardSoldier(command, army);
  return queued;
}

void NNetworkWorld::ReadyCardSoldier(CommandId command, const sWorldMoveSoldier& army) {
  m_mapReadySoldier[command.number] = army;
  countAsSent(army.vecSoldierId, army.vecSoldierCount, +1);
  setStates(army.vecCard, CardState::Away);
}

void NNetworkWorld::ComputeCardSoldier(CommandId command, ResultCode code) {
  const auto pending = m_mapReadySoldier.extract(command.number);
  // The record is taken out either way. On success the counts stand, and the soldiers stay sent
  // until a later row brings them home.
  if (!pending || code == ResultCode::Ok) return;
  const sWorldMoveSoldier& army = pending.mapped();
  countAsSent(army.vecSoldierId, army.vecSoldierCount, -1);
  setStates(army.vecCard, CardState::Ready);
  NNetworkItem::CharCard_Deck_Inven_Send(NNetworkItem::kNoMarch, army.vecCard, {});
}

// Lists that differ in length go out as no soldiers at all.
void NNetworkWorld::countAsSent(const std::vector<DataId>& soldiers, const std::vector<int>& counts, int sign) {
  if (soldiers.size() != counts.size()) return;
  for (size_t index = 0; index < soldiers.size(); ++index) {
    if (sSoldierInfo* entry = GetSoldierInfo(soldiers[index])) entry->nSend += sign * counts[index];
  }
}
