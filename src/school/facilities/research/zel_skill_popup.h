#pragma once

#include <string>
#include <vector>

#include "school/facilities/research/zel_skill_condition_ui.h"
#include "school/facilities/timed_job/timed_job_panel.h"
#include "ui/framework/base/game_ui.h"

class GameTableViewUI;
class GlobalEvent;
class ResearchEvent;
struct DataResearch;

/// The research detail: one research at the player's level, what its next level needs and gives, and the buttons
/// that start, speed up, cancel and complete it. It has no layout of its own: it works on the nodes under the parent
/// that the research screen gives it.
class ZelSkillPopup : public CGameUI {
 public:
  bool init() override { return true; }
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void WealthUpdate() override;

  /// Binds the buttons and texts under the node. Call it before `Start`.
  void setParentNode(engine::Node* parent);
  /// Any row of the research will do: the panel shows the row of the player's level.
  void setResearchInfo(const DataResearch* research);
  [[nodiscard]] const DataResearch* research() const { return research_; }
  [[nodiscard]] const std::vector<sConditionUI>& conditions() const { return conditions_; }
  [[nodiscard]] int gemPrice() const { return gemPrice_; }

  /// "%.0f" for a bonus that counts things, "%.1f%%" for the others and for a number that is no kind of bonus.
  [[nodiscard]] static std::string affectText(int affect, float value);
  /// The needs of the step to the next level, in the order that the start button checks them.
  [[nodiscard]] static std::vector<sConditionUI> conditionsOf(const DataResearch& research);

 private:
  void eventUIRefresh();
  void setResearchData();
  void setPopupUI();
  void setAffectValue();
  void setPopupState();
  void setResearchingMode(const ResearchEvent& job);
  [[nodiscard]] static std::string cancelName(const GlobalEvent& job);
  void ResearchIngName();
  void setComplitePrice();
  void setResearchTime();
  void showRunning(bool shown);

  void onResearch();
  void onCompliteStart();

  engine::Node* parent_ = nullptr;
  engine::Node* idle_ = nullptr;     ///< "node_research_no"
  engine::Node* running_ = nullptr;  ///< "node_research_ing"
  engine::Button* researchButton_ = nullptr;
  engine::Button* atOnceButton_ = nullptr;
  TimedJobPanel researching;
  GameTableViewUI* list_ = nullptr;

  const DataResearch* research_ = nullptr;
  std::vector<sConditionUI> conditions_;
  int gemPrice_ = 0;
  bool maxLevel_ = false;
  bool npcLevelMet_ = false;
  bool needsMet_ = false;
  bool researching_ = false;
};
