/*
 * Compares a worn piece of equipment with a candidate and sends the swap when the player confirms
 * it. setItemSetting takes the two ids, fills the card frames, and leads on to the stat rows and
 * the battle point. Both pieces are held weakly and always set or cleared as a pair. The character
 * comes from the management popup, which is either given at construction or looked up by id.
 */
#include "management/swap/game_management_item_change.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/fighter/character.h"
#include "battle/flow/model/lua_mgr.h"
#include "cards/widgets/square/game_card_item_frame_square.h"
#include "data/string_table.h"
#include "engine/widgets/text.h"
#include "management/info/game_management_info.h"
#include "management/popup/game_management_popup.h"
#include "management/stat_display.h"
#include "net/requests/items/network_item.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/enums.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

// Matches the number of rows in the stat display table; a kind added there needs this raised to
// appear in the comparison.
constexpr int kStatKinds = 20;

GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

// Cuts the difference toward zero before printing. With one decimal, 1.28 becomes 12 tenths and
// reads 1.2, where rounding would give 1.3. CriPlus is cut at hundredths instead, so 1.289 becomes
// 1.28 and prints as "1.3%".
std::string rowValue(AFFECT_TYPE kind, const StatDisplay& display, float difference) {
  if (kind == AFFECT_TYPE::CriPlus) {
    return fmt::format("{:.1f}%", static_cast<float>(static_cast<int>(difference * 100.0F)) * 0.01F);
  }
  return display.text(static_cast<float>(static_cast<int>(difference * 10.0F)) * 0.1F);
}

// Makes the same cut as rowValue, so the arrow is chosen from the shortened number and not from
// the raw difference.
float rowNumber(AFFECT_TYPE kind, float difference) {
  const float scale = kind == AFFECT_TYPE::CriPlus ? 100.0F : 10.0F;
  return static_cast<float>(static_cast<int>(difference * scale)) / scale;
}

}  // namespace

bool GameManagementItemChange::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_change_popup.csb");
  battlePoint_ = get<Text>("num_battle_point");
  if (battlePoint_ && battlePoint_->parent()) {
    // The layout has only one battle point label. Cloning it gives the change the same look, and
    // the new name keeps lookups by name apart.
    const Ref<Text> copy = battlePoint_->clone();
    copy->setName("num_battle_point_change");
    // Anchored at its left middle, so that setBattlePoint can place it by the point where it
    // begins.
    copy->setAnchor({0, 0.5F});
    battlePoint_->parent()->addChild(copy);
    change_ = copy;
  }
  addBtnFunc("button_cancel", &GameManagementItemChange::onClose);
  addBtnFunc("button_change", &GameManagementItemChange::onChange);
  return true;
}

void GameManagementItemChange::Start() {
  const std::array<const char*, 2> holders{"node_item_card_now", "node_item_card_change"};
  // Side 0 is the worn piece and side 1 the candidate, the same order in which setItemSetting
  // fills the frames.
  for (size_t side = 0; side < holders.size(); ++side) {
    frames_[side] = addUI<GameCardItemFrameSquare>(get(holders[side]));
    if (!frames_[side]) continue;
    frames_[side]->ButtonEnable(false);
    frames_[side]->setGameItem(nullptr);
  }
}

void GameManagementItemChange::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible, nullptr, true);
}

// As a panel it uses the popup passed to the constructor; opened by its own id, it searches the
// layer. The result can be null.
GameManagementPopup* GameManagementItemChange::popup() const {
  if (popup_) return popup_;
  return ownerLayer() ? dynamic_cast<GameManagementPopup*>(ownerLayer()->FindPopupUI(PopupId::Management)) : nullptr;
}

void GameManagementItemChange::setItemSetting(CardId worn, CardId candidate) {
  GameItem* wornPiece = inventory().FindItemSvIndex(worn);
  GameItem* candidatePiece = inventory().FindItemSvIndex(candidate);
  // If either piece is missing both are dropped, so the comparison never shows half a pair.
  const bool both = wornPiece && candidatePiece;
  worn_ = both ? wornPiece : nullptr;
  candidate_ = both ? candidatePiece : nullptr;
  const std::array<GameItem*, 2> shown{worn_.get(), candidate_.get()};
  for (size_t side = 0; side < frames_.size(); ++side) {
    if (!frames_[side]) continue;
    frames_[side]->setGameItem(shown[side]);
    if (shown[side]) frames_[side]->SetLock(true);
  }
  setItemStat();
}

// The kinds come from the extra affects of both pieces, while the differences come from their
// whole m_Affect. A stat that differs but is no extra on either piece gets no row.
std::vector<GameManagementItemChange::sItemStat> GameManagementItemChange::statRows(const GameItem& worn,
                                                                                    const GameItem& candidate) {
  std::vector<AFFECT_TYPE> kinds;
  for (const GameItem* piece : {&worn, &candidate}) {
    for (const ExtraAffect& extra : piece->m_vAddAffect) kinds.push_back(extra.kind);
  }
  std::vector<sItemStat> rows;
  for (int index = 0; index < kStatKinds; ++index) {
    const auto kind = toEnum<AFFECT_TYPE>(index);
    // Candidate minus worn, so a positive number is a gain from the swap.
    const float difference = candidate.m_Affect.get(kind) - worn.m_Affect.get(kind);
    if (difference == 0) continue;
    // Kinds are walked in enum order, so when more than six qualify the lowest-numbered ones are
    // kept.
    if (std::ssize(rows) >= kRows) break;
    const StatDisplay* display = statDisplay(kind);
    if (!display || std::ranges::find(kinds, kind) == kinds.end()) continue;
    rows.push_back({display->name(), rowValue(kind, *display, difference), rowNumber(kind, difference) > 0, kind});
  }
  return rows;
}

