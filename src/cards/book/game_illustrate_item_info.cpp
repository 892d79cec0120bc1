/*
 * Fills the book page of one equipment type and previews its stats. `setInitUI` looks up the item
 * and its set, restarts the preview at the given grade and draws the whole page. The arrows move
 * the level or enchant level held in `preview_` and redraw what depends on it. A stat goes from
 * `previewValues`, which works out the values at the previewed grade, level and enchant, through
 * `statRange` to `showStat`, which writes it. The item and set rows are pointers into the game
 * tables.
 */
#include "cards/book/game_illustrate_item_info.h"

#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "data/records/cards.h"
#include "data/records/grades.h"
#include "data/string_table.h"
#include "data/table_set.h"
#include "engine/widgets/text.h"
#include "management/stat_display.h"
#include "player/cards/game_item.h"

using namespace engine;

namespace {

constexpr const char* kSetNone = "STRING_ITEM_SET_NONE";

std::string setTextName(int index) {
  return fmt::format("text_{}set_effect_info", index + 2);
}

}  // namespace

bool GameIllustrateItemInfo::init() {
  Node* root = addCSS("ui/Popup/Lobby_popup/Guide/Guide_left_item.csb");
  setTimelineAni(root, true);
  addBtnFunc("button_inchant_left", [this] { stepEnchant(-1); });
  addBtnFunc("button_inchant_right", [this] { stepEnchant(1); });
  addBtnFunc("button_level_left", [this] { stepLevel(-1); });
  addBtnFunc("button_level_right", [this] { stepLevel(1); });
  return true;
}

// Walks the whole table and keeps the highest id seen, so the order of the sets does not matter:
// an item in sets 3 and 7 yields 7.
const DataSetItem* GameIllustrateItemInfo::getItemSetData(DataId item) {
  const DataSetItem* found = nullptr;
  for (const DataSetItem& set : gameTables().all<DataSetItem>()) {
    if (std::ranges::find(set.memberItemIds, item) == set.memberItemIds.end()) continue;
    if (!found || set.id > found->id) found = &set;
  }
  return found;
}

void GameIllustrateItemInfo::setInitUI(DataId item, int grade) {
  item_ = item;
  itemRow_ = gameTables().probe<DataItem>(item);
  // `itemRow_` is null from here on for an unknown item, which makes the arrows do nothing.
  if (!itemRow_) return;
  setRow_ = getItemSetData(item);
  // Has to come before the setters below, which read the grade, level and enchant from `preview_`.
  preview_.restart(grade);
  setRainforce();
  setLevel();
  if (Node* holder = find<Node>("node_item_spine")) setAddNodeSpriteFrame(itemRow_->picture, holder);
  if (Node* holder = find<Node>("node_item_rare_grade")) {
    holder->removeAllChildren();
    SetRareLevel(holder, itemRow_->rarity, false);
  }
  setName();
  setStar();
  if (find<Text>("text_item_set_name")) setText("text_item_set_name", setRow_ ? setRow_->setText1 : std::string{});
  setStatMain();
  setStatAddition();
  setEffectInfo();
}

void GameIllustrateItemInfo::setRainforce() {
  preview_.showEnchant(*this, "num_setting_inchant", "node_icon_inchant");
}

void GameIllustrateItemInfo::setLevel() {
  preview_.showLevel(*this, "num_setting_level", "num_item_level");
}

void GameIllustrateItemInfo::setName() {
  const std::string& epithet = itemRow_->modifier;
  // An epithet that is empty or already ends in a space is joined as it is, which avoids a leading
  // or doubled space.
  const bool spaced = epithet.empty() || epithet.ends_with(' ');
  setText("text_item_name", spaced ? epithet + itemRow_->name : epithet + " " + itemRow_->name);
}

void GameIllustrateItemInfo::setStar() {
  preview_.showStars(*this);
}

bool GameIllustrateItemInfo::previewValues(DataAffect& values) const {
  const DataGrade* row = gameTables().probeGradeRow(CardKind::Equipment, item_, preview_.grade);
  if (!row) return false;
  // Works on a copy, so the previewed level and enchant do not alter the shared grade row.
  values = row->affect;
  GameItem::GetLevelReinforceAffectItem(values, item_, preview_.grade, preview_.level, preview_.enchant);
  return true;
}

