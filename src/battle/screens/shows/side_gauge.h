#pragma once

#include <functional>
#include <string>

#include "battle/actors/fighter/fighter_types.h"
#include "ui/framework/base/game_ui.h"

/// A bar of a versus HUD, with its percent as a text. The friendly bar empties towards the right, and the other
/// towards the left.
class SideBar {
 public:
  /// `part` is empty for the HP and "_condition" for the morale.
  SideBar(CGameUI& screen, FighterSide side, std::string_view part);

  /// Whether the layout has its nodes. Otherwise it must not be used.
  [[nodiscard]] bool isBound() const { return bar_ && text_; }
  [[nodiscard]] engine::LoadingBar& bar() const { return *bar_; }
  [[nodiscard]] bool isFriendly() const { return side_ == FighterSide::Player; }
  /// The whole percent, and no less than 0.
  void SetHpText(float percent) const;
  /// Starts a UI effect at the bar's end.
  ReSkeletonAnimation* addEndEffect(std::string_view effect);
  void moveEffectToEnd() const;

 protected:
  /// How the layouts spell the side.
  [[nodiscard]] std::string_view sideName() const { return isFriendly() ? "my" : "enermy"; }

  FighterSide side_;
  CGameUI::EffectHandle endEffect_;

 private:
  engine::LoadingBar* bar_;
  engine::Text* text_;
};

/// The HP of one side. A blow first sparks at the bar's end; then the bar drops, and a second one trails behind it.
class SideGauge : public SideBar {
 public:
  SideGauge(CGameUI& screen, FighterSide side);

  /// The HP of the side's fighters that count.
  [[nodiscard]] float currentHp() const;

  /// `onDamage` runs when a spark says that the bar should drop.
  void createEffects(bool warnsAtFirst, std::function<void()> onDamage);
  void spark() const;
  void dropTo(float percent) const;
  /// Leaves the text alone.
  void riseTo(float percent) const;
  /// Warns while the bar is low.
  void HpDangerEffect() const;

 private:
  engine::LoadingBar* trail_;
  CGameUI::EffectHandle warning_;
};