void GameManagementItemChange::setItemStat() {
  // All rows are hidden first. Otherwise, going from a comparison with five rows to one with two
  // would leave three old rows on screen.
  for (int row = 1; row <= kRows; ++row) {
    for (const char* name : {"text_status_{}", "num_changed_status_{}", "icon_changed_status_{}"}) {
      setNodeVisible(fmt::format(fmt::runtime(name), row), false);
    }
  }
  if (!worn_ || !candidate_) {
    setText("num_battle_point", "");
    if (change_) change_->setText("");
    return;
  }
  const std::vector<sItemStat> rows = statRows(*worn_, *candidate_);
  // Layout nodes count from 1 and the vector from 0.
  for (int row = 1; row <= std::ssize(rows); ++row) {
    const sItemStat& stat = rows[row - 1];
    const std::string name = fmt::format("text_status_{}", row);
    const std::string value = fmt::format("num_changed_status_{}", row);
    const std::string arrow = fmt::format("icon_changed_status_{}", row);
    setNodeVisible(name, true);
    setNodeVisible(value, true);
    setNodeVisible(arrow, true);
    Text* nameText = setText(name, stat.name);
    setText(value, stat.value);
    setSpriteFrameName(arrow, stat.up ? "change_arrow_up.png" : "change_arrow_down.png");
    // The stat's icon sits inside the name label, so it is searched for there and not in the whole
    // panel.
    if (Node* icon = nameText ? nameText->find<Node>("node_status_icon") : nullptr) {
      if (const StatDisplay* display = statDisplay(stat.kind)) setAddNodeSpriteFrame(display->icon, icon);
    }
  }
  setBattlePoint();
}

std::string GameManagementItemChange::changeText(int before, int after) {
  // A loss carries its own minus sign, so only a gain needs the plus added.
  return after > before ? fmt::format("(+{})", after - before) : fmt::format("({})", after - before);
}

// Expects both pieces to be present, which setItemStat checks before calling it.
void GameManagementItemChange::setBattlePoint() {
  GameManagementPopup* management = popup();
  const Character* figure = management ? management->getSelectCharacter() : nullptr;
  if (!figure || !battlePoint_) {
    setText("num_battle_point", "");
    if (change_) change_->setText("");
    return;
  }
  // A copy, so trying out the swap leaves the figure's own stats alone. It is scored once before
  // the pieces are exchanged and once after.
  DataAffect after = figure->totalAffect();
  const int before = static_cast<int>(NLuaMgr::getInstancePtr()->GetAffectPoint(after));
  after -= worn_->m_Affect;
  after += candidate_->m_Affect;
  const int next = static_cast<int>(NLuaMgr::getInstancePtr()->GetAffectPoint(after));
  battlePoint_->setText(localText("STRING_BATTLE_POINT") + std::to_string(next));
  if (!change_) return;
  change_->setText(changeText(before, next));
  change_->setTextColor(next > before ? Color{0, 255, 0} : Color{255, 0, 0});
  // Just after the right end of the battle point, on its middle line, whatever its anchor.
  const Vec2 place = battlePoint_->position();
  // Measured after the new text is set, because the width depends on the number.
  const Size size = battlePoint_->contentSize();
  const Vec2 anchor = battlePoint_->anchor();
  // With position (100, 50), size 80 by 20 and anchor (0.5, 0.5) this gives (140, 50); with anchor
  // (0, 0) it gives (180, 60).
  change_->setPosition({place.x + size.width * (1 - anchor.x), place.y + size.height * (0.5F - anchor.y)});
}

std::vector<CardId> GameManagementItemChange::swappedSlots(const GameItem& character, CardId worn, CardId candidate) {
  // The tier sets how many slots are sent, at most kEquipSlotCount. With tier 3, slots 11, 0, 12,
  // worn 12 and candidate 20, the result is 11, 0, 20 if 11 is still held.
  const int open = std::clamp(character.m_nTier, 0, GameItem::kEquipSlotCount);
  std::vector<CardId> slots;
  for (int slot = 0; slot < open; ++slot) {
    const CardId id = character.m_vEquip[slot];
    // The test for 0 keeps a worn id of 0 from putting the candidate into every empty slot.
    if (id == worn && id != 0) {
      slots.push_back(candidate);
    } else {
      slots.push_back(inventory().FindItemSvIndex(id) ? id : 0);
    }
  }
  return slots;
}

void GameManagementItemChange::onClose() {
  setVisible(false);
}

void GameManagementItemChange::onChange() {
  GameManagementPopup* management = popup();
  // The character panel's card is used only while that panel also has a figure.
  const GameItem* character = management && management->getSelectCharacter() ? management->info()->card() : nullptr;
  // The weak references are tested again here, since a piece may have gone while the comparison
  // was open.
  if (!character || !worn_ || !candidate_) return;
  // The wearers change when the server answers, so that a refusal leaves the worn piece where it is.
  NNetworkItem::ItemCard_Equip_Send(character->m_nSvIndex,
                                    swappedSlots(*character, worn_->m_nSvIndex, candidate_->m_nSvIndex));
  // Closes at once, without waiting for the reply.
  setVisible(false);
}
