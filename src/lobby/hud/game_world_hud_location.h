#pragma once

#include "lobby/hud/hud_piece.h"

/// The minimap and the coordinates of the world map's view, with the buttons that lead elsewhere on the map.
class GameWorldHudLocation : public HudPiece {
 public:
  bool init() override;

  /// The middle of the screen, as a tile and in map units.
  void SetWorldLocation(engine::Vec2 tile);
  void SetWorldMapLocation(engine::Vec2 point);

 private:
  /// True, with a notice, on the tutorial's map.
  static bool refuseInTutorial();

  engine::Node* marker_ = nullptr;
  /// The minimap's units for each of the map's.
  engine::Vec2 factor_;
  engine::Vec2 tile_;
};
