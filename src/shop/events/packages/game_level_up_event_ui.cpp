/*
 * Lists the rewards by level, each cell with its cards and a claim button. GameLevelUpEventUI
 * loads the groups in Start and hands them to the cells by index; a cell spreads the rows of its
 * group over the cards made in its own Start. A press sends the level, after a check of the
 * player's level and of earlier claims.
 */
#include "shop/events/packages/game_level_up_event_ui.h"

#include <fmt/format.h>

#include "data/records/events.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_common.h"
#include "player/rewards/reward_names.h"
#include "registry/result_code.h"
#include "ui/framework/lists/game_table_view_ui.h"

bool GameLevelUpGoods::init() {
  addCSS("ui/Popup/Event_popup/Popup_event_levelup_card.csb");
  // The handler is empty on purpose; without swallowing, touches on the card go on to what lies
  // behind it.
  if (engine::Button* button = addBtnFunc("bg", [] {})) button->setSwallowTouches(false);
  return true;
}

void GameLevelUpGoods::SetData(const DataLevelUpEvent& row) {
  setAddNodeSpriteFrame(row.icon + ".png", get("node_icon"));
  setText("num", row.number);
  setText("text_name", rewardName(toEnum<eReward>(row.levelEventValue2), row.levelEventValue3));
}

bool GameLevelUpCellUI::init() {
  addCSS("ui/Popup/Event_popup/Popup_event_levelup_list.csb");
  if (engine::Button* button = addBtnFunc("button_reward", &GameLevelUpCellUI::onReward)) {
    button->setSwallowTouches(false);
  }
  setContentSize(kSize);
  return true;
}

void GameLevelUpCellUI::Start() {
  for (int n = 1;; ++n) {
    engine::Node* holder = find<engine::Node>(fmt::format("node_{}", n));
    if (!holder) break;
    GameLevelUpGoods* card = addUI<GameLevelUpGoods>(holder);
    if (!card) break;
    card->setVisible(false);
    cards_.push_back(card);
  }
}

void GameLevelUpCellUI::SetData(const sLevelUpData& group) {
  level_ = group.level;
  SetTitle(level_);
  for (size_t i = 0; i < cards_.size(); ++i) {
    // A cell can be filled again for another level, so spare cards must be hidden: two rows in a
    // cell of four cards hide the last two. Rows beyond the cards are not shown.
    const bool shown = i < group.rows.size();
    cards_[i]->setVisible(shown);
    if (shown) cards_[i]->SetData(*group.rows[i]);
  }
  const bool claimed = userInfo().level >= level_ && isLevelRewardTaken(level_);
  // The button also stays for a level not reached yet, where onReward answers with an error
  // message.
  setNodeVisible("button_reward", !claimed);
  setNodeVisible("notice", claimed);
}

void GameLevelUpCellUI::SetTitle(int level) {
  setText("text_condition", fmt::format("{} {}", level, localText("STRING_LEVEL_UP_COMPLETE")));
}

void GameLevelUpCellUI::onReward() {
  if (userInfo().level < level_) return LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughCondition);
  if (isLevelRewardTaken(level_)) return;
  NNetworkCommon::Level_Up_Event_Reward_Send(level_);
}

bool GameLevelUpEventUI::init() {
  if (!BasePopup::init()) return false;
  addCSS("ui/Popup/Event_popup/Popup_event_levelup.csb");
  addBtnClosePopup("button_exit");
  return true;
}

void GameLevelUpEventUI::Start() {
  list_ = GameTableViewUI::createIn(*this, "listview");
  list_->setZOrder(99);
  list_->setCells<GameLevelUpCellUI>(GameLevelUpCellUI::kSize, [this](GameLevelUpCellUI& cell, int index) {
    if (index < std::ssize(groups_)) cell.SetData(groups_[index]);
  });
  LoadLevelUpData();
}

void GameLevelUpEventUI::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (!visible) return;
  // Cells read the player's level and claims when filled, so reloading on each showing brings them
  // up to date. list_ is used unchecked: Start must have run before.
  list_->SetTableViewCount(static_cast<int>(groups_.size()));
  list_->ReLoadData();
}
