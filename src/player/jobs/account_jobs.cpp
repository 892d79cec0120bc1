/*
 * Says what the account's timed jobs do when they come due. A job either sets a new end time and
 * runs again, or sets `completed` so that the next pass drops it. The refills add one point per
 * run through the item manager or the user info, and screens learn of changes through layer
 * events.
 */
#include "player/jobs/account_jobs.h"

#include <cstdlib>

#include "common/util/calendar.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_common.h"
#include "net/requests/guild/network_community.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/quests/achieve_quest_mgr.h"
#include "player/shop/shop_manager.h"
#include "world/map/model/world_obj_mgr.h"

namespace {

void addPoint(eCashType currency) {
  auto& items = *ItemManager::getInstancePtr();
  items.SetCash(currency, items.GetCash(currency) + 1);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

}  // namespace

void DayEvent::EventRun() {
  constexpr int kSecondsPerDay = 86400;
  constexpr int kShortestDay = 600;
  // A run less than 600 seconds from the last, in either direction of the clock, changes nothing,
  // not even the end time. `lastRun_` is 0 until the first run, which always goes through.
  if (lastRun_ != 0 && std::abs(getClock() - lastRun_) < kShortestDay) return;
  lastRun_ = getClock();
  setTimes(kSecondsPerDay, kSecondsPerDay);

  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  // There may be no market job, and then there is no count to clear.
  if (MarketEvent* market = jobs.market.first()) {
    market->refreshCount = 0;
    LayerEventMgr::RunLayerEvent(EventId::MarketChanged);
  }

  NAchieveQuestMgr::getInstancePtr()->TodayQuestReset();
  LayerEventMgr::RunLayerEventUnit(EventId::QuestsChanged);

  NNetworkCommunity::getInstancePtr()->AttendReset();
  LayerEventMgr::RunLayerEvent(EventId::GuildMembersChanged);
  LayerEventMgr::RunLayerEvent(EventId::GuildChanged);

  jobs.ResetGiftBoxEvent(GlobalGameEventMgr::kNoGiftBox);
  LayerEventMgr::RunLayerEventUnit(EventId::GiftBoxButtonChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::GiftBoxChanged);

  ShopManager::getInstancePtr()->ResetSendGoodsMonth();
  ShopManager::getInstancePtr()->DayUpdate();
}

int64_t EnegyAddEvent::missing() const {
  // A negative balance counts as 0, so the result never exceeds `maximum`. Holding 12 of 10 gives
  // -2, which `EventRun` treats as full.
  return maximum - std::max<int64_t>(ItemManager::getInstancePtr()->GetCash(currency), 0);
}

void EnegyAddEvent::EventRun() {
  // Tested before the point is added: at 9 of 10 the timer restarts and the point makes 10, and
  // `full` turns true only on the next run.
  full = missing() <= 0;
  setSecondsLeft(full ? 0 : period);
  if (!full) addPoint(currency);
}

void RecommendAddEvent::EventRun() {
  // The check precedes the refill, so the run that raises 4 to 5 still sets another interval, and
  // the job ends on the run after it.
  completed = userInfo().recommendCount >= kMaximum;
  if (completed) return;
  setSecondsLeft(kIntervalSeconds);
  ++userInfo().recommendCount;
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

void ArenaTicketAddEvent::EventRun() {
  completed = ItemManager::getInstancePtr()->GetCash(eCashType::ArenaTicket) >= kMaximum;
  if (completed) return;
  setSecondsLeft(kIntervalSeconds);
  addPoint(eCashType::ArenaTicket);
}

void ConsumeBuffEvent::EventRun() {
  completed = true;
  switch (buffKind) {
    case ConsumeType::Shield:
      // The shield is cleared before the player's avatar is created again.
      ownAvata().shield = CAvataData::kUnshielded;
      NWorldObjMgr::getInstancePtr()->CreateMyAvata();
      break;
    case ConsumeType::AtkBuff:
    case ConsumeType::DefBuff:
    case ConsumeType::HpBuff:
    case ConsumeType::RaidAtkBuff:
    case ConsumeType::RaidDefBuff:
    case ConsumeType::RaidHpBuff: GlobalGameEventMgr::getInstancePtr()->ConsumeWorldAffectUpdate(); break;
    default: break;
  }
}

void sMarketSlot::Parsing(Reply row) {
  // The argument order is the row's layout, so a field cannot be moved here alone.
  row.readInto(number, grade, rewardType, goodsId, count, priceType, unitPrice, bought);
}

void MarketEvent::EventRun() {
  completed = true;
  NNetworkCommon::Market_List_Send();
}

void GiftBoxEvent::EventRun() {
  // This job does not set `completed`, so it is called on each pass while due; the flag keeps the
  // request from being sent again.
  if (openSent) return;
  openSent = true;
  NNetworkCommon::Gift_Box_Open_Send();
}
