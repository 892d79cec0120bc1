/*
 * Collects hits in one bucket for each kind of number, then totals them, picks the kind that
 * decides the death and shows them. Nothing here empties the buckets.
 */
#include "battle/actors/fighter/atk_damage.h"

#include <numeric>

#include "battle/actors/animation/ani_controller.h"
#include "common/scene_control.h"

namespace {

size_t bucketOf(HitKind kind, AttributeResult attribute) {
  if (kind == HitKind::OverTime) return toIndex(DamageType::OverTime);
  const DamageType plain = kind == HitKind::Critical ? DamageType::Critical : DamageType::Normal;
  // Relies on the attribute results following Normal and Critical in `DamageType` in their own
  // order. Damage over time ignores the attribute.
  return toIndex(plain) + toIndex(attribute);
}

}  // namespace

void sAtkDamage::AddDmg(HitKind kind, AttributeResult attribute, float amount) {
  if (amount <= 0) return;
  buckets.at(bucketOf(kind, attribute)) += amount;
  ++hitCount;
}

float sAtkDamage::waiting() const {
  return std::accumulate(buckets.begin(), buckets.end(), 0.0F);
}

float sAtkDamage::GetAllDamage() {
  const float sum = waiting();
  // A second call on the same hits adds them to `total` again.
  total += sum;
  return sum;
}

DamageType sAtkDamage::GetDeadType() const {
  // Without any waiting hit it ends at bucket 0.
  size_t bucket = buckets.size() - 1;
  while (bucket > 0 && buckets[bucket] == 0) --bucket;
  return static_cast<DamageType>(bucket);
}

void sAtkDamage::AttackDamage(AniController& animation) const {
  const SceneType scene = SceneControl::m_CurrSceneType;
  if (scene != SceneType::BattlePlay && scene != SceneType::RaidPlay) {
    animation.hpBarAllowed = true;
    animation.AttachHpBar();
  }
  for (size_t bucket = 0; bucket < buckets.size(); ++bucket) {
    // Fractions are cut off, so 12.7 is passed on as 12, and an empty bucket as 0.
    animation.ShowDamageType(static_cast<int>(buckets[bucket]), static_cast<DamageType>(bucket));
  }
}
