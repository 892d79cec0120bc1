/*
 * Runs the enchanting screen for a character or a piece of equipment. setCardInfo() sets the
 * target and redraws all that describes it; materials then come in through the add and remove
 * events or AutoSelect(), and each change goes through slotCardSetting(), which redraws slots,
 * chances and price. onInchant() sends the target and the materials, and the completion event
 * switches the same screen to its result view. mode_ decides between the character and equipment
 * variants, and resultMode_ how buttons and events behave.
 */
#include "management/enchant/game_management_inchant.h"

#include <algorithm>

#include <fmt/format.h>

#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/full/list_item_cards.h"
#include "common/util/numbers.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "management/enchant/inchant_result_ui.h"
#include "management/model/management_cards.h"
#include "management/popup/game_management_popup.h"
#include "net/connection/net_user_info.h"
#include "net/requests/items/network_item.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/message_id.h"
#include "registry/popup_id.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr int kLabelZOrder = 100;

ItemManager& possessions() {
  return *ItemManager::getInstancePtr();
}

}  // namespace

// Null both for a missing node and for one that is not a text, so callers have to check the
// result.
Text* GameManagementInchant::StatRow::text(size_t index) const {
  return dynamic_cast<Text*>(nodes[index]);
}

bool GameManagementInchant::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_inchant.csb");
  charHolder_ = get("node_char");
  charImage_ = get("node_char_img", charHolder_);
  itemHolder_ = get("node_item");
  itemImage_ = get("node_item_img", itemHolder_);
  for (size_t star = 0; star < stars_.size(); ++star) stars_[star] = get(fmt::format("star_{}", star + 1));
  resourceIcon_ = get("node_icon_resource");
  enchantIcon_ = get("node_num_inchant");
  attributeIcon_ = get("node_attribute");
  setNodeVisible("text_maxinchant", false);
  // showResultMode() goes by this order: the first three belong to choosing materials and the
  // fourth to the result. Clear and complete share onClear(), which tells them apart by
  // resultMode_.
  buttons_ = {addBtnFunc("button_auto_select", &GameManagementInchant::AutoSelect),
              addBtnFunc("button_inchant", &GameManagementInchant::onInchant),
              addBtnFunc("button_clear", &GameManagementInchant::onClear),
              addBtnFunc("button_complete", &GameManagementInchant::onClear)};
  resultNode_ = get("node_inchant_result");
  preNode_ = get("node_inchant_pre");
  effectNode_ = get("node_effect");
  return true;
}

void GameManagementInchant::UiEvent() {
  onEvent(EventId::EnchantMaterialAdded, &GameManagementInchant::eventInchantCardAdd);
  onEvent(EventId::EnchantMaterialRemoved, &GameManagementInchant::eventInchantCardSub);
  onEvent(EventId::EnchantCompleted, &GameManagementInchant::eventReinforceResult);
  onEvent(EventId::EnchantRefused, &GameManagementInchant::letGoOfTheAnswer);
}

void GameManagementInchant::Start() {
  for (int slot = 0; slot < kSlots; ++slot) {
    Node* holder = slotNodes_[slot] = get(fmt::format("node_used_card_{}", slot + 1));
    rateTexts_[slot] = get<Text>(fmt::format("num_inchant_rate_{}", slot + 1));
    if (rateTexts_[slot]) rateTexts_[slot]->setVisible(false);
    // A slot without a holder keeps null card widgets and a null label, which is why users of
    // these arrays check each entry.
    if (!holder) continue;
    charSlots_[slot] = addUI<GameInchantSlotCharCard>(holder);
    itemSlots_[slot] = addUI<GameInchantSlotItemCard>(holder);
    // Both kinds of card share one holder; they start hidden, and slotCard() fills the one that
    // fits the mode.
    for (CardWidget* card : {static_cast<CardWidget*>(charSlots_[slot]), static_cast<CardWidget*>(itemSlots_[slot])}) {
      if (!card) continue;
      card->setSwallowTouches(false);
      card->setDontClickMove(true);
      card->setVisible(false);
    }
    // The label is a child of the holder's parent, not of the holder, so it has to copy the
    // holder's position and scale to lie over the slot.
    labels_[slot] = addUI<InchantResultUI>(holder->parent(), kLabelZOrder);
    if (labels_[slot]) {
      labels_[slot]->setVisible(false);
      labels_[slot]->setPosition(holder->position());
      labels_[slot]->setScale(holder->scaleX(), holder->scaleY());
    }
  }
  for (int row = 0; row < kStatRows; ++row) {
    const int n = row + 1;
    // The img_next_ names run one ahead of the others: row 0 takes text_status_1 but img_next_2.
    rows_[row].nodes = {get(fmt::format("node_icon_status_{}", n)), get(fmt::format("text_status_{}", n)),
                        get(fmt::format("num_now_status_{}", n)),   get(fmt::format("img_next_{}", n + 1)),
                        get(fmt::format("num_next_status_{}", n)),  get(fmt::format("num_increase_status_{}", n))};
    for (Node* node : rows_[row].nodes) {
      if (node) node->setVisible(false);
    }
  }
}

