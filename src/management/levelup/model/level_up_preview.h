#pragma once

#include <span>
#include <string>
#include <vector>

class GameItem;
struct DataCommonGrade;

/// The numbers of feeding a character: its experience counted from level 1, and where food takes it.
namespace level_up {

inline constexpr int kMaxUnits = 10;

/// What a grade allows. Null when the table has no level-up row for the grade, or its levels take no experience:
/// then the screen previews nothing and takes no food.
[[nodiscard]] const DataCommonGrade* growthOf(int grade);

struct Growth {
  int expPerLevel = 0;
  int maxLevel = 0;
  int foodGold = 0;
};

/// Where the experience stands, and what the screen writes for it.
struct Preview {
  int base = 0;     ///< The card's experience counted from level 1.
  int maximum = 0;  ///< The experience of the top level.
  int current = 0;  ///< With the chosen food.
  int reachedLevel = 1;
  float gaugePercent = 0;
  std::string expState;   ///< "80/100"
  std::string nextLevel;  ///< "Lv4", or "MAX"
  std::string increase;   ///< "+250", or "0"
};

/// `gained` is the experience of the chosen food. `growth.expPerLevel` must not be 0.
[[nodiscard]] Preview preview(const Growth& growth, int cardExp, int level, int gained);

/// "Lv7", or "Max" at the grade's top level.
[[nodiscard]] std::string levelText(int level, int grade);

/// One food that the player holds, as the automatic choice sees it.
struct Offer {
  int value = 0;      ///< Experience of one unit.
  int available = 0;  ///< Units not chosen yet.
};

/// The offers, weakest first, from which the automatic choice takes a unit each, until the experience reaches the
/// maximum or `kMaxUnits` are chosen, counting `alreadyChosen`. Gives the offer of each unit taken.
[[nodiscard]] std::vector<size_t> autoPick(std::span<const Offer> offers, int current, int maximum, int alreadyChosen);

}  // namespace level_up
