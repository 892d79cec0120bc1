/*
 * Drives the percent bars of a versus HUD, with node names built from the side so that one class
 * serves both. For a blow, spark() plays the effect at the bar's present end, the effect's
 * "damage" event calls the callback given to createEffects(), and dropTo() can then move the bar
 * and its slower trail. The end effect does not follow the bar by itself; moveEffectToEnd() has to
 * place it again.
 */
#include "battle/screens/shows/side_gauge.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/actors/manager/character_manager.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

using namespace engine;

namespace {

constexpr float kFull = 100;
constexpr float kDangerPercent = 25;
constexpr float kDropSeconds = 0.2f;
constexpr float kTrailSeconds = 0.7f;
constexpr float kRiseSeconds = 0.5f;
constexpr std::string_view kSparkEffect = "ui_fx_hpgauge_damage";

}  // namespace

// For the player's side, an empty part binds "LoadingBar_my" and "my_hp_text_per", while
// "_condition" binds "LoadingBar_my_condition" and "my_condition_text_per".
SideBar::SideBar(CGameUI& screen, FighterSide side, std::string_view part)
    : side_{side},
      bar_{screen.get<LoadingBar>(fmt::format("LoadingBar_{}{}", sideName(), part))},
      text_{screen.get<Text>(fmt::format("{}{}_text_per", sideName(), part.empty() ? "_hp" : part))} {
  if (!isBound()) return;
  bar_->setPercent(kFull);
  SetHpText(kFull);
}

// The cast cuts the fraction off, so 99.9 reads "99%" and 0.6 already reads "0%".
void SideBar::SetHpText(float percent) const {
  text_->setText(fmt::format("{}%", std::max(static_cast<int>(percent), 0)));
}

ReSkeletonAnimation* SideBar::addEndEffect(std::string_view effect) {
  endEffect_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(effect, bar_, bar_->contentSize().center());
  moveEffectToEnd();
  return endEffect_;
}

// At 25 percent of a bar 200 wide, the friendly end lies at 150 and the other side's at 50.
void SideBar::moveEffectToEnd() const {
  const float share = bar_->percent() / kFull;
  if (endEffect_) endEffect_->setPositionX((isFriendly() ? 1 - share : share) * bar_->contentSize().width);
}

SideGauge::SideGauge(CGameUI& screen, FighterSide side)
    : SideBar(screen, side, ""), trail_{screen.get<LoadingBar>(fmt::format("LoadingBar_{}_bg", sideName()))} {}

float SideGauge::currentHp() const {
  return static_cast<float>(CharacterManager::GetHpCharacters(CharacterManager::getInstancePtr()->team(side_)));
}

void SideGauge::createEffects(bool warnsAtFirst, std::function<void()> onDamage) {
  const std::string_view warning = isFriendly() ? "ui_fx_allygauge_lowhp_idle" : "ui_fx_enermygauge_lowhp_idle";
  warning_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(warning, &bar(), bar().contentSize().center());
  if (warning_) warning_->setVisible(warnsAtFirst);

  if (!addEndEffect(kSparkEffect)) return;
  endEffect_->setEventListener([onDamage = std::move(onDamage)](const TrackEntry&, const SkeletonEvent& event) {
    // Only the part before the first comma counts, so "damage,1" matches as well as a plain
    // "damage".
    if (event.name.substr(0, event.name.find(',')) == "damage") onDamage();
  });
}

void SideGauge::spark() const {
  if (!endEffect_) return;
  endEffect_->clearTrack(0);
  endEffect_->setAnimation(0, kSparkEffect, false);
  moveEffectToEnd();
}

void SideGauge::dropTo(float percent) const {
  SetHpText(percent);
  CGameUI::LoadingtoGauge(&bar(), percent, kDropSeconds);
  CGameUI::LoadingtoGauge(trail_, percent, kTrailSeconds);
}

void SideGauge::riseTo(float percent) const {
  CGameUI::LoadingtoGauge(&bar(), percent, kRiseSeconds);
  CGameUI::LoadingtoGauge(trail_, percent, kRiseSeconds);
}

// Compares the bar as it stands at the call; exactly 25 percent does not warn.
void SideGauge::HpDangerEffect() const {
  if (warning_) warning_->setVisible(bar().percent() < kDangerPercent);
}
