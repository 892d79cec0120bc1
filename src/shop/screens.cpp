#include "shop/screens.h"

#include "shop/cells/game_reward_item.h"
#include "shop/speedup/game_accel_popup.h"
#include "shop/speedup/game_move_accel_popup.h"
#include "shop/speedup/game_use_consume_popup.h"
#include "shop/tooltips/game_soldier_tool_tip.h"
#include "shop/tooltips/game_tool_tip.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerShopScreens(LobbyScreens& screens) {
  layerHooks().toolTip = LobbyScreens::factory<GameToolTip>();
  screens.soldierToolTip = LobbyScreens::factory<GameSoldierToolTip>();
  screens.rewardCell = LobbyScreens::factory<GameRewardItem>();
  screens.addPopup<GameUseConsumePopup>(PopupId::UseConsume);
  screens.addPopup<GameAccelPopup>(PopupId::Accel);
  screens.addPopup<GameMoveAccelPopup>(PopupId::MoveAccel);
}
