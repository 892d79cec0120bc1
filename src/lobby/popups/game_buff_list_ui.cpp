/*
 * Fills a popup with one cell for each running consumable buff, then one for each guild skill
 * whose level is not zero. Both kinds come from `GlobalGameEventMgr`, and they are read again
 * whenever the popup is shown or `BuffsChanged` arrives. Each update empties the list and builds
 * it anew, so no cell outlives the data it shows. Once the cells are in, the frame is fitted
 * around them. The frame and the list view must both be found in `init`, since the later steps use
 * them without a check.
 */
#include "lobby/popups/game_buff_list_ui.h"

#include <algorithm>

#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "player/jobs/global_game_event_mgr.h"
#include "ui/framework/layer/base_layer.h"

namespace {

/// An empty list keeps the room of one row.
constexpr float kLeastListHeight = 60;

// With anchor 0.5, y 100 and height 80 the bottom lies at 60; a new height of 40 then gives y 80.
void keepBottom(engine::Node& node, float height) {
  const engine::Size size = node.contentSize();
  const float bottom = node.position().y - node.anchor().y * size.height;
  node.setContentSize({size.width, height});
  node.setPositionY(bottom + node.anchor().y * height);
}

}  // namespace

bool GameBuffCellUI::init() {
  addCSS("ui/Public/Popup_buff_list_list.csb");
  if (const auto* frame = get("img_size")) setContentSize(frame->contentSize());
  return true;
}

void GameBuffCellUI::SetConsumeData(const ConsumeBuffEvent& buff) {
  const auto* row = gameTables().GetNormalData<DataWorldBuffIcon>(buff.buffKind);
  if (!row) return;
  setAddNodeSpriteFrame(row->buffIcon, get("node_buff_icon"));
  RemainTimeAction(get<engine::Text>("num_buff_remain_time"), buff.secondsLeft());
  setText("text_buff_name", row->buffName);
}

void GameBuffCellUI::SetGuildData(const GuildSkillInfoEvent& skill) {
  const auto* row = gameTables().GetGuildSkillLvData(skill.skillId, skill.level);
  if (!row) return;
  setText("num_buff_remain_time", fillText(localText("STRING_GUILD_SKILL_LEVEL"), skill.level));
  setText("text_buff_name", row->name);
}

bool GameBuffListUI::init() {
  addCSS("ui/Public/Popup_buff_list.csb");
  frame_ = get("Image_1");
  DontTouch(frame_, false);
  list_ = get<engine::ListView>("listview");
  // Must be read before `fitFrame` first shrinks the list, as it is the upper limit of every later
  // fit.
  if (list_) fullHeight_ = list_->contentSize().height;
  return list_ != nullptr && frame_ != nullptr;
}

void GameBuffListUI::UiEvent() {
  onEvent(EventId::BuffsChanged, &GameBuffListUI::UpdateBuffList);
}

void GameBuffListUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
  if (visible) UpdateBuffList();
}

void GameBuffListUI::onTouchEnded(const engine::Touch& /*touch*/) {
  ownerLayer()->BackClinkUI();
}

void GameBuffListUI::UpdateBuffList() {
  list_->removeAllItems();
  const auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  for (const ConsumeBuffEvent* buff : jobs.buffs) addCell().SetConsumeData(*buff);
  for (const GuildSkillInfoEvent* skill : jobs.guildSkills) {
    if (skill->level != 0) addCell().SetGuildData(*skill);
  }
  fitFrame();
}

void GameBuffListUI::fitFrame() {
  float rows = 0;
  for (const auto& item : list_->items()) rows += item->boundingBox().height;
  // The lower bound is itself capped at `fullHeight_`, since `std::clamp` requires that it not
  // exceed the upper one.
  const float height = std::clamp(rows, std::min(kLeastListHeight, fullHeight_), fullHeight_);
  // Taken while both nodes still have their old heights; after either resize the difference would
  // no longer be the border.
  const float border = frame_->contentSize().height - list_->contentSize().height;
  keepBottom(*frame_, height + border);
  keepBottom(*list_, height);
}

GameBuffCellUI& GameBuffListUI::addCell() {
  const auto cell = CreateUI<GameBuffCellUI>(ownerLayer());
  AddListView(cell, list_);
  return *cell;
}
