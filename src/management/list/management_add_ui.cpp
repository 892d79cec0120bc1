/*
 * Builds one row of the list, with a character card and an equipment card on the same spot in each
 * slot. The list clears the row and then fills one kind, so the other stays empty. Columns run
 * from 0 to 3 and are not checked; a slot missing from the layout leaves null pointers, which the
 * methods test.
 */
#include "management/list/management_add_ui.h"

#include <cmath>

#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/full/list_item_cards.h"

bool ManagementAddUI::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_deck_list.csb");
  // The slots measure the row: four of their steps wide, and from the first to the measuring node high.
  const engine::Node* first = find<engine::Node>("card_deck_1");
  const engine::Node* second = find<engine::Node>("card_deck_2");
  const engine::Node* corner = find<engine::Node>("card_deck_0");
  if (first && second && corner) {
    // A step of 156 between the first two slots gives 4 * 156 = 624, the width in kSize, which
    // serves when a node is missing.
    setContentSize({kColumns * std::abs(second->position().x - first->position().x),
                    std::abs(corner->position().y - first->position().y)});
  } else {
    setContentSize(kSize);
  }
  return true;
}

void ManagementAddUI::Start() {
  for (int column = 0; column < kColumns; ++column) {
    engine::Node* holder = get(fmt::format("card_deck_{}", column + 1));
    if (!holder) continue;
    const engine::Vec2 centre = holder->contentSize().center();
    characters_[column] = addUI<GameManagementCharCard>(holder, 1);
    characters_[column]->setPosition(centre);
    // Touches pass through the card, so that a drag starting on it can still scroll the list.
    characters_[column]->setSwallowTouches(false);
    equipment_[column] = addUI<GameManagementItemCard>(holder, 1);
    equipment_[column]->setPosition(centre);
    equipment_[column]->setSwallowTouches(false);
    equipment_[column]->setDontClickMove(true);
  }
  clearCards();
}

void ManagementAddUI::clearCards() {
  for (int column = 0; column < kColumns; ++column) {
    if (characters_[column]) characters_[column]->SetCharItem(nullptr);
    if (equipment_[column]) equipment_[column]->setCard(nullptr);
  }
}

void ManagementAddUI::setCharacter(int column, GameItem* card, bool inDeck) {
  if (!characters_[column]) return;
  characters_[column]->SetCharItem(card);
  // The deck mark is set only along with a card, after the card is in place.
  if (card) characters_[column]->SetEquip(inDeck);
}

void ManagementAddUI::setEquipment(int column, GameItem* card) {
  if (equipment_[column]) equipment_[column]->setCard(card);
}

engine::Button* ManagementAddUI::characterButton(int column) const {
  return characters_[column] ? characters_[column]->getCardFrameButton() : nullptr;
}

engine::Button* ManagementAddUI::equipmentButton(int column) const {
  return equipment_[column] ? equipment_[column]->getCardFrameButton() : nullptr;
}
