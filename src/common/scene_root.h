#pragma once

#include "common/scene_steps.h"

/// What `SceneControl` asks of the root layer of a scene, the child of the engine's scene that carries `kRootLayerTag`.
/// `SceneBase` (app/scene_base.h) derives from it as a second base.
class SceneRoot {
 public:
  static constexpr int kRootLayerTag = 11111;

  virtual void SetLayerPos() = 0;
  virtual void SetSceneStep(SceneStep step) = 0;
  virtual void AppBack() = 0;
  virtual void AppPause() = 0;

 protected:
  ~SceneRoot() = default;
};
