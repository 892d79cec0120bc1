#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "registry/ids.h"
#include "registry/popup_id.h"
#include "registry/result_code.h"
#include "server/world/tile.h"
#include "support/account.h"
#include "support/engine/driver.h"
#include "support/other_player.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/popups/commands/game_world_target_popup.h"

class CArrowData;
class GameWorldMonsterPopup;
class GameWorldTileMap;
namespace server {
class User;
}

// The ground of the journeys of the city map's commands, in whichever file they stand.

/// A rival's school, two tiles from the commander's.
inline constexpr server::Tile kRival{219, 502};
/// The consumable that moves a school to a chosen tile.
inline constexpr DataId kTransferForm = 403;
/// The scouting research, whose first level lets scouts go out.
inline constexpr int kScouting = 4004;

/// The city map, on a school of its own away from the rivals, with a boss, a monster, a field and a back street next
/// door, and soldiers at home.
class Commander : public Player {
 public:
  static constexpr server::Tile kHome{220, 500};
  static constexpr server::Tile kMonster{221, 500};
  static constexpr server::Tile kBoss{219, 500};
  static constexpr server::Tile kField{220, 502};
  static constexpr server::Tile kBackStreet{221, 498};

  explicit Commander(const Account& account = Account::afterTutorial(), engine::Size frameSize = {1280, 720});

  static void settleIn(server::User& user);
  static engine::Vec2 tile(server::Tile at) { return {static_cast<float>(at.x), static_cast<float>(at.y)}; }

  /// Joins the open guild and logs in again.
  void joinGuild();
  /// After a new login the lobby comes back to the map by itself.
  GameWorldTileMap& openMap();
  [[nodiscard]] GameWorldTargetPopup& ring() const;
  /// Taps the middle of the tile, after closing the ring when it is open by a tap on the map beside it.
  GameWorldTargetPopup& tapTile(engine::Vec2 at);
  void command(RingCommand command);
  /// Taps the tile, and fails unless its ring is of that kind.
  GameWorldTargetPopup& tapRing(engine::Vec2 at, RingType type);

  /// Gives the command on the open ring, and fails unless it opens that popup.
  template <class Popup>
  Popup& commandPopup(RingCommand given, PopupId id) {
    command(given);
    Popup* shown = popup<Popup>(id);
    if (!shown) throw DriverError("the command opened no popup");
    return *shown;
  }

  /// The attack popup of the first level's monster, from its tile on the open map.
  GameWorldMonsterPopup& attackTheMonster();

  /// The popup of that id and class, while it shows.
  template <class Popup>
  [[nodiscard]] Popup* popup(PopupId id) const {
    auto* lobby = dynamic_cast<LobbyLayer*>(&layer());
    auto* popup = lobby ? lobby->findPopup<Popup>(id) : nullptr;
    return popup && popup->isVisible() ? popup : nullptr;
  }

  /// The text of `name` within `parent`, or none.
  [[nodiscard]] std::string textIn(std::string_view name, std::string_view parent) const;
  /// The free tile nearest to that one on which a school may move, or with `blocked` one of a street or water.
  [[nodiscard]] server::Tile emptyTileNear(server::Tile from = kHome, bool blocked = false) const;
  /// Bea, whose school stands at `kRival`.
  OtherPlayer addRival();

  /// The travel time that the popups show from home to that tile.
  [[nodiscard]] static std::string expectedTime(server::Tile target);
  [[nodiscard]] static int marches();

 private:
  [[nodiscard]] engine::Vec2 pointOf(engine::Vec2 at) const;

  GameWorldTileMap* map_ = nullptr;
};

[[nodiscard]] int64_t worldEnergy();
/// Whether the box of that result code shows.
[[nodiscard]] bool seesError(const Player& player, ResultCode code);
/// "1,200" as 1200.
[[nodiscard]] int64_t amountIn(std::string_view shown);
/// The one march under way; fails when there is not one.
[[nodiscard]] const CArrowData& onlyMarch();