// The bounds of the roll grow with the grade and are added to the previewed value. With a base of
// 100, min 2, max 5 and grade 4, the ends are 100 + 2 * 4 = 108 and 100 + 5 * 4 = 120.
std::string GameIllustrateItemInfo::statRange(const DataAffect& values, const sItemAddType& entry, int grade) {
  const StatDisplay* display = statDisplay(entry.type);
  if (!display) return {};
  const float base = values.get(entry.type);
  return display->text(base + entry.min * static_cast<float>(grade)) + "~" +
         display->text(base + entry.max * static_cast<float>(grade));
}

// Widgets count from 1, so row 0, the main stat, uses "num_stat_1". A null entry or a type without
// a display blanks the row; null values keep the icon and name but leave the range empty.
void GameIllustrateItemInfo::showStat(int row, const sItemAddType* entry, const DataAffect* values) {
  const int number = row + 1;
  Node* icon = find<Node>(fmt::format("node_icon_stat_{}", number));
  const std::string name = fmt::format("text_name_stat_{}", number);
  const std::string value = fmt::format("num_stat_{}", number);
  const StatDisplay* display = entry ? statDisplay(entry->type) : nullptr;
  if (icon) {
    icon->removeAllChildren();
    if (display) setAddNodeSpriteFrame(display->icon, icon);
  }
  if (find<Text>(name)) setText(name, display ? display->name() : std::string{});
  if (find<Text>(value)) setText(value, display && values ? statRange(*values, *entry, preview_.grade) : std::string{});
}

void GameIllustrateItemInfo::setStatMain() {
  DataAffect values;
  const bool known = previewValues(values);
  const sItemAddType* main = itemRow_->addTypes1.empty() ? nullptr : &itemRow_->addTypes1.front();
  showStat(0, main, known ? &values : nullptr);
}

void GameIllustrateItemInfo::setStatAddition() {
  DataAffect values;
  const bool known = previewValues(values);
  const auto& extras = itemRow_->addTypes2;
  // Runs over all the rows even when the item has fewer extras, so that those of the item shown
  // before are blanked.
  for (int row = 0; row < kExtraRows; ++row) {
    const sItemAddType* entry = row < static_cast<int>(extras.size()) ? &extras[row] : nullptr;
    showStat(row + 1, entry, known ? &values : nullptr);
  }
}

std::string GameIllustrateItemInfo::setBonusText(const DataSetItem& set, size_t bonus, int grade) {
  const DataSetItem::sSetAffect& effect = set.bonuses[bonus];
  std::vector<std::string> parts;
  StrSplit(effect.bonusText, parts, "<n>");
  if (parts.empty()) return {};
  const StatDisplay* display = effect.isAction ? nullptr : statDisplay(effect.affectKind);
  // The value goes in only where the text has a part after "<n>" and the bonus is not an action.
  const std::string value = display && parts.size() > 1 ? display->text(effect.valueAt(grade)) : std::string{};
  return parts[0] + value + (parts.size() > 1 ? parts[1] : std::string{});
}

void GameIllustrateItemInfo::setEffectInfo() {
  // Without a set the count is 0, so `setRow_` is not dereferenced below and the lines show
  // `kSetNone`.
  const size_t bonuses = setRow_ ? std::min<size_t>(setRow_->bonuses.size(), kSetTexts) : 0;
  for (size_t index = 0; index < kSetTexts; ++index) {
    const std::string name = setTextName(static_cast<int>(index));
    setText(name, index < bonuses ? setBonusText(*setRow_, index, preview_.grade) : localText(kSetNone));
  }
}

void GameIllustrateItemInfo::stepEnchant(int step) {
  if (!itemRow_ || !preview_.stepEnchant(step)) return;
  // The set bonus texts are computed from the grade, not from the enchant level, so they are not
  // redrawn.
  setRainforce();
  setStatMain();
  setStatAddition();
}

void GameIllustrateItemInfo::stepLevel(int step) {
  if (!itemRow_ || !preview_.stepLevel(step)) return;
  setLevel();
  setStatMain();
  setStatAddition();
}
