/*
 * Moves a skill button through three looks: used, a flash as the cool-down ends, then ready.
 * `button` must be set before `InitEffect`, and `UpdateEffect` then drives the changes from the
 * remaining percent.
 */
#include "battle/screens/widgets/skill_btn_data.h"

#include "engine/widgets/button.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

namespace {

constexpr std::array<std::string_view, 3> kEffectNames{"inplay_skill_ready1", "inplay_skill_ready2",
                                                       "inplay_skill_ready3"};
constexpr float kEffectScale = 0.7f;
constexpr float kJustUsedPercent = 80;
constexpr uint8_t kReadyOpacity = 200;

}  // namespace

void sSkillBtnData::InitEffect() {
  for (size_t index = 0; index < effects_.size(); ++index) {
    engine::Weak<ReSkeletonAnimation>& effect = effects_[index];
    // Removing the old effect first lets `InitEffect` run again without piling up nodes.
    if (effect) effect->removeFromParent();
    effect =
        NEffectMgr::getInstancePtr()->CreateUIEffectAuto(kEffectNames[index], button, button->contentSize().center());
    if (effect) effect->setScale(kEffectScale);
  }
  ThisShowEffect(WasUsed, false);
}

// Between 0 and 80 nothing changes: at 40 a used button stays used, and a ready one stays ready.
void sSkillBtnData::UpdateEffect(float remainingPercent) {
  if (remainingPercent <= 0 && shown_ == WasUsed) {
    ThisShowEffect(BecomesReady, true);
    if (ReSkeletonAnimation* flash = effects_[BecomesReady]) {
      // Set after `ThisShowEffect`, which clears all listeners through `hideEffects`. The listener
      // keeps `this`, so the object must not move while it is set.
      flash->setCompleteListener([this](const engine::TrackEntry&) { EffectComplete(); });
    }
  } else if (remainingPercent > kJustUsedPercent && shown_ != WasUsed) {
    ThisShowEffect(WasUsed, false);
  }
}

void sSkillBtnData::hideEffects() {
  for (ReSkeletonAnimation* effect : effects_) {
    if (!effect) continue;
    effect->setVisible(false);
    // Or else a flash that is under way would bring the ready look back.
    effect->setCompleteListener(nullptr);
  }
}

void sSkillBtnData::ThisShowEffect(Effect effect, bool loop) {
  hideEffects();
  shown_ = effect;
  ReSkeletonAnimation* node = effects_[effect];
  if (!node) return;
  node->clearTracks();
  node->setAnimation(0, kEffectNames[effect], loop);
  node->setVisible(true);
}

void sSkillBtnData::EffectComplete() {
  ThisShowEffect(IsReady, true);
  if (effects_[IsReady]) effects_[IsReady]->setOpacity(kReadyOpacity);
}
