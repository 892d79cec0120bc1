#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"
#include "world/map/labels/on_screen_only.h"

/// A school's name tag. One of them is drawn into a picture for each school; see `NWorldObjMgr::nameTagTemplate`.
class GameAvataNameBarUI : public CGameUI {
 public:
  bool init() override;

  void SetNameBar(std::string_view name);
  /// In brackets; an empty name leaves the line empty.
  void SetGuildNameBar(std::string_view guildName);
  void SetLevel(int level);
  /// Shows the emblem of the player's own guild, if there is one, beside the texts as they are now; or removes it.
  void SetGuildMark(bool shown);
};

/// The same tag, standing on the map under a fort.
class GameMainFortNameBarUI : public OnScreenOnly<GameAvataNameBarUI> {};
