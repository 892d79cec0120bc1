/*
 * Draws the team as it stands in slots_, which is the only record of the unsaved deck; the squares
 * merely show it. Each change goes to slots_ first and is then redrawn from there. The popup
 * drives it: setUI loads the saved team, refreshInfo redraws without loading, and the slot methods
 * follow the player's taps. Locks, star signs and the week's time come from ArenaManager.
 */
#include "arena/deck/game_arena_deck_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "arena/model/arena_manager.h"
#include "arena/model/arena_standing.h"
#include "battle/actors/manager/character_manager.h"
#include "cards/widgets/square/game_deck_setting_cell.h"
#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/character.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

namespace {

constexpr int kShownSigns = 3;
constexpr float kFullBar = 100;
/// The grade list holds the standing that opens the slots.
constexpr int kGradeList = 1;

ArenaManager& arena() {
  return *ArenaManager::getInstancePtr();
}

const GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

void fillBar(engine::LoadingBar* bar) {
  if (!bar) return;
  bar->stopAllActions();
  bar->setPercent(kFullBar);
}

}  // namespace

GameArenaDeckInfo::GameArenaDeckInfo() : slots_{inventory()} {}

bool GameArenaDeckInfo::init() {
  addCSS("ui/Arena/Arena_decksetup_left.csb");
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // The layout counts slots from 1 but the event carries the index from 0: a tap on empty_slot_1
    // sends 0. The slot is captured by value, as the loop variable is gone when the tap comes.
    slotButtons_[slot] = addBtnFunc(fmt::format("empty_slot_{}", slot + 1),
                                    [slot] { LayerEventMgr::RunLayerEvent(EventId::ArenaSlotTapped, slot); });
  }
  return true;
}

void GameArenaDeckInfo::Start() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    auto* square = addUI<GameArenaDeckSettingSlotSquare>(get(fmt::format("node_char_card_{}", slot + 1)));
    // A square that could not be made stays null in squares_, and showSlot passes over it.
    if (!square) continue;
    square->setState(GameDeckSettingCell::eCellParent::None);
    square->setGameItem(nullptr);
    squares_[slot] = square;
  }
}

void GameArenaDeckInfo::setUI() {
  // Loading must come before showSlots, which reads slots_. It also discards the moves not saved
  // yet, which is why refreshInfo leaves it out.
  slots_.load(arena().m_ArenaDeck);
  showSlots();
  setRatingUI();
  setZodiacIcon();
}

void GameArenaDeckInfo::refreshInfo() {
  showSlots();
  setRatingUI();
  setZodiacIcon();
}

void GameArenaDeckInfo::setRatingUI() {
  setNodeVisible("node_lock_1", true);
  setNodeVisible("node_lock_2", true);
  // Buttons shut by an earlier call are opened again first; otherwise a slot that a better
  // standing unlocks would stay dead to touch.
  for (engine::Button* button : slotButtons_) {
    if (button) button->setTouchEnabled(true);
  }
  // The locks follow the points in the player's own row, whereas the popup counts its open slots
  // by match grade.
  const ArenaSlotLocks locks = ArenaSlotLocks::forPoints(arena().rankList(kGradeList).myRow.points);
  setNodeVisible("node_lock_1", locks.first);
  setNodeVisible("node_lock_2", locks.second);
  // A first shut slot of 5 disables the indices 5 to 14; from 15 on, the loop disables none.
  for (int slot = locks.firstShutSlot(); slot < kSlotCount; ++slot) {
    if (slotButtons_[slot]) slotButtons_[slot]->setTouchEnabled(false);
  }
}

void GameArenaDeckInfo::setZodiacIcon() {
  const std::vector<int>& signs = arena().zodiacs();
  for (int place = 0; place < kShownSigns; ++place) {
    // The size test comes first, so with two signs the third place never reads past the list. A
    // sign without a row is treated like a missing one.
    const auto* sign = place < std::ssize(signs) ? gameTables().probe<DataZodiac>(signs[place]) : nullptr;
    setAddNodeSpriteFrame(sign ? sign->zodiacIcon : "", get(fmt::format("node_icon_zodiac_{}", place + 1)));
  }

  auto* text = get<engine::Text>("num_remain_time");
  auto* bar = get<engine::LoadingBar>("progress_remain_time");
  const sArenaInfoTime* week = arena().getArenaInfo(ArenaPeriod::Week);
  if (signs.empty() || !week) {
    if (text) {
      // A countdown still running on the text would soon write over the zeros, so it is stopped
      // first.
      text->stopAllActions();
      text->setText("00:00:00");
    }
    return fillBar(bar);
  }
  // A week that is already over counts as 0 left: an end at 1000 and a clock at 1030 would
  // otherwise give -30.
  const int64_t remaining = std::max<int64_t>(0, week->endTime - getClock());
  RemainTimeAction(text, remaining, true);
  // A week of no length shows a full bar.
  if (week->length <= 0) return fillBar(bar);
  RemainTimeProgress(bar, remaining, week->length);
}

void GameArenaDeckInfo::showSlots() {
  for (int slot = 0; slot < kSlotCount; ++slot) showSlot(slot);
}

void GameArenaDeckInfo::showSlot(int slot) {
  GameArenaDeckSettingSlotSquare* square = squares_.at(slot);
  if (!square) return;
  // The card is looked up anew from its id. When none is found the square gets null and is
  // emptied, and the marks below are skipped.
  GameItem* card = inventory().FindCharSvIndex(slots_.at(slot));
  square->setGameItem(card);
  if (!card) return;
  square->SetCharState(CardState::Ready);
  const DataCharacter* row = CharacterManager::getInstancePtr()->GetData(static_cast<uint32_t>(card->dataId()));
  square->SetZodiac(row && arena().isZodiac(row->zodiacId));
}

void GameArenaDeckInfo::setSlotCard(int slot, CardId card) {
  slots_.place(slot, card);
  // squares_.at throws on an index outside 0 to 14, so only a real slot is redrawn. showSlot reads
  // slots_ again and so shows what was really kept there.
  if (slot >= 0 && slot < kSlotCount) showSlot(slot);
}

void GameArenaDeckInfo::emptySlot(int slot) {
  slots_.empty(slot);
  if (slot >= 0 && slot < kSlotCount) showSlot(slot);
}

void GameArenaDeckInfo::initSlot() {
  slots_.emptyAll();
  showSlots();
}

void GameArenaDeckInfo::fillFirst(std::span<GameItem* const> cards) {
  slots_.fillFirst(cards);
  // Filling can touch more than the slots that receive a card, so all are redrawn.
  showSlots();
}

// No slot method here updates the number; the popup calls this after each change of the team.
void GameArenaDeckInfo::setBattlePoint() {
  setTextMoney("num_battle_point", slots_.battlePoint());
}
