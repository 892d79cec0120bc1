/*
 * Starts and ends the game, and passes pauses on to the director and the scene control. Scenes and
 * screens are registered before the title scene is asked for.
 */
#include "app/application.h"

#include "app/register_scenes.h"
#include "app/register_screens.h"
#include "common/game_share.h"
#include "common/scene_control.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "net/connection/register_host_answers.h"
#include "net/connection/socket_io_mgr.h"

using engine::Director;

Application::Application(std::string versionBase) {
  versionBase_ = std::move(versionBase);
  // Lets a file name be appended directly.
  if (!versionBase_.ends_with('/')) versionBase_ += '/';
  CGameShare::getInstancePtr()->GetScreenInfo(Director::instance().frameSize());
  registerHostAnswers();
  registerScenes();
  registerScreens();
  SceneControl::ChangeScene(SceneType::Title);
}

Application::~Application() {
  // The scene ends first, while the connections, textures and director it may use are still there.
  Director::instance().runScene(nullptr);
  NSocketIoMgr::getInstancePtr()->Clear();
  engine::TextureCache::instance().clear();
  Director::instance().reset();
}

void Application::enterBackground() {
  Director::instance().pause();
  SceneControl::PauseGame();
}

void Application::enterForeground() {
  Director::instance().resume();
  SceneControl::ResumeGame();
}
