#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "registry/popup_id.h"

namespace engine {
class Node;
}
class CGameUI;
class Player;
class ScreenTour;

/// Opens the popups of the lobby as their callers do, from one table that knows, for each popup, how a player reaches
/// it and what its caller hands it: the city map's on a tile that holds what each is about, the staff's screens told
/// whose they are, the bag's with an item from the bag, the speed-up with a job that runs, the card screens with a
/// card, the guide with a step of its own, the march popups on a march that walks the map, a rally's detail from the
/// station's list.
/// Where the popup can be opened bare by its id, that is shot as well, for the bare one must show nothing broken
/// either.
class PopupCaller {
 public:
  PopupCaller(Player& player, ScreenTour& tour) : player_(player), tour_(tour) {}

  /// Shoots every popup that the lobby registers with an id from `from` up to `to`: first each by its id, as
  /// <id>, then each that a caller fills beside it, as <id>_<what it shows>.
  void showBand(int from, int to);
  /// For every popup of the band, opened anew for each, taps each of its shown and enabled buttons through the tour,
  /// which notes those that answer nothing. A count's minus that answers nothing is let off only where the count is
  /// at its lowest: after its plus has raised the count, the minus must bring it down.
  void pressEveryButton(int from, int to);
  /// The popups of the bands pressed that did not open, as their callers open them.
  [[nodiscard]] const std::vector<PopupId>& unopened() const { return unopened_; }

 private:
  struct Tiles {
    engine::Vec2 home, rival, monster, boss, field, fort;
  };
  /// How a caller opens and fills a popup. Without a name of its own, it takes the bare opening's place: the popup
  /// is not reached by its id alone.
  struct Call {
    PopupId id;
    const char* shows;
    void (*open)(PopupCaller&, PopupId);
  };
  [[nodiscard]] static std::span<const Call> calls();

  /// Closes what is open, then opens the popup by its id, or by the call that stands in for that. The first popup of
  /// the city map signs in again, with neighbours beside the school and a few things in the bag, and makes the map the
  /// home view until a popup of another band.
  void open(PopupId id);
  /// The neighbourhood that the city map's popups need, and the home view of the popup's band.
  void prepare(PopupId id);
  void shoot(std::string_view what);
  /// The popup of the id as it shows, opened by its caller; null when it is not on the screen.
  [[nodiscard]] CGameUI* shown(PopupId id) const;
  /// Called for a minus that answered nothing, shot as `what`.
  void pressAtTheLowest(engine::Node& minus, const std::string& what);

  Tiles settleTheNeighbourhood();
  void openOnTile(PopupId id);
  /// The player's own hunt, or a neighbour's, on its way to the monster, touched on the map.
  void touchAMarch(PopupId id);
  /// Shot bare first; then a mate of the guild calls a rally on a school nearby, another joins it, and the player
  /// opens it from the station's list.
  void openAMatesRally();
  /// Speed-up is offered for a job that runs: here, a research started for it.
  void speedUpAResearch();
  static void asTheBagOpens(PopupId id, CGameUI* screen);
  static void asTheRingOpens(PopupId id, CGameUI* screen);

  Player& player_;
  ScreenTour& tour_;
  std::optional<Tiles> tiles_;
  std::vector<PopupId> unopened_;
};

/// Taps the highest shown button of that name, as the first row of a list.
void tapTopmost(Player& player, std::string_view button);
