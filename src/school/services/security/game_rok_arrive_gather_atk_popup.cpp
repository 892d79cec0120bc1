#include "school/services/security/game_rok_arrive_gather_atk_popup.h"

#include <fmt/format.h>

#include "world/map/model/arrive_list_mgr.h"

bool GameRokArriveGatherAtkPopup::init() {
  return initWith("ui/Popup/Npc_popup/Npc_rokbabies/Npc_rokbabies_alert_info_1_2.csb");
}

// The leader's characters and the soldiers are shown as well: the muster's report would be empty without them.
void GameRokArriveGatherAtkPopup::SetUI(const WorldArriveData& arrival) {
  SetMyInfo("text_my_player_name");
  SetLevelNode();
  SetEnemy(arrival);
  SetProgress(arrival);
  SetCharCard(arrival);
  for (std::size_t kind = 0; kind < arrival.characterAttributes.size(); ++kind)
    setTextMoney(fmt::format("num_char_attribute_{}", kind + 1), arrival.characterAttributes[kind]);
  SetSoldiers(arrival);
}
