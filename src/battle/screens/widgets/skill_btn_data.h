#pragma once

#include <array>
#include <optional>

#include "engine/scene/ref.h"

class ReSkeletonAnimation;
struct DataSkill;
namespace engine {
class Button;
}

/// A skill's button, with the effects that tell whether the skill is ready.
class sSkillBtnData {
 public:
  void InitEffect();
  /// Takes the percent of the cool-down that is still to come.
  void UpdateEffect(float remainingPercent);
  void hideEffects();

  engine::Button* button = nullptr;
  const DataSkill* skill = nullptr;

 private:
  enum Effect { BecomesReady, IsReady, WasUsed, EffectCount };

  void ThisShowEffect(Effect effect, bool loop);
  void EffectComplete();

  std::array<engine::Weak<ReSkeletonAnimation>, EffectCount> effects_;
  Effect shown_ = WasUsed;
};
