#pragma once

#include <string>

#include "data/reply.h"
#include "lobby/hud/hud_piece.h"
#include "registry/popup_id.h"

/// A row of "jsondata/UIDATA/EventButtonUI.json".
struct sEventBtnInfo {
  /// Reads the fields in their order; the last two are names of the registry.
  void Passing(Reply row);

  std::string caption;
  std::string icon;
  PopupId popup = PopupId::None;
  /// A `ShopPage` or an `AttendEventType`, by the popup.
  int page = 0;
};

/// A shortcut to one page of the shop or of the attendance events.
class GameLobbyHudEventBtn : public HudPiece {
 public:
  bool init() override;

  void SetInfo(sEventBtnInfo info);
  /// Whether a reward waits on the page. Also sets the badge.
  bool IsAlarm();

 private:
  [[nodiscard]] bool hasReward() const;
  void onClick();

  engine::Button* button_ = nullptr;
  sEventBtnInfo info_;
};
