/*
 * Shows one step of a fund in a list cell and sends the claim for its reward. SetData passes the
 * same table row through three parts: reward, condition text and state. SetReward also remembers
 * the row, which onFondReward later needs for its request, so the row has to outlive the cell's
 * use of it.
 */
#include "shop/events/funds/game_fond_cell_ui.h"

#include "common/util/text.h"
#include "data/records/shop.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_shop.h"
#include "player/shop/shop_manager.h"
#include "shop/cells/fund_reward_icon.h"

bool GameFondCellUI::init() {
  addCSS("ui/Popup/Event_popup/Popup_fund_after_list.csb");
  if (engine::Button* button = addBtnFunc("button_reward", &GameFondCellUI::onFondReward)) {
    // Lets a drag that starts on the button reach the list behind it.
    button->setSwallowTouches(false);
  }
  setContentSize(kSize);
  return true;
}

void GameFondCellUI::SetData(const DataFundPackage& step) {
  SetReward(step);
  SetCondition(step);
  SetComplete(step);
}

void GameFondCellUI::SetReward(const DataFundPackage& step) {
  step_ = &step;
  showFundReward(*this, get("node_reward_icon"), "num_reward", step);
}

void GameFondCellUI::SetCondition(const DataFundPackage& step) {
  const char* key = step.fundKind == DataFundPackage::Kind::Growth ? "STRING_FUND_GROW" : "STRING_FUND_ATTEND";
  setText("text_condition_info", fillText(localText(key), step.stepCondition));
}

void GameFondCellUI::SetComplete(const DataFundPackage& step) {
  const sShopFundGoods* fund = ShopManager::getInstancePtr()->GetFondGoods(static_cast<int>(step.rowId));
  const int reached = !fund                                                ? 0
                      : step.fundKind == DataFundPackage::Kind::Attendance ? fund->dayCount
                                                                           : userInfo().level;
  // Without the fund nothing opens, not even a step whose condition is 0. An attendance step with
  // condition 7 opens at dayCount 7, a growth step at player level 7.
  const bool open = fund && reached >= step.stepCondition;
  setNodeVisible("button_reward", open);
  if (!open) {
    setNodeVisible("icon_reward_complete", false);
    return;
  }
  const bool taken = ShopManager::IsFundRewardComplete(step, *fund);
  // The button stays visible after the claim, so claimable_ is what stops a second request.
  setNodeVisible("icon_reward_complete", taken);
  claimable_ = !taken;
}

void GameFondCellUI::onFondReward() {
  if (claimable_ && step_) NNetworkShop::Shop_Fund_Reward_Send(static_cast<int>(step_->rowId), step_->stepCondition);
}
