/*
 * Enters the arena in two places: the lobby's registry gets four popups and a factory for the
 * versus intro, and `battleGuests()` gets its own ways to make the intro and the result screen.
 */
#include "arena/screens.h"

#include "arena/battle/game_arena_result_ui.h"
#include "arena/battle/game_arena_versus.h"
#include "arena/deck/game_arena_deck_popup.h"
#include "arena/help/game_arena_reward_help.h"
#include "arena/ranking/game_arena_detail_popup.h"
#include "arena/ranking/game_arena_rank_ui.h"
#include "battle/screens/battle_guests.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerArenaScreens(LobbyScreens& screens) {
  screens.addPopup<GameArenaRankUI>(PopupId::ArenaRank);
  screens.addPopup<GameArenaDetailPopup>(PopupId::ArenaDetail);
  screens.addPopup<GameArenaDeckPopup>(PopupId::ArenaDeck);
  screens.addPopup<GameArenaRewardHelp>(PopupId::ArenaRewardHelp);
  screens.arenaVersus = LobbyScreens::factory<GameArenaVersus>();
  battleGuests().arenaVersus = [](BaseLayer* layer) -> engine::Ref<CGameUI> {
    // Unlike the lobby's plain factory, this one drops the backdrop, and only if the intro could
    // be created.
    const engine::Ref<GameArenaVersus> versus = CGameUI::CreateUI<GameArenaVersus>(layer);
    if (versus) versus->withoutBackdrop();
    return versus;
  };
  battleGuests().arenaResult = LobbyScreens::factory<GameArenaResultUI>();
}
