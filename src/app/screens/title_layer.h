#pragma once

#include "app/screens/title_background.h"
#include "ui/framework/layer/base_layer.h"

class GameAgreePopupUI;
class GameGameLogoPopup;

/// The layer of the title, loading and relogin scenes.
class TitleLayer : public BaseLayer {
 public:
  /// Builds the terms and the logos, both hidden until their events come.
  void onTitleScene();
  /// Shows the pulsing "loading" notice.
  void onLoadingScene();
  void SetTitleBackGround() { addTitleBackground(*this); }
  /// Closes a message box if one is open, and otherwise asks whether to leave.
  void AppBack() override;

 protected:
  void LayerEvent() override;

 private:
  void onGameAgree();
  void onRemovePupAgree();
  void onGameLogo();

  engine::Weak<GameAgreePopupUI> terms_;
  engine::Weak<GameGameLogoPopup> logos_;
};
