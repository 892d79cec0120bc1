/*
 * Fills the lobby's registry with the shop's screens, so that code elsewhere can open a popup by
 * its PopupId without including its class. One call does it all: two tooltips, a reward cell, then
 * the popups, each tying a class to an id. Lobby code that opens one of these ids relies on this
 * call having run first.
 */
#include "shop/screens.h"

#include "shop/cells/game_reward_item.h"
#include "shop/consumables/game_accel_chain_popup.h"
#include "shop/consumables/game_buy_chain_popup.h"
#include "shop/consumables/game_consume_item_ui.h"
#include "shop/consumables/game_inven_chain_list_ui.h"
#include "shop/consumables/game_item_use_popup.h"
#include "shop/consumables/game_name_change_popup.h"
#include "shop/events/attendance/game_attend_event_ui.h"
#include "shop/events/funds/game_fond_event_ui.h"
#include "shop/events/gift_box/game_gift_box_popup.h"
#include "shop/events/packages/game_first_purchase_ui.h"
#include "shop/events/packages/game_level_goods_ui.h"
#include "shop/events/packages/game_level_up_event_ui.h"
#include "shop/events/packages/game_package_event_ui.h"
#include "shop/scouting/recommend_popup.h"
#include "shop/speedup/game_accel_popup.h"
#include "shop/speedup/game_move_accel_popup.h"
#include "shop/speedup/game_use_consume_popup.h"
#include "shop/store/game_shop_confirm_ui.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/game_shop_retraction_ui.h"
#include "shop/summons/game_summons_popup_ui.h"
#include "shop/summons/game_summons_ui.h"
#include "shop/tooltips/game_soldier_tool_tip.h"
#include "shop/tooltips/game_tool_tip.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerShopScreens(LobbyScreens& screens) {
  // This factory goes into the shared layer hooks and not into `screens`, so the call changes
  // state beyond its argument.
  layerHooks().toolTip = LobbyScreens::factory<GameToolTip>();
  screens.soldierToolTip = LobbyScreens::factory<GameSoldierToolTip>();
  screens.rewardCell = LobbyScreens::factory<GameRewardItem>();
  screens.addPopup<GameUseConsumePopup>(PopupId::UseConsume);
  // The rows of GameUseList cast their owner to GameAccelPopup to learn the job's end, so a
  // replacement class here has to derive from it.
  screens.addPopup<GameAccelPopup>(PopupId::Accel);
  screens.addPopup<GameMoveAccelPopup>(PopupId::MoveAccel);
  screens.addPopup<GameSummonsUI>(PopupId::Summons);
  screens.addPopup<GameSummonsPopupUI>(PopupId::SummonsDirection);
  // GameUseConsumePopup::onShop opens this id and then selects a tab in it by event.
  screens.addPopup<GameConsumeItemUI>(PopupId::Consume);
  screens.addPopup<GameItemUsePopup>(PopupId::ItemUse);
  screens.addPopup<GameItemInfoPopup>(PopupId::ItemInfo);
  screens.addPopup<GameNameChangePopup>(PopupId::NameChange);
  // GameUseList::onChainUse looks for this id before opening it, and opens it as a
  // GameAccelChainPopup. Without the entry its button does nothing, and with another class the
  // typed open would not match.
  screens.addPopup<GameAccelChainPopup>(PopupId::AccelChain);
  screens.addPopup<GameBuyChainPopup>(PopupId::BuyChain);
  screens.addPopup<GameInvenChainListUI>(PopupId::InvenChainList);
  screens.addPopup<RecommendPopup>(PopupId::Recommend);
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
