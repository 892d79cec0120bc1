#pragma once

#include "common/scene_root.h"
#include "common/scene_steps.h"
#include "engine/scene/scene.h"

/// The root layer of a scene: the only child of the engine's scene. Holds the step and handles the back key.
class SceneBase : public engine::Node, public SceneRoot {
 public:
  /// Builds a scene around a new root layer and starts that. When its `init` fails the scene is empty and `layer` null.
  template <class T>
  [[nodiscard]] static engine::Ref<engine::Scene> scene(T*& layer) {
    auto scene = engine::make<engine::Scene>();
    layer = engine::create<T>();
    if (layer) {
      scene->addChild(layer);
      layer->setTag(kRootLayerTag);
      layer->Start();
      layer->InitKey();
    }
    return scene;
  }

  SceneBase() { scheduleUpdate(); }

  /// Builds the scene's content.
  virtual void Start() = 0;
  /// Makes the back key and backspace call `AppBack`.
  virtual void InitKey();
  /// Lets go of the scene's content; also the first thing that happens when the scene is torn down.
  virtual void Clear() {}
  void SetLayerPos() override {}
  void SetSceneStep(SceneStep step) override { step_ = step.number; }
  [[nodiscard]] virtual int GetSceneStep() const { return step_; }
  /// Ends the app, unless the scene knows better.
  void AppBack() override;
  void AppPause() override {}

  /// The tail of every scene's frame: the network's turn, then a pending scene change. Overrides call it last.
  void update(float dt) override;

 protected:
  void teardown() override { Clear(); }

 private:
  int step_ = 0;
};
