#pragma once

#include "app/scene_base.h"

class LoginLayer;

/// From "touch to start" to a successful login. Each step shows a screen, and the account flow of `NNetworkLogin`
/// chooses the next.
class SceneLogin : public SceneBase {
 public:
  /// The step with which a new login scene begins. A log-out sets `SignIn`, which skips the waits and the touch.
  static inline LoginStep g_LoginFirstState = LoginStep::Settle;

  /// Creates and loads the managers that every later scene needs.
  static void CreateCommonMgr();

  bool init() override;
  void Start() override;
  void SetLayerPos() override;
  void AppBack() override;
  void update(float dt) override;

 private:
  void runStep();
  void onIgawPopup();
  void signIn();

  int settledFrames_ = 0;
  int promotionWaitFrames_ = 0;
  LoginLayer* layer_ = nullptr;
};
