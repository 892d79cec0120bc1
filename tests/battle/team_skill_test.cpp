/*
 * Checks which team skill a party is given, using small tables built in memory. A helper turns a
 * few rows into a table set, another runs the choice on a new manager and hands back the id, and
 * the tests compare that id, or the name and icon, with what the rows imply.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/manager/player_team_manager.h"
#include "data/records/card_bonuses.h"
#include "data/table_set.h"

namespace {

TableSet teamSkills(const std::string& rows) {
  TableSet tables;
  tables.load([&rows](std::string_view path) -> std::optional<std::string> {
    // Three heading lines come before the rows. Other tables are asked for through the same loader
    // and get the headings alone, so they load empty.
    return "names\ntypes\nnotes\n" + (path == "jsondata/TeamSkill.csv" ? rows : std::string{});
  });
  return tables;
}

uint32_t chosenFor(const TableSet& tables, const std::vector<uint32_t>& party) {
  PlayerTeamManager team;
  team.FindPlayerSkill(tables, party);
  // With no skill chosen the result is 0, which the tests read as none.
  return team.skill() ? team.skill()->id : 0;
}

// Party 1, 2, 3 meets the trio, the pair and both singles. One member is fewest, and 1003 is
// expected over 1006 although 1006 is listed first. Party 4 meets no row and falls back to 1001.
// Party 9, 3 also gives 1001, which has 9 as its one member and so ties with the singles.
TEST(TeamSkill, ThePartyGetsTheQualifyingSkillWithTheFewestMembers) {
  const auto tables = teamSkills(
      "1001,Default,icon_default,,0,10,9\n"
      "1004,Trio,,,0,10,1/2/3\n"
      "1002,Pair,,,0,10,1/2\n"
      "1006,Late single,,,0,10,3\n"
      "1003,Single,,,0,10,3\n"
      "1005,Other,,,0,10,4/5\n");
  const struct {
    std::vector<uint32_t> party;
    uint32_t skill;
  } cases[] = {
      {{1, 2, 3}, 1003}, {{2, 1}, 1002}, {{4, 5, 1}, 1005}, {{4}, 1001}, {{}, 1001}, {{9, 3}, 1001},
  };
  for (const auto& [party, skill] : cases) EXPECT_EQ(chosenFor(tables, party), skill) << party.size();

  PlayerTeamManager team;
  team.FindPlayerSkill(tables, std::vector<uint32_t>{7});
  EXPECT_EQ(team.GetSkillName(), "Default");
  EXPECT_EQ(team.GetSkillIcon(), "icon_default");
}

TEST(TeamSkill, ASkillWithoutMembersAlwaysQualifiesAndNoDefaultLeavesNone) {
  // An empty member list counts as zero members, so 1003 beats the pair that 1 and 2 also
  // complete.
  EXPECT_EQ(chosenFor(teamSkills("1002,Pair,,,0,10,1/2\n1003,Anyone,,,0,10,\n"), {1, 2}), 1003);
  const auto withoutDefault = teamSkills("1002,Pair,,,0,10,1/2\n");
  EXPECT_EQ(chosenFor(withoutDefault, {3}), 0);
  PlayerTeamManager team;
  team.FindPlayerSkill(withoutDefault, std::vector<uint32_t>{3});
  EXPECT_EQ(team.GetSkillName(), "");
}

}  // namespace
