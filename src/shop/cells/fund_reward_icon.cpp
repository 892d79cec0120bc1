/*
 * Draws a fund step's reward from what fundRewardLook returns; a look without a picture leaves the
 * holder empty but still sets the count.
 */
#include "shop/cells/fund_reward_icon.h"

#include "engine/scene/node.h"
#include "shop/model/fund_reward.h"
#include "ui/framework/base/game_ui.h"

void showFundReward(CGameUI& screen, engine::Node* holder, std::string_view countName, const DataFundPackage& step) {
  const sFundRewardLook look = fundRewardLook(step);
  if (holder) holder->removeAllChildren();
  if (!look.picture.empty()) CGameUI::setAddNodeSpriteFrame(look.picture, holder);
  screen.setTextMoney(countName, look.count);
}
