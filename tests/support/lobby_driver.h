#pragma once

#include <functional>

#include "app/register_screens.h"
#include "support/screen_driver.h"
#include "ui/framework/lobby/lobby_layer.h"

/// A driver for the lobby without a server: the game's content, a player of level 1 who owns nothing, and the back key.
class LobbyDriver : public ScreenDriver {
 public:
  /// The lobby has the screens that `registerAll` registers, and no others.
  explicit LobbyDriver(engine::Size frameSize = {1280, 720},
                       const std::function<void()>& registerAll = registerScreens);

  [[nodiscard]] LobbyLayer& lobby() const { return static_cast<LobbyLayer&>(layer()); }

  using ScreenDriver::open;
  template <class Screen = CGameUI>
  Screen& open(PopupId id) {
    Screen* screen = lobby().open<Screen>(id);
    if (!screen) fail("no such screen is registered for the popup " + std::to_string(toInt(id)));
    step();
    return *screen;
  }
};
