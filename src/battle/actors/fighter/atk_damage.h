#pragma once

#include <array>

#include "battle/actors/fighter/fighter_types.h"

class AniController;

/// The hits that a character has taken since its last step, summed by the kind of number that will show them.
struct sAtkDamage {
  /// Amounts of 0 and less are not hits.
  void AddDmg(HitKind kind, AttributeResult attribute, float amount);
  /// The sum of the waiting hits.
  [[nodiscard]] float waiting() const;
  /// The same, which it also adds to `total`.
  float GetAllDamage();
  /// The highest kind among the waiting hits: it decides how a fighter goes down.
  [[nodiscard]] DamageType GetDeadType() const;
  /// Shows the waiting hits as numbers.
  void AttackDamage(AniController& animation) const;

  int hitCount = 0;  ///< This and `total` run on over the frames.
  float total = 0;
  std::array<float, toIndex(DamageType::Heal) + 1> buckets{};
};
