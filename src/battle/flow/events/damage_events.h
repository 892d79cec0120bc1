#pragma once

#include "battle/flow/events/game_event.h"

// The events that hurt and heal, and the one that orders an attack.

/// An event that does a share of its `damage` to its owner.
struct PercentEvent : GameEvent {
  void SetData(EventArgs& args) override;
  [[nodiscard]] float amount() const;

  float percent = 0;
};

/// ["damage", percent]
struct EventDamage final : EventKind<EventDamage, PercentEvent> {
  void Run(GameMode* mode) override;
};

/// ["damageLongDistance", percent]
struct EventDamageLongDistance final : EventKind<EventDamageLongDistance, PercentEvent> {
  void Run(GameMode* mode) override;
};

/// ["damageChaos", percent]: attributes do not count for its critical hits.
struct EventDamageChaos final : EventKind<EventDamageChaos, PercentEvent> {
  void Run(GameMode* mode) override;
};

/// ["damagethru", percent]: ignores defence, and is never critical.
struct EventDamageThru final : EventKind<EventDamageThru, PercentEvent> {
  void Run(GameMode* mode) override;
};

/// ["heal", percent]: heals the targets that the owner has found, or else the owner.
struct EventHeal final : EventKind<EventHeal, PercentEvent> {
  void Run(GameMode* mode) override;
};

/// ["damageRect", percent, half width, half height, hit action]: see `GameMode::DamageRect`.
struct EventDamageRect final : EventKind<EventDamageRect, EventMovePos> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;
  void listEffects(SkillEffects& effects) const override;
  [[nodiscard]] bool IsOnly() const override { return true; }

  float percent = 0;
  float halfWidth = 0;
  float halfHeight = 0;
  int hitActionId = 0;
};

/// ["typeAttack", character, attack slot]: every fighter made from that character attacks.
struct EventTypeAttack final : EventKind<EventTypeAttack> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  int characterId = 0;
  int slot = 0;
};
