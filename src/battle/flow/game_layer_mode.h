#pragma once

#include "battle/flow/game_mode.h"

/// The mode of the lobby scene. Its `init` builds and starts the `LobbyLayer`.
class GameLayerMode : public GameMode {
 public:
  bool init() override;
  /// Steps the characters, the skill objects and the layer.
  void update(float dt) override;
  void InitGamePos(float /*scale*/) override {}
  void Clear() override;
  void AppBack() override;
  [[nodiscard]] BaseLayer* GetLayer() const override;

 private:
  engine::Weak<BaseLayer> layer_;
};
