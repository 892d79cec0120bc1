/*
 * Installs two callbacks on `SceneControl`: tearing a scene down empties the caches, and building
 * one decides whether battle sounds restart.
 */
#include "fx/scene_hooks.h"

#include "common/scene_control.h"
#include "fx/effect_mgr.h"
#include "fx/sound_mgr.h"
#include "fx/spine_cache.h"

void registerSceneHooks() {
  SceneControl::onTearDown = [] {
    NEffectMgr::getInstancePtr()->ChannelRemove();
    NSpineCache::getInstancePtr()->CacheLoadInit();
    NSoundMgr::getInstancePtr()->removeAllCache();
  };
  SceneControl::onBuilt = [](SceneType type) {
    NSoundMgr::getInstancePtr()->setRestartsEffects(type != SceneType::BattlePlay);
  };
}
