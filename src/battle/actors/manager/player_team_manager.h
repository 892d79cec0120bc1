#pragma once

#include <cstdint>
#include <span>
#include <string>

class TableSet;
struct DataTeamSkill;

/// The team skill of a battle party: of the rows whose members are all in the party, the one with the fewest members
/// (the lower id on a tie), and the default row when none is. A row without members always qualifies.
class PlayerTeamManager {
 public:
  /// Chooses the party's skill from `tables`, which must outlive the choice.
  void FindPlayerSkill(const TableSet& tables, std::span<const uint32_t> characterIds);

  /// Null when neither a qualifying row nor the default row exists.
  [[nodiscard]] const DataTeamSkill* skill() const { return skill_; }
  /// Empty without a skill.
  [[nodiscard]] std::string GetSkillName() const;
  [[nodiscard]] std::string GetSkillIcon() const;

 private:
  const DataTeamSkill* skill_ = nullptr;
};
