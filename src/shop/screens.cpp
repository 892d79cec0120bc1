#include "shop/screens.h"

#include "shop/cells/game_reward_item.h"
#include "shop/summons/game_summons_popup_ui.h"
#include "shop/summons/game_summons_ui.h"
#include "shop/tooltips/game_soldier_tool_tip.h"
#include "shop/tooltips/game_tool_tip.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerShopScreens(LobbyScreens& screens) {
  layerHooks().toolTip = LobbyScreens::factory<GameToolTip>();
  screens.soldierToolTip = LobbyScreens::factory<GameSoldierToolTip>();
  screens.rewardCell = LobbyScreens::factory<GameRewardItem>();
  screens.addPopup<GameSummonsUI>(PopupId::Summons);
  screens.addPopup<GameSummonsPopupUI>(PopupId::SummonsDirection);
}
