/*
 * Shows the quest list under two tabs, with the daily points and their rewards above the tabs'
 * shared refresh. Choosing a tab, or the QuestsChanged event, leads to QuestUiReflash, which
 * updates the points, the reward buttons and the alarms and then rebuilds cells_. The table's
 * cells read cells_ by index, so it has to be filled before the table shows its rows. Start
 * creates the table, and setVisible does its own work only after that.
 */
#include "lobby/quests/game_quest_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/util/calendar.h"
#include "engine/actions/actions.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/quests/game_quest_point_reward.h"
#include "player/quests/achieve_quest_mgr.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

constexpr Size kCellSize{690, 118};
/// Only the names of the five point rewards' nodes: the thresholds come from the table.
constexpr int kPointRewardNames[] = {30, 60, 90, 120, 150};

const NAchieveQuestMgr& quests() {
  return *NAchieveQuestMgr::getInstancePtr();
}

/// Rewards that wait come first, and rewards that are taken last.
auto SortQuestList(const sQuestCellInfo& cell) {
  // Complete but unclaimed rows get 0, unfinished ones 1 and claimed ones 2; within a group, id
  // and then step decide.
  const int group = cell.rewardTaken ? 2 : cell.complete ? 0 : 1;
  return std::tuple{group, cell.row->id, cell.row->step};
}

void setShaking(Node& node, bool shaking) {
  // A button that already shakes is left alone, since each refresh would otherwise start its swing
  // again.
  if (shaking && node.runningActionCount() > 0) return;
  node.stopAllActions();
  // Stopping can catch the button in mid-swing, so it is set upright.
  node.setRotation(0);
  if (!shaking) return;
  node.runAction(
      act::forever(act::sequence({act::rotateTo(0.05f, 5), act::rotateTo(0.1f, -10), act::rotateTo(0.05f, 5)})));
}

}  // namespace

bool GameQuestUI::init() {
  TouchLock();
  addCSS("ui/Popup/Popup_bg_1.csb");
  addCSS("ui/Popup/Lobby_popup/Quest/Quest_base.csb");
  // The order matters: setVisible opens the first tab, onSelectTab reads index 0 as daily, and
  // SetAlarmCheck unpacks them in this order.
  tabs_ = {addBtnFunc("button_day", &GameQuestUI::onSelectTab), addBtnFunc("button_achive", &GameQuestUI::onSelectTab)};
  for (const int name : kPointRewardNames) {
    // The size before the push is the index of the entry being added, so the button named 30 opens
    // reward 0 and the one named 150 opens reward 4.
    const auto open = [this, index = pointRewards_.size()] { onPointReward(index); };
    pointRewards_.push_back(
        {addBtnFunc(fmt::format("button_point_reward_{}", name), open), get(fmt::format("img_check_{}", name))});
  }
  return true;
}

void GameQuestUI::UiEvent() {
  onEvent(EventId::QuestsChanged, &GameQuestUI::QuestUiReflash);
}

void GameQuestUI::Start() {
  table_ = GameTableViewUI::createIn(*this, "listview");
  table_->setCells<GameQuestCell>(kCellSize,
                                  [this](GameQuestCell& cell, int index) { cell.SetData(cells_.at(index)); });
}

void GameQuestUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  LobbyLayer* lobby = LobbyLayer::of(*this);
  if (!lobby || !table_) return;
  if (visible) {
    if (!illustration_) onEffect("ui_illust_post_npc_idle", illustration_, {}, get("node_illust"));
    onSelectTab(tabs_.front());
    lobby->AttachHudTop(this, 0);
  } else {
    RemoveEffect(illustration_);
    lobby->initHudTop();
    LayerEventMgr::RunLayerEventUnit(EventId::CheckQuestBadge);
  }
}

void GameQuestUI::onSelectTab(Widget* button) {
  tab_ = ButtonTabEnable(button, tabs_) == 0 ? Category::Daily : Category::Stepped;
  // Fills cells_ for the new tab before the table reloads from it.
  QuestUiReflash();
  table_->ReLoadData();
}

void GameQuestUI::onPointReward(size_t index) {
  // The buttons are fixed in number but the rewards come from the table, so a button without a
  // reward does nothing.
  if (index >= quests().pointData().rewards.size()) return;
  if (auto* popup = LobbyLayer::of(*this)->open<GameQuestPointReward>(PopupId::QuestRewardPoint))
    popup->SetReward(index);
}

void GameQuestUI::QuestUiReflash() {
  setNodeVisible("node_daily_quest", tab_ == Category::Daily);
  RemainTimeAction(get<Text>("num_remain_time"), quests().resetTime() - getClock());
  SetCheckInfo();
  SetCheckSprite();
  SetAlarmCheck();
  LoadQuestDataList();
  table_->showRows(cells_.size());
}

void GameQuestUI::SetCheckInfo() {
  const auto& [points, rewards] = quests().pointData();
  // The last threshold counts as a full bar: if it is 150, then 75 points fill 50 percent. Without
  // rewards the goal is 0 and the division is skipped.
  const int goal = rewards.empty() ? 0 : rewards.back().threshold;
  setText("num_quest_point_now", points);
  get<LoadingBar>("point_progress")->setPercent(goal > 0 ? 100.f * points / goal : 0);
}

void GameQuestUI::SetCheckSprite() {
  const auto& [points, rewards] = quests().pointData();
  for (size_t index = 0; index < std::min(rewards.size(), pointRewards_.size()); ++index) {
    const auto [button, check] = pointRewards_[index];
    // A reward waits when its points are reached and it is not taken; only then does its button
    // get the alarm and shake.
    const bool waits = !rewards[index].taken && points >= rewards[index].threshold;
    check->setVisible(rewards[index].taken);
    AddAlarmSpine(button, waits);
    setShaking(*button, waits);
  }
}

void GameQuestUI::SetAlarmCheck() {
  const auto [daily, achievements] = tabs_;
  // The open tab gets no alarm, as its list already shows what can be claimed.
  AddAlarmSpine(daily, tab_ != Category::Daily && quests().IsClearQuestType(Category::Daily));
  AddAlarmSpine(achievements, tab_ != Category::Stepped && quests().IsClearQuestType(Category::Stepped));
}

void GameQuestUI::LoadQuestDataList() {
  cells_.clear();
  for (const sQuestRunInfo* run : quests().quests(tab_)) {
    if (!run->data) continue;
    cells_.push_back({run->rewardTaken, run->progress, run->complete, run->data});
    if (tab_ == Category::Daily) continue;

    // The row for the run's own step replaces run->data, which stays in use when the lookup finds
    // nothing.
    if (const DataQuestList* step = quests().GetQuestData(run->questId, run->step)) cells_.back().row = step;
    // An achievement at step 3 also lists step 2 as complete and taken, with its count at the
    // target. When no earlier step is found, the achievement has just one row.
    if (const DataQuestList* before = quests().GetQuestData(run->questId, run->step - 1)) {
      cells_.push_back({.rewardTaken = true, .progress = before->targetCount, .complete = true, .row = before});
    }
  }
  std::ranges::sort(cells_, {}, SortQuestList);
}
