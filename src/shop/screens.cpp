#include "shop/screens.h"

#include "shop/cells/game_reward_item.h"
#include "shop/events/attendance/game_attend_event_ui.h"
#include "shop/events/funds/game_fond_event_ui.h"
#include "shop/events/gift_box/game_gift_box_popup.h"
#include "shop/events/packages/game_first_purchase_ui.h"
#include "shop/events/packages/game_level_goods_ui.h"
#include "shop/events/packages/game_level_up_event_ui.h"
#include "shop/events/packages/game_package_event_ui.h"
#include "shop/store/game_shop_confirm_ui.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/game_shop_retraction_ui.h"
#include "shop/tooltips/game_soldier_tool_tip.h"
#include "shop/tooltips/game_tool_tip.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerShopScreens(LobbyScreens& screens) {
  layerHooks().toolTip = LobbyScreens::factory<GameToolTip>();
  screens.soldierToolTip = LobbyScreens::factory<GameSoldierToolTip>();
  screens.rewardCell = LobbyScreens::factory<GameRewardItem>();
  screens.addPopup<GameShopPopupUI>(PopupId::Shop);
  screens.addPopup<GameShopRetractionUI>(PopupId::ShopRetraction);
  screens.addPopup<GameShopConfirmUI>(PopupId::ShopConfirm);
  screens.addPopup<GameAttendEventUI>(PopupId::AttendEvent);
  screens.addPopup<GameGiftBoxPopup>(PopupId::GiftBox);
  screens.addPopup<GameFirstPurchaseUI>(PopupId::FirstPurchase);
  screens.addPopup<GameLevelGoodsUI>(PopupId::LevelGoods);
  screens.addPopup<GameLevelUpEventUI>(PopupId::LevelUpEvent);
  screens.addPopup<GameFondEventUI>(PopupId::FundEvent);
  screens.addPopup<GamePackageEventUI>(PopupId::PackageEvent);
}
