/*
 * Passes one shared registry through the register function of each feature folder, so that the
 * screens can be found without the scene layers including them. A new folder needs both its
 * include and its call here.
 */
#include "app/register_screens.h"

#include "arena/screens.h"
#include "battle/screens/screens.h"
#include "cards/screens.h"
#include "guild/screens.h"
#include "lobby/screens.h"
#include "mail/screens.h"
#include "management/screens.h"
#include "school/facilities/screens.h"
#include "shop/screens.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "world/map/screens.h"
#include "world/map/tutorial/screens.h"
#include "world/popups/commands/screens.h"
#include "world/popups/marches/screens.h"
#include "world/popups/tiles/screens.h"

void registerScreens() {
  // Taken by reference: the entries have to land in the shared registry, not in a local copy.
  LobbyScreens& screens = lobbyScreens();
  registerArenaScreens(screens);
  registerBattleScreens(screens);
  registerCardScreens(screens);
  registerGuildScreens(screens);
  registerLobbyScreens(screens);
  registerMailScreens(screens);
  registerManagementScreens(screens);
  registerSchoolScreens(screens);
  registerShopScreens(screens);
  registerWorldMapScreens(screens);
  registerWorldTutorialScreens(screens);
  registerWorldCommandScreens(screens);
  registerWorldMarchScreens(screens);
  registerWorldTileScreens(screens);
}
