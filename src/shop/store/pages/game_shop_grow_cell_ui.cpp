/*
 * Shows one level of the growth page and decides, from the player's level and the rewards already
 * taken, which buttons, covers and notices are visible. The icons are made once from numbered
 * holder nodes, and each new entry refills or hides them. The level is stored before the free and
 * the fund check run, because both read it. Both checks also leave a lock flag, which the tap
 * handlers test before a request goes out.
 */
#include "shop/store/pages/game_shop_grow_cell_ui.h"

#include <fmt/format.h>

#include "data/records/events.h"
#include "data/records/shop.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_common.h"
#include "net/requests/account/network_shop.h"
#include "player/shop/shop_manager.h"
#include "registry/result_code.h"
#include "shop/model/level_up_groups.h"
#include "shop/store/pages/game_shop_grow_goods.h"

bool GameShopGrowCellUI::init() {
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_type_5_list.csb");
  for (auto [name, handler] : {std::pair<const char*, ButtonHandler>{"button_reward", [this] { onReward(); }},
                               {"button_reward_special", [this] { onSpecialReward(); }},
                               {"button_reward_special_no", [] {}},
                               {"button_reward_blacklayer", [] {}}}) {
    if (engine::Button* button = addBtnFunc(name, std::move(handler))) button->setSwallowTouches(false);
  }
  setContentSize(kSize);
  return true;
}

void GameShopGrowCellUI::Start() {
  if (engine::Node* holder = find<engine::Node>("node_special")) special_ = addUI<GameShopGrowGoods>(holder);
  // Holders are numbered from 1 and the first gap ends the search: with node_1, node_2 and node_4
  // in the layout, two icons are made.
  for (int n = 1;; ++n) {
    engine::Node* holder = find<engine::Node>(fmt::format("node_{}", n));
    if (!holder) break;
    icons_.push_back(addUI<GameShopGrowGoods>(holder));
  }
}

void GameShopGrowCellUI::SetData(const sLevelUpData& entry, bool bought, int fundId) {
  fundId_ = fundId;
  SetLevelUpData(entry);
  LevelUpRewardCheck();
  SetLevelFund(bought, fundId);
}

void GameShopGrowCellUI::SetLevelUpData(const sLevelUpData& entry) {
  level_ = entry.level;
  setText("text_condition", fmt::format("{} {}", level_, localText("STRING_LEVEL_UP_COMPLETE")));
  // Icons past the rows are hidden, since the cell may have shown a longer entry before; rows past
  // the icons are not shown.
  for (size_t i = 0; i < icons_.size(); ++i) {
    if (!icons_[i]) continue;
    const bool shown = i < entry.rows.size();
    icons_[i]->setVisible(shown);
    if (shown) icons_[i]->SetInfo(entry.rows[i]->number, entry.rows[i]->icon);
  }
}

void GameShopGrowCellUI::LevelUpRewardCheck() {
  const bool reached = userInfo().level >= level_;
  const bool taken = isLevelRewardTaken(level_);
  // One of the three nodes shows at a time. For a cell of level 30, a player at 29 sees the black
  // layer, and one at 30 sees the button or, once the reward is taken, the notice.
  setNodeVisible("button_reward_blacklayer", !reached);
  setNodeVisible("button_reward", reached && !taken);
  setNodeVisible("notice", reached && taken);
  freeLocked_ = !reached || taken;
}

void GameShopGrowCellUI::hideFund() {
  if (special_) special_->setVisible(false);
  for (const char* name : {"button_reward_special", "button_reward_special_no", "notice_special", "node_notice"}) {
    setNodeVisible(name, false);
  }
  fundLocked_ = true;
}

void GameShopGrowCellUI::SetLevelFund(bool bought, int fundId) {
  const DataFundPackage* step = ShopManager::getLevelFundPackageData(fundId, level_);
  if (!step) return hideFund();
  if (special_) {
    special_->setVisible(true);
    special_->SetReward(*step);
  }
  // This comes before the level test, so a player without the fund gets the notice whatever their
  // level.
  if (!bought) {
    setNodeVisible("node_notice", true);
    setNodeVisible("button_reward_special", false);
    setNodeVisible("notice_special", false);
    setNodeVisible("button_reward_special_no", false);
    fundLocked_ = true;
    return;
  }
  setNodeVisible("node_notice", false);
  // The normal button stays visible here together with its _no counterpart, so the lock is what
  // keeps a tap from sending.
  if (userInfo().level < level_) {
    setNodeVisible("button_reward_special", true);
    setNodeVisible("notice_special", false);
    setNodeVisible("button_reward_special_no", true);
    fundLocked_ = true;
    return;
  }
  setNodeVisible("button_reward_special_no", false);
  const sShopFundGoods* fund = ShopManager::getInstancePtr()->GetFondGoods(fundId);
  const bool taken = fund && ShopManager::IsFundRewardComplete(*step, *fund);
  setNodeVisible("button_reward_special", !taken);
  setNodeVisible("notice_special", taken);
  fundLocked_ = taken;
}

void GameShopGrowCellUI::onReward() {
  if (freeLocked_) return;
  if (userInfo().level < level_) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughCondition);
    return;
  }
  // Read again at the tap, since freeLocked_ is only as fresh as the last SetData.
  if (isLevelRewardTaken(level_)) return;
  NNetworkCommon::Level_Up_Event_Reward_Send(level_);
}

void GameShopGrowCellUI::onSpecialReward() {
  if (fundLocked_) return;
  NNetworkShop::Shop_Fund_Reward_Send(fundId_, level_);
}