void GameManagementInchant::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) return;
  // Called before reset(), as it reads the target and the mode.
  CloseShowItemPopup();
  reset();
}

void GameManagementInchant::WealthUpdate() {
  // A hidden screen can skip this, because setCardInfo() works the price out anew.
  if (isVisible()) setInchantPrice();
}

// The target

GameItem* GameManagementInchant::target() const {
  return target_;
}

GameItem* GameManagementInchant::targetCard() const {
  return target_;
}

void GameManagementInchant::setCardInfo(GameItem* target, int mode) {
  // Only 1 means equipment; every other number means a character.
  mode_ = mode == 1 ? enchant::Mode::Equipment : enchant::Mode::Character;
  target_ = target;
  // Clears what was left from the previous target before the new one is drawn. The mode and the
  // target are already set, since the steps below read both.
  reset();
  showResultMode(false);
  setSelectCharImg();
  setSelectCharName();
  setSelectCharGrade();
  setSelectCharLevel();
  setSelectCharBattlePoint();
  setInchantPriceIcon();
  setInchantPrice();
  setText("num_inchant_bonus", target ? fmt::format("{}%", target->m_nReinforceExp) : std::string{});
  setTargetReinforce();
  setTargetAttribute();
}

void GameManagementInchant::showResultMode(bool result) {
  resultMode_ = result;
  for (int button = 0; button < 3; ++button) {
    if (buttons_[button]) buttons_[button]->setVisible(!result);
  }
  if (buttons_[3]) buttons_[3]->setVisible(result);
  setNodeVisible("text_maxinchant", false);
  if (resultNode_) resultNode_->setVisible(result);
  if (preNode_) preNode_->setVisible(!result);
}

void GameManagementInchant::setSelectCharImg() {
  const bool equipment = mode_ == enchant::Mode::Equipment;
  if (itemHolder_) itemHolder_->setVisible(equipment);
  if (charHolder_) charHolder_->setVisible(!equipment);
  Node* holder = equipment ? itemImage_ : charImage_;
  // Both images are emptied, not just the one in use, so no picture of the other kind stays behind
  // after a change of mode.
  if (charImage_) charImage_->removeAllChildren();
  if (itemImage_) itemImage_->removeAllChildren();
  if (target_ && holder) setAddNodeSpriteFrame(target_->m_pData->picture, holder);
}

void GameManagementInchant::setSelectCharName() {
  setText("text_name", target_ ? target_->m_pData->modifier + " " + target_->m_pData->name : std::string{});
}

void GameManagementInchant::setSelectCharGrade() {
  for (size_t star = 0; star < stars_.size(); ++star) {
    // Grade 3 shows star_1 to star_3 and hides the rest; without a target all are hidden.
    if (stars_[star]) stars_[star]->setVisible(target_ && target_->m_nGrade >= static_cast<int>(star) + 1);
  }
}

void GameManagementInchant::setSelectCharLevel() {
  const bool character = target_ && mode_ == enchant::Mode::Character;
  setText("num_level", character ? fmt::format("Lv.{}", target_->GetLevel()) : std::string{});
}

void GameManagementInchant::setSelectCharBattlePoint() {
  const bool character = target_ && mode_ == enchant::Mode::Character;
  setText("num_battle_point", character ? commify(target_->m_fBattlePoint) : std::string{});
}

enchant::Price GameManagementInchant::currentPrice() const {
  if (!target_) return {};
  // The number of materials is part of the price, so it has to be asked for again after each
  // change of the selection.
  return enchant::price(mode_, target_->m_nGrade, static_cast<int>(target_->m_pData->attribute),
                        static_cast<int>(materials().size()));
}

void GameManagementInchant::setInchantPriceIcon() {
  if (resourceIcon_) setAddNodeSpriteFrame(cashIcon(currentPrice().currency), resourceIcon_);
}

