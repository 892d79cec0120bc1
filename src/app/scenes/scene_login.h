#pragma once

#include "app/scenes/layer_scene.h"

class LoginLayer;
enum class EventId;

/// From "touch to start" to a successful login. Each step shows a screen, and the account flow of `NNetworkLogin`
/// chooses the next. It begins at `NNetworkLogin::g_LoginFirstState`.
class SceneLogin : public LayerScene {
 public:
  /// Creates and loads the managers that every later scene needs.
  static void CreateCommonMgr();

  bool init() override;
  void Start() override;

 private:
  void runStep() override;
  void show(EventId screen);
  void onIgawPopup();
  void signIn();

  int settledFrames_ = 0;
  int promotionWaitFrames_ = 0;
  LoginLayer* layer_ = nullptr;
};
