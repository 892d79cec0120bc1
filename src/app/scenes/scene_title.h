#pragma once

#include "app/scenes/layer_scene.h"
#include "net/connection/app_version.h"

class TitleLayer;

/// The first scene: version file, permissions, logos and terms. It leads to the update scene, or ends the app.
class SceneTitle : public LayerScene {
 public:
  bool init() override;
  void Start() override;

 private:
  void runStep() override;
  void onResponseResult(CAppVersion::Result result);
  static void onPermisionResult(CAppVersion::Result result);
  void awaitAnalyticsUser();
  void showTerms();
  void awaitAnalyticsInit();
  void onVersionCheck();

  static void onGameExit();
  static void onGotoAppShop();
  static void onGotoUpdateScene();

  int settledFrames_ = 0;
  int userWaitFrames_ = 0;
  int initWaitFrames_ = 0;
  TitleLayer* layer_ = nullptr;
};
