#pragma once

#include <string_view>

#include "registry/popup_id.h"
#include "registry/world_move.h"
#include "ui/framework/base/game_ui.h"

struct WorldArriveData;

/// One alert of the gatehouse: who is on the way and when they arrive. The keeper's level decides how much it shows of
/// an enemy, and whether its link and info buttons answer.
class GameRokArrive : public CGameUI {
 public:
  static constexpr engine::Size kSize{510, 100};

  bool init() override;

  /// Fills the cell; null hides both panels.
  void SetRokArrive(const WorldArriveData* arrival, int keeperLevel);
  void SetArriveLevel(int keeperLevel);
  /// Opens the detail popup of the arrival's kind, or closes the top popup when the arrival has gone.
  void showPopup();

  [[nodiscard]] int infoLevel() const { return infoLevel_; }
  [[nodiscard]] int arrivalId() const { return arrivalId_; }

 private:
  void SetTeam(const WorldArriveData& arrival);
  void SetEnemy(const WorldArriveData& arrival);
  void SetIcon(const WorldArriveData& arrival);
  void setCountdown(const WorldArriveData& arrival, engine::Node* panel);
  void onButtonLink();
  void onButtoninfo();

  int infoLevel_ = 0;
  int arrivalId_ = 0;
  engine::Node* friendly_ = nullptr;
  engine::Node* enemy_ = nullptr;
  engine::Node* icon_ = nullptr;
  engine::Node* lv4Not_ = nullptr;
  engine::Node* lv7Not_ = nullptr;
  engine::Node* lv4_ = nullptr;
  engine::Node* lv7_ = nullptr;
};

/// What an alert of this kind shows and opens: no icon and `PopupId::None` for a kind that raises no alert.
struct RokArriveKind {
  std::string_view icon;
  PopupId popup = PopupId::None;
};
[[nodiscard]] RokArriveKind rokArriveKind(eWorld_Move kind);
