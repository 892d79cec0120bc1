/*
 * Fills an attendance calendar page from a Calendar record that names its layout, texts, claim
 * request and reward lookup; three such records make the monthly page and the two weekly ones.
 * Start collects the day holders, and SetDayNode then fills them with cards borrowed from the
 * caller's pool, so Start has to come first. SetBtnData sets up a card from the attendance state
 * in ShopManager and the reward row of its day.
 */
#include "shop/events/attendance/game_attend_tab_ui.h"

#include <fmt/format.h>

#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/events.h"
#include "data/string_table.h"
#include "net/requests/account/network_common.h"
#include "player/shop/shop_manager.h"
#include "shop/events/attendance/game_attend_event_btn.h"

namespace {

ShopManager& shop() {
  return *ShopManager::getInstancePtr();
}

/// The first row of the day, in key order; on the weekly rewards only those of the current set count.
template <class Row>
const DataAttendEvent* findReward(int day) {
  // A runtime test, not if constexpr, so each Row type must have a group member even where it is
  // ignored.
  const bool bySet = Row::kTable == DataWeeklyReward::kTable;
  for (const Row& row : gameTables().all<Row>()) {
    if (row.day == day && (!bySet || row.group == shop().weeklyRewardSet)) return &row;
  }
  return nullptr;
}

// A page keeps a reference to its Calendar, so these must outlive the pages; at namespace scope
// they last until the program ends.
const GameAttendTabUI::Calendar kMonthly{AttendEventType::MonthAttend,
                                         "ui/Popup/Event_popup/Popup_attendance_type_1.csb",
                                         false,
                                         31,
                                         "STRING_MONTHLY_ATTENDENT_READY",
                                         "STRING_MONTHLY_ATTENDENT_REWARD",
                                         NNetworkCommon::Attend_Monthly_Reward_Send,
                                         findReward<DataMonthAttend>};
const GameAttendTabUI::Calendar kWeeklyReward{AttendEventType::WeeklyReward,
                                              "ui/Popup/Event_popup/Popup_attendance_type_2.csb",
                                              true,
                                              7,
                                              "STRING_WEEKLY_EVENT_READY",
                                              "STRING_WEEKLY_EVENT_REWARD",
                                              NNetworkCommon::Attend_Weekly_Reward_Send,
                                              findReward<DataWeeklyReward>};
const GameAttendTabUI::Calendar kWeeklyAttend{AttendEventType::WeeklyAttend,
                                              "ui/Popup/Event_popup/Popup_attendance_type_3.csb",
                                              true,
                                              7,
                                              "STRING_WEEKLY_ATTENDENT_READY",
                                              "STRING_WEEKLY_ATTENDENT_REWARD",
                                              NNetworkCommon::Attend_Event_Reward_Send,
                                              findReward<DataWeeklyAttend>};

}  // namespace

GameAttendTabU_1::GameAttendTabU_1() : GameAttendTabUI(kMonthly) {}
GameAttendTabU_2::GameAttendTabU_2() : GameAttendTabUI(kWeeklyReward) {}
GameAttendTabU_3::GameAttendTabU_3() : GameAttendTabUI(kWeeklyAttend) {}

bool GameAttendTabUI::init() {
  addCSS(calendar_.layout);
  return true;
}

void GameAttendTabUI::Start() {
  LoadNode(calendar_.hasSpecial);
}

void GameAttendTabUI::LoadNode(bool special) {
  days_.clear();
  // The first missing number ends the search, so a gap leaves out the holders after it. With seven
  // holders on a weekly page, six stay in days_ and the seventh becomes special_.
  for (int n = 1;; ++n) {
    engine::Node* holder = find<engine::Node>(fmt::format("node_day_{}", n));
    if (!holder) break;
    days_.push_back(holder);
  }
  if (!special || days_.empty()) return;
  special_ = days_.back();
  days_.pop_back();
}

void GameAttendTabUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  setDialog();
}

void GameAttendTabUI::SetDayNode(std::vector<engine::Ref<GameAttendEventBtn>>& pool,
                                 GameAttendEventSpecialBtn* special) {
  // A holder keeps only the card it is given now.
  for (engine::Node* holder : days_) {
    while (!holder->children().empty()) {
      const engine::Ref<engine::Node> card = holder->children().back();
      card->detach();
    }
  }
  int day = 1;
  // Holders past the pool get no card.
  for (size_t i = 0; i < days_.size() && i < pool.size(); ++i, ++day) {
    // A copy, not a reference to pool.front(), because erase removes that element before push_back
    // puts the card at the end. With 31 cards and six holders, cards 1 to 6 move behind card 31
    // and the next call begins with card 7.
    const engine::Ref<GameAttendEventBtn> card = pool.front();
    SetBtnData(day, card);
    card->detach();
    days_[i]->addChild(card);
    pool.erase(pool.begin());
    pool.push_back(card);
  }
  if (!special_ || !special) return;
  static_cast<engine::Node*>(special)->detach();
  // day now stands one past the last card laid out: 7 after six ordinary cards.
  SetBtnData(day, special);
  special_->addChild(special);
}

void GameAttendTabUI::SetBtnData(int day, GameAttendEventBtn* card) {
  const AttendEventType slot = calendar_.slot;
  // Days up to count are marked as taken: with count 3, days 1 to 3 are checked, and day 4 gets
  // the claim action if IsGetAttendReward agrees. Otherwise the action is set empty, which also
  // removes one left from the card's earlier use.
  if (shop().attendance(slot).count < day) {
    card->SetCheck(false);
    const bool open = shop().IsGetAttendReward(slot, day);
    card->SetGetEvent(open ? GameAttendEventBtn::RewardAction{calendar_.send} : GameAttendEventBtn::RewardAction{});
  } else {
    card->SetCheck(true);
    card->SetGetEvent({});
  }
  card->SetDay(day);
  if (const DataAttendEvent* row = calendar_.findReward(day)) {
    card->SetIcon(row->icon);
    card->SetCount(row->count);
  } else {
    // Cards are reused, so a day without a reward row must clear the old icon and count.
    card->SetIcon({});
    card->clearCount();
  }
}

void GameAttendTabUI::setDialog() {
  const Attendance state = shop().attendance(calendar_.slot);
  std::string text;
  // The order matters: a reward open today comes before the rest. Without one, a monthly count of
  // 31 reads as complete, 0 gets the general text, and 12 is filled into the reward text.
  if (state.todayOpen) {
    text = localText(calendar_.readyText);
  } else if (state.count >= calendar_.lastDay) {
    text = localText("STRING_WEEKLY_EVENT_COMPLETE");
  } else if (state.count == 0) {
    text = localText("STRING_EVENT_READY");
  } else {
    text = fillText(localText(calendar_.rewardText), state.count);
  }
  setMsgDialog(text);
}

void GameAttendTabUI::setMsgDialog(const std::string& text) {
  std::vector<std::string> pieces;
  StrSplit(text, pieces, "<br>");
  // Both lines are written each time, so a text without a break clears the old second line. Pieces
  // after the second are dropped.
  setText("text_dialog", pieces.empty() ? "" : pieces[0]);
  setText("text_dialog_2", pieces.size() < 2 ? "" : pieces[1]);
}
