#pragma once

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

struct sServerLinkInfo;

/// The server that the game will enter, and the start button. It chooses the server each time it is shown.
class GameStartPopup : public CGameUI {
 public:
  /// Calm servers come before busy ones, and then low ids before high ones.
  [[nodiscard]] static bool Sort(const sServerLinkInfo& a, const sServerLinkInfo& b);
  /// The server last chosen, else the first on which the account has a player, else the first. Null when there is none.
  [[nodiscard]] static const sServerLinkInfo* GetServerLinkInfo();

  bool init() override;
  void setVisible(bool visible) override;

 private:
  void SetLinkBtn();
  void onStart();
  void onLogout();

  engine::Button* start_ = nullptr;
  ServerId server_ = 0;
};
