#pragma once

#include "school/facilities/game_school_popup.h"
#include "school/facilities/npc_figure.h"
#include "school/facilities/timed_job/timed_job_panel.h"

struct DataNpcLevelUpList;
struct NpcData;
class NpcUpEvent;

/// A member of staff's information: figure, name and level, texts, three abilities now and at the next level, and
/// below either the next level-up's costs and condition, this member's running level-up, or another member's.
/// Shared by all the staff; `SetNpcType` fills it for one.
class GameSchoolNpcInfo : public GameSchoolPopup {
 public:
  static constexpr int kAbilityLines = 3;

  bool init() override;
  void setVisible(bool visible) override;
  void clear() override;
  void WealthUpdate() override;
  void SetNpcType(SchoolNpc npc) override;

  /// The member whose level-up runs, else the first who can take one now; -1 for none.
  [[nodiscard]] SchoolNpc focusNpc() const { return focus_; }
  [[nodiscard]] const NpcFigure& figure() const { return figure_; }

  /// The level-up of the running job; null when none runs.
  [[nodiscard]] static NpcUpEvent* runningLevelUp();
  /// The member's step from their present level, met or not; null at the top.
  [[nodiscard]] static const DataNpcLevelUpList* levelUpRow(SchoolNpc npc);

 private:
  void getNpcData();
  void initUI();
  void setLevelUpStart() {
    getNpcData();
    initUI();
  }
  void NextConditionSearch();
  void drawCharacter();
  void drawUINpcAbility();
  void drawUIBottomCondition(const NpcUpEvent* job);
  void drawUIBottomLevelUp(const NpcUpEvent* job);
  void setConditionInfo();
  [[nodiscard]] bool isConditionNpc() const;
  void sayNextLevelFirst();
  /// The row of the next level when the member of staff it waits on has the level; otherwise says so, and null.
  [[nodiscard]] const DataNpcLevelUpList* startableRow();
  void guideFocus(std::optional<int> npc, const char* button, engine::Node* parent);

  void onButtonLevelUp();
  void onButtonNowComplete();
  void onButtonInfo();

  [[nodiscard]] engine::Node* condition() const { return condition_; }

  const NpcData* row_ = nullptr;
  int level_ = 0;
  SchoolNpc focus_{-1};
  SchoolNpc conditionNpc_{-1};
  NpcFigure figure_;
  engine::Node* figureHolder_ = nullptr;
  engine::Node* abilities_ = nullptr;
  engine::Node* condition_ = nullptr;
  engine::Node* otherLevelUp_ = nullptr;
  engine::Node* ownLevelUp_ = nullptr;
  TimedJobPanel ownPanel_;
  TimedJobPanel otherPanel_;
};
