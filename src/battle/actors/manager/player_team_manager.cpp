/*
 * Picks the party's team skill by one pass over the table and keeps a pointer to its row, from
 * which the name and the icon are read later.
 */
#include "battle/actors/manager/player_team_manager.h"

#include <algorithm>

#include "data/records/card_bonuses.h"
#include "data/table_set.h"

void PlayerTeamManager::FindPlayerSkill(const TableSet& tables, std::span<const uint32_t> characterIds) {
  const auto inParty = [characterIds](uint32_t member) { return std::ranges::count(characterIds, member) > 0; };
  skill_ = nullptr;
  for (const DataTeamSkill& row : tables.all<DataTeamSkill>()) {
    if (!std::ranges::all_of(row.memberIds, inParty)) continue;
    // Strictly fewer, so the earlier row stands on a tie: of qualifying rows with 3, 2 and 2
    // members, the second wins.
    if (!skill_ || row.memberIds.size() < skill_->memberIds.size()) skill_ = &row;
  }
  if (!skill_) skill_ = tables.probe<DataTeamSkill>(DataTeamSkill::kDefaultId);
}

std::string PlayerTeamManager::GetSkillName() const {
  return skill_ ? skill_->teamSkillName : std::string{};
}

std::string PlayerTeamManager::GetSkillIcon() const {
  return skill_ ? skill_->teamSkillIcon : std::string{};
}
