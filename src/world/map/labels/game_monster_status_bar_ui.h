#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"
#include "world/map/labels/on_screen_only.h"

/// The name and level under a monster or an alley.
class GameMonsterStatusBarUI : public OnScreenOnly<CGameUI> {
 public:
  [[nodiscard]] static engine::Ref<GameMonsterStatusBarUI> create(std::string_view name, int level);

  bool init() override;
  void setObjName(std::string_view name);
  void setLevel(int level);
};
