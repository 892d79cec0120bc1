/*
 * Edits a working copy of the world-skill deck, `deck_`, and sends it only through `onSave`. Taps
 * change `deck_` and two selections, one for the slots and one for the list; `refresh` then
 * redraws the list, the skill texts and the bonuses from them. An empty slot is filled at once,
 * while replacing a card opens the change popup, whose confirmation comes back as an event to
 * `SlotChange`. `Start` must run before `SetSlot` and `ReLoadData`, because it makes the list and
 * the widgets that they use.
 */
#include "management/worldskill/game_player_info_world_skill.h"

#include <fmt/format.h>

#include "cards/book/game_illustrate_card.h"
#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "management/worldskill/game_player_info_character_cell.h"
#include "management/worldskill/game_world_skill_change.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "net/requests/items/network_item.h"
#include "player/cards/card_sort.h"
#include "player/cards/game_deck_manager.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

using namespace engine;

namespace {

constexpr int kLeader = WorldSkillDeckEdit::kLeader;

GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

// An id of 0 stands for no card, so an unset selection gives null without a search.
GameItem* findCharacter(CardId id) {
  return id != 0 ? inventory().FindCharSvIndex(id) : nullptr;
}

// Reads the account's value at each call. A leader that was changed only in `deck_` does not show
// here.
CardId representativeId() {
  return NNetworkMgr::getInstancePtr()->userInfo().mainCardId;
}

}  // namespace

GamePlayerInfoWorldSkill::GamePlayerInfoWorldSkill() : deck_(ItemManager::getInstancePtr()->inventory()) {}

bool GamePlayerInfoWorldSkill::init() {
  if (!BasePopup::init()) return false;
  left_ = addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_worldskill_left.csb");
  right_ = addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_worldskill_right.csb");
  return true;
}

void GamePlayerInfoWorldSkill::UiEvent() {
  onEvent(EventId::WorldSkillSlotChanged, &GamePlayerInfoWorldSkill::SlotChange);
  onEvent(EventId::WorldSkillDeckSaved, &GamePlayerInfoWorldSkill::Reflash);
  onEvent(EventId::WorldSkillSlotTapped, &GamePlayerInfoWorldSkill::SlotCardSelect);
  onEvent(EventId::WorldSkillCardTapped, &GamePlayerInfoWorldSkill::ListCardSelect);
}

void GamePlayerInfoWorldSkill::Start() {
  SetLeftUI(left_);
  SetRightUI(right_);
}

// The card widgets start hidden and get their cards from `showPlace`, once `SetSlot` has loaded
// the deck.
void GamePlayerInfoWorldSkill::SetLeftUI(Node* root) {
  const auto make = [this, root](std::string_view holder, int place) {
    auto* widget = addUI<GameWorldSkillCharCard>(get(holder, root));
    if (widget) {
      widget->setVisible(false);
      widget->setSwallowTouches(true);
      widget->setSlotNumber(place);
    }
    return widget;
  };
  leaderWidget_ = make("node_card_leader", kLeader);
  for (int slot = 0; slot < WorldSkillDeckEdit::kSlotCount; ++slot) {
    slotWidgets_[slot] = make(fmt::format("node_card_normal_{}", slot + 1), slot);
  }
  addBtnFunc("empty_slot_leader", &GamePlayerInfoWorldSkill::onChangeLeader, root);
  for (int slot = 0; slot < WorldSkillDeckEdit::kSlotCount; ++slot) {
    // The buttons are kept in slot order because `onChangeSlot` learns the slot from the position
    // of the pressed button.
    emptySlots_[slot] =
        addBtnFunc(fmt::format("empty_slot_normal_{}", slot + 1), &GamePlayerInfoWorldSkill::onChangeSlot, root);
  }
  summary_.bind(*this, root);
}

