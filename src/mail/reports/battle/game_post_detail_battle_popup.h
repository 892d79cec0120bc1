#pragma once

#include "mail/reports/base/game_post_detail_popup.h"

namespace engine {
class ListView;
}

class GamePostDetailBattle;

/// The report of a battle of five against five, also at a resource field. It replays the battle, and its soldier
/// button opens the soldier breakdown.
class GamePostDetailBattlePopup : public GamePostDetailPopup {
 public:
  bool init() override;
  void Start() override;

 protected:
  void fill() override;

 private:
  void onSoldier(engine::Widget* sender);

  engine::ListView* list_ = nullptr;
  GamePostDetailBattle* content_ = nullptr;
};
