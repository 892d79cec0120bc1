#pragma once

#include "battle/actors/manager/character_manager.h"
#include "battle/flow/game_mode.h"
#include "battle/flow/skill_objects/skill_obj_manager.h"
#include "ui/framework/layer/base_layer.h"

/// A battle without a script, on a layer that the test owns. In a scene, it steps the fighters and the skill objects.
class BareMode : public GameMode {
 public:
  explicit BareMode(BaseLayer& layer) : layer_{&layer} {
    CreateManager();
    scheduleUpdate();
  }

  [[nodiscard]] BaseLayer* GetLayer() const override { return layer_; }

  void update(float dt) override {
    CharacterManager::getInstancePtr()->update(dt);
    skillObjects()->update(dt);
  }

 private:
  engine::Weak<BaseLayer> layer_;
};
