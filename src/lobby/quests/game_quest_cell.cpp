/*
 * Fills one row of the quest list and claims its reward. SetData stores the row's state first,
 * because the text and button steps after it read the stored copy. It needs Start to have run,
 * since the reward icon it fills is created there. A claim only sends a request: the row looks the
 * same until SetData is called again.
 */
#include "lobby/quests/game_quest_cell.h"

#include <fmt/format.h>

#include "data/records/quests.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "net/requests/account/network_quest.h"
#include "player/rewards/reward_mgr.h"
#include "registry/result_code.h"
#include "shop/cells/game_reward_item.h"

bool GameQuestCell::init() {
  addCSS("ui/Popup/Lobby_popup/Quest/Quest_list.csb");
  addBtnFunc("button_reward", &GameQuestCell::onReward);
  return true;
}

void GameQuestCell::Start() {
  reward_ = addUI<GameRewardItem>(get("node_reward_icon"));
}

void GameQuestCell::SetData(const sQuestCellInfo& info) {
  info_ = info;
  SetInfo();
  SetButton();
  setAddNodeSpriteFrame(info.row->icon, get("node_icon"));
  reward_->setReworld(info.row->rewardType, info.row->rewardParam1, info.row->rewardParam2);
}

void GameQuestCell::SetInfo() {
  const DataQuestList& row = *info_.row;
  setText("title_quest", row.title);
  setText("text_quest_info", row.info);
  setText("num_quest_point", row.questPoint);
  // With a target of 5, a progress of 3 reads "3/5", while 5 or more reads as the complete text.
  setText("num_state", info_.progress < row.targetCount ? fmt::format("{}/{}", info_.progress, row.targetCount)
                                                        : localText("STRING_COMPLETE"));
  for (const char* name : {"text_quest_point", "num_quest_point"}) {
    setNodeVisible(name, row.category == DataQuestList::Category::Daily);
  }
}

void GameQuestCell::SetButton() {
  setNodeVisible("button_link", !info_.complete);
  setNodeVisible("button_reward", info_.complete && !info_.rewardTaken);
  for (const char* name : {"icon_reward_complete", "text_reward_complete"}) setNodeVisible(name, info_.rewardTaken);
}

void GameQuestCell::onReward(engine::Widget* button) {
  // Goes by the count, not by the flag that shows the button, and sends nothing while the count is
  // short.
  if (info_.progress < info_.row->targetCount) return LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughQuestCount);
  NNetworkQuest::Quest_Reward_Send(static_cast<int>(info_.row->id), info_.row->step);
  NRewardMgr& rewards = *NRewardMgr::getInstancePtr();
  rewards.m_RewardPos = LayerPos(button);
  rewards.ClearReward();
}
