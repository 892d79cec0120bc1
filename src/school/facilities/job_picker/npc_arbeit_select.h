#pragma once

#include <array>
#include <string>

#include "engine/scene/ref.h"
#include "ui/framework/popups/game_popup.h"

namespace engine {
class Text;
}  // namespace engine
class ReSkeletonAnimation;

/// The job picker of a part-time slot: the four jobs side by side, each to be looked at from level 1 to 25, and one
/// of them put into the slot. The level looked at is not sent: a job starts at the slot's own level.
class NpcArbeitSelect : public InsideBgPopup {
 public:
  static constexpr int kRows = 4;
  static constexpr int kFirstJob = 1001;
  static constexpr int kTopLevel = 25;

  struct sSelectArbeit {
    engine::Node* icon = nullptr;  ///< "node_arbeit_icon", the job's animation
    engine::Node* rewardIcon = nullptr;
    engine::Text* name = nullptr;
    engine::Text* level = nullptr;
    engine::Text* reward = nullptr;
    engine::Text* time = nullptr;
    engine::Button* levelUp = nullptr;
    engine::Button* levelDown = nullptr;
    engine::Button* select = nullptr;
    int shownLevel = 1;
  };

  bool init() override;
  void setVisible(bool visible) override;
  void clear() override;

  /// Says which slot the chosen job goes to, and starts every row at level 1 again.
  void SetSlot(int slot);
  void SetData(int row);
  void RemoveSpine();

  [[nodiscard]] int slot() const { return slot_; }
  [[nodiscard]] const sSelectArbeit& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
  /// The job animations that live now: one for each row that has its job's.
  [[nodiscard]] int animationCount() const;

 private:
  void resetRows();
  void CreateSpine(const std::string& name, int row);
  void onPlusClick(const engine::Widget* button);
  void onMinusClick(const engine::Widget* button);
  void onSelectClick(const engine::Widget* button);
  /// The row whose button of that kind was touched, or -1.
  [[nodiscard]] int rowOf(const engine::Widget* button, engine::Button* sSelectArbeit::*which) const;

  int slot_ = 0;
  std::array<sSelectArbeit, kRows> rows_{};
  /// One for each row: a redraw replaces its row's, so that none that has gone is kept.
  std::array<engine::Weak<ReSkeletonAnimation>, kRows> spines_{};
};
