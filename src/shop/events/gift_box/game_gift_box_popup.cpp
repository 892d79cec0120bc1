/*
 * Shows either the wait for a gift box or a box ready to be received. setSendCheck, run on
 * showing, starts with the waiting view and its countdown, then goes on to setUI or requests the
 * box. GiftBoxChanged leads to onGiftBoxUpdate, which redraws or leaves the popup. The box is
 * fetched anew at each of these steps, and without one they do nothing.
 */
#include "shop/events/gift_box/game_gift_box_popup.h"

#include <fmt/format.h>

#include "common/util/calendar.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "net/requests/account/network_common.h"
#include "player/jobs/account_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "player/rewards/reward_names.h"
#include "shop/cells/game_reward_item.h"
#include "ui/framework/layer/base_layer.h"

namespace {

GiftBoxEvent* giftBox() {
  return GlobalGameEventMgr::getInstancePtr()->giftBox.first();
}

}  // namespace

bool GameGiftBoxPopup::init() {
  addCSS("ui/Public/Popup_gift_box.csb");
  DontTouch(get("bg_popup"), false);
  addBtnFunc("button_possible", &GameGiftBoxPopup::onReward);
  addBtnClosePopup("button_exit");
  addBtnClosePopup("button_impossible");
  return true;
}

void GameGiftBoxPopup::UiEvent() {
  onEvent(EventId::GiftBoxChanged, &GameGiftBoxPopup::onGiftBoxUpdate);
}

void GameGiftBoxPopup::Start() {
  reward_ = addUI<GameRewardItem>(get("node_consumeitem"));
}

void GameGiftBoxPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) setSendCheck();
}

void GameGiftBoxPopup::startCountdown(GiftBoxEvent& box) {
  // One clock reading feeds both the label and the box, so the two count from the same value.
  const int64_t remaining = box.endTime - getClock();
  RemainTimeAction(get<engine::Text>("num_time"), remaining, true);
  box.setSecondsLeft(static_cast<int>(remaining));
}

void GameGiftBoxPopup::setSendCheck() {
  GiftBoxEvent* box = giftBox();
  if (!box) return;
  setNodeVisible("node_possible", false);
  setNodeVisible("node_impossible", true);
  startCountdown(*box);
  // Counts the boxes up to the next bonus, from 1 to 5: boxNumber 7 gives 3, and 10 gives 5, not
  // 0.
  setTextMoney("text_bonus", kBonusEvery - box->boxNumber % kBonusEvery);
  if (!box->openSent) return;
  if (box->rewardReady) {
    setUI();
  } else {
    // The waiting view stays until GiftBoxChanged arrives and onGiftBoxUpdate calls setUI.
    NNetworkCommon::Gift_Box_Open_Send();
  }
}

void GameGiftBoxPopup::setUI() {
  GiftBoxEvent* box = giftBox();
  if (!box) return;
  if (!box->openSent) return startCountdown(*box);
  setNodeVisible("node_possible", true);
  setNodeVisible("node_impossible", false);
  setNodeVisible("button_possible", true);
  // 0 is also divisible by five and has to be excluded: 5 and 10 show the icon, 0 and 7 do not.
  setNodeVisible("icon_bonus", box->boxNumber != 0 && box->boxNumber % kBonusEvery == 0);
  if (reward_) reward_->setReworld(box->reward.type, box->reward.kind, box->reward.amount);
  // Whatever the box holds is named with its count, a jewel or an ingredient as much as a consumable.
  setNodeVisible("text_reward_name", box->reward.type != eReward::None);
  setText("text_reward_name", rewardLine(box->reward));
  setText("num", fmt::format("({}/{})", box->boxNumber, kBoxesADay), get("button_possible"));
}

void GameGiftBoxPopup::onGiftBoxUpdate(std::optional<int> received) {
  // No value and 0 both redraw; any other value goes back out of the popup.
  if (received.value_or(0) != 0) {
    if (ownerLayer()) ownerLayer()->BackClinkUI();
    return;
  }
  setUI();
}

void GameGiftBoxPopup::onReward(engine::Widget* sender) {
  const GiftBoxEvent* box = giftBox();
  if (!sender || !box || !box->openSent) return;
  NRewardMgr& rewards = *NRewardMgr::getInstancePtr();
  // Position and rewards are prepared before the request goes out, so that they are in place when
  // the answer comes.
  rewards.m_RewardPos = LayerPos(sender);
  rewards.ClearReward();
  NNetworkCommon::Gift_Box_Receive_Send();
}
