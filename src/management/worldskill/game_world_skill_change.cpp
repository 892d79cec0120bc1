/*
 * Shows the card that leaves a place beside the one that takes it, each with its skills, and
 * raises an event when the player confirms. `init` loads the layout and binds the skill blocks,
 * `Start` makes the two card widgets, and `SetChangeInfo` fills both. The popup keeps ids instead
 * of cards and looks them up at each use. The leader's variant takes another layout and fills a
 * second pair of blocks after the shared ones.
 */
#include "management/worldskill/game_world_skill_change.h"

#include "cards/book/game_illustrate_card.h"
#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"

namespace {

GameItem* findCharacter(CardId id) {
  return id != 0 ? ItemManager::getInstancePtr()->inventory().FindCharSvIndex(id) : nullptr;
}

// Null means either that there is no card or that its character has no row of world skills.
const DataCharWorldSkill* skillsOf(const GameItem* card) {
  return card ? gameTables().probe<DataCharWorldSkill>(card->dataId()) : nullptr;
}

}  // namespace

bool GameWorldSkillChange::init() {
  return GamePopup::init() && SetNode("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_worldskill_change_normal.csb");
}

bool GameWorldSkillChange::SetNode(std::string_view layout) {
  addCSS(layout);
  addBtnClosePopup("button_exit");
  addBtnClosePopup("button_close");
  addBtnFunc("button_change", [this] { onChange(); });
  // The blocks keep pointers to nodes of the layout, so the layout must be loaded before they are
  // bound.
  LoadSkillInfo("node_skill_normal_pre", oldNormal_);
  LoadSkillInfo("node_skill_normal_next", newNormal_);
  return true;
}

void GameWorldSkillChange::LoadSkillInfo(std::string_view block, sChageSkillInfo& info) {
  info.bind(*this, get(block));
}

void GameWorldSkillChange::Start() {
  const auto make = [this](std::string_view holder) {
    auto* widget = addUI<GameWorldSkillCharCard>(get(holder));
    if (widget) {
      widget->setVisible(false);
      widget->ButtonEnable(false);
      widget->setSlotNumber(-1);
    }
    return widget;
  };
  oldWidget_ = make("node_card_pre");
  newWidget_ = make("node_card_next");
}

GameItem* GameWorldSkillChange::oldCard() const {
  return findCharacter(oldId_);
}

GameItem* GameWorldSkillChange::newCard() const {
  return findCharacter(newId_);
}

void GameWorldSkillChange::SetChangeInfo(int slot, CardId oldCard, CardId newCard) {
  slot_ = slot;
  oldId_ = oldCard;
  newId_ = newCard;
  const auto fill = [](GameItem* card, GameWorldSkillCharCard* widget, const sChageSkillInfo& block) {
    if (widget) widget->SetCharItem(card);
    if (!card) block.SetInit();
    if (const DataCharWorldSkill* row = skillsOf(card)) block.SetData(card->m_nGrade, row->normalSkill);
  };
  // The parameters hide the methods of the same names, so `this->` is needed to reach the lookups.
  // These read `oldId_` and `newId_`, which must be set by then.
  fill(this->oldCard(), oldWidget_, oldNormal_);
  fill(this->newCard(), newWidget_, newNormal_);
}

void GameWorldSkillChange::onChange() {
  if (ownerLayer()) ownerLayer()->BackClinkUI();
  // The cards are looked up again because the inventory may have changed while the popup was open.
  // If either is gone, no event is raised.
  if (!oldCard() || !newCard()) return;
  // `GamePlayerInfoWorldSkill::SlotChange` receives this and puts the card into its edited deck.
  // The new card comes first and the place second.
  LayerEventMgr::RunLayerEvent(EventId::WorldSkillSlotChanged, newId_, slot_);
}

bool GameWorldSkillChangeLeader::init() {
  // It passes over its parent's init, which would load the other layout first.
  const bool ready = GamePopup::init();  // NOLINT(bugprone-parent-virtual-call)
  if (!ready || !SetNode("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_worldskill_change_leader.csb")) return false;
  LoadSkillInfo("node_skill_leader_pre", oldLeader_);
  LoadSkillInfo("node_skill_leader_next", newLeader_);
  return true;
}

void GameWorldSkillChangeLeader::SetChangeInfo(int slot, CardId oldCard, CardId newCard) {
  // This must come first: it stores the ids that `oldCard()` and `newCard()` read below, and fills
  // the widgets and normal skills.
  GameWorldSkillChange::SetChangeInfo(slot, oldCard, newCard);
  const auto fill = [](const GameItem* card, const sChageSkillInfo& block) {
    if (!card) block.SetInit();
    if (const DataCharWorldSkill* row = skillsOf(card)) block.SetData(card->m_nGrade, row->leaderSkill);
  };
  fill(this->oldCard(), oldLeader_);
  fill(this->newCard(), newLeader_);
}
