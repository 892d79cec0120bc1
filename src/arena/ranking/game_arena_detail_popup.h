#pragma once

#include <array>

#include "registry/ids.h"
#include "ui/framework/popups/game_popup.h"

class GameArenaDeckSettingSlotSquare;
struct ArenaDetail;
struct RankingInfo;

/// Another player's arena record and deck, as the ranking list and the detail reply give them. Its cards are only
/// shown.
class GameArenaDetailPopup : public GamePopup {
 public:
  static constexpr size_t kCellCount = 15;

  bool init() override;
  void Start() override;

  /// Before `setUI`.
  void setOpponent(UserId opponent) { opponent_ = opponent; }
  [[nodiscard]] UserId opponent() const { return opponent_; }
  /// Fills the popup for the opponent. An opponent outside the current list shows empty name and guild texts, and
  /// one whose detail has not come shows empty cells.
  void setUI();

 private:
  void showLocks(int points);
  void showRecord(int wins, int losses);
  void showCards(const ArenaDetail* detail);

  std::array<GameArenaDeckSettingSlotSquare*, kCellCount> cells_{};
  UserId opponent_ = 0;
};
