/*
 * Fills a panel with one piece of equipment and turns its buttons into server requests or into
 * other popups. setItemSetting keeps a weak reference to the piece, and the helpers that draw
 * stats, set, buttons, lock and wearer read it from there without a check, so their callers must
 * test item_ first. init has to come before any filling, because it counts the stat rows and
 * collects the set rows of the layout. Locking waits for an event before the look changes, while
 * putting on or taking off switches the buttons right after the request is sent.
 */
#include "management/info/game_management_item_info.h"

#include <algorithm>
#include <cmath>

#include "cards/book/game_illustrate_item_info.h"
#include "cards/widgets/square/game_card_item_frame_square.h"
#include "common/util/numbers.h"
#include "data/records/card_bonuses.h"
#include "data/records/cards.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "management/info/game_management_info.h"
#include "management/popup/game_management_popup.h"
#include "management/stat_display.h"
#include "net/requests/items/network_item.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/enums.h"
#include "registry/shader_index.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

// The enchant step at which enchanting is refused and, together with the level, growing the grade
// is offered.
constexpr int kTopEnchant = 5;
// A piece counts as fully levelled at five levels for each grade, so grade 3 needs level 15.
constexpr int kLevelsPerGrade = 5;
constexpr int kStars = 6;
// The first set row stands for two pieces, so index 0 in sets_ means 2 worn and index 2 means 4.
constexpr int kFirstSetRow = 2;

GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

/// The value of a stat of a piece as the panel writes it; empty for a number that is no stat.
std::string statValue(AFFECT_TYPE kind, float value) {
  // The value is cut to two decimals before the format rounds it to one: 12.349 becomes 12.34 and
  // prints as 12.3%, while 12.378 becomes 12.37 and prints as 12.4%.
  if (kind == AFFECT_TYPE::CriPlus) return fmt::format("{:.1f}%", std::trunc(value * 100.0F) * 0.01F);
  const StatDisplay* display = statDisplay(kind);
  return display ? display->text(value) : std::string{};
}

}  // namespace

void GameManagementItemInfo::sItemSet::setTextColor(CGameUI& /*screen*/, bool active) const {
  const Color color = StringtoColor4B(active ? "00FF00" : "7F7F7F");
  // Rows are collected by their title alone, so the effect or value text of a row may be null.
  for (Text* text : {title, effect, value}) {
    if (text) text->setTextColor(color);
  }
}

bool GameManagementItemInfo::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_item_popup.csb");
  while (find<Text>(fmt::format("text_item_stat_{}", statRows_ + 1))) ++statRows_;
  // The layout decides the number of rows: the count above stops at the first missing number, so
  // rows 1, 2, 3 and 5 would count as 3. They start hidden until setStatus fills them.
  for (int row = 1; row <= statRows_; ++row) {
    setNodeVisible(fmt::format("text_item_stat_{}", row), false);
    setNodeVisible(fmt::format("num_item_stat_{}", row), false);
    setNodeVisible(fmt::format("node_stat_icon_{}", row), false);
  }
  // Set rows are numbered by pieces, from title_2set upwards, and the search ends at the first
  // gap. setSetAffect relies on this order when it pairs bonuses with rows by index.
  for (int pieces = kFirstSetRow; find<Text>(fmt::format("title_{}set", pieces)); ++pieces) {
    sets_.push_back({find<Text>(fmt::format("title_{}set", pieces)), find<Text>(fmt::format("text_{}set", pieces)),
                     find<Text>(fmt::format("num_{}set", pieces))});
  }
  addBtnFunc("button_inchant", &GameManagementItemInfo::onReinforce);
  addBtnFunc("button_gradeup", &GameManagementItemInfo::onGradeUp);
  addBtnFunc("button_equip", &GameManagementItemInfo::onItemEuqip);
  addBtnFunc("button_equip_cancel", &GameManagementItemInfo::onItemUnEuqip);
  addBtnFunc("button_guide", &GameManagementItemInfo::onIllustrate);
  addBtnFunc("button_cancel", &GameManagementItemInfo::onClose);
  addBtnFunc("button_lock", &GameManagementItemInfo::onItemLock);
  return true;
}

void GameManagementItemInfo::UiEvent() {
  onEvent(EventId::ItemStateChanged, &GameManagementItemInfo::eventLock);
  onEvent(EventId::ItemStatsChanged, &GameManagementItemInfo::eventReflash);
}

void GameManagementItemInfo::eventLock() {
  // The event can arrive before a piece was shown or after it has gone, and both helpers below
  // dereference item_.
  if (!item_) return;
  setLockLook();
  setWearer();
}

