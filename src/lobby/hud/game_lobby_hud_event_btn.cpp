#include "lobby/hud/game_lobby_hud_event_btn.h"

#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/button.h"
#include "lobby/hud/game_lobby_hud_event_ui.h"
#include "player/shop/shop_manager.h"
#include "registry/string_to_enum.h"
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
  const std::string icon = GameLobbyHudEventUI::g_strPath + info_.icon;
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
  lobby().GetPopupUI(info_.popup);
  // TODO(shop): GameShopPopupUI::SetSelectBtn, GameAttendEventUI::SetSelectTab + SetTab: select info_.page, if known
}
