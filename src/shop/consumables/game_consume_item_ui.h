#pragma once

#include <array>
#include <vector>

#include "ui/framework/popups/base_popup.h"

class CConsumeItem;
class GameTableViewUI;
struct DataConsumeItem;

/// The consumable bag: the consumables held and those sold for gems, each by kind. Each row holds two cards, each of
/// which uses, chain-uses or buys its consumable. `SelectConsumeTab` chooses the tabs; `ConsumablesChanged` refills.
class GameConsumeItemUI : public BasePopup {
 public:
  static constexpr int kHeld = 0;
  static constexpr int kShop = 1;
  static constexpr int kAllKinds = -1;
  static constexpr int kFood = 4;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  void SelectTab(int mainTab, int kind, bool reload);
  [[nodiscard]] int mainTab() const { return mainTab_; }
  [[nodiscard]] int kindTab() const { return kind_; }
  /// How many rows a list of that many consumables takes.
  [[nodiscard]] static int rowCount(int consumables);

 private:
  void onMainTab(engine::Widget* sender, engine::TouchPhase phase);
  void onKindTab(engine::Widget* sender, engine::TouchPhase phase);
  void onTabsChosen(int mainTab, int kind);
  void markTabs();
  void TableViewLoad(bool reload);
  void SetTitleText(int kind);

  int mainTab_ = kHeld;
  int kind_ = kAllKinds;
  engine::Node* notice_ = nullptr;
  engine::Node* foodCover_ = nullptr;
  GameTableViewUI* list_ = nullptr;
  std::array<engine::Button*, 2> mainTabs_{};
  std::array<engine::Button*, 6> kindTabs_{};
  std::vector<engine::Weak<CConsumeItem>> held_;
  std::vector<const DataConsumeItem*> sold_;
};
