#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class GameInventory;
class ItemManager;

/// One card's cure needs, as its grade row gives them.
struct CureNeeds {
  int seconds = 0;
  int64_t gold = 0;
  int64_t stone = 0;  ///< Yellow stone.
};

/// What curing a queue shows: time, gold and stone after the bonuses, and the gem price at once.
struct CureTotals {
  int seconds = 0;
  int64_t gold = 0;
  int64_t stone = 0;
  int gems = 0;
};

/// The cure needs of a grade: its first row in id order; none when no row has the grade.
[[nodiscard]] std::optional<CureNeeds> cureNeedsOf(int grade);
/// The needs of the queued cards that still exist and have a grade row, in queue order.
[[nodiscard]] std::vector<CureNeeds> queueNeeds(const std::vector<unsigned>& cardIds, const GameInventory& inventory);

/// An amount reduced by a bonus in percent, rounded up, in single precision as the server does it.
[[nodiscard]] int64_t cureShare(float bonusPercent, int64_t amount);

/// Each card's reduced share is rounded by itself. The gem price skips each card's full time, and buys what
/// the purse lacks of the whole queue's full gold and stone once: held currency covers the queue only once.
[[nodiscard]] CureTotals cureTotals(const std::vector<CureNeeds>& cards, float timeBonus, float costBonus,
                                    const ItemManager& items);

/// The cards chosen for the next cure, in the order of choosing.
class CureQueue {
 public:
  enum class Pick { Added, Removed, Refused, Full };

  /// Toggles a card. While a cure runs nothing changes; a full queue takes no more.
  Pick toggle(unsigned cardId, bool curing, int maximum);
  /// Refills the queue from the injured cards, in their order, up to the maximum.
  void autoSelect(const std::vector<unsigned>& injured, int maximum);
  void clear() { ids_.clear(); }
  [[nodiscard]] bool contains(unsigned cardId) const;
  [[nodiscard]] const std::vector<unsigned>& ids() const { return ids_; }

 private:
  std::vector<unsigned> ids_;
};
