#pragma once

#include <array>
#include <span>
#include <vector>

#include "cards/synergy/chemi_mode.h"
#include "ui/framework/base/game_ui.h"

class GameChemiList;

/// The right half of the synergy and team-skill screens: the list of groups with its filter. A derived class fills it
/// in `Start`, and raises the first selection.
///
/// A group's level is the lowest grade among its members, at most 6. At level 0 it is not active.
class GameChemiRight : public CGameUI {
 public:
  enum class Filter { All = 0, Active = 1, Inactive = 2 };

  GameChemiRight();
  ~GameChemiRight() override;

  bool init() override;
  void clear() override;

  /// Marks the button of the screen that is open, and gives the other its action.
  void GotoButtonEnable(ChemiMode open, ButtonHandler goToOther);
  void RemakeList(Filter filter);

  /// 0 for a group that is not listed.
  [[nodiscard]] int FindListGrade(uint32_t groupId) const;
  [[nodiscard]] int groupCount() const { return static_cast<int>(rows_.size()); }
  [[nodiscard]] int activeCount() const;

 protected:
  GameChemiList& MakeListUI(uint32_t groupId, std::string_view title);
  /// Gives the row its cards and its level.
  void addMembers(GameChemiList& row, std::span<const uint32_t> members, ChemiMode mode);

 private:
  engine::ListView* list_ = nullptr;
  std::array<engine::Button*, 3> tabs_{};
  /// Also those that the filter leaves out.
  std::vector<engine::Ref<GameChemiList>> rows_;
};

/// The synergies, by the grades in the collection book.
class GameChemiRightChemiList : public GameChemiRight {
 public:
  void Start() override;
};

/// The team skills, by the grades of the player's cards. The first is that of any team.
class GameTeamRightTeamSkillList : public GameChemiRight {
 public:
  void Start() override;
};
