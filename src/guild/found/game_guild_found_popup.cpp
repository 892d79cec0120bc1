/*
 * Runs the page that founds a guild. The button checks that a name is present and the gold
 * suffices, then asks for confirmation; the OK leads to `SendGuildFound`, which filters the name
 * and sends it with the chosen settings.
 */
#include "guild/found/game_guild_found_popup.h"

#include "engine/widgets/text_field.h"
#include "events/layer_event_mgr.h"
#include "guild/model/chat_slang_filter.h"
#include "net/requests/guild/network_community.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"

void GameGuildFoundPopup::Start() {
  build("ui/Popup/Lobby_popup/Guild/Guild_found.csb");
  name_ = get<engine::TextField>("text_field_guild_name");
  addBtnFunc("button_guild_found", &GameGuildFoundPopup::onFoundGuild);
  setJoinLevel(kLowestJoinLevel);
  UpdateGuildMark();
  // Called by hand, so the page opens in the state that a choice would give it.
  onJoinTypeChosen();
  setTextMoney("num_gold", kPrice);
}

void GameGuildFoundPopup::onJoinTypeChosen() {
  UpdateJoinAtOnce();
  setAddNodeBackSprite("ui_board_guildpopupbg_1.png", "node_bg_img");
}

void GameGuildFoundPopup::onFoundGuild() {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  // A layout without the name field is treated like an empty name.
  if (!name_ || name_->text().empty()) {
    LayerEventMgr::RunErrorMsg(ResultCode::BadWords);
    return;
  }
  if (ItemManager::getInstancePtr()->GetCash(eCashType::Gold) < kPrice) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughGold);
    return;
  }
  layer->SetMsgPopup(MessageId::AskFoundGuild, [this] { SendGuildFound(); });
}

void GameGuildFoundPopup::SendGuildFound() {
  const std::string name = name_ ? name_->text() : std::string{};
  // True from the filter means that the name may be used; false is what gets refused.
  if (!ChatSlangFilter::getInstancePtr()->IsNickSlang(name)) {
    LayerEventMgr::RunErrorMsg(ResultCode::BadWords);
    return;
  }
  NNetworkCommunity::getInstancePtr()->Guild_Create_Send(name, settings());
}
