#pragma once

#include "world/popups/commands/wait_choice.h"
#include "world/popups/commands/world_march_popup.h"

/// A muster against a school or a back street: the target, five cards, the soldiers (not against a back street), and
/// how long the guild has to join before the march leaves.
class GameWorldGetheringPopup : public WorldMarchPopup {
 public:
  GameWorldGetheringPopup();

  bool init() override;
  void Start() override;
  void setWorldPos(engine::Vec2 tile) override;

  [[nodiscard]] int waitOption() const { return wait_.option(); }

 private:
  void showSchool(const WorldObject& school);
  void showBackStreet();
  void onGethering();

  WaitChoice wait_;
};
