#pragma once

#include "world/popups/commands/world_march_popup.h"

/// A march on another school, or onto a resource field to gather: the target, the time it takes, five cards and the
/// soldiers. Each opening starts from the automatic choice.
class GameWorldReadyPopup : public WorldMarchPopup {
 public:
  GameWorldReadyPopup();

  bool init() override;
  void Start() override;
  void setWorldPos(engine::Vec2 tile) override;

 protected:
  /// The best idle cards of different characters; outside the tutorial none of the stage deck but those in this deck.
  [[nodiscard]] CardList makeAutoDeckList() const override;
  void deckChanged() override;

 private:
  void setAvataUI(const WorldObject& school);
  void setResourcesUI(const WorldObject& field);
  void onMoveButton();

  WorldObjectType kind_ = WorldObjectType::School;
};