void GameManagementItemInfo::eventReflash() {
  if (!item_) return;
  setStatus();
  setSetAffect();
}

void GameManagementItemInfo::Start() {
  card_ = addUI<GameCardItemFrameSquare>(get("node_item_card"));
  // The card widget is optional: without it card_ stays null, and setItemSetting tests it again
  // before use.
  if (card_) card_->setGameItem(nullptr);
}

void GameManagementItemInfo::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) return;
  if (auto* button = find<Button>("button_inchant")) {
    // The guide can advance while the panel is hidden, so the lock is read again at each showing.
    // A lock at step 5 greys the button at step 4 and frees it at step 5. Grey is only a look;
    // onReinforce repeats the test for the tap.
    const bool locked = guideManager().locks().itemEnchant > guideManager().currentGuide();
    onButtonShader(button, locked ? ShaderIndex::DarkGray : ShaderIndex::Normal);
  }
}

GameManagementPopup* GameManagementItemInfo::popup() const {
  // Inside the management popup the pointer comes from the constructor. A panel opened alone looks
  // the popup up by its id and gets null when there is none, so callers must test the result.
  if (popup_) return popup_;
  return ownerLayer() ? dynamic_cast<GameManagementPopup*>(ownerLayer()->FindPopupUI(PopupId::Management)) : nullptr;
}

CardId GameManagementItemInfo::shownItem() const {
  return item_ ? item_->m_nSvIndex : 0;
}

// Filling

void GameManagementItemInfo::setItemSetting(CardId id, bool equipped) {
  // The lookup comes before any change, which is what keeps the former piece and its mode when the
  // id is unknown.
  GameItem* item = inventory().FindItemSvIndex(id);
  if (!item) return;
  equipped_ = equipped;
  item_ = item;
  // Being shown is enough for the piece to stop counting as new.
  item->m_bNew = false;
  if (card_) {
    card_->setGameItem(item);
    card_->SetLock(true);
    card_->ShowLvGrade(false);
  }
  setText("text_item_name", item->m_pData->modifier + item->m_pData->name);
  // The card widget has stars of its own, so the panel's are looked for in their row.
  Node* stars = find<Node>("node_item_stars");
  // Grade 4 shows stars 1 to 4 and hides 5 and 6, so stars left from a higher piece disappear.
  for (int star = 1; star <= kStars; ++star) {
    setNodeVisible(fmt::format("star_{}", star), star <= item->m_nGrade, stars);
  }
  setStatus();
  setSetAffect();
  setPopupButton();
  setLockLook();
  setWearer();
}

void GameManagementItemInfo::setButtonMode(bool equipped) {
  // The mode is kept even without a piece, but drawing the buttons needs one.
  equipped_ = equipped;
  if (item_) setPopupButton();
}

void GameManagementItemInfo::setStatus() {
  // The former piece may have filled more rows than this one, so all are hidden before the needed
  // ones return.
  for (int row = 1; row <= statRows_; ++row) {
    setNodeVisible(fmt::format("text_item_stat_{}", row), false);
    setNodeVisible(fmt::format("num_item_stat_{}", row), false);
    setNodeVisible(fmt::format("node_stat_icon_{}", row), false);
  }
  GameItem& item = *item_;
  // SetAbility must run before the reads below, which take the kinds from m_vAddAffect and the
  // numbers from m_Affect.
  item.SetAbility();
  int row = 0;
  for (int entry = 0; entry < std::ssize(item.m_vAddAffect) && entry < statRows_; ++entry) {
    const AFFECT_TYPE kind = item.m_vAddAffect[entry].kind;
    const StatDisplay* display = statDisplay(kind);
    // A kind without a display takes no row: if the second of three entries has none, the first
    // and third fill rows 1 and 2.
    if (!display) continue;
    ++row;
    const std::string name = fmt::format("text_item_stat_{}", row);
    const std::string value = fmt::format("num_item_stat_{}", row);
    const std::string icon = fmt::format("node_stat_icon_{}", row);
    setNodeVisible(name, true);
    setNodeVisible(value, true);
    setNodeVisible(icon, true);
    setText(name, display->name());
    setText(value, statValue(kind, item.m_Affect.get(kind)));
    if (Node* holder = find<Node>(icon)) setAddNodeSpriteFrame(display->icon, holder);
  }
}

