#include "common/scene_control.h"

#include "app/scenes/mode_scenes.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_login.h"
#include "app/scenes/scene_logo.h"
#include "app/scenes/scene_test.h"
#include "app/scenes/scene_title.h"
#include "app/scenes/scene_update.h"
#include "common/game_static.h"
#include "engine/core/clock.h"
#include "engine/scene/director.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/sound_mgr.h"
#include "fx/spine_cache.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "net/connection/socket_io_mgr.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world/network_world.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/options/push_mgr.h"
#include "world/map/model/world_obj_mgr.h"

using namespace engine;

namespace {

constexpr int kSecondsAwayForRefresh = 60;
constexpr int kSecondsAwayForRelogin = 3600;

enum class Speed { Normal, Fast, PlayersChoice };

// The rows below read best in this order; the padding costs a few bytes in all.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding)
struct SceneKind {
  SceneType type;
  Ref<Scene> (*build)();
  Speed speed = Speed::Normal;
};

template <class RootLayer>
Ref<Scene> build() {
  RootLayer* layer = nullptr;
  return SceneBase::scene(layer);
}

constexpr SceneKind kScenes[] = {
    {SceneType::Test, build<SceneTest>},
    {SceneType::Logo, build<SceneLogo>},
    {SceneType::Title, build<SceneTitle>},
    {SceneType::Login, build<SceneLogin>},
    {SceneType::Update, build<SceneUpdate>},
    {SceneType::Loading, build<SceneLoading>},
    {SceneType::Relogin, build<SceneRelogin>},
    {SceneType::NormalPlay, build<SceneNormalPlay>, Speed::PlayersChoice},
    {SceneType::BattlePlay, build<SceneBattlePlay>, Speed::Fast},
    {SceneType::RaidPlay, build<SceneBattlePlay>, Speed::Fast},
    {SceneType::ArenaPlay, build<SceneBattlePlay>, Speed::Fast},
    {SceneType::TestPlay, build<SceneBattlePlay>},
    {SceneType::CardMode, build<SceneCardMode>},
    {SceneType::Lobby, build<SceneLobby>},
};

void tearDown(Scene& scene) {
  scene.removeAllChildren();
  NEffectMgr::getInstancePtr()->ChannelRemove();
  NSpineCache::getInstancePtr()->CacheLoadInit();
  NSoundMgr::getInstancePtr()->removeAllCache();
}

const SceneKind* kindOf(SceneType type) {
  const SceneKind* kind = std::ranges::find(kScenes, type, &SceneKind::type);
  return kind == std::end(kScenes) ? nullptr : kind;
}

void scheduleNotifications() {
  if (SceneControl::m_CurrSceneType >= SceneType::NormalPlay) NPushMgr::getInstancePtr()->ReadyPush();
}

}  // namespace

// Switching

void SceneControl::NextChangeScene(SceneType type) {
  if (!kindOf(type)) return;
  m_CurrSceneType = type;
  m_NextSceneType = type;
}

void SceneControl::ChangeScene(SceneType type) {
  if (!kindOf(type)) return;
  m_NextSceneType = SceneType::None;
  NextScene(type);
}

void SceneControl::NextScene(SceneType type) {
  const SceneKind* kind = kindOf(type);
  if (!kind) return;

  Director& director = Director::instance();
  Scene* old = director.runningScene();
  if (old) tearDown(*old);

  const Ref<Scene> scene = kind->build();
  GameStatic::OnSpeedMode(kind->speed == Speed::PlayersChoice ? GameStatic::m_bOnSpeedMode
                                                              : kind->speed == Speed::Fast);
  NSoundMgr::getInstancePtr()->setRestartsEffects(type != SceneType::BattlePlay);
  director.runScene(scene);
  if (old) GameStatic::RemoveNoPackerSprite();
  m_CurrSceneType = type;
}

// The current scene

SceneBase* SceneControl::currentScene() {
  const Scene* scene = Director::instance().runningScene();
  return scene ? dynamic_cast<SceneBase*>(scene->childByTag(SceneBase::kRootLayerTag)) : nullptr;
}

void SceneControl::setStep(SceneStep step) {
  if (SceneBase* scene = currentScene()) scene->SetSceneStep(step);
}

bool SceneControl::isOnlineScene() {
  return m_CurrSceneType == SceneType::Lobby ||
         (m_CurrSceneType >= SceneType::NormalPlay && m_CurrSceneType <= SceneType::ArenaPlay);
}

void SceneControl::ResumeSetLayerPos() {
  if (SceneBase* scene = currentScene()) scene->SetLayerPos();
}

void SceneControl::AppPause() {
  if (SceneBase* scene = currentScene()) scene->AppPause();
}

void SceneControl::AppBack() {
  if (SceneBase* scene = currentScene()) scene->AppBack();
}

// Pause and resume

void SceneControl::PauseGame() {
  AppPause();
  scheduleNotifications();
  g_PausedTime = static_cast<int32_t>(Clock::instance().now());
  NSoundMgr::getInstancePtr()->pauseAllSound();
  ResumeSetLayerPos();
}

void SceneControl::ResumeGame() {
  const int64_t secondsAway = g_PausedTime != 0 ? Clock::instance().now() - g_PausedTime : 0;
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
