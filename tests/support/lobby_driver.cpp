/*
 * Sets up the lobby on local game data and one blank player. The managers, the user's info, the
 * screen tables and the hooks are shared by the whole process, so the constructor resets them
 * before it registers screens and creates the layer.
 */
#include "support/lobby_driver.h"

#include "common/game_static.h"
#include "lobby/model/guide_manager.h"
#include "net/connection/net_user_info.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/quests/achieve_quest_mgr.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/lobby/lobby_screens.h"

LobbyDriver::LobbyDriver(engine::Size frameSize, const std::function<void()>& registerAll) : ScreenDriver(frameSize) {
  NGameDbMgr::getInstancePtr()->LoadData();
  ItemManager::getInstancePtr()->Init();
  NAchieveQuestMgr::getInstancePtr()->Init();
  userInfo() = {};
  userInfo().level = userInfo().acknowledgedLevel = 1;

  // Emptied before `registerAll` runs, so that screens and hooks from an earlier driver do not
  // linger.
  lobbyScreens() = {};
  layerHooks() = {};
  guideManager().initNowGuide(std::numeric_limits<int>::max());  // The chain is over.
  registerAll();
  GameStatic::m_bShowShop = false;
  BaseLayer::m_LayerState = LobbyView::School;
  replaceLayer<LobbyLayer>().listen<engine::KeyListener>()->onReleased = [this](engine::Key key) {
    if (key == engine::Key::Back) lobby().AppBack();
  };
}
