/*
 * Shows how far and which way the player's own tile lies on the world map, and sends the map there
 * when the button is released.
 */
#include "lobby/hud/game_world_hud_compass.h"

#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/model/world_records.h"

using namespace engine;

bool GameWorldHudCompass::init() {
  addCSS("ui/Public/HUD/hud_world_pos_link.csb");
  arrow_ = get("node_arrow");
  distance_ = get<Text>("num_my_pos");
  addBtnFunc("button_my_pos", [](Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
      // The march is deselected on the press, so the id is already 0 when the release asks for the
      // jump.
      NWorldObjMgr::getInstancePtr()->selectedMarchId = 0;
    } else if (phase == TouchPhase::Ended) {
      LayerEventMgr::RunLayerEvent(Delivery::WaitForce, EventId::WorldGoToTile, ownAvata().tile);
    }
  });
  return true;
}

void GameWorldHudCompass::SetCompassUpdate(float distance, float angle) {
  // Rounds to whole metres, so 12.6 is shown as "13m".
  distance_->setText(fmt::format("{:.0f}m", distance));
  arrow_->setRotation(angle);
}
