#pragma once

#include <optional>

#include "engine/scene/geometry.h"
#include "registry/popup_id.h"

class CGameUI;
class Player;
class ScreenTour;

/// Opens a popup of the lobby by its id with what its caller hands it, as a player reaches it: the city map's on a
/// tile that holds what each is about, the staff's screens told whose they are, the bag's with an item from the bag,
/// the speed-up with a job that runs.
/// Any other popup opens bare.
class PopupCaller {
 public:
  PopupCaller(Player& player, ScreenTour& tour) : player_(player), tour_(tour) {}

  /// Closes what is open, then opens the popup. The first popup of the city map signs in again, with neighbours
  /// beside the school and a few things in the bag, and makes the map the home view until a popup of another band.
  void open(PopupId id);

 private:
  struct Tiles {
    engine::Vec2 home, rival, monster, boss, field, fort;
  };

  Tiles settleTheNeighbourhood();
  void openOnTile(PopupId id);
  /// Speed-up is offered for a job that runs: here, a research started for it.
  void speedUpAResearch();
  static void asTheBagOpens(PopupId id, CGameUI* screen);
  static void asTheRingOpens(PopupId id, CGameUI* screen);

  Player& player_;
  ScreenTour& tour_;
  std::optional<Tiles> tiles_;
};