int GameManagementItemInfo::wornSetCount(const GameItem& piece, const DataSetItem& set) {
  // A piece that nobody wears has index 0 here and earns no count.
  const GameItem* wearer = piece.m_nEquipSvIndex != 0 ? inventory().FindCharSvIndex(piece.m_nEquipSvIndex) : nullptr;
  if (!wearer) return 0;
  int count = 0;
  for (const uint32_t member : set.memberItemIds) {
    for (const CardId id : wearer->m_vEquip) {
      const GameItem* worn = inventory().FindItemSvIndex(id);
      if (!worn) continue;
      // The piece counts by identity and other worn pieces by their data id, leaving out further
      // copies of this piece. With a set of A, B and C, looking at an A whose wearer has that A, a
      // second A and a B gives 2.
      if (worn == &piece) {
        count += member == static_cast<uint32_t>(piece.dataId()) ? 1 : 0;
      } else if (worn->dataId() != piece.dataId() && member == static_cast<uint32_t>(worn->dataId())) {
        ++count;
      }
    }
  }
  return count;
}

void GameManagementItemInfo::setSetAffect() {
  // A piece without a set leaves at the return below, so the rows of the former piece must be
  // hidden before it.
  for (const sItemSet& row : sets_) {
    for (Text* text : {row.title, row.effect, row.value}) {
      if (text) text->setVisible(false);
    }
  }
  const GameItem& item = *item_;
  const DataSetItem* set = GameIllustrateItemInfo::getItemSetData(item.dataId());
  if (!set) return;
  const int worn = wornSetCount(item, *set);
  for (size_t entry = 0; entry < set->bonuses.size() && entry < sets_.size(); ++entry) {
    const DataSetItem::sSetAffect& bonus = set->bonuses[entry];
    const StatDisplay* display = statDisplay(bonus.affectKind);
    if (!display) continue;
    const sItemSet& row = sets_[entry];
    for (Text* text : {row.title, row.effect, row.value}) {
      if (text) text->setVisible(true);
    }
    if (row.effect) row.effect->setText(display->name());
    if (row.value) row.value->setText(fmt::format("{:.1f}%", bonus.valueAt(item.m_nGrade)));
    // Bonuses not yet earned stay visible in grey. With 3 pieces worn, entries 0 and 1 (2 and 3
    // pieces) turn green and entry 2 (4 pieces) stays grey.
    row.setTextColor(*this, worn >= static_cast<int>(entry) + kFirstSetRow);
  }
}

void GameManagementItemInfo::setPopupButton() {
  const GameItem& item = *item_;
  // Enchanting and growing share one place, so exactly one of them shows. At grade 3, level 15
  // with enchant 5 offers growing; level 14 or enchant 4 still offers enchanting.
  const bool complete = item.GetLevel() == item.m_nGrade * kLevelsPerGrade && item.m_nReinforce == kTopEnchant;
  setNodeVisible("button_inchant", !complete);
  setNodeVisible("button_gradeup", complete);
  setNodeVisible("button_equip", !equipped_);
  setNodeVisible("button_equip_cancel", equipped_);
}

void GameManagementItemInfo::setLockLook() {
  // The button looks chosen while the piece can still be locked.
  BtnSelect(find<Button>("button_lock"), !item_->m_bLock);
}

void GameManagementItemInfo::setWearer() {
  const CardId wearer = item_->m_nEquipSvIndex;
  setNodeVisible("node_equip", wearer != 0);
  if (wearer == 0) return;
  if (const GameItem* character = inventory().FindCharSvIndex(wearer)) {
    setText("text_user", character->m_pData->modifier + " " + character->m_pData->name);
  }
}

// Actions

std::vector<CardId> GameManagementItemInfo::slotsWith(const GameItem& character, CardId piece) {
  // The tier is the number of open slots; the clamp keeps the indexing within m_vEquip whatever
  // the tier says.
  const int open = std::clamp(character.m_nTier, 0, GameItem::kEquipSlotCount);
  std::vector<CardId> slots;
  bool placed = false;
  for (int slot = 0; slot < open; ++slot) {
    const CardId id = character.m_vEquip[slot];
    if (inventory().FindItemSvIndex(id)) {
      slots.push_back(id);
    } else {
      // An id that names no piece counts as empty. With tier 3 and slots 7, 0, 0, piece 9 gives 7,
      // 9, 0: the first gap takes it and later gaps are sent as 0.
      slots.push_back(placed ? 0 : piece);
      placed = true;
    }
  }
  // With every open slot taken, or no slot open, the list is emptied, which onItemEuqip reads as
  // no room.
  if (!placed) slots.clear();
  return slots;
}

