#pragma once

#include <optional>

#include "ui/framework/base/game_ui.h"

enum class BlackLayerStep : int32_t;

/// Darkens the field while the player drags an order, and names the skill that is being aimed.
class GameSkillBlackLayer : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;
  /// Undoes the camera, so that it covers the screen at any zoom.
  void update(float dt) override;

 private:
  void onStep(BlackLayerStep step, std::optional<uint32_t> skillId);
  void showSkill(uint32_t skillId);
  void SetDesc(std::string_view description);
  void showLines(std::string_view first, std::string_view second);

  engine::Node* root_ = nullptr;
};
