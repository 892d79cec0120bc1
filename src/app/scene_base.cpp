/*
 * Gives scenes their default back key and the shared end of each frame.
 */
#include "app/scene_base.h"

#include "common/scene_control.h"
#include "engine/scene/director.h"
#include "net/connection/network_mgr.h"

using engine::Key;

void SceneBase::InitKey() {
  listen<engine::KeyListener>()->onReleased = [this](Key key) {
    if (key == Key::Back || key == Key::Backspace) AppBack();
  };
}

void SceneBase::AppBack() {
  engine::Director::instance().end();
}

void SceneBase::update(float dt) {
  NNetworkMgr::getInstancePtr()->Update(dt);
  // Checked after the network's turn, so a change that a reply asks for is made in the same frame.
  if (SceneControl::m_NextSceneType != SceneType::None) SceneControl::ChangeScene(SceneControl::m_NextSceneType);
}

SceneBase* SceneControl::currentScene() {
  return dynamic_cast<SceneBase*>(currentRoot());
}
