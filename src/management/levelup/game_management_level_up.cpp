/*
 * Lets the player choose food for a character, previews the result and sends the choice to the
 * server. units_ is the choice itself, one entry per unit, and the slots, the counts, the gold and
 * the previewed experience are all derived from it. Taps arrive as events, change units_ and end
 * in CardActionUpdata, which redraws everything. SetLevelUp sends the counts, and
 * eventlevelUpExcute later clears the choice and reads the card again. On showing, setVisible must
 * empty the choice before setCardInfo previews the card.
 */
#include "management/levelup/game_management_level_up.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/records/grades.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "management/levelup/food_lv_up_card.h"
#include "management/levelup/food_lv_up_item.h"
#include "management/levelup/food_lv_up_list.h"
#include "net/requests/items/network_item.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "registry/cash_type.h"
#include "registry/message_id.h"
#include "registry/result_code.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

using namespace engine;

namespace {

constexpr std::string_view kLeft = "ui/Popup/Lobby_popup/Management/Management_levelup.csb";
constexpr std::string_view kRight = "ui/Popup/Lobby_popup/Management/Management_levelup_right.csb";

ItemConsumeBag& bag() {
  return ItemManager::getInstancePtr()->consumeBag();
}

}  // namespace

bool GameManagementLevelUp::init() {
  if (!BasePopup::init()) return false;
  addCSS(kLeft);
  picture_ = get("node_char_img");
  setNodeVisible("node_item", false);
  addCSS(kRight);
  for (int row = 0; row < kStatRows; ++row) {
    const int n = row + 1;
    // The arrow images are numbered one ahead of their rows: the first row uses img_next_2. The
    // order here matters, as other methods pick nodes by index.
    rows_[row].nodes = {get(fmt::format("node_icon_status_{}", n)), get(fmt::format("text_status_{}", n)),
                        get(fmt::format("num_now_status_{}", n)),   get(fmt::format("img_next_{}", n + 1)),
                        get(fmt::format("num_next_status_{}", n)),  get(fmt::format("num_increase_status_{}", n))};
    for (Node* node : rows_[row].nodes) {
      if (node) node->setVisible(false);
    }
  }
  for (size_t star = 0; star < stars_.size(); ++star) stars_[star] = get(fmt::format("star_{}", star + 1));
  levelNow_ = get<Text>("num_level_now");
  gauge_ = get<LoadingBar>("bar_exp_progress");
  for (int row = 0; row < kStatRows; ++row) {
    Node* arrow = rows_[row].nodes[3];
    if (!arrow || !arrow->parent()) continue;
    // An empty node at the arrow's place carries the line effect, so the arrow itself is left
    // alone. The parent keeps it alive after this handle goes; lineAnchors_ holds only a plain
    // pointer.
    const Ref<Node> anchor = make<Node>();
    anchor->setPosition(arrow->position());
    arrow->parent()->addChild(anchor);
    lineAnchors_[row] = anchor;
  }
  attribute_ = get("node_attribute");
  addBtnFunc("button_levelup", &GameManagementLevelUp::SetLevelUp);
  addBtnFunc("button_auto_select", &GameManagementLevelUp::SetAuto);
  addBtnFunc("button_clear", &GameManagementLevelUp::onClear);
  effect_ = get("node_effect");
  return true;
}

void GameManagementLevelUp::UiEvent() {
  onEvent(EventId::LevelUpFoodAdded, &GameManagementLevelUp::eventlevelUpCardAdd);
  onEvent(EventId::MaterialSlotTapped, &GameManagementLevelUp::eventlevelUpCardSub);
  onEvent(EventId::CardLevelledUp, &GameManagementLevelUp::eventlevelUpExcute);
  onEvent(EventId::GuideFocusLevelUpFood, &GameManagementLevelUp::eventGuideFocus);
}

