#pragma once

#include <array>

#include "school/facilities/game_school_popup.h"

class GameDeckSettingCell;
#include "school/services/game_def_soldier_asset.h"
#include "school/services/security/game_rok_arrive_list_asset.h"

/// The gatehouse: the school's defence deck and soldiers with their total battle point, and the alerts of what is on
/// its way.
class GameSecurityRokbabies : public GameSchoolPopup {
 public:
  static constexpr int kDeckSlots = 5;

  bool init() override;
  void Start() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

  void initDefanceCard();
  void reflashDefSoldier();
  void reflashRokArriveList();

  [[nodiscard]] GameDefSoldierAsset* soldierTable() const { return soldiers_.get(); }
  [[nodiscard]] GameRokArriveListAsset* alertList() const { return alerts_.get(); }

 private:
  void createHaveCardBtn();
  void setDefSoldier();
  void setRokArriveList();
  void setTotalBattlePoint();
  void DefSoldierRefresh();
  void RokArriveListRefresh() { reflashRokArriveList(); }
  void onButtonDeckSetting();
  void onButtonSoldierSetting();

  std::array<engine::Node*, kDeckSlots> holders_{};
  std::array<engine::Weak<GameDeckSettingCell>, kDeckSlots> cells_{};
  engine::Text* total_ = nullptr;
  engine::Weak<GameDefSoldierAsset> soldiers_;
  engine::Weak<GameRokArriveListAsset> alerts_;
};

/// The sum of the defence's battle points as the gatehouse shows it: cards in single precision, then the soldiers'.
[[nodiscard]] float defenceBattlePoint(float cards, double soldiers);
