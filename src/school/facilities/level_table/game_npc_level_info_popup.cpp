/*
 * Builds a table of what each level gives, with one column for the level and one for each value,
 * beside the texts and figure of a member of staff. SetData does the work: it drops the old table,
 * fits columns_ to the list's width, and then writes captions and rows, which both take their
 * places from columns_. The values come from the world affect tables, or for the gatehouse from a
 * JSON file that is kept once read. init has to run first, since it measures the list and the
 * caption anchor.
 */
#include "school/facilities/level_table/game_npc_level_info_popup.h"

#include <fmt/format.h>

#include <cmath>

#include "common/node_search.h"
#include "common/util/text.h"
#include "data/json_file.h"
#include "data/records/school.h"
#include "data/string_table.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "player/school/lobby_npc_manager.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_affect_manager.h"

namespace {

constexpr const char* kCaptionCell = "ui/MainMap/building_function/building_template/popup_level_tap.csb";
constexpr const char* kRowCell = "ui/MainMap/building_function/building_template/popup_level_list.csb";
constexpr int kPopupOrder = 2100;
constexpr int kSecurityColumns = 3;
constexpr float kTextMargin = 12;

void stretch(engine::Node* node, float width) {
  if (node) node->setContentSize({width, node->contentSize().height});
}

/// A text shrinks only when its column is too narrow for it.
void widen(engine::Node* node, float width) {
  // Nodes of other kinds, and null, are left alone.
  if (auto* text = dynamic_cast<engine::Text*>(node)) text->setArea({width, text->style().area.height});
}

}  // namespace

bool GameNpcLevelInfoPopup::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS("ui/MainMap/building_function/building_template/popup_level_base.csb", SCREEN_RANGE::Center);
  list_ = get<engine::ListView>("ListView");
  if (list_) listWidth_ = list_->contentSize().width;
  engine::Node* anchor = get("Node_1");
  // A holder beside the anchor, so that captionAnchor_ means the same place for both. Having their
  // own holder lets SetData remove the captions without touching the layout's nodes.
  captions_ = (anchor && anchor->parent() ? anchor->parent() : this)->add<engine::Node>();
  if (anchor) captionAnchor_ = anchor->position();
  figureHolder_ = get("char_img_node");
  addBtnFunc("button_exit", {this, &GameNpcLevelInfoPopup::onCloseClick});
  return true;
}

void GameNpcLevelInfoPopup::setVisible(bool visible) {
  GameSchoolPopup::setVisible(visible);
  if (!visible) figure_.remove();
  setAddNodeBackSprite("ui_board_npcbg_1.png", "node_bg_img");
}

void GameNpcLevelInfoPopup::clear() {
  figure_.remove();
  // The base's clear keeps everything, so the table's rows stay until the next SetData.
  GameSchoolPopup::clear();
}

void GameNpcLevelInfoPopup::onCloseClick(engine::Widget* sender, engine::TouchPhase phase) {
  // The handler is called for other phases of a touch too; closing waits for its end.
  if (!sender || phase != engine::TouchPhase::Ended) return;
  if (auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer())) lobby->BackClinkUI();
}

std::string GameNpcLevelInfoPopup::valueText(float value) {
  // Decides by the exact value, then rounds: 2.04 is not whole and reads " 2.0".
  return value != std::floor(value) ? fmt::format(" {:.1f}", value) : fmt::format(" {:.0f}", value);
}

void GameNpcLevelInfoPopup::SetData(int selected, const NpcData* row) {
  selected_ = selected;
  row_ = row;
  if (engine::Node* anchor = get("Node_1")) anchor->setPosition(captionAnchor_);
  // The old table goes before the null check, which is how a null row leaves it empty.
  if (list_) list_->removeAllItems();
  if (captions_) captions_->removeAllChildren();
  if (!row) return;
  // This stores the character's id, not npcId, because drawCharacter compares npcType() with the
  // id of the figure's character to see whether it can stay.
  SetNpcType(SchoolNpc{static_cast<int>(row->npcCharId)});

  const bool security = row->npcId == SchoolNpc::Security;
  // The gatehouse has a fixed three value columns, four with the level; others have one for each
  // bonus.
  columns_ = LevelColumns::fit(listWidth_, security ? kSecurityColumns : static_cast<int>(row->worldAffectIds.size()));
  setText("Text_12", fillText(localText("STRING_NPC_LEVEL_ABILIVUTY"), row->npcName));
  setText("Text_12_0", row->npcText2);
  setText("text_npc_info", row->npcText1);
  setText("text_npc_simple_infp", row->npcText2);
  setText("text_npc_dialog", row->npcText3);
  if (security) {
    // When the file cannot be read the table stays empty, but the name, texts and figure are still
    // drawn.
    if (readSecurityTable()) {
      SetRokCaption();
      SetRokDataList();
    }
  } else {
    SetCaption();
    SetDataList();
  }
  setText("text_npc_name",
          fmt::format("{} Lv.{}", row->npcName, LobbyNpcManager::getInstancePtr()->npcLevel(row->npcId)));
  drawCharacter();
  setZOrder(kPopupOrder);
}

