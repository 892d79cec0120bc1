#pragma once

#include <array>
#include <string>
#include <vector>

#include "lobby/hud/game_lobby_hud_event_btn.h"

/// The HUD's events button, which unfolds into the shortcuts of "jsondata/UIDATA/EventButtonUI.json".
class GameLobbyHudEventUI : public CGameUI {
 public:
  /// What the names of the shortcuts' icons begin with.
  static inline std::string g_strPath;

  bool init() override;
  void Start() override;

  void EventShow(bool expanded);
  /// Sets the badge of every shortcut, and the one that stands for them all while they are folded away.
  void AlarmCheck();
  [[nodiscard]] bool isOnToggle(engine::Vec2 world) const;

 private:
  /// Attendance, packages, or other events.
  struct Group {
    std::vector<engine::Node*> slots;
    std::vector<sEventBtnInfo> rows;
  };

  void LoadJson();
  static void LoadButtonInfo(Reply array, std::vector<sEventBtnInfo>& rows);
  void CreteEventBtn();

  engine::Button* toggle_ = nullptr;
  bool expanded_ = false;
  std::array<Group, 3> groups_;
  std::vector<GameLobbyHudEventBtn*> buttons_;
};
