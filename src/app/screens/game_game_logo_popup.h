#pragma once

#include "ui/framework/base/game_ui.h"

/// The opening on white: the store's video, then the maker's logo. At its end the title scene goes on.
class GameGameLogoPopup : public CGameUI {
 public:
  void Start() override;
  void onLogoPlay();

 private:
  void onTarvoLogo();
  void onGotoAgreePopup();
  void removeVideo();

  engine::Weak<engine::Node> video_;
};
