/*
 * Ties scene types to the functions that build them and hands the pairs to `SceneControl`. Nothing
 * is built here: a root layer comes into being only when its builder is called.
 */
#include "app/register_scenes.h"

#include <utility>

#include "app/scene_base.h"
#include "app/scenes/mode_scenes.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_login.h"
#include "app/scenes/scene_logo.h"
#include "app/scenes/scene_test.h"
#include "app/scenes/scene_title.h"
#include "app/scenes/scene_update.h"
#include "common/scene_control.h"
#include "fx/scene_hooks.h"

using engine::Ref;
using engine::Scene;

namespace {

template <class RootLayer>
Ref<Scene> build() {
  // `SceneBase::scene` deduces the layer's type from this pointer and fills it in. It can be
  // dropped afterwards, since the scene holds the layer as its child.
  RootLayer* layer = nullptr;
  return SceneBase::scene(layer);
}

// Four play types share one builder, so `GameStatic::m_nBattleModeType`, not the scene type,
// decides which battle is made.
constexpr std::pair<SceneType, SceneControl::Builder> kScenes[] = {
    {SceneType::Test, build<SceneTest>},
    {SceneType::Logo, build<SceneLogo>},
    {SceneType::Title, build<SceneTitle>},
    {SceneType::Login, build<SceneLogin>},
    {SceneType::Update, build<SceneUpdate>},
    {SceneType::Loading, build<SceneLoading>},
    {SceneType::Relogin, build<SceneRelogin>},
    {SceneType::NormalPlay, build<SceneNormalPlay>},
    {SceneType::BattlePlay, build<SceneBattlePlay>},
    {SceneType::RaidPlay, build<SceneBattlePlay>},
    {SceneType::ArenaPlay, build<SceneBattlePlay>},
    {SceneType::TestPlay, build<SceneBattlePlay>},
    {SceneType::CardMode, build<SceneCardMode>},
    {SceneType::Lobby, build<SceneLobby>},
};

}  // namespace

void registerScenes() {
  for (const auto& [type, build] : kScenes) SceneControl::addScene(type, build);
  registerSceneHooks();
}
