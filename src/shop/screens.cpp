#include "shop/screens.h"

#include "shop/cells/game_reward_item.h"
#include "shop/tooltips/game_soldier_tool_tip.h"
#include "shop/tooltips/game_tool_tip.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerShopScreens(LobbyScreens& screens) {
  layerHooks().toolTip = LobbyScreens::factory<GameToolTip>();
  screens.soldierToolTip = LobbyScreens::factory<GameSoldierToolTip>();
  screens.rewardCell = LobbyScreens::factory<GameRewardItem>();
}
