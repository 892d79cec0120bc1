/*
 * Fills one row of the material list by keeping two card widgets in each place and feeding only
 * one of them. init loads the layout and takes the row's size from it, then Start puts a character
 * card and an equipment card on each holder. setCard hands the card to the widget of its kind and
 * null to the other, and guideTarget reads back what setCard left there.
 */
#include "management/enchant/management_inchant_add_ui.h"

#include <fmt/format.h>

#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/full/list_item_cards.h"
#include "engine/widgets/button.h"

bool ManagementInchantAddUI::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_deck_list.csb");
  // Four places as wide as the step from the first to the second, as high as "card_deck_0" stands above them.
  const engine::Node* first = get("card_deck_1");
  const engine::Node* second = get("card_deck_2");
  const engine::Node* top = get("card_deck_0");
  // All three nodes are needed to measure the row; if one is missing, the fixed kSize serves
  // instead.
  const bool measured = first && second && top;
  setContentSize(measured ? engine::Size{(second->position().x - first->position().x) * kColumns,
                                         top->position().y - first->position().y}
                          : kSize);
  return true;
}

void ManagementInchantAddUI::Start() {
  for (int column = 0; column < kColumns; ++column) {
    engine::Node* holder = get(fmt::format("card_deck_{}", column + 1));
    characters_[column] = addUI<GameManagementInchantCharCard>(holder, 1);
    pieces_[column] = addUI<GameManagementInchantItemCard>(holder, 1);
    for (CGameUI* card : {static_cast<CGameUI*>(characters_[column]), static_cast<CGameUI*>(pieces_[column])}) {
      if (!card) continue;
      if (holder) card->setPosition(holder->contentSize().center());
      card->setDontClickMove(true);
    }
    // A null card with data type 0 gives null to both widgets, so the place starts empty.
    setCard(column, nullptr, 0);
  }
}

void ManagementInchantAddUI::setCard(int column, GameItem* card, int dataType) {
  if (column < 0 || column >= kColumns) return;
  if (characters_[column]) characters_[column]->SetCharItem(dataType == 0 ? card : nullptr);
  if (pieces_[column]) pieces_[column]->setCard(dataType == 0 ? nullptr : card);
}

engine::Node* ManagementInchantAddUI::guideTarget(int column, int dataType) const {
  if (column < 0 || column >= kColumns) return nullptr;
  const auto* card = dataType == 0 ? static_cast<const CardWidget*>(characters_[column])
                                   : static_cast<const CardWidget*>(pieces_[column]);
  return card && card->card() ? card->getCardFrameButton() : nullptr;
}
