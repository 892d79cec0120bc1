/*
 * Turns a grade into its localized name through a table indexed by the grade's number.
 */
#include "guild/members/guild_grade_names.h"

#include <array>

#include "data/string_table.h"
#include "net/requests/guild/guild_records.h"

namespace {

// The order must follow the values of GuildGrade, because the grade itself is the index.
constexpr std::array<const char*, 4> kGradeNames = {
    "STRING_GUILD_GRADE_NORMAL_MAMBER",
    "STRING_GUILD_GRADE_HIGH_MEMBER",
    "STRING_GUILD_GRADE_SUB_MASTER",
    "STRING_GUILD_GRADE_MASTER",
};

}  // namespace

std::string guildGradeName(GuildGrade grade) {
  // A negative grade becomes a huge unsigned number, so the single upper check turns it away too.
  const auto index = static_cast<size_t>(grade);
  return index < kGradeNames.size() ? localText(kGradeNames[index]) : std::string{};
}
