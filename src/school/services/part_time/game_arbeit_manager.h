#pragma once

#include <array>

#include "engine/scene/ref.h"
#include "school/facilities/game_school_popup.h"

class GameArbeitSlot;
class ReSkeletonAnimation;

/// The job board: six part-time slots, which open with the level of its member of staff, over a board that comes to
/// life while any job is worked.
class GameArbeitManager : public GameSchoolPopup {
 public:
  static constexpr int kSlots = 6;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override;

  void SetSlotState();
  void HideSlotState();
  void SpainAniState();
  void CreateSpine();
  void RemoveSpine();

  [[nodiscard]] GameArbeitSlot* slot(int index) const { return slots_[static_cast<std::size_t>(index)]; }
  [[nodiscard]] ReSkeletonAnimation* background() const;

 private:
  void arbeitRefresh();
  /// The notes under the board: a tap chooses a job for the first empty slot, or says that none is empty.
  void onNotes();

  std::array<GameArbeitSlot*, kSlots> slots_{};
  engine::Node* effectHolder_ = nullptr;
  engine::Weak<ReSkeletonAnimation> background_;
};
