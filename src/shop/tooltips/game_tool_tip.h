#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/layer_hooks.h"

enum class eCashType;

/// A layer's tooltip: lines of text in a frame that fits them, or a currency's icon and amount.
///
/// Give it a position and then fill it. Filling hides it at once, and shows it after a moment.
class GameToolTip : public CGameUI, public LayerToolTip {
 public:
  bool init() override;
  void setVisible(bool visible) override;

  /// Both take a touch in window pixels. The second is for `SetCashToolTip`.
  void SetToolTipPos(engine::Vec2 point) override;
  void SetToolCashTipPos(engine::Vec2 point);

  void SetItemToolTip(GameItem* card) override;
  /// These two count the level from 0, and the team skill from 1.
  void SetSkillToolTip(const DataSkill& skill, int level) override;
  void SetPassiveToolTip(const DataPassive& passive, int level) override;
  void SetTeamSkillToolTip(const DataTeamSkill& skill, int level) override;
  void SetWorldSkillToolTip(WorldAffectType bonus, float value) override;
  void SetToolTip(std::string_view text, float seconds) override;
  /// How much of the currency the player holds.
  void SetCashToolTip(eCashType currency);

  /// Calls off a showing that is still to come.
  void onResume() override;
  void onHide() override;

 private:
  void beginFill(float minimumWidth);
  engine::Text* AddText(std::string_view text, engine::Color color, float fontSize);
  void addSkillHeading(std::string_view name, std::string_view kindKey);
  void addDescription(std::string_view pattern, float value);
  void RePosition();
  void SetShowTimer(float seconds);
  void onShow();

  engine::Node* textLayout_ = nullptr;
  engine::Node* frame_ = nullptr;
  engine::Text* pattern_ = nullptr;
  engine::Text* kindLabel_ = nullptr;
  engine::Node* cashLayout_ = nullptr;

  std::vector<engine::Text*> lines_;
  /// The room that the lines take so far.
  engine::Size block_;
  engine::Vec2 point_;
  bool showsCash_ = false;
};
