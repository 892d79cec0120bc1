/*
 * Turns a character's stats into coloured text pieces, with and without a synergy. The synergy is
 * added to the base, both sets go through the same calculation, and `kStats` then says which
 * results are shown, in what order and how they are written.
 */
#include "cards/synergy/stat_lines.h"

#include <cmath>

#include "data/string_table.h"
#include "player/cards/game_item.h"

namespace {

using enum AbilityType;
using enum StatPiece::Kind;

struct Stat {
  AbilityType type;
  std::string_view labelKey;
  float least;     ///< Anything below counts as 0.
  float cutSteps;  ///< The value is cut off to a multiple of one over this; 0 leaves it.
  float scale;
  bool isPercent;
};

constexpr Stat kStats[] = {
    {Hp, "STRING_HP", 1, 10, 1, false},
    {AtkMin, "STRING_ATK", 1, 1, 1, false},
    {Def, "STRING_DEF", 1, 10, 1, false},
    {Cri, "STRING_CRI", 0.1f, 100, 1, true},
    {CriDmg, "STRING_CRI_DMG", 0.1f, 10, 1, true},
    {CriReduce, "STRING_CRI_REDUCE", 0.1f, 0, 100, true},
    {AtkSpeed, "STRING_ATKSPEED", 0.1f, 100, 1, false},
    {MaxHpStealPer, "STRING_HP_STEAL", 0.1f, 0, 100, true},
};

std::string numberText(const Stat& stat, float value) {
  // Cutting first keeps the rounding in the format from raising the last digit: 25.19 with 10
  // steps becomes 25.1, not 25.2. The scale comes after, turning a fraction such as 0.125 into
  // 12.5%.
  if (stat.cutSteps > 0) value = std::trunc(value * stat.cutSteps) / stat.cutSteps;
  value *= stat.scale;
  return stat.isPercent ? fmt::format("{:.1f}%", value) : fmt::format("{:.0f}", value);
}

Abilities abilitiesOf(const DataAffect& affect) {
  return GameItem::CalculateAffect(affect, GameItem::kFullHpFactor, CardKind::Character);
}

StatLine lineOf(const Stat& stat, const Abilities& base, const Abilities& boosted) {
  const auto read = [&](const Abilities& abilities, AbilityType type) {
    return abilities.get(type) < stat.least ? 0 : abilities.get(type);
  };
  StatLine line{{Label, localText(stat.labelKey) + "   "}};
  const auto append = [&](const std::string& lead, AbilityType type) {
    const float value = read(boosted, type);
    // The difference of two finished results, not the synergy's raw entry: 120 against 114 adds
    // "(+6)".
    const float bonus = value - read(base, type);
    line.push_back({Value, lead + numberText(stat, value)});
    if (bonus != 0) line.push_back({Bonus, fmt::format("(+{})", numberText(stat, bonus))});
  };

  // A stat that is 0 even with the synergy gets a bare "0", without a percent sign or bonus.
  if (read(boosted, stat.type) == 0) {
    line.push_back({Value, "0"});
  } else {
    append("", stat.type);
    // Attack is a range, and each end carries its own bonus: "30(+2)~45(+3)".
    if (stat.type == AtkMin) append("~", AtkMax);
  }
  return line;
}

}  // namespace

std::vector<StatLine> statLines(const DataAffect& base, const DataAffect& synergy) {
  DataAffect sum = base;
  sum += synergy;
  const Abilities plain = abilitiesOf(base);
  const Abilities boosted = abilitiesOf(sum);

  std::vector<StatLine> lines;
  for (const Stat& stat : kStats) lines.push_back(lineOf(stat, plain, boosted));
  return lines;
}
