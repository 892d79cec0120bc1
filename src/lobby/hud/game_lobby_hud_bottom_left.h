#pragma once

#include <optional>
#include <vector>

#include "lobby/hud/hud_piece.h"

class GameLobbyHudGuide;
enum class eHudMode;

/// The left side of the HUD: the shortcuts to the main popups with their badges, the guide's banner, and the buttons
/// for marches, buffs, forts and servers.
class GameLobbyHudBottomLeft : public HudPiece {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;

  /// Refreshes the whole bar, which is the same in every mode.
  void setHudMode(eHudMode mode);
  void LeftAlarmCheck() { CheckFuncUpdate(); }
  /// Refreshes the guide's banner.
  void onShowGuide();

 private:
  /// Whether a badge is to show; nothing leaves it as it is.
  using BadgeCheck = std::optional<bool> (*)();

  struct Shortcut {
    engine::Button* button;
    engine::Vec2 badgePosition;
    BadgeCheck check;
  };

  void CheckFuncUpdate();
  void onMarchesChanged();
  void summonBtnOpen();
  void onOpenSummonBtn() { setSummonsOpen(true); }
  void setSummonsOpen(bool open);

  void onButton(PopupId popup);
  void onOccupation();
  void onBuffList(engine::Widget* button);
  void onServerList();

  std::vector<Shortcut> shortcuts_;
  GameLobbyHudGuide* banner_ = nullptr;
  bool summonsOpen_ = true;
};
