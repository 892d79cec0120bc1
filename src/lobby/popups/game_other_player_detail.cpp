/*
 * Shows another player's summary and, under two tabs, up to six cards or jewels.
 * `OtherPlayerLoaded` starts the drawing, which reads both the summary and the possessions from
 * `NNetworkCommon`. Changing tabs sends no request; it fills the same six slots from the other
 * stored list.
 */
#include "lobby/popups/game_other_player_detail.h"

#include <fmt/format.h>

#include "cards/book/game_illustrate_card.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "net/requests/account/network_common.h"

namespace {

constexpr size_t kSlotCount = 6;

const sOtherPlayerDetail& possessions() {
  return NNetworkCommon::getInstancePtr()->otherPlayerDetail;
}

}  // namespace

bool GameOtherPlayerDetail::init() {
  addCSS("ui/Public/Public_player_info.csb");
  DontTouch(get("bg"), false);
  addBtnClosePopup("button_exit");
  tabs_ = {addBtnFunc("button_tap_worldskill", [this] { SetDetailType(Tab::WorldSkills); }),
           addBtnFunc("button_tap_jewel", [this] { SetDetailType(Tab::Jewels); })};
  return true;
}

void GameOtherPlayerDetail::UiEvent() {
  onEvent(EventId::OtherPlayerLoaded, &GameOtherPlayerDetail::OtherDetail);
}

void GameOtherPlayerDetail::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // The figure goes when the popup is hidden, and `OtherDetail` puts one up again for the next
  // player.
  if (!visible) figure_.remove();
}

void GameOtherPlayerDetail::OtherDetail() {
  const OtherPlayerSummary& player = NNetworkCommon::getInstancePtr()->otherPlayer;
  figure_.show(player.representChar, get("node_main_char_spine"));
  setText("text_player_name", player.nickname);
  setGuildName("text_guild_name", player.guildName);
  setTextMoney("num_player_ability", player.ability);
  // Each newly loaded player starts on this tab, whichever was open before. The call also fills
  // the slots.
  SetDetailType(Tab::WorldSkills);
}

void GameOtherPlayerDetail::SetDetailType(Tab tab) {
  ButtonTabEnableTextOn(tabs_[toIndex(tab)], tabs_, "text", "text_off");
  for (size_t index = 0; index < kSlotCount; ++index) {
    engine::Node* slot = get(fmt::format("node_card_{}", index + 1));
    if (!slot) continue;
    // Both tabs share these nodes, so the old content must go first. A slot past the end of the
    // new list then stays empty: with four jewels, the last two slots are bare.
    slot->removeAllChildren();
    tab == Tab::WorldSkills ? showCard(slot, index) : showJewel(slot, index);
  }
}

void GameOtherPlayerDetail::showCard(engine::Node* slot, size_t index) {
  if (index >= possessions().cards.size()) return;
  const sOtherPlayerCard& card = possessions().cards[index];
  // An id with no table row leaves its slot empty and does not shift the cards after it.
  const auto* row = gameTables().probe<DataItem>(card.dataId);
  if (!row) return;
  auto* frame = addUI<GameWorldSkillCharCard>(slot);
  if (!frame) return;
  frame->setSwallowTouches(true);
  frame->setCharUI(*row);
  frame->setStar(card.grade);
}

void GameOtherPlayerDetail::showJewel(engine::Node* slot, size_t index) {
  if (index >= possessions().jewels.size()) return;
  if (const auto* jewel = gameTables().probe<DataJewelTable>(possessions().jewels[index]))
    setAddNodeSpriteFrame(jewel->jewelImage + ".png", slot);
}
