/*
 * Loads the game's managers in three stages: the common ones at sign-in, the heavy ones on a
 * worker thread, and the rest back on the game thread. The first stage also wires the guide to the
 * battle actions, the cards and the layers through function hooks, and drops what the previous
 * account left behind. Within a stage the order of the calls matters.
 */
#include "app/scenes/game_data.h"

#include "arena/model/arena_manager.h"
#include "battle/actors/ai/script/ai_data_mgr.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/manager/chemistry_mgr.h"
#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/model/lua_mgr.h"
#include "cards/widgets/base/card_widget.h"
#include "data/common_error.h"
#include "data/normal_data_mgr.h"
#include "data/spawn_groups.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "fx/effect_mgr.h"
#include "fx/sound_mgr.h"
#include "guild/model/chat_slang_filter.h"
#include "lobby/model/guide_hooks.h"
#include "lobby/model/guide_manager.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/network_mgr.h"
#include "player/cards/game_deck_manager.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/options/game_option_mgr.h"
#include "player/options/push_mgr.h"
#include "player/quests/achieve_quest_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/string_to_enum.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/layer/layer_hooks.h"
#include "world/map/model/world_obj_mgr.h"

namespace {

/// What the replies of the next login would add to, or leave standing.
void forgetLastAccount() {
  LobbyNpcManager::getInstancePtr()->Clear();
  ArenaManager::getInstancePtr()->Clear();
  auto& gameDb = *NGameDbMgr::getInstancePtr();
  gameDb.playerRank = {};
  gameDb.guildRank = {};
  gameDb.ResetSearchTime();
}

/// Lends the guide what its steps need of the screens, and makes it the guide of the scene layers.
void hookGuide() {
  GuideHooks& hooks = guideHooks();
  hooks.runAction = &GameActionManager::GuideRunGameAction;
  // Tries the special kinds first: a card answers with its frame button, a fighter with its touch
  // widget. Anything else must be a button itself. A target that fits none of these, or a null
  // one, gives null.
  hooks.clickableOf = [](engine::Node* target) -> engine::Widget* {
    if (auto* card = dynamic_cast<CardWidget*>(target)) return card->getCardFrameButton();
    if (auto* fighter = dynamic_cast<LayerFighter*>(target))
      return dynamic_cast<engine::Widget*>(fighter->touchWidget());
    return dynamic_cast<engine::Button*>(target);
  };
  // Reads the state at each call, so the guide sees the current view and not the one at login.
  hooks.lobbyView = [] { return BaseLayer::m_LayerState; };
  layerHooks().guide = &guideManager();
}

}  // namespace

void loadTables() {
  NNormalDataMgr::getInstancePtr()->LoadData();
  // Comes after the tables, because the level experience is worked out from them.
  NGameDbMgr::getInstancePtr()->player.SetPlayerLevelExp();
}

void loadCommonManagers() {
  NStringTable::getInstance()->reload();
  NStringToEnum::getInstance()->Init();
  NPushMgr::getInstancePtr()->Init();
  // Before the managers below, which may look things up in the tables while they start.
  loadTables();
  NNetworkMgr::getInstancePtr()->Init();
  CharacterManager::getInstancePtr()->LoadData();
  GlobalGameEventMgr::getInstancePtr()->Init();
  NCommonError::getInstancePtr()->LoadData();
  NWorldObjMgr::getInstancePtr()->Init();
  NLuaMgr::getInstancePtr()->InitLua();
  GameDeckManager::getInstancePtr()->Init();
  guideManager().Init();
  hookGuide();

  GamePostManager::getInstancePtr()->Init();
  NAchieveQuestMgr::getInstancePtr()->Init();
  ChatSlangFilter::getInstancePtr()->LoadData();
  ItemManager::getInstancePtr()->Init();
  NSoundMgr::getInstancePtr()->LoadData();
  // Each sign-in passes through here, so a second login in the same run starts without the first
  // account's ranks, arena and lobby characters.
  forgetLastAccount();
}

// Builds on what `loadCommonManagers` has loaded. The lobby characters and the arena, cleared at
// sign-in, are set up anew here.
void loadHeavyManagers() {
  DataSpawnGroup::getInstancePtr()->LoadData();
  NAiDataMgr::getInstancePtr()->LoadData();

  GameActionManager::getInstancePtr()->LoadData();

  NChemistryMgr::getInstancePtr()->LoadData();
  LobbyNpcManager::getInstancePtr()->Init();
  ArenaManager::getInstancePtr()->Init();
}

// Must wait until the worker has been joined: from then on the game thread has the managers to
// itself.
void loadRemainingManagers() {
  NGameOptionMgr::getInstancePtr()->LoadData();  // It sets the volumes, which only the game thread may do.
  NEffectMgr::getInstancePtr()->LoadData();
  NWorldObjMgr::getInstancePtr()->LoadTemp();
}
