#pragma once

#include <array>

#include "school/facilities/game_school_popup.h"
#include "school/facilities/npc_figure.h"
#include "school/facilities/timed_job/timed_job_panel.h"

namespace engine {
class Slider;
}  // namespace engine
struct DataSolder;
class GuildSoldierRecuitEvent;

/// Soldier recruiting: one of nine soldiers, by tier and kind, in a count chosen by slider, timed or at once for gems.
/// One recruitment runs at a time; while it does, the screen shows its soldier and countdown.
class GameSoldierQuellarinast : public GameSchoolPopup {
 public:
  static constexpr int kTiers = 3;
  static constexpr int kKinds = 3;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override;

  void SetSlotInfo();
  void SetUI();
  /// Marks the slot of this button and selects its soldier; a slot without a soldier selects none.
  void SetSelectSlot(const engine::Widget* button);
  void IdleSliderUpdate();
  void CreateSpine();

  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] int maximum() const { return maximum_; }
  [[nodiscard]] const DataSolder* selected() const { return selected_; }

 private:
  struct Slot {
    engine::Node* frame = nullptr;
    engine::Node* lock = nullptr;
    engine::Node* notice = nullptr;
    engine::Button* button = nullptr;
    const DataSolder* soldier = nullptr;
  };

  void onQuellarinastRefresh() { SetUI(); }
  /// Selects the slot's soldier and shows it, with its costs for the count.
  void onSlotSelect(engine::Widget* button);
  void SetMaxSoldier();
  void SetSlider();
  void SetSlotOpen();
  void SetHoldSoldier();
  void SetSelectInfo();
  void SetBottom();
  void sliderEvent();
  void step(int by);
  void onRecruit();
  void onAtonceRecruit();
  [[nodiscard]] bool researchMissing() const;
  [[nodiscard]] Slot& slot(int tier, int kind) { return slots_[static_cast<std::size_t>(tier - 1) * kKinds + kind]; }

  int count_ = 0;
  int maximum_ = 0;
  const DataSolder* selected_ = nullptr;
  std::array<Slot, static_cast<std::size_t>(kTiers) * kKinds> slots_{};
  NpcFigure figure_;
  float costBonus_ = 0;
  float speedBonus_ = 0;
  int64_t gold_ = 0;
  int64_t stone_ = 0;
  int64_t seconds_ = 0;
  engine::Node* idle_ = nullptr;
  engine::Node* work_ = nullptr;
  engine::Slider* slider_ = nullptr;
  TimedJobPanel panel_;
};
