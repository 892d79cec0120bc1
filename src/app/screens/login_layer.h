#pragma once

#include <vector>

#include "app/screens/title_background.h"
#include "ui/framework/layer/base_layer.h"

class GameFirstJoinPopup;

/// The layer of the login scene. It shows one of its five screens at a time, each on a UI event.
class LoginLayer : public BaseLayer {
 public:
  /// Reads `serverListFile()`, which stays as it is when the file cannot be read.
  static void LoadJson();

  void Start() override;
  /// Closes a message box if one is open, and otherwise asks whether to leave.
  void AppBack() override;
  void SetLayerPos() override;

  /// Builds the screens, all hidden.
  void onLoginScene();
  void SetTitleBackGround() { addTitleBackground(*this); }
  void AllHidePopup();

 protected:
  void LayerEvent() override;

 private:
  template <class Screen>
  Screen* addScreen();
  /// False when the screen does not exist.
  bool showOnly(CGameUI* screen);

  void onGameAccess();
  void onGoolgleJoin();
  void onNameSetting();
  void onGameStart();
  void onSelectServer();

  engine::Weak<CGameUI> access_;
  engine::Weak<GameFirstJoinPopup> join_;
  engine::Weak<CGameUI> nickname_;
  engine::Weak<CGameUI> start_;
  engine::Weak<CGameUI> serverList_;
  std::vector<engine::Weak<CGameUI>> screens_;
};
