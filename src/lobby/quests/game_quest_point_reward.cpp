/*
 * Lays out the rewards of one point threshold in a row and sends the claim for it. Start records
 * where the layout puts the slots, and SetReward then centres as many of them as the table has
 * rows for. The chosen index is kept, so that a tap on the button can look up the same reward
 * again.
 */
#include "lobby/quests/game_quest_point_reward.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "net/requests/account/network_quest.h"
#include "player/quests/achieve_quest_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "registry/result_code.h"
#include "shop/cells/game_reward_item.h"
#include "ui/framework/layer/base_layer.h"

namespace {

const sQuestPointData& pointData() {
  return NAchieveQuestMgr::getInstancePtr()->pointData();
}

}  // namespace

bool GameQuestPointReward::init() {
  if (!InsideBgPopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Quest/Quest_point_info_popup.csb");
  addBtnClosePopup("button_exit");
  addBtnFunc("button_reward", &GameQuestPointReward::onReward);
  return true;
}

void GameQuestPointReward::Start() {
  for (size_t cell = 0; cell < cells_.size(); ++cell) {
    engine::Node* holder = get(fmt::format("node_reward_icon_{}", cell + 1));
    cells_[cell] = addUI<GameRewardItem>(holder);
    slots_[cell] = holder->parent();
    // Recorded before SetReward moves a slot, so that a later call still centres from the layout's
    // places and not from moved ones.
    slotPlaces_[cell] = slots_[cell]->position().x;
  }
}

void GameQuestPointReward::SetReward(size_t index) {
  index_ = index;
  const auto [taken, threshold] = pointData().rewards.at(index);
  const auto rows = gameTables().GetMultData<DataQuestPointReward>(threshold);
  // The row shows only the slots that it fills, kept at the layout's spacing and centred where all four stand.
  const size_t shown = std::min(rows.size(), cells_.size());
  const float middle = (slotPlaces_.front() + slotPlaces_.back()) / 2;
  const float spacing = (slotPlaces_.back() - slotPlaces_.front()) / static_cast<float>(slotPlaces_.size() - 1);
  for (size_t cell = 0; cell < cells_.size(); ++cell) {
    const bool used = cell < shown;
    cells_[cell]->setVisible(used);
    slots_[cell]->setVisible(used);
    if (!used) continue;
    // With places 0, 100, 200 and 300, the middle is 150 and the spacing 100: one reward stands at
    // 150, two at 100 and 200, and four where the layout has them.
    slots_[cell]->setPositionX(middle + (static_cast<float>(cell) - static_cast<float>(shown - 1) / 2) * spacing);
    cells_[cell]->setReworld(rows[cell].rewardType, rows[cell].rewardParam1, rows[cell].rewardParam2);
  }
  setNodeVisible("button_reward", !taken);
  setText("num_quest_point", threshold);
  setTextColor("num_quest_point", pointData().points < threshold ? "ff0000" : "ffffff");
}

void GameQuestPointReward::onReward(engine::Widget* button) {
  // Read anew at the tap, so points or a claim that changed since SetReward count with their
  // present values.
  const auto [taken, threshold] = pointData().rewards.at(index_);
  if (taken) return LayerEventMgr::RunErrorMsg(ResultCode::AlreadyReceivedPointReward);
  if (pointData().points < threshold) return LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughQuestPoint);
  NNetworkQuest::Quest_Point_Reward_Send(threshold);
  NRewardMgr& rewards = *NRewardMgr::getInstancePtr();
  rewards.m_RewardPos = LayerPos(button);
  rewards.ClearReward();
  ownerLayer()->BackClinkUI();
}
