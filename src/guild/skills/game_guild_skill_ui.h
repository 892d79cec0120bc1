#pragma once

#include <vector>

#include "ui/framework/base/game_ui.h"

class GameTableViewUI;

/// The guild's skills, one row each, above the guild materials that the player holds.
class GameGuildSkillUI : public CGameUI {
 public:
  static constexpr int kMaterialKinds = 5;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  void SetGuildSkillData();
  void refreshList();
  /// Counts the skills again; `fromTop` goes back to the first row, else the view stays where it is.
  void ReLoadData(bool fromTop);

  /// The skills in the list, which leaves out any without a row for its level.
  [[nodiscard]] const std::vector<int>& shownSkills() const { return shown_; }

 private:
  void SkillIndexLoad();
  void UpdataHaveMaterial();
  void countShown();

  GameTableViewUI* list_ = nullptr;
  std::vector<int> skills_;
  std::vector<int> shown_;
};
