#pragma once

#include "app/scenes/layer_scene.h"

class UpdateLayer;

/// Drives the patcher and shows its progress, then leads to the login scene.
class SceneUpdate : public LayerScene {
 public:
  bool init() override;
  void Start() override;
  /// Also stops a download that is still running.
  void Clear() override;

 private:
  enum class Phase { DropPackage, StartDownload, Downloading, Stopped };

  void runStep() override;
  void startUpdate();
  void UpdateProgress();
  void UpdateEvent();
  void askForDownload();
  void UpdateError();

  static void onBeginDownload();
  static void onGameEnd();
  void onRetryDownload() { phase_ = Phase::StartDownload; }

  Phase phase_ = Phase::DropPackage;
  float percent_ = 0;
  UpdateLayer* layer_ = nullptr;
};
