#pragma once

#include <array>

#include "school/facilities/training/workbench_kind.h"
#include "ui/framework/base/game_ui.h"

class GameWorkbench;
class TrainingAndPracticeEvent;

/// One of the six slots of the gym or the workshop, drawn into its button of the screen's layout: locked until the
/// staff member's level opens it, empty, or holding a card that waits, trains or is done.
class GameWorkbenchSlot : public CGameUI {
 public:
  enum class State { Rock = 0, Empty = 1, Ing = 2 };

  bool init() override { return true; }

  void SetParentNode(GameWorkbench& owner, engine::Node* button, int slot);
  /// Reads the slot's job anew and draws it.
  void UpdataSlotState();
  void setSelected(bool selected) { selected_ = selected; }

  [[nodiscard]] State state() const { return state_; }
  [[nodiscard]] int slot() const { return slot_; }
  [[nodiscard]] TrainingAndPracticeEvent* job() const;
  /// Whether the staff member's level opens the slot.
  [[nodiscard]] static bool isOpen(int slot, int staffLevel);

 private:
  void onButtonClick();
  void show(State state);
  void StateRock();
  void StateIng();
  /// The card's part; a card that is no longer held leaves the slot empty.
  void SetIngCard();
  void ClickEmpty();
  void ClickIng();

  engine::Weak<GameWorkbench> owner_;
  const WorkbenchKind* kind_ = nullptr;
  engine::Node* button_ = nullptr;
  int slot_ = 0;
  State state_ = State::Rock;
  bool selected_ = false;
};

using GameTrainningMerinSlot = GameWorkbenchSlot;
using GameTrainningTamBorundSlot = GameWorkbenchSlot;
