#pragma once

#include "app/scene_base.h"

/// A developer's screen for trying the platform's sign-in and analytics. Nothing leads to it, or away from it.
class SceneTest : public SceneBase {
 public:
  bool init() override;
  void Start() override {}
  void update(float /*dt*/) override {}
};