void GamePlayerInfoWorldSkill::SetRightUI(Node* root) {
  list_ = GameTableViewUI::createIn(*this, "list_view", root);
  list_->setName("world_skill_card_list");
  list_->setCells<GamePlayerInfoCharacterCell>(
      GamePlayerInfoCharacterCell::kSize,
      [this](GamePlayerInfoCharacterCell& cell, int row) { UpdateCell(cell, row); });
  leaderSkill_.bind(*this, "node_leader_skill", "text_leader_skill_name", "text_leader_skill_info_1",
                    "text_leader_skill_info_2", root);
  normalSkill_.bind(*this, "node_normal_skill", "text_normal_skill_name", "text_normal_skill_info_1",
                    "text_normal_skill_info_2", root);
  addBtnFunc("button_reset", &GamePlayerInfoWorldSkill::onReset, root);
  addBtnFunc("button_auto", &GamePlayerInfoWorldSkill::onAuto, root);
  addBtnFunc("button_complete", &GamePlayerInfoWorldSkill::onComplete, root);
}

// Loading and showing

void GamePlayerInfoWorldSkill::SetSlot() {
  // Loading starts with the representative character selected on the slot side and nothing picked
  // in the list, so no exchange is pending.
  listSelection_ = 0;
  slotSelection_ = representativeId();
  deck_.load(representativeId(), GameDeckManager::getInstancePtr()->getDeckList(eDeckType::WorldSkill));
  showPlace(kLeader);
  for (int slot = 0; slot < WorldSkillDeckEdit::kSlotCount; ++slot) showPlace(slot);
}

void GamePlayerInfoWorldSkill::showPlace(int place) {
  // The leader's place must be told apart first, since only slot numbers may index `slotWidgets_`.
  GameWorldSkillCharCard* widget = place == kLeader ? leaderWidget_ : slotWidgets_[place];
  if (widget) widget->SetCharItem(deck_.place(place));
}

void GamePlayerInfoWorldSkill::ReLoadData(bool firstTime) {
  cards_ = inventory().GetCharActiveList();
  GameInventory::SortItemList(cards_, Char_CardSlot_Sort::SortGradeDesc, false);
  // Rounds up to whole rows: 11 cards give (11 + 4) / 5 = 3 rows, and no cards give 0.
  const size_t rows =
      (cards_.size() + GamePlayerInfoCharacterCell::kCardCount - 1) / GamePlayerInfoCharacterCell::kCardCount;
  if (firstTime) {
    listSelection_ = representativeId();
    list_->SetTableViewCount(static_cast<int>(rows));
    list_->ReLoadData();
  } else {
    // Later reloads leave both selections alone, as the tap handlers have set them just before.
    list_->showRows(rows);
  }
  // Skills and bonuses are redrawn on each reload, so a handler that changes the deck or a
  // selection only needs to call `refresh`.
  SetSkillInfo();
  UpdateWarldAffect();
}

void GamePlayerInfoWorldSkill::UpdateCell(GamePlayerInfoCharacterCell& cell, int row) {
  const CardId current = GetSelectUID();
  for (int index = 0; index < GamePlayerInfoCharacterCell::kCardCount; ++index) {
    // Row 2 covers positions 10 to 14. With 11 cards only position 10 has one, and the other four
    // widgets get null, which also clears what a reused row showed before.
    const size_t position = static_cast<size_t>(row) * GamePlayerInfoCharacterCell::kCardCount + index;
    GameItem* card = position < cards_.size() ? cards_[position] : nullptr;
    GameWorldSkillCharListCard* widget = cell.SetData(index, card);
    if (!widget || !card) continue;
    widget->setSelectCard(card->m_nSvIndex == current);
    // Cards that already have a place in the edited deck are darkened, saved or not.
    widget->SetBlackLayer(IsSlotCard(card->m_nSvIndex));
  }
}

// The slot selection wins over the list selection, and the representative character stands in when
// both are 0. A handler that wants the list's card shown must therefore set `slotSelection_` to 0.
CardId GamePlayerInfoWorldSkill::GetSelectUID() const {
  if (slotSelection_ != 0) return slotSelection_;
  if (listSelection_ != 0) return listSelection_;
  return representativeId();
}

