/*
 * Pairs an information half with an avatar half. Visibility goes to both, and a
 * `PlayerInfoChanged` event rereads the first and rebuilds the second on the given tab. Both are
 * null until `Start`, hence the checks.
 */
#include "management/playerinfo/game_player_info_popup.h"

#include "management/playerinfo/game_player_info_avatar_ui.h"
#include "management/playerinfo/game_player_info_ui.h"

void GamePlayerInfoPopup::UiEvent() {
  onEvent(EventId::PlayerInfoChanged, &GamePlayerInfoPopup::Reflash);
}

void GamePlayerInfoPopup::Start() {
  info_ = addUI<GamePlayerInfoUI>();
  avatar_ = addUI<GamePlayerInfoAvatarUI>();
}

void GamePlayerInfoPopup::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (info_) info_->setVisible(visible);
  if (avatar_) avatar_->setVisible(visible);
}

void GamePlayerInfoPopup::SetAvataTab(int tab) {
  if (avatar_) avatar_->SelectTab(tab);
}

void GamePlayerInfoPopup::Reflash(int tab) {
  if (info_) info_->setUI();
  SetAvataTab(tab);
}
