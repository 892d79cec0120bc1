#include "arena/screens.h"

#include "arena/help/game_arena_reward_help.h"
#include "arena/ranking/game_arena_detail_popup.h"
#include "arena/ranking/game_arena_rank_ui.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerArenaScreens(LobbyScreens& screens) {
  screens.addPopup<GameArenaRankUI>(PopupId::ArenaRank);
  screens.addPopup<GameArenaDetailPopup>(PopupId::ArenaDetail);
  screens.addPopup<GameArenaRewardHelp>(PopupId::ArenaRewardHelp);
}
