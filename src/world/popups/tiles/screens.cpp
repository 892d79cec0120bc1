/*
 * Binds the tile popups' classes to their ids in the registry that the caller passes in, so the
 * concrete headers are needed here and not where a popup is named by its id. A further popup in
 * this group takes an include and a line of its own, under an id that no other line uses.
 */
#include "world/popups/tiles/screens.h"

#include "ui/framework/lobby/lobby_screens.h"
#include "world/popups/tiles/game_world_book_mark.h"
#include "world/popups/tiles/game_world_fort_info.h"
#include "world/popups/tiles/game_world_fort_support.h"
#include "world/popups/tiles/game_world_location_popup.h"
#include "world/popups/tiles/game_world_recon_popup.h"
#include "world/popups/tiles/game_world_search.h"

void registerWorldTileScreens(LobbyScreens& screens) {
  screens.addPopup<GameWorldBookMarkUI>(PopupId::WorldBookMark);
  screens.addPopup<GameWorldBookMarkSave>(PopupId::WorldBookMarkSave);
  screens.addPopup<GameWorldFortInfo>(PopupId::WorldFortInfo);
  screens.addPopup<GameWorldFortSupportPopup>(PopupId::WorldFortSupport);
  screens.addPopup<GameWorldLocationPopup>(PopupId::WorldLocation);
  screens.addPopup<GameWorldReconPopup>(PopupId::WorldRecon);
  screens.addPopup<GameWorldSearchUI>(PopupId::WorldSearch);
  screens.addPopup<GameWorldSearchFilter>(PopupId::WorldSearchFilter);
}
