/*
 * Ties the lobby's concrete screen classes to the slots and ids by which the framework asks for
 * them. The HUD and the top bar fill single slots, popups are keyed by PopupId and the school by
 * LobbyView. Only types are named here, so no screen is built directly by this function.
 */
#include "lobby/screens.h"

#include "lobby/alarms/game_alarm_action_ui.h"
#include "lobby/alarms/game_alarm_ui.h"
#include "lobby/hud/game_hud_map_ui.h"
#include "lobby/hud/game_hud_ui.h"
#include "lobby/hud/game_lobby_hud_top.h"
#include "lobby/popups/game_buff_list_ui.h"
#include "lobby/popups/game_market_ui.h"
#include "lobby/popups/game_other_guild_info.h"
#include "lobby/popups/game_other_player_detail.h"
#include "lobby/popups/game_rank_popup.h"
#include "lobby/popups/game_server_change_popup.h"
#include "lobby/popups/game_world_list_ui.h"
#include "lobby/quests/game_quest_point_reward.h"
#include "lobby/quests/game_quest_ui.h"
#include "lobby/school/game_lobby_school.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerLobbyScreens(LobbyScreens& screens) {
  screens.hud = LobbyScreens::factory<GameHudUI>();
  screens.topBar = LobbyScreens::factory<GameLobbyHudTop>();
  // The alarm box goes into the hooks of the layers, not into the table passed in, so this call
  // also changes state outside its argument.
  layerHooks().alarmBox = LobbyScreens::factory<GameAlarmUI>();
  screens.addPopup<GameHudMapUI>(PopupId::HudMap);
  screens.addPopup<GameAlarmActionUI>(PopupId::ActionAlarm);
  screens.addPopup<GameBuffListUI>(PopupId::BuffList);
  screens.addPopup<GameQuestUI>(PopupId::Quest);
  screens.addPopup<GameQuestPointReward>(PopupId::QuestRewardPoint);
  screens.addPopup<GameMarketUI>(PopupId::Market);
  screens.addPopup<GameRankPopup>(PopupId::GameRank);
  screens.addPopup<GameOtherPlayerDetail>(PopupId::OtherPlayerDetail);
  screens.addPopup<GameOtherGuildInfo>(PopupId::OtherGuildDetail);
  screens.addPopup<GameWorldListUI>(PopupId::WorldList);
  screens.addPopup<GameServerChangePopup>(PopupId::ServerChange);
  // A view is keyed by LobbyView, not PopupId, so the school is not found among the popups.
  screens.addView<GameLobbySchool>(LobbyView::School);
}