void GameManagementInchant::setInchantPrice() {
  const enchant::Price price = currentPrice();
  Text* text = setText("num_resource", std::to_string(price.amount));
  // White when IsUsedCash() accepts the amount in this currency, red when it does not.
  if (text) text->setTextColor(possessions().IsUsedCash(price.currency, price.amount) ? kWhite : kRed);
}

void GameManagementInchant::setTargetReinforce() {
  if (!enchantIcon_) return;
  // Emptied first, so that a redraw after an enchantment does not lay the new icon over the old
  // one.
  enchantIcon_->removeAllChildren();
  if (target_) setAddNodeSpriteFrame(enchant::enchantLevelIcon(target_->m_nReinforce), enchantIcon_);
}

void GameManagementInchant::setTargetAttribute() {
  if (!attributeIcon_) return;
  attributeIcon_->removeAllChildren();
  if (target_ && mode_ == enchant::Mode::Character) {
    setAddNodeSpriteFrame(enchant::attributeIcon(static_cast<int>(target_->m_pData->attribute)), attributeIcon_);
  }
}

// Materials

std::vector<GameItem*> GameManagementInchant::materials() const {
  std::vector<GameItem*> held;
  for (const Weak<GameItem>& card : materials_) {
    // The references are weak, so a card that has gone meanwhile is left out and the rest close
    // up: with A, a lost card and C, C comes second and is drawn in the second slot.
    if (card) held.push_back(card);
  }
  return held;
}

void GameManagementInchant::slotCardSetting() {
  slotCard();
  slotRate();
  setInchantPrice();
}

void GameManagementInchant::slotCard() {
  const std::vector<GameItem*> chosen = materials();
  for (int slot = 0; slot < kSlots; ++slot) {
    GameItem* card = slot < static_cast<int>(chosen.size()) ? chosen[slot] : nullptr;
    if (auto* piece = itemSlots_[slot]) {
      // The widget of the other mode is given null in the same pass, so a slot never holds a
      // character and a piece of equipment at once.
      const bool shown = mode_ == enchant::Mode::Equipment && card;
      piece->setCard(shown ? card : nullptr);
      piece->setSelectable(shown);
      piece->setVisible(shown);
    }
    if (auto* character = charSlots_[slot]) {
      const bool shown = mode_ == enchant::Mode::Character && card;
      character->SetCharItem(shown ? card : nullptr);
      if (shown) character->SetMaterialCheck(false);
    }
  }
}

void GameManagementInchant::slotRate() {
  const std::vector<GameItem*> chosen = materials();
  for (int slot = 0; slot < kSlots; ++slot) {
    Text* rate = rateTexts_[slot];
    if (!rate) continue;
    // The chance needs the grades of both target and material, so without a target no rate shows
    // even if materials are held.
    const bool filled = target_ && slot < static_cast<int>(chosen.size());
    rate->setVisible(filled);
    if (filled) rate->setText(fmt::format("{}%", enchant::materialChance(target_->m_nGrade, chosen[slot]->m_nGrade)));
  }
}

GameItem* GameManagementInchant::findCard(CardId id) const {
  const GameInventory& cards = possessions().inventory();
  // Characters and equipment are looked up separately, so the id is only meaningful together with
  // the current mode.
  return mode_ == enchant::Mode::Equipment ? cards.FindItemSvIndex(id) : cards.FindCharSvIndex(id);
}

bool GameManagementInchant::atTopLevel() const {
  return target_ && target_->m_nReinforce >= enchant::kMaxLevel;
}

void GameManagementInchant::eventInchantCardAdd(CardId id) {
  if (resultMode_) {
    // After a result, a new material starts the next round, unless the target is at the top level;
    // then a message is shown and the result stays.
    if (atTopLevel()) {
      if (ownerLayer()) ownerLayer()->SetMsgPopup(MessageId::EnchantAtMaximum);
      return;
    }
    reset();
    showResultMode(false);
  }
  GameItem* card = findCard(id);
  const std::vector<GameItem*> chosen = materials();
  // Unknown cards, duplicates and cards beyond the last slot are ignored. The limit counts living
  // cards, not the entries of materials_.
  if (card && std::ranges::find(chosen, card) == chosen.end() && static_cast<int>(chosen.size()) < kSlots) {
    materials_.emplace_back(card);
  }
  slotCardSetting();
}

