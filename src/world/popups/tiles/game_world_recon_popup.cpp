/*
 * Quotes the price of scouting a tile and sends the request that fits what stands on it. Start
 * fills a table of functions indexed by object type, so it must run before setWorldPos, which
 * finds the tile's object, calls the matching function and works out the cost. onRecon relies on
 * the tile and cost kept from that call, but looks the object up again.
 */
#include "world/popups/tiles/game_world_recon_popup.h"

#include <algorithm>

#include "common/game_static.h"
#include "data/records/world.h"
#include "data/string_table.h"
#include "events/layer_event_mgr.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_back_street.h"
#include "world/map/objects/world_char.h"
#include "world/map/objects/world_main_fort.h"

using namespace engine;

namespace {

constexpr int kLeastCost = 600;
constexpr int kGoldPerStep = 10;
constexpr std::string_view kUnknownPower = "???";

}  // namespace

// The cast drops any fraction before the price is worked out: 75.9 counts as 75 and costs 750,
// while 42 would give 420 and is raised to 600.
int GameWorldReconPopup::reconCost(Vec2 from, Vec2 to) {
  const auto distance = static_cast<int>(GameStatic::WorldDistanceTime(from, to));
  return std::max(kLeastCost, kGoldPerStep * distance);
}

bool GameWorldReconPopup::init() {
  if (!WorldMapGamePopup::init()) return false;
  root_ = addCSS("ui/Popup/World_popup/World_popup_recon.csb");
  DontTouch(get("bg"), false);
  addBtnFunc("button_recon", &GameWorldReconPopup::onRecon);
  addBtnClosePopup("button_exit");
  addBtnClosePopup("button_cancel");
  picture_ = get("node_char_img");
  return true;
}

void GameWorldReconPopup::Start() {
  shows_[toIndex(WorldObjectType::School)] = [this](WorldObject& object) { setWorldAvata(object); };
  shows_[toIndex(WorldObjectType::Fort)] = [this](WorldObject& object) { setWorldFort(object); };
  shows_[toIndex(WorldObjectType::BackStreet)] = [this](WorldObject& object) { setWorldBackStreet(object); };
}

void GameWorldReconPopup::setWorldPos(Vec2 tile) {
  tile_ = tile;
  WorldObject* object = NWorldObjMgr::getInstancePtr()->FindWorldObject(tile);
  // An empty tile counts as March, a kind for which Start sets no function.
  kind_ = object ? toInt(object->GetObjectType()) : toInt(WorldObjectType::March);
  const auto slot = static_cast<std::size_t>(kind_);
  // The bounds test must come before the lookup in the table. A kind without a function stops here
  // too, since calling an empty std::function throws.
  if (!object || slot >= shows_.size() || !shows_[slot]) {
    if (ownerLayer()) ownerLayer()->BackClinkUI();
    return;
  }
  shows_[slot](*object);
  setTextPos("text_pos", tile, true);
  cost_ = reconCost(ownAvata().tile, tile);
  setTextMoney("num_gold", cost_);
}

// The cast is unchecked here and in the two functions below. It holds only while Start files each
// function under the type whose class it casts to.
void GameWorldReconPopup::setWorldAvata(WorldObject& object) {
  const CAvataData& school = static_cast<WorldChar&>(object).data();
  setText("text_name", school.name);
  setText("text_guild", school.guildName);
  setRepresent(picture_, static_cast<int>(school.characterId), false);
  setTextMoney("num_ability_point", school.battlePower);
}

void GameWorldReconPopup::setWorldFort(WorldObject& object) {
  setText("text_name", static_cast<WorldMainFort&>(object).row().occupationName);
  setText("text_guild", "");
  // A fort has no picture of its own: the last target's must not stay.
  if (picture_) picture_->removeAllChildren();
  setText("num_ability_point", kUnknownPower);
}

void GameWorldReconPopup::setWorldBackStreet(WorldObject& object) {
  setText("text_name", localText("STRING_TILE_BACK_STREET"));
  setText("text_guild", "");
  setRepresent(picture_, static_cast<WorldBackStreet&>(object).data().id, true);
  setText("num_ability_point", kUnknownPower);
}

void GameWorldReconPopup::onRecon() {
  // Too little gold shows the error and leaves the popup open, with nothing sent.
  if (ItemManager::getInstancePtr()->GetCash(eCashType::Gold) < cost_) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughGold);
    return;
  }
  // Only the tile was kept, so the object is looked up afresh and the request follows what stands
  // there now. If it is gone, nothing is sent and the popup still closes.
  if (const WorldObject* object = NWorldObjMgr::getInstancePtr()->FindWorldObject(tile_)) {
    switch (object->GetObjectType()) {
      case WorldObjectType::BackStreet: NNetworkWorld::World_Recon_BackStreet_Send(tile_); break;
      case WorldObjectType::Fort: NNetworkWorld::World_School_Recon_Send(tile_); break;
      case WorldObjectType::School: NNetworkWorld::World_Recon_Send(tile_); break;
      default: break;
    }
  }
  if (ownerLayer()) ownerLayer()->BackClinkUI();
}
