#pragma once

#include <array>

#include "cards/widgets/base/card_roles.h"
#include "school/facilities/game_school_popup.h"

namespace engine {
class ListView;
}
class ZelSkillPopup;
class ZelSkillTreeUI;

/// The research screen: five tabs of research trees, the page of the chosen tree, and the detail of one research.
class GameZelPresident : public GameSchoolPopup, public ResearchCardHost {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// Shows the research in the detail; with `switchTab`, its tree is chosen and drawn first.
  void showResearchPopup(const DataResearch* research, bool switchTab) override;
  /// Shows the research at level 1 of that id, and chooses its tree, drawing it when another tree is drawn.
  void showResearchPopup(int researchId);
  [[nodiscard]] engine::Node* findLineNode(int tab, int slot) override;

  [[nodiscard]] int selectedTab() const { return tab_; }
  [[nodiscard]] ZelSkillTreeUI* treePage() const;
  [[nodiscard]] ZelSkillPopup* detail() const { return detail_; }

 private:
  void onTap(engine::Widget* tab);
  void FindResearch();
  void drawSkillUI();
  void forgetPage();
  /// Marks the tab; a number that is no tree changes nothing and gives false.
  bool selectTab(int tab);
  /// Draws the chosen tree unless it is the one on the page.
  void ensureTreeDrawn();
  void eventGuideResearchFucosing(int researchId);

  std::array<engine::Button*, 5> tabs_{};
  int tab_ = 0;
  engine::ListView* list_ = nullptr;
  ZelSkillPopup* detail_ = nullptr;
  engine::Weak<ZelSkillTreeUI> page_;
};
