/*
 * Draws one attendance day and runs its claim when touched. The owner fills the card and gives it
 * an action only while the day can be claimed; without one a touch shows an error message.
 */
#include "shop/events/attendance/game_attend_event_btn.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "registry/result_code.h"

bool GameAttendEventBtn::bindLayout(std::string_view layout) {
  addCSS(layout);
  if (engine::Button* button = addBtnFunc("bg", &GameAttendEventBtn::onReward)) {
    // The card takes the size of its background button, so it can be laid out by its content size.
    setContentSize(button->contentSize());
  }
  return true;
}

bool GameAttendEventBtn::init() {
  return bindLayout("ui/Popup/Event_popup/Popup_attendance_card.csb");
}

bool GameAttendEventSpecialBtn::init() {
  return bindLayout("ui/Popup/Event_popup/Popup_attendance_card_special.csb");
}

void GameAttendEventBtn::SetCheck(bool received) {
  // Kept as well as shown, because onReward picks its message by it.
  received_ = received;
  setNodeVisible("node_recieve", received);
}

void GameAttendEventBtn::SetIcon(std::string_view icon) {
  engine::Node* holder = get("node_icon");
  if (!holder) return;
  // Cards are reused for other days, so the old picture goes first, even when no new one follows.
  holder->removeAllChildren();
  if (!icon.empty()) setAddNodeSpriteFrame(std::string{icon} + ".png", holder);
}

void GameAttendEventBtn::SetDay(int day) {
  day_ = day;
  setTextMoney("text_day", day);
}

void GameAttendEventBtn::SetCount(int count) {
  setTextMoney("num", count);
}

void GameAttendEventBtn::clearCount() {
  setText("num", "");
}

void GameAttendEventBtn::SetGetEvent(RewardAction action) {
  action_ = std::move(action);
  // Tests the member, since the parameter has been moved from. An empty action thus marks the card
  // as not ready.
  SetReady(static_cast<bool>(action_));
}

void GameAttendEventBtn::onReward() {
  if (action_) {
    action_();
    return;
  }
  LayerEventMgr::RunErrorMsg(received_ ? ResultCode::AlreadyReceivedReward : ResultCode::NotCompliteCondition);
}
