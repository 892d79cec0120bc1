/*
 * Fills one row of a guild member picker and reports a tap on it. SetGuildMember copies the
 * member's figures into the row but keeps only the id, which onButtonSelect later sends out as a
 * layer event. The member's place is not in the record itself, so it is looked up by nUid in the
 * guild's position list.
 */
#include "school/services/transport/game_trans_target_list.h"

#include <fmt/format.h>

#include "common/util/numbers.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/requests/guild/guild_records.h"
#include "net/requests/guild/network_community.h"
#include "ui/framework/layer/base_layer.h"
#include "world/popups/commands/march_numbers.h"

bool GameTransTargetList::init() {
  if (!CGameUI::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_pellodrasin/Npc_pellodrasin_resource_popup_list.csb");
  addBtnFunc("button_trans_select", &GameTransTargetList::onButtonSelect);
  return true;
}

void GameTransTargetList::SetGuildMember(const Guild_Member* member) {
  // The portrait holder is emptied before the null check, so neither an emptied nor a refilled row
  // keeps the previous face.
  engine::Node* face = get("node_member_char_img");
  if (face) face->removeAllChildren();
  member_ = member ? member->nUid : 0;
  if (!member) {
    setText("num_player_level", "");
    setText("text_player_name", "");
    setText("num_player_ability", "");
    setText("num_pos", "");
    setNodeVisible("bg_pos", false);
    return;
  }
  setText("num_player_level", fmt::format("Lv.{}", member->nLevel));
  setText("text_player_name", member->strNickName);
  if (face) setRepresent(face, static_cast<int>(member->nRepresentChar), false);
  setTextMoney("num_player_ability", static_cast<int64_t>(member->nAbility));
  setText("num_pos", "");
  // Until the guild's positions name the member's school, its bar is not shown empty.
  setNodeVisible("bg_pos", false);
  for (const sGuildPosInfo& position : NNetworkCommunity::getInstancePtr()->m_listGuildPos) {
    if (position.nUid != member->nUid) continue;
    setNodeVisible("bg_pos", true);
    const engine::Vec2 tile{position.fPosX, position.fPosY};
    setTextPos("num_pos", tile, true);
    // The limit itself counts as far: 3600 seconds is drawn red, 3599 white.
    const bool far = travelSecondsFromHome(tile) >= kFarSeconds;
    setTextColor("num_pos", far ? engine::Color{230, 60, 60, 255} : engine::Color{255, 255, 255, 255});
    break;
  }
}

void GameTransTargetList::onButtonSelect() {
  // The event runs first, while the layer's current UI is still open.
  LayerEventMgr::RunLayerEvent(EventId::SetTransportTarget, member_);
  if (ownerLayer()) ownerLayer()->BackClinkUI();
}
