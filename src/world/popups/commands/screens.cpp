/*
 * Makes the world map's command screens known to the lobby. The ring fills a slot of its own,
 * while the popups are each filed under a PopupId. That id matters later: a march popup compares
 * its tag with the last entry of the history to decide how it closes.
 */
#include "world/popups/commands/screens.h"

#include "ui/framework/lobby/lobby_screens.h"
#include "world/popups/commands/game_world_boss_popup.h"
#include "world/popups/commands/game_world_gethering_popup.h"
#include "world/popups/commands/game_world_monster_popup.h"
#include "world/popups/commands/game_world_ready_fort_popup.h"
#include "world/popups/commands/game_world_ready_popup.h"
#include "world/popups/commands/game_world_target_popup.h"

void registerWorldCommandScreens(LobbyScreens& screens) {
  screens.tileRing = LobbyScreens::factory<GameWorldTargetPopup>();
  screens.addPopup<GameWorldReadyPopup>(PopupId::WorldReady);
  screens.addPopup<GameWorldReadyFortPopup>(PopupId::WorldFortReady);
  screens.addPopup<GameWorldReadySupportFortPopup>(PopupId::WorldFortDeckSupportReady);
  screens.addPopup<GameWorldBossPopup>(PopupId::WorldBoss);
  screens.addPopup<GameWorldMonsterPopup>(PopupId::WorldMonster);
  screens.addPopup<GameWorldGetheringPopup>(PopupId::WorldGathering);
}
