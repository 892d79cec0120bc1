#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "app/scenes/layer_scene.h"
#include "app/scenes/start_up_waves.h"

namespace engine {
class Texture;
}
class TitleLayer;

/// What the loading and the relogin scene share: the title picture, the four waves, and a back key that ends the app.
class WaveSceneBase : public LayerScene {
 public:
  bool init() override;
  void Start() override;
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the back key ends the app here, past the layer scene's own.
  void AppBack() override { SceneBase::AppBack(); }

 protected:
  /// The steps that both scenes have. `first` follows the frames that let the picture appear.
  void runSharedStep(WaveScene scene, LoadingStep first);

  TitleLayer* layer_ = nullptr;

 private:
  int settledFrames_ = 0;
  int leaveFrames_ = 0;
};

/// Follows a login: loads the sprite sheets and the heavy managers in the background, then the player's state.
class SceneLoading : public WaveSceneBase {
 public:
  /// Loads the sprite sheets at once, on the calling thread. The scene itself loads them in the background.
  static void LodingImg();

  void Start() override;
  /// Also waits for the worker.
  void Clear() override;

 private:
  void runStep() override;
  void startWorker();
  // On the worker, which may copy `self` but not look at it.
  void LodingMethod(engine::Weak<SceneLoading> self);
  void LodingImgAsync(engine::Weak<SceneLoading> self);

  void LoadedCallback(const std::shared_ptr<engine::Texture>& texture, const std::string& sheet);

  std::atomic<bool> workerDone_ = false;
  std::atomic<int> sheetsOutstanding_ = 0;
  std::jthread worker_;
};

/// Follows a long absence or an account link: loads the player's state again.
class SceneRelogin : public WaveSceneBase {
 private:
  void runStep() override { runSharedStep(WaveScene::Relogin, LoadingStep::FirstWave); }
};