void GameManagementLevelUp::Start() {
  if (Node* gold = find<Node>("icon_gold")) setAddNodeSpriteFrame(cashIcon(eCashType::Gold), gold);
  for (int slot = 0; slot < kUnitSlots; ++slot) {
    unitSlots_[slot] = addUI<FoodLvUpCard>(get(fmt::format("node_used_card_{}", slot + 1)));
    if (!unitSlots_[slot]) continue;
    unitSlots_[slot]->setSlotIndex(slot);
    unitSlots_[slot]->SetFoodData(nullptr);
  }
  list_ = GameTableViewUI::createIn(*this, "list_view");
  // Cells read foods_ when they are drawn, so it must be filled before the list reloads. Row 2,
  // column 1 shows food 9; places past the end get null and hide.
  list_->setCells<FoodLvUpList>(FoodLvUpList::kSize, [this](FoodLvUpList& row, int index) {
    for (int column = 0; column < kColumns; ++column) {
      const size_t at = static_cast<size_t>(index) * kColumns + column;
      row.setFood(column, at < foods_.size() ? foods_[at].get() : nullptr);
    }
  });
  notice_ = get("notice");
}

void GameManagementLevelUp::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (!visible) {
    if (effect_) effect_->removeAllChildren();
    return;
  }
  // Keeps the setCardInfo call that follows from animating a level-up left over from an earlier
  // card.
  animate_ = false;
  setNodeVisible("text_maxlevel", false);
  for (std::string_view button : {"button_levelup", "button_auto_select", "button_clear"}) setNodeVisible(button, true);
  units_.clear();
  LoadFoodItem();
  showFoodList(false);
}

GameItem* GameManagementLevelUp::card() const {
  return card_;
}

std::vector<CConsumeItem*> GameManagementLevelUp::offered() const {
  std::vector<CConsumeItem*> held;
  // Skips items that have gone since the list was built, so positions in the result may differ
  // from those in foods_.
  for (const Weak<CConsumeItem>& food : foods_) {
    if (food) held.push_back(food);
  }
  return held;
}

level_up::Growth GameManagementLevelUp::growth() const {
  return grade_ ? level_up::Growth{grade_->expPerLevel, grade_->maxLevel, grade_->foodGold} : level_up::Growth{};
}

int GameManagementLevelUp::unitExp() const {
  int total = 0;
  for (const DataConsumeItem* unit : units_) total += unit->consumeAmount;
  return total;
}

// Choosing food

void GameManagementLevelUp::eventlevelUpCardAdd(unsigned food) {
  // Further taps are dropped silently once the slots are full or every held unit is chosen: with 3
  // held and 3 in units_, a fourth is ignored. Only a card already previewed at its maximum gets a
  // message, so the last unit may overshoot it.
  if (!grade_ || static_cast<int>(units_.size()) >= kUnitSlots) return;
  const CConsumeItem* held = bag().GetHaveConsumeItem(static_cast<DataId>(food));
  if (!held || std::ranges::count(units_, held->data) >= held->count) return;
  if (currentExp_ >= maximumExp_) return LayerEventMgr::RunErrorMsg(ResultCode::CardLvMax);
  units_.push_back(held->data);
  CardActionUpdata(held->data->consumeAmount);
}

void GameManagementLevelUp::eventlevelUpCardSub(unsigned /*food*/, std::optional<int> slot) {
  if (!slot || *slot < 0 || *slot >= static_cast<int>(units_.size())) return;
  // Read before the erase, which moves the later units up one slot. The slot alone decides which
  // unit goes, since the same food may fill several.
  const int value = units_[*slot]->consumeAmount;
  units_.erase(units_.begin() + *slot);
  CardActionUpdata(-value);
}

void GameManagementLevelUp::SetAuto() {
  if (!grade_) return;
  if (currentExp_ >= maximumExp_) return LayerEventMgr::RunErrorMsg(ResultCode::CardLvMax);
  const std::vector<CConsumeItem*> foods = offered();
  std::vector<level_up::Offer> offers;
  offers.reserve(foods.size());
  for (const CConsumeItem* food : foods) {
    // Offers only the units not chosen yet and keeps the order of foods, because the picks come
    // back as positions in it.
    offers.push_back({food->data->consumeAmount, food->count - food->selectedCount});
  }
  int gain = 0;
  // Adds to what was chosen by hand: the units already in slots are passed in as taken.
  for (const size_t pick : level_up::autoPick(offers, currentExp_, maximumExp_, static_cast<int>(units_.size()))) {
    units_.push_back(foods[pick]->data);
    gain += foods[pick]->data->consumeAmount;
  }
  CardActionUpdata(gain);
}

void GameManagementLevelUp::onClear() {
  units_.clear();
  // A negative gain runs the gauge back: from 390 to a base of 240 it is -150.
  CardActionUpdata(baseExp_ - currentExp_);
}