// Parses into a local value and keeps it only when it holds the "RokData" array. After a failure
// security_ is unchanged, so the next SetData tries again.
bool GameNpcLevelInfoPopup::readSecurityTable() {
  if (security_.isObject() && security_["RokData"].isArray()) return true;
  Json::Value file;
  if (!NJsonParse(file, kSecurityFile) || !file["RokData"].isArray()) return false;
  security_ = std::move(file);
  return true;
}

void GameNpcLevelInfoPopup::addCaption(int column, const std::string& text) {
  const std::vector<float> centres = columns_.centres();
  // A caption beyond the fitted columns is dropped, for instance when the file's header has more
  // entries than there are columns.
  if (!captions_ || column >= static_cast<int>(centres.size())) return;
  const engine::Ref<engine::Node> cell = getCSS(kCaptionCell);
  widen(getChildByName_Tarvo("txt1", cell), columns_.widths[column] - kTextMargin);
  setText("txt1", text, cell);
  stretch(getChildByName_Tarvo("tap_bg1", cell), columns_.widths[column]);
  cell->setPosition(captionAnchor_ + engine::Vec2{centres[column], 0});
  captions_->addChild(cell);
}

void GameNpcLevelInfoPopup::SetCaption() {
  addCaption(0, localText("STRING_LEVEL"));
  for (int column = 1; const int ability : row_->worldAffectIds) {
    // The bonus's name is taken from its level 1 entry. Without one the caption is blank but still
    // uses up its column, which keeps the later captions over their values.
    const DataNpcWorldAffect* first = WorldAffectManager::GetNpcWorldAffect(ability, 1);
    addCaption(column++, first ? localText(first->worldAffect) : std::string{});
  }
}

void GameNpcLevelInfoPopup::SetDataList() {
  for (int level = 1; level <= row_->npcMaxLevel; ++level) {
    std::vector<std::string> cells{std::to_string(level)};
    for (const int ability : row_->worldAffectIds) {
      const DataNpcWorldAffect* value = WorldAffectManager::GetNpcWorldAffect(ability, level);
      // A missing value gives a blank cell rather than none, since the cells are placed by their
      // position in the list.
      cells.push_back(value ? valueText(value->affectValue) : std::string{});
    }
    addRow(level, cells, false);
  }
}

void GameNpcLevelInfoPopup::SetRokCaption() {
  // Entry 0 of the array is the header, so the entry for a level has the level as its index.
  const Reply header = Reply{security_}["RokData"][0];
  for (int column = 0; column < header.size(); ++column) addCaption(column, header[column].as<std::string>());
}

void GameNpcLevelInfoPopup::SetRokDataList() {
  const Reply rows = Reply{security_}["RokData"];
  for (int level = 1; level <= row_->npcMaxLevel; ++level) {
    std::vector<std::string> cells{std::to_string(level)};
    const Reply strings = rows[level];
    // Starts at 1 because the level number, already in the first cell, takes the place of the
    // entry's first string.
    for (int i = 1; i < strings.size(); ++i) cells.push_back(strings[i].as<std::string>());
    // An entry of three strings has the level and two values for four columns, so its last value
    // is drawn wide, except on the marked level.
    addRow(level, cells, strings.size() == kSecurityColumns && level != selected_ + 1);
  }
}

void GameNpcLevelInfoPopup::addRow(int level, const std::vector<std::string>& cells, bool wideLast) {
  if (!list_) return;
  const std::vector<float> centres = columns_.centres();
  // Cells beyond the columns are dropped; with fewer cells the columns at the right stay empty.
  const int count = std::min(cells.size(), centres.size());
  // selected_ is one less than the level: 4 marks level 5, and -1 marks none.
  const bool selected = level == selected_ + 1;
  const engine::Ref<engine::Node> row = engine::make<engine::Node>();
  float height = 0;
  for (int column = 0; column < count; ++column) {
    const engine::Ref<engine::Node> cell = getCSS(kRowCell);
    engine::Node* dummy = getChildByName_Tarvo("tap_dummy", cell);
    // Hidden and used for its size alone: the tallest of them sets the height of the row.
    if (dummy) {
      dummy->setVisible(false);
      height = std::max(height, dummy->contentSize().height);
    }
    engine::Node* on = getChildByName_Tarvo("tap_select", cell);
    engine::Node* off = getChildByName_Tarvo("tap_non_select", cell);
    if (on) on->setVisible(selected);
    if (off) off->setVisible(!selected);
    float width = columns_.widths[column];
    float x = centres[column];
    if (wideLast && column == count - 1) {
      // A column 100 wide gives a cell of 202, the gap included, moved 50 to the right.
      width = width * 2 + LevelColumns::kGap;
      x += columns_.widths[column] / 2;
    }
    stretch(selected ? on : off, width);
    widen(getChildByName_Tarvo("txt1", cell), width - kTextMargin);
    setText("txt1", cells[column], cell);
    cell->setPositionX(x);
    row->addChild(cell);
  }
  // Done after the loop, because the row's height is known only once every cell has been measured.
  for (const auto& cell : row->children()) cell->setPositionY(height / 2);
  row->setContentSize({listWidth_, height});
  AddListView(row, list_);
}

void GameNpcLevelInfoPopup::drawCharacter() {
  if (!row_) return;
  figure_.show(ownerLayer(), figureHolder_, row_->npcCharId, static_cast<uint32_t>(toInt(npcType())));
}
