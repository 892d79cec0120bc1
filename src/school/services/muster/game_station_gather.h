#pragma once

#include <array>

#include "school/facilities/game_school_popup.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

/// The station: the guild's musters on two tabs, attack and defence. A row opens the muster's detail.
class GameStationGather : public GameSchoolPopup {
 public:
  static constexpr int kAttackTab = 0;
  static constexpr int kDefenceTab = 1;

  bool init() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

  [[nodiscard]] int tab() const { return tab_; }
  [[nodiscard]] engine::ListView* list() const { return list_; }

 private:
  void SetStartTab();
  void AddTabList(int jobList);
  void refill();
  void MusterListRefrash();
  void onSelectTeam(engine::Widget* sender);
  void onSelectEnemy(engine::Widget* sender);

  int tab_ = kAttackTab;
  std::array<engine::Button*, 2> tabs_{};
  engine::Node* notice_ = nullptr;
  engine::ListView* list_ = nullptr;
};
