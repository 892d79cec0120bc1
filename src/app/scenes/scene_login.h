#pragma once

#include "app/scenes/layer_scene.h"

class LoginLayer;
enum class EventId;

/// From "touch to start" to a successful login. Each step shows a screen, and the account flow of `NNetworkLogin`
/// chooses the next.
class SceneLogin : public LayerScene {
 public:
  /// The step with which a new login scene begins. A log-out sets `SignIn`, which skips the waits and the touch.
  static inline LoginStep g_LoginFirstState = LoginStep::Settle;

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
