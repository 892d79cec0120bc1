#pragma once

#include <string>

#include "lobby/hud/hud_piece.h"
#include "ui/framework/lobby/lobby_roles.h"

class GameLobbyHudBottomLeft;
class GameLobbyHudBottomRight;
class GameWorldHudCompass;
class GameInfoArrow;
class GameWorldHudLocation;

/// The frame of the lobby's HUD: both bottom bars, the world map's compass and minimap, and the backdrop of full-size
/// popups. The top bar lies in it too, but belongs to the lobby layer.
class GameHudUI : public HudPiece, public LobbyHud {
 public:
  /// The HUD over the screen; null outside the lobby.
  [[nodiscard]] static GameHudUI* of(const CGameUI& screen);

  bool init() override;
  void UiEvent() override;
  void Start() override;

  void startUI() override;
  void setHudMode(eHudMode mode) override;
  /// `PopupId::None` keeps the backdrop that is there.
  void setHudPopupMode(PopupId popup) override;
  void popupBgClose() override;

  /// The middle of the screen, as a tile and in map units.
  void WorldLocationUpdate(engine::Vec2 tile, engine::Vec2 mapPosition);
  /// The way to the player's school, in metres and in degrees clockwise from straight up.
  void WorldCompassUpdate(bool show, float distance, float angle);

 private:
  void fillPopupBackground(PopupId popup);
  void popupBgShow();

  void onGuildSupportChanged();
  void onHudAlarmCheck();

  engine::Node* layout_ = nullptr;
  engine::Node* compassHolder_ = nullptr;
  engine::Node* locationHolder_ = nullptr;
  GameLobbyHudBottomRight* rightBar_ = nullptr;
  GameLobbyHudBottomLeft* leftBar_ = nullptr;
  GameWorldHudLocation* location_ = nullptr;
  GameWorldHudCompass* compass_ = nullptr;
  engine::Node* popupBackground_ = nullptr;
  /// The picture that the popup background shows, for a narrow window's bands; empty for the screens' shared backdrop.
  std::string popupBackdrop_;
  /// The tab of the work-status board.
  GameInfoArrow* workArrow_ = nullptr;
};
