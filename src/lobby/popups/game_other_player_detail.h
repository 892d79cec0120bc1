#pragma once

#include <array>

#include "lobby/popups/standing_figure.h"
#include "ui/framework/base/game_ui.h"

/// Another player, as `NNetworkCommon` last heard of them, with their world-skill deck and their jewels.
class GameOtherPlayerDetail : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

 private:
  enum class Tab { WorldSkills = 0, Jewels = 1 };

  void OtherDetail();
  void SetDetailType(Tab tab);
  void showCard(engine::Node* slot, size_t index);
  void showJewel(engine::Node* slot, size_t index);

  std::array<engine::Button*, 2> tabs_{};
  StandingFigure figure_;
};