void GameManagementInchant::eventInchantCardSub(CardId id) {
  if (resultMode_) {
    if (atTopLevel() && ownerLayer()) ownerLayer()->SetMsgPopup(MessageId::EnchantAtMaximum);
    // The result view takes no removals; the message appears only at the top level, but the return
    // applies at every level.
    return;
  }
  // The entry is tested before its id is read, because its card may be gone.
  const auto found =
      std::ranges::find_if(materials_, [id](const Weak<GameItem>& card) { return card && card->m_nSvIndex == id; });
  if (found != materials_.end()) {
    (*found)->m_bMaterialSelect = false;
    materials_.erase(found);
  }
  redrawMaterialList();
  slotCardSetting();
}

void GameManagementInchant::onClear() {
  if (resultMode_) {
    reset();
    showResultMode(false);
  } else {
    // The marks are cleared while materials_ still leads to the cards; after clear() they could no
    // longer be reached from here.
    for (GameItem* card : materials()) card->m_bMaterialSelect = false;
    materials_.clear();
  }
  redrawMaterialList();
  slotCardSetting();
}

void GameManagementInchant::AutoSelect() {
  // A target at kMaxLevel or above gets no materials.
  if (!target_ || target_->m_nReinforce > enchant::kMaxLevel - 1) return;
  mode_ = target_->isEquipment() ? enchant::Mode::Equipment : enchant::Mode::Character;
  // Cards already chosen are kept and count towards the limit, so only the free slots are filled.
  std::vector<GameItem*> chosen = materials();
  const CardList candidates =
      autoMaterialCards(possessions().inventory(), static_cast<int>(mode_), *target_, userInfo().mainCardId);
  for (GameItem* candidate : candidates) {
    if (static_cast<int>(chosen.size()) >= kSlots) break;
    // chosen grows with each accepted card, so the next candidate is judged against the whole
    // selection so far.
    if (!enchant::isAutoMaterial(*candidate, *target_, chosen)) continue;
    candidate->m_bMaterialSelect = true;
    chosen.push_back(candidate);
    materials_.emplace_back(candidate);
  }
  redrawMaterialList();
  slotCardSetting();
}

void GameManagementInchant::onInchant() {
  const std::vector<GameItem*> chosen = materials();
  if (!target_) return;
  if (chosen.empty()) {
    if (ownerLayer()) ownerLayer()->SetMsgPopup(MessageId::NoMaterialSelected);
    return;
  }
  // Noted before the request goes out, so that it holds the level from before the answer.
  previousLevel_ = target_->m_nReinforce;
  std::vector<CardId> ids;
  ids.reserve(chosen.size());
  for (const GameItem* card : chosen) ids.push_back(card->m_nSvIndex);
  const bool queued = mode_ == enchant::Mode::Character
                          ? NNetworkItem::CharCard_Reinforce_Send(target_->m_nSvIndex, ids)
                          : NNetworkItem::ItemCard_Reinforce_Send(target_->m_nSvIndex, ids);
  // The lock goes up only for a queued request; otherwise the screen would wait for an answer that
  // cannot come.
  if (!queued || !ownerLayer()) return;
  ownerLayer()->ShowLockPopupUI(true);
  awaitingAnswer_ = true;
}

void GameManagementInchant::eventReinforceResult() {
  // From here the result's end step lifts the lock.
  awaitingAnswer_ = false;
  // The mode goes back in as a number, so Equipment must have the value 1 to survive
  // setCardInfo(). That call also ends in the choosing view, so showResultMode(true) has to come
  // after it.
  setCardInfo(target_, static_cast<int>(mode_));
  showResultMode(true);
  runResultAction();
}

void GameManagementInchant::CloseShowItemPopup() {
  // Only equipment raises this event; for a character or without a target nothing happens.
  if (target_ && mode_ == enchant::Mode::Equipment) {
    LayerEventMgr::RunLayerEvent(EventId::ManagementItemTapped, target_->m_nSvIndex);
  }
}

// The management popup's material list

ManagementMaterialList* GameManagementInchant::materialList() const {
  BaseLayer* layer = ownerLayer();
  auto* popup = layer ? dynamic_cast<GameManagementPopup*>(layer->FindPopupUI(PopupId::Management)) : nullptr;
  // Null when there is no layer, no open management popup or no list in it, so
  // redrawMaterialList() then does nothing.
  return popup ? popup->materialList() : nullptr;
}

void GameManagementInchant::redrawMaterialList() const {
  if (ManagementMaterialList* list = materialList()) list->refreshTableView();
}
