#include "app/register_screens.h"

#include "ui/framework/lobby/lobby_screens.h"

void registerScreens() {
  [[maybe_unused]] LobbyScreens& screens = lobbyScreens();
}
