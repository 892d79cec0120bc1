#pragma once

#include "cards/synergy/chemi_mode.h"
#include "ui/framework/base/game_ui.h"

class GameChemiLeft;
class GameChemiRight;
struct DataPlayerChemistry;
struct DataTeamSkill;

/// What the synergy and team-skill screens share. A tap in the list on the right selects a character and its group;
/// the left half shows both, and two arrows step through the group's levels. Either screen can put the other in its
/// place.
class GameChemiScreen : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;

 protected:
  explicit GameChemiScreen(ChemiMode mode) : mode_{mode} {}

  [[nodiscard]] virtual GameChemiRight* addList() = 0;
  [[nodiscard]] virtual engine::Ref<CGameUI> makeOtherScreen() const = 0;
  /// False, with nothing selected, when there is no such group.
  virtual bool selectGroup(uint32_t id) = 0;
  /// Of the selected group. Levels count from 1.
  [[nodiscard]] virtual int levelCount() const = 0;
  [[nodiscard]] virtual engine::Ref<engine::Node> makePage(int level) = 0;

 private:
  void SelectSimpleBtn(uint32_t character, uint32_t group);
  void onLeftClick();
  void onRightClick();
  void SetSkillInfo(int level);
  void goToOtherScreen();

  ChemiMode mode_;
  GameChemiLeft* left_ = nullptr;
  GameChemiRight* right_ = nullptr;
  bool hasGroup_ = false;
  int level_ = 1;
};

/// The synergies: bonuses for having collected every member of a group.
class GamePlayerChemi : public GameChemiScreen {
 public:
  GamePlayerChemi() : GameChemiScreen{ChemiMode::Synergy} {}

 private:
  GameChemiRight* addList() override;
  engine::Ref<CGameUI> makeOtherScreen() const override;
  bool selectGroup(uint32_t id) override;
  int levelCount() const override;
  engine::Ref<engine::Node> makePage(int level) override;

  const DataPlayerChemistry* synergy_ = nullptr;
};

/// The team skills, and who is needed for each.
class GameTeamSkill : public GameChemiScreen {
 public:
  GameTeamSkill() : GameChemiScreen{ChemiMode::TeamSkill} {}

 private:
  GameChemiRight* addList() override;
  engine::Ref<CGameUI> makeOtherScreen() const override;
  bool selectGroup(uint32_t id) override;
  int levelCount() const override;
  engine::Ref<engine::Node> makePage(int level) override;

  const DataTeamSkill* skill_ = nullptr;
};
