/*
 * Fills the attack popup for two cases: a direct attack shows the school panel with the player's
 * own details, and any other kind shows the field panel with the resource being collected. The
 * enemy, progress, characters and soldiers are then filled in the same way for both.
 */
#include "school/services/security/game_rok_arrive_atk_popup.h"

#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/arrow_data.h"

bool GameRokArriveAtkPopup::init() {
  if (!initWith("ui/Popup/Npc_popup/Npc_rokbabies/Npc_rokbabies_alert_info_1_0.csb")) return false;
  schoolPanel_ = get("node_category_0");
  fieldPanel_ = get("node_category_1");
  return true;
}

void GameRokArriveAtkPopup::showCategory(bool school) {
  if (schoolPanel_) schoolPanel_->setVisible(school);
  if (fieldPanel_) fieldPanel_->setVisible(!school);
}

void GameRokArriveAtkPopup::SetUI(const WorldArriveData& arrival) {
  if (arrival.kind == eWorld_Move::Attack) {
    showCategory(true);
    SetMyInfo("text_player_name");
  } else {
    SetCollectInfo(arrival);
  }
  SetLevelNode();
  SetEnemy(arrival);
  SetProgress(arrival);
  SetCharCard(arrival);
  SetSoldiers(arrival);
}

// The panel is switched before the lookups, so if the march, its arrow, its resource or the table
// row is missing, the field panel still shows but its details are not filled in.
void GameRokArriveAtkPopup::SetCollectInfo(const WorldArriveData& arrival) {
  showCategory(false);
  const WorldMoveEvent* march = GlobalGameEventMgr::getInstancePtr()->findMarch(static_cast<MarchId>(arrival.id));
  if (!march || !march->arrow || !march->arrow->resource) return;
  const auto* field = gameTables().probe<DataCollectResource>(march->arrow->resource->dataId);
  if (!field) return;
  setAddNodeSprite(field->resourcePicture, get("node_resource_object", fieldPanel_));
  setText("text_name", field->resourceName, fieldPanel_);
  setTextPos("text_pos", march->arrow->endTile, true, fieldPanel_);
}
