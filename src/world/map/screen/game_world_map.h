#pragma once

#include "ui/framework/base/game_ui.h"

class GameWorldTileMap;

/// The lobby's main view of the world (`LobbyView::World`): it plays the world's music, holds the city map
/// (`GameWorldTileMap`) and pulses when a followed march reaches its battle. The lobby layer makes it, calls `Start`
/// and adds it to its back tier, whose origin is the middle of the screen.
class GameWorldMap : public CGameUI {
 public:
  /// No server chosen yet.
  static constexpr int kNoServer = -1;
  /// The first game server, whose world the server list opens.
  static constexpr int kFirstServer = 1;
  /// The game server whose world the player looks at; the HUD's world button sets the player's own, the server list
  /// the first one. It outlives the view.
  static inline int m_cnSelectServer = kNoServer;

  void UiEvent() override;
  /// Plays "bgm_world" and makes the city map.
  void Start() override;

  /// The whole map grows four times by a tenth within 0.3 s, and ends as it was. A second pulse starts afresh.
  void BattleZoomInout();

  /// Null before `Start`.
  [[nodiscard]] GameWorldTileMap* tileMap() const { return tileMap_; }

  /// The world view that the lobby around the screen shows; null when it shows another one.
  [[nodiscard]] static GameWorldMap* of(const CGameUI& screen);
  /// Its city map, or null.
  [[nodiscard]] static GameWorldTileMap* tileMapOf(const CGameUI& screen);

 private:
  GameWorldTileMap* tileMap_ = nullptr;
};
