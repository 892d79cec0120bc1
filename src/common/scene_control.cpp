#include "common/scene_control.h"

#include <algorithm>
#include <map>

#include "common/game_static.h"
#include "common/scene_root.h"
#include "engine/core/game_thread.h"
#include "engine/core/log.h"
#include "engine/platform/heap_policy.h"
#include "engine/scene/director.h"

using namespace engine;

namespace {

enum class Speed { Normal, Fast, PlayersChoice };

/// A scene that there is, and how it sets the game's speed. The app lends its builder.
struct SceneKind {
  SceneType type;
  Speed speed = Speed::Normal;
};

constexpr SceneKind kScenes[] = {
    {SceneType::Test},
    {SceneType::Logo},
    {SceneType::Title},
    {SceneType::Login},
    {SceneType::Update},
    {SceneType::Loading},
    {SceneType::Relogin},
    {SceneType::NormalPlay, Speed::PlayersChoice},
    {SceneType::BattlePlay, Speed::Fast},
    {SceneType::RaidPlay, Speed::Fast},
    {SceneType::ArenaPlay, Speed::Fast},
    {SceneType::TestPlay},
    {SceneType::CardMode},
    {SceneType::Lobby},
};

std::map<SceneType, SceneControl::Builder>& builders() {
  static std::map<SceneType, SceneControl::Builder> builders;
  return builders;
}

void tearDown(Scene& scene) {
  scene.removeAllChildren();
  if (SceneControl::onTearDown) SceneControl::onTearDown();
}

const SceneKind* kindOf(SceneType type) {
  const SceneKind* kind = std::ranges::find(kScenes, type, &SceneKind::type);
  return kind == std::end(kScenes) ? nullptr : kind;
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
  const auto build = builders().find(type);
  if (!kind || build == builders().end()) return;

  Director& director = Director::instance();
  Scene* old = director.runningScene();
  if (old) tearDown(*old);

  const Ref<Scene> scene = build->second();
  GameStatic::OnSpeedMode(kind->speed == Speed::PlayersChoice ? GameStatic::m_bOnSpeedMode
                                                              : kind->speed == Speed::Fast);
  if (onBuilt) onBuilt(type);
  director.runScene(scene);
  // The old scene's nodes hold its pictures until the end of this frame frees them, so the cache is swept after it:
  // swept now, the pictures of the scene just left would stay cached until the next change of scene. The renderer
  // lets go of its copies of the swept pictures when it next draws, and the free memory that they all leave is given
  // back to the system once it has.
  if (old) {
    game_thread::post([] {
      GameStatic::RemoveNoPackerSprite();
      giveFreeHeapBackOnceDrawn();
    });
  }
  m_CurrSceneType = type;
  log::debug("scene: {}", type);
}

void SceneControl::addScene(SceneType type, Builder build) {
  builders()[type] = build;
}

// The current scene

SceneRoot* SceneControl::currentRoot() {
  const Scene* scene = Director::instance().runningScene();
  return scene ? dynamic_cast<SceneRoot*>(scene->childByTag(SceneRoot::kRootLayerTag)) : nullptr;
}

void SceneControl::setStep(SceneStep step) {
  if (SceneRoot* scene = currentRoot()) scene->SetSceneStep(step);
}

bool SceneControl::isOnlineScene() {
  return m_CurrSceneType == SceneType::Lobby ||
         (m_CurrSceneType >= SceneType::NormalPlay && m_CurrSceneType <= SceneType::ArenaPlay);
}

void SceneControl::ResumeSetLayerPos() {
  if (SceneRoot* scene = currentRoot()) scene->SetLayerPos();
}

void SceneControl::AppPause() {
  if (SceneRoot* scene = currentRoot()) scene->AppPause();
}

void SceneControl::AppBack() {
  if (SceneRoot* scene = currentRoot()) scene->AppBack();
}
