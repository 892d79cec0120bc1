#pragma once

#include "ui/framework/base/game_ui.h"

class ConsumeBuffEvent;
class GuildSkillInfoEvent;

/// A line of the buff list. One whose table row is missing stays blank.
class GameBuffCellUI : public CGameUI {
 public:
  bool init() override;
  void SetConsumeData(const ConsumeBuffEvent& buff);
  void SetGuildData(const GuildSkillInfoEvent& skill);
};

/// The running buffs with their times, then the guild's skills. Its lower left corner is its origin; a touch closes it.
class GameBuffListUI : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;
  void setVisible(bool visible) override;
  void onTouchEnded(const engine::Touch& touch) override;

  void UpdateBuffList();

 private:
  GameBuffCellUI& addCell();
  /// The frame shrinks to its rows, down to the room of one, and grows back up to the layout's height; its lower
  /// edge stays where it is.
  void fitFrame();

  engine::ListView* list_ = nullptr;
  engine::Node* frame_ = nullptr;
  float fullHeight_ = 0;
};
