/*
 * Carries the market, gift box and attendance commands, and writes their replies into the job,
 * shop and mail managers. The payload is reply[2] throughout, and its layout differs by command.
 * Most handlers update the model first and then run the event that makes the screens read it
 * again. The three attendance rewards share one path, sendAttendance and storeAttendance, and
 * differ in their command and slot.
 */
#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_gift.h"
#include "net/requests/account/network_common.h"
#include "net/requests/request.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "player/shop/shop_manager.h"

namespace {

/// The payload of `EventId::GiftBoxChanged` that closes the popup.
constexpr int kGiftReceived = 1;

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

// Two steps: RewardPassing takes the reward from the reply, then RunReward acts on what was taken.
void receive(Reply reward) {
  NRewardMgr::getInstancePtr()->RewardPassing(reward);
  NRewardMgr::getInstancePtr()->RunReward();
}

void storeAttendance(AttendEventType slot, Reply values) {
  auto& shop = *ShopManager::getInstancePtr();
  shop.AttendCountUpdate(slot, values[0].as<int>());
  // Stamped with the server's time as the job manager knows it, not with the device's clock.
  shop.AttendTimeUpdate(slot, jobs().serverTime());

  PostGift* gift = GamePostManager::getInstancePtr()->AddPostGiftResult(values[1], GiftKind::Attendance);
  // The cast gives null both for a missing gift and for one of another type. The mark is then
  // skipped, while the event and the message below still run.
  if (auto* today = dynamic_cast<PostGiftToday*>(gift))
    today->attendance = toEnum<PostGiftToday::Attendance>(toInt(slot));
  LayerEventMgr::RunLayerEventUnit(EventId::AttendanceChanged);
  LayerEventMgr::RunPopupMsg(MessageId::AttendanceRewardSent);
}

bool sendAttendance(CommandId command, AttendEventType slot) {
  // The slot is captured here, so one handler serves all three commands.
  return Request{command}.send([slot](Reply reply) { storeAttendance(slot, reply[2]); });
}

}  // namespace

// The market

bool NNetworkCommon::Market_List_Send() {
  return Request{CommandId::MarketList}.send(Market_List_Resurt);
}

void NNetworkCommon::Market_List_Resurt(Reply reply) {
  jobs().CreateMarketEvent(reply[2]);
  LayerEventMgr::RunLayerEvent(EventId::MarketChanged);
}

bool NNetworkCommon::Market_ReNew_Send() {
  return Request{CommandId::MarketRenew}.send(Market_ReNew_Resurt);
}

void NNetworkCommon::Market_ReNew_Resurt(Reply reply) {
  jobs().UpdateMarketEvent(reply[2]);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  LayerEventMgr::RunLayerEvent(EventId::MarketChanged);
}

bool NNetworkCommon::Market_Buy_Send(int slot) {
  return Request{CommandId::MarketBuy}.set("slot", slot).send([slot](Reply reply) { Market_Buy_Resurt(slot, reply); });
}

void NNetworkCommon::Market_Buy_Resurt(int slot, Reply reply) {
  using enum eCashType;
  // The order follows the reply: gems at index 0 up to yellow stones at 4, with the bought reward
  // at 5.
  storeCash(reply[2], {Gem, Gold, RedStone, BlueStone, YellowStone});
  receive(reply[2][5]);

  MarketEvent* market = jobs().market.first();
  // The cash and the reward are already stored here, so a market that is gone costs nothing but
  // the mark on its slot.
  if (!market) return;
  // The slot dates from the send, and the market may have changed since. With six slots, 0 to 5
  // are accepted.
  if (slot >= 0 && slot < std::ssize(market->slots)) market->slots[slot].bought = 1;
  LayerEventMgr::RunLayerEvent(EventId::MarketChanged);
}

// The gift box

bool NNetworkCommon::Gift_Box_Info_Send() {
  return Request{CommandId::GiftBoxInfo}.send(Gift_Box_Info_Resurt);
}

void NNetworkCommon::Gift_Box_Info_Resurt(Reply reply) {
  jobs().CreateGiftBoxEvent(reply[2]);
  LayerEventMgr::RunLayerEventUnit(EventId::GiftBoxButtonChanged);
}

bool NNetworkCommon::Gift_Box_Open_Send() {
  return Request{CommandId::GiftBoxOpen}.send(Gift_Box_Open_Resurt);
}

void NNetworkCommon::Gift_Box_Open_Resurt(Reply reply) {
  // "Not yet" comes with the status of a success.
  if (reply[1].as<ResultCode>() == ResultCode::Ok) {
    jobs().OpenGiftBoxEvent(reply[2]);
  } else if (GiftBoxEvent* box = jobs().giftBox.first()) {
    // In this case reply[2] is a plain number of seconds, not a gift box. Clearing openSent and
    // setting the time anew puts the box back to waiting.
    box->openSent = false;
    box->setSecondsLeft(reply[2].as<int>());
  } else {
    // Without a box nothing has changed, so no event is run.
    return;
  }
  LayerEventMgr::RunLayerEventUnit(EventId::GiftBoxChanged);
}

bool NNetworkCommon::Gift_Box_Receive_Send() {
  return Request{CommandId::GiftBoxReceive}.send(Gift_Box_Receive_Resurt);
}

void NNetworkCommon::Gift_Box_Receive_Resurt(Reply reply) {
  jobs().ResetGiftBoxEvent(reply[2][0].as<int>());
  receive(reply[2][1]);
  LayerEventMgr::RunLayerEventUnit(EventId::GiftBoxButtonChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::GiftBoxChanged, kGiftReceived);
}

// Attendance

bool NNetworkCommon::Attend_List_Send() {
  return Request{CommandId::AttendList}.send(Attend_List_Resurt);
}

// Only stores the list; no event is run here.
void NNetworkCommon::Attend_List_Resurt(Reply reply) {
  ShopManager::getInstancePtr()->AttendListData(reply[2]);
}

bool NNetworkCommon::Attend_Monthly_Reward_Send() {
  return sendAttendance(CommandId::AttendMonthlyReward, AttendEventType::MonthAttend);
}

bool NNetworkCommon::Attend_Weekly_Reward_Send() {
  return sendAttendance(CommandId::AttendWeeklyReward, AttendEventType::WeeklyReward);
}

bool NNetworkCommon::Attend_Event_Reward_Send() {
  // The names cross over: this command fills the WeeklyAttend slot, while the weekly command fills
  // WeeklyReward.
  return sendAttendance(CommandId::AttendEventReward, AttendEventType::WeeklyAttend);
}
