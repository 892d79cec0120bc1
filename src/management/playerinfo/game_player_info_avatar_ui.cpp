/*
 * Shows the representative's figure and skill texts above six slots that two tabs share. `init`
 * finds the buttons, `Start` the slots and their bonus icons, and becoming visible runs
 * `SelectTab`, which rereads the figure, the texts and the chosen deck. Each rebuild empties a
 * slot before filling it, so nothing of the other tab stays behind. The edit button opens the
 * editor that matches `tab_`.
 */
#include "management/playerinfo/game_player_info_avatar_ui.h"

#include <fmt/format.h>

#include "cards/book/game_illustrate_card.h"
#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "management/jewels/game_player_info_jewel_ui.h"
#include "management/playerinfo/game_world_affect_icon.h"
#include "management/world_affect_kinds.h"
#include "management/worldskill/game_player_info_world_skill.h"
#include "net/connection/network_mgr.h"
#include "player/cards/game_deck_manager.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "school/facilities/jewels/jewel_btn.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

GameItem* representative() {
  return ItemManager::getInstancePtr()->inventory().FindCharSvIndex(
      NNetworkMgr::getInstancePtr()->userInfo().mainCardId);
}

// A slot past the end of the deck's list reads as 0, the same as an empty one: with four ids,
// slots 4 and 5 give 0.
uint32_t deckEntry(eDeckType deck, int slot) {
  const auto& ids = GameDeckManager::getInstancePtr()->getDeckList(deck);
  return slot < std::ssize(ids) ? ids[slot] : 0;
}

// A kind without a row gives an empty text, which blanks the label.
std::string skillText(const sCharWorldSkill& skill, int grade) {
  const sWorldAffectKind* kind = worldAffectKind(skill.affectKind);
  return kind ? fmt::format("{} {}", kind->title(), kind->text(skill.valueAt(grade))) : std::string{};
}

}  // namespace

bool GamePlayerInfoAvatarUI::init() {
  addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_right.csb");
  figureHolder_ = get("node_char_spine");
  const char* tabNames[] = {"button_tap_worldskill", "button_tap_juwel"};
  const char* changeNames[] = {"button_skill_change", "button_juwel_change"};
  for (size_t index = 0; index < tabs_.size(); ++index) {
    tabs_[index] = addBtnFunc(tabNames[index], &GamePlayerInfoAvatarUI::onSelectTab);
    changeButtons_[index] = addBtnFunc(changeNames[index], &GamePlayerInfoAvatarUI::onChange);
  }
  // Sets only the buttons; the slots are not looked up until `Start` and are filled when the panel
  // is shown.
  showTabButtons(kWorldSkillTab);
  return true;
}

void GamePlayerInfoAvatarUI::Start() {
  // The layout counts from 1, so slot 0 is "node_card_1". A slot whose node is missing gets no
  // bonus icons, and the fill methods pass over it.
  for (int index = 0; index < kSlotCount; ++index) {
    slots_[index] = get(fmt::format("node_card_{}", index + 1));
    if (!slots_[index]) continue;
    bonuses_[index] = addUI<GameAvatarWorldAffect>();
    if (bonuses_[index]) bonuses_[index]->SetParentNode(slots_[index]);
  }
}

void GamePlayerInfoAvatarUI::clear() {
  figure_.remove();
  CGameUI::clear();
}

// Showing rebuilds everything on the remembered tab, so changes made while the panel was hidden
// appear. Hiding drops the figure, which the next showing creates again through
// `setSpineCharacter`.
void GamePlayerInfoAvatarUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) {
    SelectTab(tab_);
  } else {
    figure_.remove();
  }
}

void GamePlayerInfoAvatarUI::SelectTab(int tab) {
  // The number later indexes `tabs_` in `showTabButtons`, so any other value must stop here.
  if (tab != kWorldSkillTab && tab != kJewelTab) return;
  setSpineCharacter();
  setReaderSkill();
  if (tab == kWorldSkillTab) {
    setWorldSkillSlot();
  } else {
    setJewelSlot();
  }
  showTabButtons(tab);
}

void GamePlayerInfoAvatarUI::showTabButtons(int tab) {
  // The tab helper's answer wins when it is not negative; otherwise the requested tab is kept.
  // `tab_` then decides which of the two change buttons is visible.
  const int chosen = ButtonTabEnableTextOn(tabs_[tab], tabs_, "text_on", "text_off");
  tab_ = chosen >= 0 ? chosen : tab;
  for (size_t index = 0; index < changeButtons_.size(); ++index) {
    if (changeButtons_[index]) changeButtons_[index]->setVisible(static_cast<int>(index) == tab_);
  }
}

void GamePlayerInfoAvatarUI::setSpineCharacter() {
  figure_.show(representative(), figureHolder_);
}

