#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}  // namespace engine
class BaseLayer;
class CGameUI;
class GameWorldTileMap;

/// The ring of commands over a tapped tile (`GameWorldTargetPopup`), as the map screens see it. The folder of the
/// commands makes it through `LobbyScreens::tileRing`; a map screen creates one, started and hidden, on its overlay.
class WorldTileRing {
 public:
  /// Shows the commands for whatever stands on the tile. The screen places the ring on the tile's centre.
  virtual void SetWorldTilePos(engine::Vec2 tile) = 0;
  /// Marks the button that the guide points at.
  virtual void SetGuideSelectButton(int button) = 0;
  /// The city map, which the ring asks for tile types; the tutorial gives none.
  virtual void SetTileMap(GameWorldTileMap* map) = 0;

 protected:
  ~WorldTileRing() = default;
};

/// Makes the ring through `LobbyScreens::tileRing`, started and hidden, over the rest of `parent`, and gives it the
/// map to ask for tile types. Null without a maker or an owner, or when the maker's screen is no ring.
engine::Ref<CGameUI> attachTileRing(BaseLayer* owner, engine::Node& parent, GameWorldTileMap* map);
