/*
 * Shows a transport alert from its own layout, whose sender nodes have other names than the enemy
 * nodes of the base, so SetUI fills them directly.
 */
#include "school/services/security/game_rok_arrive_rss_popup.h"

#include <array>

#include "world/map/model/arrive_list_mgr.h"

bool GameRokArriveRssPopup::init() {
  return initWith("ui/Popup/Npc_popup/Npc_rokbabies/Npc_rokbabies_alert_info_0_0.csb");
}

void GameRokArriveRssPopup::SetUI(const WorldArriveData& arrival) {
  SetRepresent(arrival.representChar, "node_char_img");
  setText("text_player_name", arrival.name);
  setTextPos("num_pos", arrival.tile, true);
  static constexpr std::array<std::string_view, 4> kAmounts{"num_gold", "num_redstone", "num_bluestone",
                                                            "num_yellowstone"};
  // The label order must match the order of the resources in the record. A record with fewer than
  // four amounts shows 0 for the rest, which also overwrites old numbers.
  for (std::size_t kind = 0; kind < kAmounts.size(); ++kind)
    setTextMoney(kAmounts[kind], kind < arrival.resources.size() ? arrival.resources[kind] : 0);
}