void GamePlayerInfoAvatarUI::setReaderSkill() {
  const GameItem* card = representative();
  if (!card) {
    setText("text_leader_skill_info", "");
    setText("text_normal_skill_info", "");
    return;
  }
  const auto* row = gameTables().probe<DataCharWorldSkill>(card->dataId());
  // Without a skill row the labels keep the texts they had; only a missing card blanks them.
  if (!row) return;
  setText("text_leader_skill_info", skillText(row->leaderSkill, card->m_nGrade));
  setText("text_normal_skill_info", skillText(row->normalSkill, card->m_nGrade));
}

// Takes out the card or jewel that the last rebuild put in and hides the slot's bonus icons. The
// icon objects themselves stay for reuse.
void GamePlayerInfoAvatarUI::clearSlot(int slot) {
  if (Node* content = slotContent_[slot].get()) content->removeFromParent();
  slotContent_[slot].reset();
  if (bonuses_[slot]) bonuses_[slot]->AllHide();
}

void GamePlayerInfoAvatarUI::setWorldSkillSlot() {
  GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Clearing comes before the checks that skip a slot, so an empty entry also loses what it
    // showed before.
    clearSlot(slot);
    // World-skill entries are server ids of cards the player owns, hence the lookup in the
    // inventory.
    const uint32_t id = deckEntry(eDeckType::WorldSkill, slot);
    GameItem* card = id != 0 ? inventory.FindCharSvIndex(id) : nullptr;
    if (!card || !slots_[slot]) continue;
    // A card here contributes just its normal skill, on icon 0; the other icons stay hidden from
    // `clearSlot`. The leader skill appears only in the texts for the representative.
    if (const auto* row = gameTables().probe<DataCharWorldSkill>(card->dataId()); row && bonuses_[slot]) {
      bonuses_[slot]->SetBuffIcon(0, row->normalSkill.affectKind, row->normalSkill.valueAt(card->m_nGrade));
    }
    const Ref<GameWorldSkillCharCard> widget = CreateUI<GameWorldSkillCharCard>(ownerLayer());
    if (!widget) continue;
    static_cast<CGameUI&>(*widget).Start();
    widget->setVisible(false);
    widget->ButtonEnable(false);
    widget->SetCharItem(card);
    slots_[slot]->addChild(widget, -1);
    // The local reference ends with this pass, so the slot node keeps the widget as its child. The
    // weak pointer only remembers what `clearSlot` has to remove.
    slotContent_[slot] = widget.get();
  }
}

void GamePlayerInfoAvatarUI::setJewelSlot() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    clearSlot(slot);
    // Jewel entries index the jewel table directly, unlike the world-skill deck, whose ids name
    // cards in the inventory.
    const uint32_t id = deckEntry(eDeckType::Jewel, slot);
    const auto* jewel = id != 0 ? gameTables().probe<DataJewelTable>(id) : nullptr;
    if (!jewel || !slots_[slot]) continue;
    for (int index = 0; index < std::ssize(jewel->bonuses); ++index) {
      const auto& bonus = jewel->bonuses[index];
      // Kind -1 marks an unused bonus. The icon keeps the bonus's own index, so a jewel with
      // bonuses at 0 and 2 leaves a gap at icon 1.
      if (bonus.affectKind != WorldAffectType{-1} && bonuses_[slot]) {
        bonuses_[slot]->SetBuffIcon(index, bonus.affectKind, bonus.affectValue);
      }
    }
    const Ref<JewelBtn> widget = CreateUI<JewelBtn>(ownerLayer());
    if (!widget) continue;
    static_cast<CGameUI&>(*widget).Start();
    widget->ButtonEnable(false);
    widget->SetImg(jewel->jewelImage);
    widget->SetCount(0);
    slots_[slot]->addChild(widget, -1);
    slotContent_[slot] = widget.get();
  }
}

void GamePlayerInfoAvatarUI::onSelectTab(Widget* sender) {
  for (int index = 0; index < std::ssize(tabs_); ++index) {
    if (tabs_[index] == sender) SelectTab(index);
  }
}

// Both editors are shown first, then given their slots, then their list. If the layer returns no
// popup, nothing more happens.
void GamePlayerInfoAvatarUI::onChange() {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  if (tab_ == kJewelTab) {
    if (auto* jewels = layer->open<GamePlayerInfoJewelUI>(PopupId::PlayerJewel, true)) {
      jewels->setVisible(true);
      jewels->SetSlot();
      jewels->ReLoadData(true);
    }
  } else if (auto* skills = layer->open<GamePlayerInfoWorldSkill>(PopupId::PlayerWorldSkill, true)) {
    skills->setVisible(true);
    skills->SetSlot();
    skills->ReLoadData(true);
  }
}
