#pragma once

#include "battle/actors/fighter/fighter_types.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

class BaseLayer;

/// What a battle scene, or the lobby scene, creates first. It owns the layer and the managers, and runs their frame.
class GameMode : public engine::Node {
 public:
  bool init() override;

  /// Sets the box in which fighters may move, for a field drawn at that scale.
  virtual void InitGamePos(float scale);
  virtual void Start() {}
  /// Lets go of the managers and the layer. The scene calls it before it goes.
  virtual void Clear() {}
  virtual void AppBack() {}
  /// The app goes to the background.
  virtual void AppPause() {}
  virtual void Pause(bool paused);

  /// The scene's touches. Returning true asks for the touch's other phases.
  virtual bool onTouchBegan(const engine::Touch& /*touch*/) { return true; }
  virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
  virtual void onTouchEnded(const engine::Touch& /*touch*/) {}
  virtual void onTouchCancelled(const engine::Touch& /*touch*/) {}
  [[nodiscard]] virtual BaseLayer* GetLayer() const { return nullptr; }

  // What fighters tell it.
  virtual void DeadPalyer(InstanceId /*player*/) {}
  virtual void DeadEnemy(InstanceId /*enemy*/) {}
  /// Starts a close-up of the point.
  virtual void ZoomLayer(engine::Vec2 /*point*/) {}
};
