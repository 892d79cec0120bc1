/*
 * Turns the server's march rows into `CArrowData`. Each public reader takes the columns at the
 * front of its own layout, hands the six places of the way to `readWay`, and continues after them
 * with the deck, soldiers and target. Some kinds are changed after reading: a muster march with no
 * time left becomes a waiting one, and a recalled march takes its return kind. Fields and leaders'
 * marches are passed on to `NWorldObjMgr`.
 */
#include "world/map/model/arrow_data.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/clock.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/world_obj_mgr.h"

namespace {

using enum eWorld_Move;

struct KindChange {
  eWorld_Move from;
  eWorld_Move to;
};

// Kinds that are absent, the waiting and return kinds among them, stay as they are when a march is
// called back. Both school supports share one return kind.
constexpr KindChange kReturnKinds[] = {
    {Attack, AttackRollback},
    {MusterAttackMove, MusterAttackRollback},
    {MusterSupport, MusterSupportRollback},
    {RaidMove, RaidRollback},
    {TransportMove, TransportRollback},
    {Collecting, CollectRollback},
    {BackstreetAttackMove, BackstreetAttackRollback},
    {BackstreetSupport, BackstreetSupportRollback},
    {MonsterMove, MonsterRollback},
    {SchoolSupport, SchoolSupportRollback},
    {SchoolAttackMove, SchoolAttackRollback},
    {SchoolOccupySupport, SchoolSupportRollback},
};

// A request and a support of the same sort end in the same waiting kind, which `isWaiting` must
// also know.
constexpr KindChange kWaitingKinds[] = {
    {MusterRequest, MusterMoveWait},
    {MusterSupport, MusterMoveWait},
    {BackstreetMusterRequest, BackstreetMoveWait},
    {BackstreetSupport, BackstreetMoveWait},
    {SchoolMusterRequest, SchoolMoveWait},
    {SchoolSupport, SchoolMoveWait},
};

eWorld_Move changed(eWorld_Move kind, std::span<const KindChange> changes) {
  const auto change = std::ranges::find(changes, kind, &KindChange::from);
  return change == changes.end() ? kind : change->to;
}

/// Unlike `Reply::empty`, a text or a number counts as something.
bool isBlank(Reply element) {
  return element.json().empty();
}

}  // namespace

void CArrowData::SetArrowInfo(Reply row) {
  row.readInto(ownerId, ownerName, id, kind, emoticon);
  readWay(row, 5);
  raidDamage = static_cast<int>(row[11].as<int64_t>());
  targetLevel = row[12].as<int>();
  battlePoint = row[13].as<uint32_t>();
  text = row[14].as<std::string>();
  amount = row[15].as<int>();
  // Only a march coming back from a field is reported here, so that the field learns that it has
  // left.
  if (kind == CollectReturn) SetWorld();
  // Needs the seconds that `readWay` has just set.
  waitIfMusterIsDue();
}

void CArrowData::SetArrowSimpleInfo(Reply row) {
  row.readInto(id, kind, emoticon);
  readWay(row, 3);
}

void CArrowData::SetArrowMoveInfo(Reply row) {
  row.readInto(id, ownerId, kind, emoticon);
  readWay(row, 4);
}

void CArrowData::SetArrowDefault(Reply row) {
  row.readInto(id, kind);
  readWay(row, 2);
}

// The row names no owner, since it is the player's own march. The way fills places 2 to 7, so the
// deck is at 8 and the kind decides what follows.
void CArrowData::SetStartArrowInfo(Reply row, bool attach) {
  ownerId = ownAvata().userId;
  SetArrowDefault(row);
  SetDeck(row[8].list<CardId>());
  if (kind == CollectMove) {
    targetLevel = row[9].as<int>();
    SetSoldier(row[10]);
    if (row[11].as<int>() == 1) GlobalGameEventMgr::getInstancePtr()->CreateFeverEvent();
  } else if (kind == CollectReturn) {
    // A returning gatherer's row has no level, so it is taken from the map's copy of the same
    // march. If the map has none, the level stays as it was.
    if (const CArrowData* known = NWorldObjMgr::getInstancePtr()->FindArrowData(id)) targetLevel = known->targetLevel;
    SetSoldier(row[9]);
  } else {
    targetName = row[9].as<std::string>();
    targetLevel = row[10].as<int>();
    SetSoldier(row[11]);
  }
  // Comes last, so that the field is given a march that is completely read.
  if (attach) SetWorld();
}

void CArrowData::SetMyArrowInfo(Reply row, bool attach) {
  ownerId = ownAvata().userId;
  SetArrowSimpleInfo(row);
  SetMyArrow(row);
  if (attach) SetWorld();
}