// Call it after units_ has changed but while currentExp_ is still the old value. The gauge run
// starts from that value, and only then does setCardAddUpdate work out the new one from units_.
void GameManagementLevelUp::CardActionUpdata(int gain) {
  SetLevelUpNeedGold();
  expAddAction(gain);
  setCardAddUpdate();
  LoadFoodItem();
  showFoodList(true);
}

void GameManagementLevelUp::showFoodList(bool keepPlace) {
  if (!list_) return;
  // Rounds up so that a part-filled row still counts: 9 foods need (9 + 3) / 4 = 3 rows.
  const int rows = (static_cast<int>(foods_.size()) + kColumns - 1) / kColumns;
  if (notice_) notice_->setVisible(foods_.empty());
  if (keepPlace) {
    list_->SetTableViewCount(rows);
    list_->ViewReLoadData();
  } else {
    list_->SetTableViewCount(rows);
    list_->ReLoadData();
  }
}

void GameManagementLevelUp::FoodSlotCounting() {
  // Turns the slots into units per food: two of A and one of B become A: 2, B: 1.
  unitCounts_.clear();
  for (const DataConsumeItem* unit : units_) ++unitCounts_[static_cast<DataId>(unit->id)];
}

// Rebuilds the slots and the offered food from units_. With 5 held and 2 chosen, selectedCount
// becomes 2 and the list shows 3 left; with all 5 chosen the food drops out of the list.
void GameManagementLevelUp::LoadFoodItem() {
  for (int slot = 0; slot < kUnitSlots; ++slot) {
    if (unitSlots_[slot])
      unitSlots_[slot]->SetFoodData(slot < static_cast<int>(units_.size()) ? units_[slot] : nullptr);
  }
  FoodSlotCounting();
  foods_.clear();
  for (CConsumeItem* food : bag().GetFoodExpList()) {
    const auto chosen = unitCounts_.find(static_cast<DataId>(food->data->id));
    if (chosen != unitCounts_.end()) {
      food->selectedCount = chosen->second;
      if (chosen->second >= food->count) continue;
    }
    foods_.emplace_back(food);
  }
}

// Sending

void GameManagementLevelUp::SetLevelUp() {
  // Rewinds to the card's real experience so that the gauge replays the whole gain, for example
  // from 240 to 390, instead of only the last unit added.
  const int gain = currentExp_ - baseExp_;
  currentExp_ = baseExp_;
  expAddAction(gain);
  FoodSlotCounting();
  if (units_.empty()) {
    if (ownerLayer()) ownerLayer()->SetMsgPopup(MessageId::NoMaterialSelected);
    return;
  }
  if (!card_) return;
  // eventlevelUpExcute compares against this to tell whether the level rose, so it is taken before
  // sending.
  levelAtSend_ = card_->GetLevel();
  std::vector<DataId> foods;
  std::vector<int> counts;
  // Both lists are filled in one pass, so each count stands at the same position as its food.
  for (const auto& [food, count] : unitCounts_) {
    foods.push_back(food);
    counts.push_back(count);
  }
  // The lock goes up only if the send reports success; EndExpAction takes it down when the gauge
  // run ends.
  if (NNetworkItem::CharCard_LvUp_Send(card_->m_nSvIndex, foods, counts) && ownerLayer()) {
    ownerLayer()->ShowLockPopupUI(true);
  }
}

void GameManagementLevelUp::eventlevelUpExcute() {
  if (card_ && card_->GetLevel() != levelAtSend_) animate_ = true;
  if (effect_) {
    effect_->removeAllChildren();
    // The effect is chosen by the number of units fed, so it must be read before units_ is
    // cleared. The clamp keeps the name within 1 to 10, even with nothing chosen.
    const int units = std::clamp(static_cast<int>(units_.size()), 1, kUnitSlots);
    NEffectMgr::getInstancePtr()->CreateUIEffectAuto(fmt::format("ui_fx_levelup_{}card", units), effect_);
  }
  // Cleared before setCardInfo, whose preview would otherwise add the eaten food to the card's new
  // experience.
  units_.clear();
  setCardInfo(card_);
  LoadFoodItem();
  showFoodList(true);
}

void GameManagementLevelUp::eventGuideFocus(int cell) {
  // The name is that of the button FoodLvUpCard hooks for its taps.
  if (list_) list_->GuideIndexSelect(cell, "food_back_frame");
}
