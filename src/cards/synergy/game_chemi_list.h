#pragma once

#include <algorithm>
#include <vector>

#include "ui/framework/base/game_ui.h"

struct DataPlayerChemistry;
struct DataTeamSkill;

/// The value of a level in a list that starts with level 1. Levels outside it take its nearest end; an empty list is 0.
template <class Value>
[[nodiscard]] Value valueAtLevel(const std::vector<Value>& values, int level) {
  return values.empty() ? Value{} : values[std::clamp(level, 1, static_cast<int>(values.size())) - 1];
}

/// One group in the list: its title and level, its members' cards, and a cell about what it gives.
class GameChemiList : public CGameUI {
 public:
  bool init() override;

  void setGroupId(uint32_t id) { groupId_ = id; }
  [[nodiscard]] uint32_t groupId() const { return groupId_; }
  [[nodiscard]] int level() const { return level_; }

  void SetTitle(std::string_view title);
  void SetLevel(int level, int maximum);
  /// Puts the card to the right of those before it.
  void AddCard(engine::Node* card);
  /// Makes the cell.
  template <class Cell>
  Cell* AddInfo() {
    return addUI<Cell>(get("Node_synergy"));
  }
  /// For the group that needs nobody.
  void showNoMembers();

 private:
  uint32_t groupId_ = 0;
  int level_ = 0;
  engine::Vec2 nextCard_;
  float cardStep_ = 0;
};

/// The cell of a synergy: its first bonus.
class GameChemiSynergy : public CGameUI {
 public:
  bool init() override;
  void show(const DataPlayerChemistry& synergy, int level);
};

/// The cell of a team skill. A tap selects the skill with its first member.
class GameTeamSkillIcon : public CGameUI {
 public:
  bool init() override;
  void show(const DataTeamSkill& skill, int level);

 private:
  void onSelect();

  uint32_t firstMember_ = 0;
  uint32_t skillId_ = 0;
};
