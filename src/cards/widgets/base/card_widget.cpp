/*
 * Gives the card widgets their common base: loading a layout, remembering what is shown, setting
 * each part's look, and telling taps from drags. `loadLayout` has to run first, since the setters
 * work on the parts it finds. Most parts may be missing, and their setters then do nothing.
 * Touches on the frame's button come through `onSelect`, which passes the end of one to
 * `onButtonEnd`.
 */
#include "cards/widgets/base/card_widget.h"

#include "cards/widgets/base/card_icons.h"
#include "data/normal_data_mgr.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_item.h"

using namespace engine;

namespace {

/// How far a finger may move and still tap.
constexpr float kTapReach = 50;

void showText(Text* text, std::string_view words) {
  if (text) text->setText(words);
}

}  // namespace

CardWidget::CardWidget() = default;
CardWidget::~CardWidget() = default;

void CardWidget::loadLayout(std::string_view file, Binding binding) {
  parts_ = CardParts{*addCSS(file)};
  Button* button = parts_.frame.button;
  // A layout without a frame button is for display only and gets no touch handling.
  if (!button) return;
  const auto listener = [this](Widget* sender, TouchPhase phase) { onSelect(sender, phase); };
  if (binding == Binding::Hooked) {
    hookButton(button, listener);
  } else {
    button->setTouchCallback(listener);
  }
  // Lets a touch on the card also reach what lies beneath it, such as a list that is being
  // scrolled.
  button->setSwallowTouches(false);
}

// What is shown

GameItem* CardWidget::card() const {
  return card_;
}

void CardWidget::remember(GameItem* card) {
  card_ = card;
  // The row follows the card, so a null card clears both and no old row is left behind.
  row_ = card ? card->m_pData : nullptr;
}

bool CardWidget::take(GameItem* card) {
  remember(card);
  return takeRow(row_);
}

// Hides the widget for a null row and reports it, so a caller can stop before filling in parts.
bool CardWidget::takeRow(const DataItem* row) {
  row_ = row;
  setVisible(row != nullptr);
  return row != nullptr;
}

// Looks

void CardWidget::showPortrait(const DataItem& row) {
  showPart(parts_.frame.button, true);
  setDeckImg(row.picture);
  SetName(row.modifier, row.name);
  showRarityColour(row.rarity);
}

void CardWidget::showFace(DataId character) {
  setDeckImg(characterFace(character));
  const auto* item = gameTables().probe<DataItem>(character);
  // A character without an item record takes the ground colour of rarity 0.
  showRarityColour(item ? item->rarity : 0);
}

void CardWidget::showRarityColour(int rarity) {
  if (parts_.rarityPlate) parts_.rarityPlate->setColor(rarityColour(rarity));
}

void CardWidget::SetChoice(bool chosen) {
  showPart(parts_.choiceFrame, chosen);
  chosen_ = chosen;
}

void CardWidget::SetCardState(CardState state) {
  setAddNodeSpriteFrame(cardStateIcon(state), parts_.stateHolder);
  // Any state but Ready darkens the card, and Ready removes the cover. This overrides an earlier
  // `SetBlackShow`, so a cover for another reason must be set afterwards.
  SetBlackShow(state != CardState::Ready);
}

void CardWidget::SetLevel(int level) {
  showPart(parts_.levelBadge, true);
  showText(parts_.levelNumber, std::to_string(level));
}

void CardWidget::SetReinforce(int enchantLevel) {
  setAddNodeSpriteFrame(enchantIcon(enchantLevel), parts_.enchantHolder);
}

void CardWidget::SetGrade(int grade) {
  parts_.stars.show(grade);
}

void CardWidget::SetRareGrade(int rarity) {
  // Emptied first, so that nothing of an earlier rarity stays when the card is used again.
  if (parts_.rarityHolder) parts_.rarityHolder->removeAllChildren();
  SetRareLevel(parts_.rarityHolder, rarity);
  showRarityColour(rarity);
}

void CardWidget::SetAttribute(Attribute attribute) {
  setAddNodeSpriteFrame(attributeIcon(attribute), parts_.attributeHolder);
}

void CardWidget::SetName(std::string_view modifier, std::string_view name) {
  showText(parts_.frame.modifier, modifier);
  showText(parts_.frame.name, name);
}

void CardWidget::setDeckImg(std::string_view picture, bool grey) {
  parts_.frame.setDeckImg(picture, grey);
}

void CardWidget::SetBlackShow(bool dark) {
  showPart(parts_.blackLayer, dark);
}

void CardWidget::SetNew(bool isNew) {
  showPart(parts_.newMark, isNew);
}

void CardWidget::SetLock(bool locked) {
  showPart(parts_.lockIcon, locked);
}

void CardWidget::SetEquip(bool worn) {
  showPart(parts_.wornMark, worn);
}

void CardWidget::SetZodiac(bool favoured) {
  showPart(parts_.zodiacMark, favoured);
}

Size CardWidget::fitContentSize(const Node* part) {
  // Without a part the button is measured, so the layout must then have one.
  const Size frame = (part ? *part : *parts_.frame.button).contentSize();
  // Includes the widget's own scale, which must be set before: 200 by 300 at 0.8 gives 160 by 240.
  // Measuring the part, not the current content size, keeps repeated calls from shrinking it
  // further.
  setContentSize({frame.width * scaleX(), frame.height * scaleY()});
  return contentSize();
}

// Touches

void CardWidget::ButtonEnable(bool enabled) {
  if (parts_.frame.button) parts_.frame.button->setTouchEnabled(enabled);
}

void CardWidget::setSwallowTouches(bool swallow) {
  if (parts_.frame.button) parts_.frame.button->setSwallowTouches(swallow);
}

void CardWidget::onSelect(Widget* sender, TouchPhase phase) {
  if (!sender) return;
  switch (phase) {
    case TouchPhase::Began: still_ = true; break;
    // Any movement clears the flag for the rest of the touch; how far it went is judged only at
    // the end.
    case TouchPhase::Moved: still_ = false; break;
    case TouchPhase::Ended: onButtonEnd(sender); break;
    // A cancelled touch never reaches `onButtonEnd`, so it does not count as a tap.
    case TouchPhase::Cancelled: break;
  }
}

bool CardWidget::wasDragged() const {
  const Button& button = *parts_.frame.button;
  // Compares only where the touch began and ended, so a finger that wanders and comes back still
  // taps. An offset of 30 by 40 is exactly 50 and a tap; 40 by 40 is about 57 and a drag.
  return !still_ && (button.touchEndPosition() - button.touchBeganPosition()).length() > kTapReach;
}

void CardWidget::raiseWithCard(std::initializer_list<EventId> events) const {
  // Without a card there is no index to send, so none of the events is raised. Otherwise they go
  // out in the order given.
  if (!card_) return;
  for (const EventId event : events) LayerEventMgr::RunLayerEvent(event, card_->m_nSvIndex);
}
