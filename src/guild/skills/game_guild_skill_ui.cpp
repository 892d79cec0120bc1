/*
 * Lists the guild's skills and shows how much of each material the player holds. Start makes the
 * table and collects the skill ids once; each refresh then filters them into shown_, from which
 * the rows are filled by index. Showing the screen goes back to the top, while GuildSkillsChanged
 * keeps the scroll position.
 */
#include "guild/skills/game_guild_skill_ui.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "guild/skills/game_guild_skill_cell.h"
#include "player/item_manager.h"

bool GameGuildSkillUI::init() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_skill.csb");
  return true;
}

void GameGuildSkillUI::UiEvent() {
  onEvent(EventId::GuildSkillsChanged, &GameGuildSkillUI::refreshList);
}

void GameGuildSkillUI::Start() {
  list_ = GuildRow::makeTable<GameGuildSkillCell>(*this, "list_view", [this](GameGuildSkillCell& row, int index) {
    if (index < std::ssize(shown_)) row.SetData(shown_[index]);
  });
  SkillIndexLoad();
}

void GameGuildSkillUI::SkillIndexLoad() {
  skills_.clear();
  for (const DataGuildSkillLv& row : gameTables().all<DataGuildSkillLv>()) {
    const auto skill = static_cast<int>(row.id);
    // The table can hold several rows with one id, one per level, so each skill is taken once: ids
    // 2, 1, 2 end as 1, 2.
    if (std::ranges::find(skills_, skill) == skills_.end()) skills_.push_back(skill);
  }
  std::ranges::sort(skills_);
}

void GameGuildSkillUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) SetGuildSkillData();
}

void GameGuildSkillUI::SetGuildSkillData() {
  UpdataHaveMaterial();
  ReLoadData(true);
}

void GameGuildSkillUI::refreshList() {
  UpdataHaveMaterial();
  ReLoadData(false);
}

void GameGuildSkillUI::ReLoadData(bool fromTop) {
  // Null until Start has run.
  if (!list_) return;
  countShown();
  list_->SetTableViewCount(static_cast<int>(shown_.size()));
  fromTop ? list_->ReLoadData() : list_->ViewReLoadData();
}

void GameGuildSkillUI::countShown() {
  // Filtered anew each time, because a change in a job's level can change whether its skill has a
  // row.
  shown_.clear();
  std::ranges::copy_if(skills_, std::back_inserter(shown_), &GameGuildSkillCell::IsShown);
}

void GameGuildSkillUI::UpdataHaveMaterial() {
  const ItemManager& items = *ItemManager::getInstancePtr();
  for (int kind = 0; kind < kMaterialKinds; ++kind) {
    // Kinds count from 0 and labels from 1, so kind 0 goes to num_material_1.
    setTextMoney(fmt::format("num_material_{}", kind + 1), items.GetGuildSkillMaterial(kind));
  }
}
