/*
 * Drives one shortcut button: it turns a table row into a caption, an icon and a destination, and
 * leads there on a tap. Passing fills the record, SetInfo stores and shows it, and both the badge
 * and the tap then read the stored popup, which decides how the page number is understood.
 */
#include "lobby/hud/game_lobby_hud_event_btn.h"

#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/button.h"
#include "lobby/hud/game_lobby_hud_event_ui.h"
#include "player/shop/shop_manager.h"
#include "registry/string_to_enum.h"
#include "shop/events/attendance/game_attend_event_ui.h"
#include "shop/store/game_shop_popup_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

void sEventBtnInfo::Passing(Reply row) {
  row.readInto(caption, icon);
  popup = enumNamed<PopupId>(row[2].as<std::string>());
  page = NStringToEnum::getInstance()->GetStrToInt(row[3].as<std::string>());
}

bool GameLobbyHudEventBtn::init() {
  addCSS("ui/Public/HUD/hud_button_event_icon.csb");
  button_ = addBtnFunc("button_icon", &GameLobbyHudEventBtn::onClick);
  return true;
}

void GameLobbyHudEventBtn::SetInfo(sEventBtnInfo info) {
  info_ = std::move(info);
  // Reads info_ because info has been moved from. The shared path must be set by now, or the frame
  // name lacks its beginning.
  const std::string icon = GameLobbyHudEventUI::g_strPath + info_.icon;
  // An unknown frame leaves the button's present picture in place.
  if (engine::SpriteFrameCache::instance().tryFrame(icon)) button_->normalImage().loadPicture(icon);
  setText("text", info_.caption);
}

bool GameLobbyHudEventBtn::IsAlarm() {
  const bool rewardWaits = hasReward();
  AddAlarmSpine(get("node_reddot"), {}, rewardWaits);
  return rewardWaits;
}

bool GameLobbyHudEventBtn::hasReward() const {
  const ShopManager& shop = *ShopManager::getInstancePtr();
  if (info_.popup == PopupId::AttendEvent) return shop.IsAttendEventAlarm(toEnum<AttendEventType>(info_.page));
  if (info_.popup != PopupId::Shop) return false;
  switch (toEnum<ShopPage>(info_.page)) {
    case ShopPage::Ssr: return shop.IsGroupPackageAlarm();
    case ShopPage::Crow: return shop.IsLevelEventAlarm() || shop.IsFundGrowAlarm();
    default: return false;
  }
}

void GameLobbyHudEventBtn::onClick() {
  if (info_.popup != PopupId::Shop && info_.popup != PopupId::AttendEvent) return;
  CGameUI* popup = lobby().GetPopupUI(info_.popup);
  // A negative page still opens the popup but selects no tab in it.
  if (info_.page < 0) return;
  if (auto* shop = dynamic_cast<GameShopPopupUI*>(popup)) shop->SetSelectBtn(info_.page);
  if (auto* attendance = dynamic_cast<GameAttendEventUI*>(popup)) {
    attendance->SetSelectTab(info_.page);
    attendance->SetTab(info_.page);
  }
}
