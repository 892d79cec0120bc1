#pragma once

#include <optional>

#include "battle/actors/status/shield_buff.h"

/// A fighter's shield; it has one at most.
class ShieldController : public CharNode {
 public:
  using CharNode::CharNode;

  /// Ends the present shield, and raises a new one.
  void SetShieldBuff(const DataShieldBuff& row);
  void update(float dt) override;
  /// Gives what passes of a hit: all of it without a shield.
  float AddDamage(float damage) { return shield_ ? shield_->AddDamage(damage) : damage; }
  /// Ends it without its end actions, or with them.
  void BrackShield();
  void RemoveShield();
  /// Drops it without ending it.
  void Clear() override { shield_.reset(); }

  [[nodiscard]] ShieldKind GetShieldType() const { return shield_ ? shield_->GetShieldType() : ShieldKind::None; }
  /// What it can still absorb.
  [[nodiscard]] float points() const { return shield_ ? shield_->points() : 0; }

 private:
  std::optional<ShieldBuff> shield_;
};
