/*
 * Checks whether the account is free to move and, if it is, sends the transfer request. The check
 * gathers its facts from the guild data, the running jobs and the school's facilities, and nothing
 * is sent while one of them stands in the way.
 */
#include "lobby/popups/game_server_change_popup.h"

#include <algorithm>

#include "events/layer_event_mgr.h"
#include "net/connection/network_login.h"
#include "net/requests/guild/guild_info.h"
#include "net/requests/guild/network_community.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/result_code.h"

namespace {

/// Leaves the choice of server and place to the server.
constexpr ServerId kAnyServer = 0;

// One reason against the move, and whether it applies now.
struct Obstacle {
  bool stands;
  ResultCode reason;
};

// Finished work counts as well as running work, so a result that still waits at the facility
// blocks the move.
bool isBusy(SchoolNpc npc) {
  const FacilityBadge badge = LobbyNpcManager::getInstancePtr()->check(npc);
  return badge == FacilityBadge::Running || badge == FacilityBadge::Finished;
}

// Only these two states block; a job in any other state does not.
bool isUpgradingJob() {
  for (const ArbeitEvent* job : GlobalGameEventMgr::getInstancePtr()->arbeits) {
    if (job->state == JobState::Upgrading || job->state == JobState::Upgraded) return true;
  }
  return false;
}

}  // namespace

bool GameServerChangePopup::init() {
  addCSS("ui/Public/Popup_notice_server_list.csb");
  DontTouch(get("bg_popup"), false);
  addBtnClosePopup("button_exit");
  addBtnClosePopup("button_cancel");
  addBtnFunc("button_server_change", [] { onServerChange(); });
  return true;
}

void GameServerChangePopup::onServerChange() {
  if (IsServerChange()) NNetworkLogin::getInstancePtr()->Server_Transfer_Send(kAnyServer, {});
}

bool GameServerChangePopup::IsServerChange() {
  const auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  // All conditions are evaluated here, before the search. Their order decides which message
  // appears: a player with both a guild and a march is told of the guild.
  const Obstacle obstacles[] = {
      {NNetworkCommunity::getInstancePtr()->guildInfo().nGuildUid != 0, ResultCode::StillJoinGuild},
      {!jobs.marches.empty(), ResultCode::IsMovingWorldMap},
      {!jobs.npcLevelUps.empty(), ResultCode::NpcLevelUpIng},
      {isBusy(SchoolNpc::President), ResultCode::ResearchIng},
      {isBusy(SchoolNpc::Infirmary), ResultCode::RecoverIng},
      {isBusy(SchoolNpc::Warehouse), ResultCode::WareHouseLevelUpIng},
      {isBusy(SchoolNpc::Training), ResultCode::CharGradeIng},
      {isBusy(SchoolNpc::Practice), ResultCode::ItemGradeIng},
      {isUpgradingJob(), ResultCode::ArbitLevelUp},
      {isBusy(SchoolNpc::Jewel), ResultCode::JewelCombineIng},
      {isBusy(SchoolNpc::Food), ResultCode::FoodCombineIng},
      {isBusy(SchoolNpc::Recruit), ResultCode::SoldierRecruit},
  };
  const auto* first = std::ranges::find_if(obstacles, &Obstacle::stands);
  // The end of the array means that no condition applies.
  if (first == std::end(obstacles)) return true;
  LayerEventMgr::RunErrorMsg(first->reason);
  return false;
}
