#pragma once

#include <string>

#include "battle/flow/events/game_event.h"
#include "ui/framework/layer/layer_tier.h"

// The events for buffs, shields, effects and sounds. "Buff", "Shield" and "charEffect" act on the targets that the
// owner has found, or else on the owner. A scale of 0 leaves the effect's own.

/// ["AniDamage"]: the owner flinches.
struct EventAniDamage final : EventKind<EventAniDamage> {
  void Run(GameMode* mode) override;
};

/// ["Sound", name]
struct EventSound final : EventKind<EventSound> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  std::string sound;
};

/// ["Buff", buff]
struct EventBuff final : EventKind<EventBuff> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;
  void listEffects(SkillEffects& effects) const override;

  uint32_t buffId = 0;
};

/// ["Shield", shield]
struct EventShield final : EventKind<EventShield> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;
  void listEffects(SkillEffects& effects) const override;

  uint32_t shieldId = 0;
};

/// ["charEffect", effect, on the layer, scale x?, scale y?]: leaves the targets for the events after it.
struct EventCharEffect final : EventKind<EventCharEffect> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;
  void listEffects(SkillEffects& effects) const override;

  std::string effect;
  bool onLayer = false;
  engine::Vec2 scale;
};

/// ["layerEffect", effect, x, y, scale x?, scale y?]: at (0, 0) it is scaled to fill the screen.
struct EventLayerEffect final : EventKind<EventLayerEffect, EventMovePos> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;
  void listEffects(SkillEffects& effects) const override;

  std::string effect;
  engine::Vec2 scale;
};

/// ["layerUiEffect", effect, x, y, scale x?, scale y?, tier?, y follows the background's scale?]
struct EventLayerUIEffect final : EventKind<EventLayerUIEffect> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  std::string effect;
  engine::Vec2 position;
  engine::Vec2 scale;
  LayerTier tier = LayerTier::Ui;
  bool followsBackground = false;
};

/// ["RunParticle", file, duration]: particles on the owner's chest.
struct EventRunParticle final : EventKind<EventRunParticle> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  std::string file;
  float duration = 0;
};
