#include "lobby/popups/game_buff_list_ui.h"

#include "app/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "player/jobs/global_game_event_mgr.h"
#include "ui/framework/layer/base_layer.h"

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
  DontTouch(get("Image_1"), false);
  list_ = get<engine::ListView>("listview");
  return list_ != nullptr;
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
}

GameBuffCellUI& GameBuffListUI::addCell() {
  const auto cell = CreateUI<GameBuffCellUI>(ownerLayer());
  AddListView(cell, list_);
  return *cell;
}
