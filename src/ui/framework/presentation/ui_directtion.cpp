/*
 * Plays steps in order, with `current_` as the cursor. `Run` moves it on, makes the step's effect
 * and attaches the listeners. Events then go to `EffectEvent`, and the end goes to
 * `EffectComplete`, which calls `onEnd` and, with auto-advance on, `Run` again. Running past the
 * last step ends the playing state, and `Reset` puts the cursor back to -1.
 */
#include "ui/framework/presentation/ui_directtion.h"

#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

using namespace engine;

// Callbacks may reset the chain or add to it, so each works on copies and finds its step anew.

UIDirecttion::Entry* UIDirecttion::currentEntry() {
  return current_ >= 0 && current_ < stepCount() ? &steps_[static_cast<size_t>(current_)] : nullptr;
}

ReSkeletonAnimation* UIDirecttion::effectOf(int step) const {
  return step >= 0 && step < stepCount() ? steps_[static_cast<size_t>(step)].effect.get() : nullptr;
}

void UIDirecttion::Run() {
  ++current_;
  Entry* entry = currentEntry();
  playing_ = entry != nullptr;
  if (!entry) return;

  const sUiDirect& step = entry->step;
  const Ref<ReSkeletonAnimation> effect =
      NEffectMgr::getInstancePtr()->CreateUIEffect(step.effectName, step.parent, step.position);
  entry->effect = effect;
  if (!effect) {
    if (const auto onEnd = step.onEnd) onEnd();
    return;
  }

  // Only the current step is heard: once `current_` is 1, the effect of step 0 may still play, but
  // its events are dropped. The weak pointer is tested first, because an effect may outlive the
  // chain.
  const auto isCurrent = [chain = Weak{this}, index = current_] { return chain && chain->current_ == index; };
  effect->setEventListener([this, isCurrent](const TrackEntry&, const SkeletonEvent& event) {
    if (isCurrent()) EffectEvent(event.name);
  });
  effect->setCompleteListener([this, isCurrent](const TrackEntry&) {
    if (isCurrent()) EffectComplete();
  });
}

void UIDirecttion::EffectEvent(std::string_view event) {
  if (event.empty()) return;
  // "hit,2" gives "hit"; without a comma `find` returns `npos`, and the whole name is the key.
  const std::string_view key = event.substr(0, event.find(','));
  const sUiDirect step = currentEntry()->step;
  for (const auto& [name, handler] : step.eventHandlers) {
    if (name == key && handler) handler();
  }
  if (!step.eventHandlers.empty() || key != step.eventKey) return;
  if (step.onEvent) step.onEvent();
  if (step.onValue) step.onValue(step.value);
}

void UIDirecttion::EffectComplete() {
  // Taking the callback out before the call keeps it from running again if the effect completes
  // twice.
  if (const auto onEnd = std::exchange(currentEntry()->step.onEnd, nullptr)) onEnd();
  if (autoAdvance_) Run();
}

void UIDirecttion::Show(bool visible) {
  for (const Entry& entry : steps_) {
    if (entry.effect) entry.effect->setVisible(visible);
  }
}

void UIDirecttion::Reset() {
  current_ = -1;
  // The steps are moved out first, so the chain is already empty while its effects are being
  // removed.
  for (const Entry& entry : std::exchange(steps_, {})) {
    if (ReSkeletonAnimation* effect = entry.effect) {
      effect->clearTracks();
      effect->removeFromParent();
    }
  }
}
