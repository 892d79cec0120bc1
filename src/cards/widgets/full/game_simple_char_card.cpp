/*
 * Draws a row of the card table and turns a tap into an event picked by the mode. An owned card is
 * bound first and then drawn through its row, so both ways of filling end in `SetItemData`. The
 * reward pictures start hidden and are worked out only in `OnRewardPossible`, which needs the row
 * to be set before it.
 */
#include "cards/widgets/full/game_simple_char_card.h"

#include "events/layer_event_mgr.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

namespace {

/// The book's record of a card that has been owned at every grade from 1 to 6. A higher one has been rewarded.
constexpr int kAllGradesRecord = 0b111'1110;

}  // namespace

bool GameSimpleCharCard::init() {
  loadSimpleCard("ui/Public/Card/Card_deck_frame_guide.csb");
  return true;
}

bool GameSimpleItemCard::init() {
  loadSimpleCard("ui/Public/Card/Item_deck_frame_guide.csb");
  return true;
}

void GameSimpleCharCard::loadSimpleCard(std::string_view file) {
  loadLayout(file, Binding::Hooked);
  setSwallowTouches(true);
  showReward(false, false);
}

void GameSimpleCharCard::SetListView() {
  // The chosen frame stands out of the card, and its neighbours keep clear of it.
  setPosition(fitContentSize(parts().choiceFrame).center());
  // Undoes the swallowing set on loading, so that a touch on the card can also reach the list
  // behind it.
  setSwallowTouches(false);
}

void GameSimpleCharCard::SetCharItem(GameItem* card) {
  // The call is virtual, so a derived class that overrides `SetItemData` also takes part when an
  // owned card is set.
  if (take(card)) SetItemData(row());
}

void GameSimpleCharCard::SetItemData(const DataItem* row) {
  if (!takeRow(row)) return;
  showPortrait(*row);
  SetRareGrade(row->rarity);
  setNew(false);
  setLayer(false);
  setSelect(false);
}

void GameSimpleCharCard::setMode(Mode mode, uint32_t extraId) {
  mode_ = mode;
  extraId_ = extraId;
}

bool GameSimpleCharCard::isDark() const {
  return parts().blackLayer->isVisible();
}

void GameSimpleCharCard::setTxtBg(bool shown) {
  setNodeVisible("name_bg", shown);
}

// The record is a set of bits, one for each grade. Grades 1 to 5 give 62, which changes no
// picture; grade 6 adds 64 and makes 126, the reward that can be taken; 127 or more shows it as
// taken.
int GameSimpleCharCard::OnRewardPossible() {
  if (!row()) return 0;
  const int record = ItemManager::getInstancePtr()->FindIllustrateData(static_cast<DataId>(row()->id));
  if (record == kAllGradesRecord) {
    setTimelineAni(parts().root, true);
    showReward(true, false);
  } else if (record > kAllGradesRecord) {
    setTimelinePause(parts().root, 1);
    showReward(false, true);
  }
  return record;
}

void GameSimpleCharCard::showReward(bool possible, bool taken) {
  setNodeVisible("reward_ possible", possible);
  setNodeVisible("reward_ ok", taken);
  setNodeVisible("reward_ok_check", taken);
}

void GameSimpleCharCard::onButtonEnd(engine::Widget*) {
  // The drag is tested here and not in `SendEvent`, so a direct call of that raises the event
  // whatever the finger did.
  if (!wasDragged()) SendEvent();
}

void GameSimpleCharCard::SendEvent() {
  if (!row()) return;
  const uint32_t rowId = row()->id;
  const auto raise = [&](EventId event) { LayerEventMgr::RunLayerEvent(event, rowId, extraId_); };
  switch (mode_) {
    case Mode::Synergy: return raise(EventId::SynergyTapped);
    case Mode::TeamSkill: return raise(EventId::TeamSkillTapped);
    case Mode::Training: return raise(EventId::TrainingCardTapped);
    case Mode::Practice: return raise(EventId::PracticeItemTapped);
    // Leaves the switch for the event below, which carries no extra id. The other modes return, so
    // that they do not raise that one too.
    case Mode::Plain: break;
  }
  LayerEventMgr::RunLayerEvent(EventId::SimpleCardTapped, rowId);
}