std::vector<CardId> GameManagementItemInfo::slotsWithout(const GameItem& character, CardId piece) {
  const int open = std::clamp(character.m_nTier, 0, GameItem::kEquipSlotCount);
  std::vector<CardId> slots(character.m_vEquip.begin(), character.m_vEquip.begin() + open);
  // The search covers the open slots, and the others keep their places: 7, 9, 4 without 9 becomes
  // 7, 0, 4.
  const auto worn = std::ranges::find(slots, piece);
  if (worn == slots.end()) return {};
  std::ranges::replace(slots, piece, CardId{0});
  return slots;
}

void GameManagementItemInfo::onReinforce() {
  GameItem* item = item_.get();
  if (!item) return;
  // The order of the tests picks the message: the guide lock wins over a full enchant, and that
  // over training.
  if (guideManager().locks().itemEnchant > guideManager().currentGuide()) {
    ownerLayer()->SetMsgPopup(MessageId::ItemEnchantLocked);
  } else if (item->m_nReinforce >= kTopEnchant) {
    ownerLayer()->SetMsgPopup(MessageId::EnchantAtMaximum);
  } else if (item->m_nState == CardState::Training) {
    LayerEventMgr::RunErrorMsg(ResultCode::PracticeItem);
  } else if (GameManagementPopup* management = popup()) {
    management->showInchant();
    management->InChantCardSelect(item, 2);
    setVisible(false);
  }
}

void GameManagementItemInfo::onGradeUp() {
  ownerLayer()->GetNpcPopupUI(PopupId::SchoolPractice, false);
}

void GameManagementItemInfo::onItemEuqip() {
  GameManagementPopup* management = popup();
  GameItem* item = item_.get();
  // The wearer-to-be is the character selected in the management popup, so without that popup or a
  // selection the tap does nothing.
  const GameItem* character = management && management->getSelectCharacter() ? management->info()->card() : nullptr;
  if (!item || !character) return;
  if (item->m_nState == CardState::Training) {
    LayerEventMgr::RunErrorMsg(ResultCode::PracticeItem);
    return;
  }
  // Every open slot of the fighter holds a piece already: the error's own words say so.
  const std::vector<CardId> slots = slotsWith(*character, item->m_nSvIndex);
  if (slots.empty()) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughSlot);
    return;
  }
  // The request carries the whole list of open slots, not just the changed one, so pieces already
  // worn must be in it to stay on.
  NNetworkItem::ItemCard_Equip_Send(character->m_nSvIndex, slots);
  management->changeItemInfoPopupMode(true, static_cast<int>(item->m_nSvIndex));
}

void GameManagementItemInfo::onItemUnEuqip() {
  GameItem* item = item_.get();
  // The wearer comes from the piece itself and not from the character on show, so taking off also
  // works when the panel stands alone.
  const GameItem* wearer = item ? inventory().FindCharSvIndex(item->m_nEquipSvIndex) : nullptr;
  if (!wearer) return;
  const std::vector<CardId> slots = slotsWithout(*wearer, item->m_nSvIndex);
  if (slots.empty()) return;
  NNetworkItem::ItemCard_Equip_Send(wearer->m_nSvIndex, slots);
  if (GameManagementPopup* management = popup()) {
    management->changeItemInfoPopupMode(false, static_cast<int>(item->m_nSvIndex));
  } else {
    setButtonMode(false);
  }
}

void GameManagementItemInfo::onItemLock() {
  if (!item_) return;
  // The request asks for the opposite of the present state, 0 for a locked piece and 1 for a free
  // one. m_bLock is not touched here; eventLock redraws the button when the state event comes.
  NNetworkItem::ItemCard_Lock_Send({item_->m_nSvIndex}, {item_->m_bLock ? 0U : 1U});
}

void GameManagementItemInfo::onIllustrate() {
  if (!item_) return;
  setVisible(false);
  // The book is opened before the two events are raised, as nothing here would repeat them for a
  // book that opened later.
  ownerLayer()->GetPopupUI(PopupId::Illustrate, false, false);
  LayerEventMgr::RunLayerEvent(EventId::ShowCollectionTab, toInt(CardKind::Equipment), 0);
  LayerEventMgr::RunLayerEvent(EventId::ShowCollectionItem, static_cast<int>(item_->dataId()), item_->m_nGrade, true);
}

void GameManagementItemInfo::onClose() {
  if (GameManagementPopup* management = popup()) management->slotItemDisable();
  setVisible(false);
}