void GamePlayerInfoWorldSkill::SetSkillInfo() {
  const GameItem* card = findCharacter(GetSelectUID());
  const auto* row = card ? gameTables().probe<DataCharWorldSkill>(card->dataId()) : nullptr;
  // A card that is gone or has no skill row empties both blocks, so the skills of the card chosen
  // before do not stay on screen.
  if (!row) {
    leaderSkill_.SetInit();
    normalSkill_.SetInit();
    return;
  }
  leaderSkill_.SetData(card->m_nGrade, row->leaderSkill);
  normalSkill_.SetData(card->m_nGrade, row->normalSkill);
}

void GamePlayerInfoWorldSkill::UpdateWarldAffect() {
  summary_.show(deck_.bonus());
}

// This check also shows the message when it finds the same character, so callers just stop and add
// no message of their own.
bool GamePlayerInfoWorldSkill::IsSameType(int place, DataId character) const {
  if (!deck_.isSameType(place, character)) return false;
  LayerEventMgr::RunPopupMsg(MessageId::WorldSkillSameCharacter);
  return true;
}

// Taps

void GamePlayerInfoWorldSkill::SlotCardSelect(CardId card, int place) {
  // The place comes in with an event and later indexes `slotWidgets_`, so other numbers are turned
  // away here.
  if (place != kLeader && !WorldSkillDeckEdit::holdsSlot(place)) return;
  // A second tap on the selected card takes it out of its slot and makes it the list's pick.
  // Tapping a card in slot 1 twice and then the empty slot 3 thus moves it there. The leader's
  // place is not emptied this way; only the list's pick is dropped.
  if (card == slotSelection_) {
    if (place == kLeader) {
      listSelection_ = 0;
    } else {
      listSelection_ = card;
      slotSelection_ = 0;
      deck_.setPlace(place, nullptr);
      showPlace(place);
    }
  } else {
    slotSelection_ = card;
    // With a card picked in the list, tapping a slot's card asks to exchange the two. The pick is
    // dropped whether or not the popup opens, so the next tap on a slot does not ask again.
    if (const CardId picked = listSelection_; picked != 0) {
      if (IsSlotCard(picked)) {
        LayerEventMgr::RunPopupMsg(MessageId::WorldSkillCardInDeck);
      } else {
        requestChange(place, card, picked);
      }
      listSelection_ = 0;
    }
  }
  refresh();
}

void GamePlayerInfoWorldSkill::ListCardSelect(CardId card) {
  // Without this, `GetSelectUID` would go on giving the slot's card and the tapped one would not
  // be shown.
  slotSelection_ = 0;
  listSelection_ = card;
  refresh();
}

// Only opens the popup that compares the two cards. The deck stays as it is until that popup is
// confirmed and `SlotChange` runs, so closing it needs no undoing.
void GamePlayerInfoWorldSkill::requestChange(int place, CardId oldCard, CardId newCard) {
  if (IsSlotCard(newCard)) {
    LayerEventMgr::RunPopupMsg(MessageId::WorldSkillCardInDeck);
    return;
  }
  const GameItem* card = findCharacter(newCard);
  if (!card || IsSameType(place, card->dataId()) || !ownerLayer()) return;
  // Both popups are driven through the same base type; the leader's one overrides `SetChangeInfo`
  // to add the leader skills.
  const PopupId id = place == kLeader ? PopupId::WorldSkillChangeLeader : PopupId::WorldSkillChange;
  if (auto* change = ownerLayer()->open<GameWorldSkillChange>(id)) {
    change->SetChangeInfo(place, oldCard, newCard);
  }
}

void GamePlayerInfoWorldSkill::SlotChange(CardId card, int place) {
  if (place != kLeader && !WorldSkillDeckEdit::holdsSlot(place)) return;
  const GameItem* found = findCharacter(card);
  // A card that is no longer in the inventory changes nothing, because null given to `setPlace`
  // would empty the place instead.
  if (!found) return;
  deck_.setPlace(place, found);
  showPlace(place);
  // The card that just came in becomes the shown one, through the list selection.
  slotSelection_ = 0;
  listSelection_ = card;
  refresh();
}

