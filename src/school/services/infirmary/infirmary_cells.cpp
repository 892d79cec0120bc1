/*
 * Fills the two kinds of row the infirmary lists: five full cards side by side, and one queued
 * fighter with the cost and time of its own cure. The card row makes its buttons once in Start()
 * and AddCard() then only refills or hides them, so Start() has to run first. The queue row shows
 * figures from the cure model with the world bonuses taken off, and passes a tap on to the open
 * infirmary popup by card id.
 */
#include "school/services/infirmary/infirmary_cells.h"

#include <fmt/format.h>

#include "cards/widgets/base/card_roles.h"
#include "cards/widgets/full/char_select_cards.h"
#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/table_set.h"
#include "engine/widgets/button.h"
#include "player/cards/game_item.h"
#include "school/services/model/cure_queue.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/model/world_affect_manager.h"

namespace {

constexpr float kCardScale = 0.85F;

}  // namespace

bool InfirmaryCharAddUI::init() {
  addCSS("ui/Popup/Npc_popup/Npc_recovery/Npc_recovery_char_list.csb");
  engine::Node* first = get("node_char_card_1");
  engine::Node* second = get("node_char_card_2");
  engine::Node* below = get("node_char_card_6");
  if (first && second && below) {
    // The gap between two neighbouring cards times five is the row's width, and the drop to card
    // 6, the first of the next line, its height: a gap of 135 gives 675.
    const float width = (second->position().x - first->position().x) * kColumns;
    setContentSize({width, first->position().y - below->position().y});
  } else {
    setContentSize(kSize);
  }
  return true;
}

void InfirmaryCharAddUI::Start() {
  for (int column = 0; column < kColumns; ++column) {
    engine::Node* holder = get(fmt::format("node_char_card_{}", column + 1));
    if (!holder) continue;
    auto* card = addUI<GameCharInfirmaryCardBtnUI>(holder, 1);
    card->setPosition(holder->contentSize().center());
    card->setScale(kCardScale);
    card->setSwallowTouches(false);
    card->setVisible(false);
    cards_[column] = card;
  }
}

void InfirmaryCharAddUI::AddCard(GameItem* card, int column, bool selected) {
  GameCharInfirmaryCardBtnUI* button = cards_[column];
  if (!button) return;
  button->setSwallowTouches(false);
  if (!card) {
    button->setVisible(false);
    return;
  }
  button->setVisible(true);
  button->SetCharItem(card);
  // The dark look of an earlier card is taken off first; only a card being cured gets it back
  // below.
  button->SetBlackShow(false);
  button->SetMaterialSelect(selected);
  button->SetCardState(CardState::Ready);
  if (card->m_nState == CardState::BeingCured) button->SetBlackShow(true);
}

bool CureReadyCellUI::init() {
  addCSS("ui/Popup/Npc_popup/Npc_recovery/Npc_recovery_seleced_list.csb");
  setContentSize(kSize);
  if (engine::Button* button = addBtnFunc("bg_selected_char", &CureReadyCellUI::onSelected))
    button->setSwallowTouches(false);
  return true;
}

void CureReadyCellUI::AddReadyCard(uint32_t localId, int dataId, int grade) {
  cardId_ = localId;
  const auto* row = gameTables().probe<DataItem>(static_cast<RowId>(dataId));
  setText("text_name", row ? fmt::format("{} {}", row->modifier, row->name) : std::string{});
  // A grade without a row counts as zero needs, so the cell shows 0 instead of failing.
  const CureNeeds needs = cureNeedsOf(grade).value_or(CureNeeds{});
  const float costBonus = worldBonus(WorldAffectType::CureCostMinus);
  setText("num_gold", commify(cureShare(costBonus, needs.gold)));
  setText("num_yellow_stone", commify(cureShare(costBonus, needs.stone)));
  setTextDay("num_time", cureShare(worldBonus(WorldAffectType::CureTimePlus), needs.seconds));
  if (engine::Node* face = get("node_char_img")) {
    face->removeAllChildren();
    setRepresent(face, dataId, false);
  }
}

void CureReadyCellUI::onSelected() {
  BaseLayer* layer = ownerLayer();
  auto* infirmary = layer ? dynamic_cast<InfirmaryCardHost*>(layer->FindPopupUI(PopupId::SchoolInfirmary)) : nullptr;
  // With no infirmary popup open the tap does nothing; otherwise the selection is passed on before
  // the waiting view is refreshed.
  if (!infirmary) return;
  infirmary->SetSelected(cardId_);
  infirmary->InjuryWaitUpdate();
}