// The kind comes from the caller because the row has none. It is kept as given, even when no time
// is left.
void CArrowData::SetMusterArrowInfo(Reply row, eWorld_Move musterKind) {
  kind = musterKind;
  targetLevel = 0;
  row.readInto(id, ownerId);
  readWay(row, 2);
  SetDeck(row[8].list<CardId>());
  SetSoldier(row[9]);
  if (!isBlank(row[10])) targetName = row[10].as<std::string>();
}

void CArrowData::SetMyMusterArrowInfo(Reply row) {
  ownerId = ownAvata().userId;
  targetLevel = 0;
  SetArrowSimpleInfo(row);
  // Here the deck is a list of rows and not of plain ids, hence the separate reader.
  SetMusterDeck(row[9]);
  if (!isBlank(row[10])) SetSoldier(row[10]);
}

void CArrowData::setTimes(int total, int remaining) {
  totalSeconds = total;
  remainingSeconds = remaining;
  // With 90 seconds left at 1000, the arrival is 1090.
  arrivalTime = engine::Clock::instance().now() + remaining;
}

// The times are not touched, so they still describe the way out until `setTimes` is called.
void CArrowData::ReturnExChange() {
  kind = changed(kind, kReturnKinds);
  std::swap(startTile, endTile);
}

void CArrowData::SetWorld() const {
  NWorldObjMgr::getInstancePtr()->ShowGathering(*this);
}

bool CArrowData::isWaiting() const {
  return kind == MusterMoveWait || kind == BackstreetMoveWait || kind == SchoolMoveWait;
}

// With `first` at 5, the start is read from 5 and 6, the end from 7 and 8, and the seconds from 9
// and 10. Whatever follows the way therefore begins at `first` + 6.
void CArrowData::readWay(Reply row, int first) {
  startTile = readTile(row, first);
  endTile = readTile(row, first + 2);
  setTimes(static_cast<int>(row[first + 4].as<int64_t>()), static_cast<int>(row[first + 5].as<int64_t>()));
}

void CArrowData::SetDeck(std::vector<CardId> cards) {
  deck = std::move(cards);
  // The deck's battle point replaces any earlier one. Cards that the inventory doesn't hold add
  // nothing.
  battlePoint = 0;
  for (const CardId cardId : deck) {
    const GameItem* card = ItemManager::getInstancePtr()->inventory().FindCharSvIndex(cardId);
    // The sum is cut to a whole number after each card: two cards of 10.6 give 10 and then 20, not
    // 21.
    if (card) battlePoint = static_cast<uint32_t>(static_cast<float>(battlePoint) + card->m_fBattlePoint);
  }
}

void CArrowData::SetMusterDeck(Reply rows) {
  std::vector<CardId> cards;
  for (const Reply row : rows) cards.push_back(row[0].as<CardId>());
  SetDeck(std::move(cards));
}

void CArrowData::SetSoldier(Reply pairs) {
  // Both lists are emptied and refilled together, since a count belongs to the id at the same
  // index.
  soldierIds.clear();
  soldierCounts.clear();
  for (const Reply pair : pairs) {
    soldierIds.push_back(pair[0].as<DataId>());
    soldierCounts.push_back(pair[1].as<int>());
  }
}

void CArrowData::ArrowResult(Reply element) {
  if (isBlank(element)) return;
  // `emplace` replaces an earlier result, so codes other than 0 and 1 leave four zeros and no old
  // values.
  auto& [code, values] = result.emplace(CArrowBattleResult{.code = element[0].as<int>()});
  if (code == 0 || code == 1) element[1].readInto(values[0], values[1], values[2], values[3]);
}

void CArrowData::SetMyArrow(Reply row) {
  SetDeck(row[9].list<CardId>());
  SetSoldier(row[10]);
  if (row[11].as<int64_t>() == 1) ArrowResult(row[12]);
  targetName = row[13].as<std::string>();
  targetLevel = row[14].as<int>();
  // Must run before `SetTypeSetting`: a `MusterSupport` with 0 seconds left becomes
  // `MusterMoveWait` here, and only then is the last column read as the leader's march.
  waitIfMusterIsDue();
  SetTypeSetting(row[15]);
}

void CArrowData::SetTypeSetting(Reply tail) {
  if (kind == Collecting) {
    // Starts from a fresh record on the march's end tile, so nothing remains of a field read
    // before.
    resource.emplace(CRssData{.tile = endTile}).SetMyRssInfo(tail);
  } else if (kind == MusterMoveWait && !isBlank(tail)) {
    // The leader's march is given to the map first, and its id, the first place of the same row,
    // is kept as the link to it.
    NWorldObjMgr::getInstancePtr()->LoadWorldParentArrow(tail);
    parentId = tail[0].as<MarchId>();
  }
}

void CArrowData::waitIfMusterIsDue() {
  if (remainingSeconds <= 0) kind = changed(kind, kWaitingKinds);
}
