#pragma once

#include "school/services/security/game_rok_arrive_popup.h"

/// An attack on its way, to the school or to a march on a field: both sides, the enemy's characters and soldiers.
class GameRokArriveAtkPopup : public GameRokArrivePopup {
 public:
  bool init() override;
  void SetUI(const WorldArriveData& arrival) override;

 private:
  void showCategory(bool school);
  void SetCollectInfo(const WorldArriveData& arrival);

  engine::Node* schoolPanel_ = nullptr;
  engine::Node* fieldPanel_ = nullptr;
};
