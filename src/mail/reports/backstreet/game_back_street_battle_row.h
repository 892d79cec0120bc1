#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"

/// The row of a back-street battle report's list. Its layout names an "img_size" that gives its size.
class GameBackStreetBattleRow : public CGameUI {
 protected:
  void loadRow(std::string_view layout);
};
