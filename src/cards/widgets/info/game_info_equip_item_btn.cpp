/*
 * Draws an equipment slot by whether it is open and which card it holds, and turns a tap into the
 * matching event. The looks without a card go through `showEmpty`, which also decides whether the
 * button takes touches. The card is held weakly, so the handlers test it before use.
 */
#include "cards/widgets/info/game_info_equip_item_btn.h"

#include <fmt/format.h>

#include <algorithm>

#include "cards/widgets/base/card_icons.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_item.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr int kStarsInRow = 6;
constexpr float kStarPitch = 20;

}  // namespace

GameInfoEquipItemBtn::GameInfoEquipItemBtn() = default;
GameInfoEquipItemBtn::~GameInfoEquipItemBtn() = default;

bool GameInfoEquipItemBtn::init() {
  loadButton("ui/Public/Character_button_item.csb", "character_button_item");
  stars_.Init(*this);
  // The star row's place in the layout. `SetGrade` measures from it each time, so repeated calls
  // do not add up.
  starsX_ = get("star")->position().x;
  showEmpty(false, false, false);
  return true;
}

void GameInfoEquipItemBtn::SetOpen(bool open) {
  open_ = open;
  showEmpty(open, !open, !open);
}

// Leaves `open_` alone, so on a slot that is not open a tap takes the half-open branch of `onTap`.
// Emptying the slot through `SetItem` goes back to the look of `SetOpen`, so call this after it.
void GameInfoEquipItemBtn::SetSemiOpen(bool enabled) {
  showEmpty(enabled, false, true);
}

void GameInfoEquipItemBtn::showEmpty(bool enabled, bool lock, bool shadow) {
  enabled_ = enabled;
  button().setTouchEnabled(enabled);
  setNodeVisible("item_lock", lock);
  setNodeVisible("item_lock_shadow", shadow);
  setNodeVisible("item_bg", false);
}

// A card changes neither the padlock nor the touches, so open the slot first. `SetOpen` after this
// would hide `item_bg` again while the card is still held.
void GameInfoEquipItemBtn::SetItem(Object* item) {
  card_ = dynamic_cast<GameItem*>(item);
  if (!card_) return SetOpen(open_);
  setNodeVisible("item_bg", true);
  get("rarity_plate")->setColor(rarityColour(card_->m_pData->rarity));
  SetGrade(card_->m_nGrade);
  SetLevel(card_->GetUILevel());
  SetIcon(card_->m_pData->picture);
}

void GameInfoEquipItemBtn::SetGrade(int grade) {
  stars_.show(grade);
  // Each missing star moves the row half a pitch to the right, which keeps it centred: grade 4
  // lacks 2 of 6, so it moves 2 * 20 / 2 = 20. Grades above 6 count as none missing.
  const int missing = std::max(kStarsInRow - grade, 0);
  get("star")->setPositionX(starsX_ + static_cast<float>(missing) * kStarPitch / 2);
}

void GameInfoEquipItemBtn::SetLevel(int level) {
  setText("number", fmt::format("{:2}", level));
}

void GameInfoEquipItemBtn::SetIcon(std::string_view picture) {
  setAddNodeSpriteFrame(picture, get("Node_item"));
}

void GameInfoEquipItemBtn::onSelect(Widget* sender, TouchPhase phase) {
  // A moving finger neither hides the tooltip nor counts as a tap.
  if (phase == TouchPhase::Moved) return;
  if (card_ && phase == TouchPhase::Began) {
    ownerLayer()->SetItemToolTip(card_, sender->touchBeganPosition());
  } else if (card_) {
    ownerLayer()->HideToolTip();
  }
  if (phase == TouchPhase::Ended) onTap();
}

void GameInfoEquipItemBtn::onTap() {
  // A slot that is not open answers only if `SetSemiOpen` has enabled it.
  if (!open_) {
    if (enabled_) LayerEventMgr::RunLayerEvent(EventId::EquipButtonHalfOpenTapped, slot_);
  } else if (!card_) {
    LayerEventMgr::RunLayerEvent(EventId::EquipButtonEmptyTapped, slot_);
  } else {
    const EventId event = card_->m_bSelect ? EventId::EquipButtonChosenTapped : EventId::EquipButtonCardTapped;
    LayerEventMgr::RunLayerEvent(event, card_->m_nIndex);
  }
}
