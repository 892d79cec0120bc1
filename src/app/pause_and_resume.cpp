/*
 * Handles the app leaving the foreground and coming back. Pausing stamps the time in
 * `g_PausedTime`; resuming turns the stamp into the seconds away and picks the reaction: a new
 * login, a request for fresh lists, or neither. Every resume also re-runs the screens' refresh
 * events, restarts the sound and clears the stamp.
 */
#include "common/scene_control.h"
#include "engine/core/clock.h"
#include "events/layer_event_mgr.h"
#include "fx/sound_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_login.h"
#include "net/connection/socket_io_mgr.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world/network_world.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/options/push_mgr.h"
#include "world/map/model/world_obj_mgr.h"

using engine::Clock;

namespace {

constexpr int kSecondsAwayForRefresh = 60;
constexpr int kSecondsAwayForRelogin = 3600;

void scheduleNotifications() {
  if (SceneControl::m_CurrSceneType >= SceneType::NormalPlay) NPushMgr::getInstancePtr()->ReadyPush();
}

}  // namespace

void SceneControl::PauseGame() {
  AppPause();
  scheduleNotifications();
  // Zero stands for "no pause recorded", so this stamp is what makes the next resume measure an
  // absence.
  g_PausedTime = static_cast<int32_t>(Clock::instance().now());
  NSoundMgr::getInstancePtr()->pauseAllSound();
  ResumeSetLayerPos();
}

void SceneControl::ResumeGame() {
  // Without a stamp the absence counts as 0, so a second resume in a row neither sends nor logs
  // in.
  const int64_t secondsAway = g_PausedTime != 0 ? Clock::instance().now() - g_PausedTime : 0;
  // The longer limit comes first, because 3600 seconds would pass the shorter test too: 59 seconds
  // do neither, 60 refresh, 3600 log in again.
  if (secondsAway >= kSecondsAwayForRelogin) {
    GameReLogin();
  } else if (secondsAway >= kSecondsAwayForRefresh) {
    GameResumeSend();
  }
  GameResumeEvent();
  NSoundMgr::getInstancePtr()->resumeAllSound();
  scheduleNotifications();
  ResumeSetLayerPos();
  g_PausedTime = 0;
}

void SceneControl::GameResumeSend() {
  // The lists are requested only in an online scene whose socket is not connected.
  if (!isOnlineScene() || NSocketIoMgr::getInstancePtr()->IsConnected()) return;
  if (!GlobalGameEventMgr::getInstancePtr()->marches.empty()) {
    NWorldObjMgr::getInstancePtr()->cancelViewLoad();
    NNetworkWorld::World_My_Object_List_Send();
    NNetworkItem::CharCard_Inven_Send();
  }
  if (userInfo().guildId != 0) {
    NNetworkWorld::World_Muster_Attack_List_Send();
    NNetworkWorld::World_Muster_Defense_List_Send();
  }
  NNetworkWorld::World_Access_Notice_List_Send();
}

void SceneControl::GameReLogin() {
  if (isOnlineScene()) {
    auto& channel = *NSocketIoMgr::getInstancePtr();
    channel.Clear();
    channel.Init();
    channel.InitConnect();
    NNetworkLogin::getInstancePtr()->setReloginPending(true);
    NextChangeScene(SceneType::Relogin);
  }
  NSoundMgr::getInstancePtr()->resumeAllSound();
}

void SceneControl::GameResumeEvent() {
  for (const EventId event : {EventId::InfirmaryChanged, EventId::RefreshFacilityPopups, EventId::JobsChanged,
                              EventId::MarketChanged, EventId::GiftBoxChanged, EventId::GiftBoxButtonChanged})
    LayerEventMgr::RunLayerEventUnit(event);
}