void GamePlayerInfoWorldSkill::Reflash() {
  // The deck must be loaded first, since the reload takes the darkened cards and the bonuses from
  // it.
  SetSlot();
  ReLoadData(false);
}

void GamePlayerInfoWorldSkill::onChangeLeader() {
  if (listSelection_ == 0) return;
  if (IsSlotCard(listSelection_)) {
    LayerEventMgr::RunPopupMsg(MessageId::WorldSkillCardInDeck);
    return;
  }
  requestChange(kLeader, representativeId(), listSelection_);
}

// Puts the list's pick straight into an empty slot, with no comparing popup since no card leaves.
// It is refused while the card already has a place, so that one card cannot stand in two.
void GamePlayerInfoWorldSkill::onChangeSlot(Widget* sender) {
  const GameItem* card = findCharacter(listSelection_);
  if (!card) return;
  if (IsSlotCard(listSelection_)) {
    LayerEventMgr::RunPopupMsg(MessageId::WorldSkillCardInDeck);
    return;
  }
  const auto found = std::ranges::find_if(emptySlots_, [sender](const Widget* button) { return button == sender; });
  if (found == emptySlots_.end()) return;
  const int slot = static_cast<int>(found - emptySlots_.begin());
  if (IsSameType(slot, card->dataId())) return;
  deck_.setPlace(slot, card);
  showPlace(slot);
  // The selection moves from the list to the slot. Left in the list, the pick would make the next
  // tap on another slot's card ask for an exchange.
  slotSelection_ = card->m_nSvIndex;
  listSelection_ = 0;
  refresh();
}

void GamePlayerInfoWorldSkill::onReset() {
  // Only the slots are emptied and redrawn; the leader's place is not redrawn.
  deck_.clearSlots();
  for (int slot = 0; slot < WorldSkillDeckEdit::kSlotCount; ++slot) showPlace(slot);
  refresh();
}

void GamePlayerInfoWorldSkill::onAuto() {
  CardList sorted = inventory().GetCharActiveList();
  // The cards are offered in the same order as the list shows them, from a copy of its own, so
  // `cards_` stays untouched until `refresh`.
  GameInventory::SortItemList(sorted, Char_CardSlot_Sort::SortGradeDesc, false);
  deck_.autoFill(sorted, [] { LayerEventMgr::RunPopupMsg(MessageId::WorldSkillSameCharacter); });
  for (int slot = 0; slot < WorldSkillDeckEdit::kSlotCount; ++slot) showPlace(slot);
  refresh();
}

// Saving

bool GamePlayerInfoWorldSkill::onSave() {
  // The leader and the slots travel in separate requests, and one save can send both. Leaving the
  // deck and changing its slots exclude each other. `deck_` is not altered here; the event for a
  // saved deck reloads it through `Reflash`.
  const WorldSkillDeckEdit::Save save = deck_.saveSteps();
  if (save.representative) NNetworkLogin::getInstancePtr()->Info_Represent_Change_Send(*save.representative);
  if (save.leaveDeck) {
    NNetworkItem::World_Skill_Deck_Leave_Send();
  } else if (save.slots) {
    NNetworkItem::World_Skill_Deck_Change_Send(*save.slots);
  }
  return save.sendsAnything();
}

void GamePlayerInfoWorldSkill::onComplete() {
  if (!onSave()) LayerEventMgr::RunPopupMsg(MessageId::NothingChanged);
}

bool GamePlayerInfoWorldSkill::BackClinkQuestion() {
  if (deck_.unchanged()) return false;
  // The answer comes later, so the callback looks the layer up again before going back. It sends
  // the edits first and then closes.
  ownerLayer()->DeckDontSave({this, [this] {
                                onSave();
                                if (ownerLayer()) ownerLayer()->BackHistoryClose();
                              }});
  return true;
}
