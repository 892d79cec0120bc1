#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "player/cards/card_list.h"
#include "registry/ids.h"
#include "school/facilities/game_school_popup.h"
#include "school/facilities/timed_job/timed_job_panel.h"
#include "school/facilities/training/workbench_kind.h"
#include "school/facilities/training/workbench_slot.h"

class GameItem;
class GameTableViewUI;
class TrainingAndPracticeEvent;

/// The gym's and the workshop's screen: six slots, the cards that can go up a grade, and the panel of the chosen slot.
/// A card is placed with two touches, then started for gold and blue stone or at once for gems; a running job is sped
/// up, finished free near its end or for gems, or cancelled; a finished one is collected.
class GameWorkbench : public GameSchoolPopup {
 public:
  static constexpr int kSlots = 6;
  static constexpr engine::Size kCellSize{104.72f, 156.4f};
  static constexpr float kCellScale = 0.68f;

  explicit GameWorkbench(const WorkbenchKind& kind) : kind_(kind) {}

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  /// The gym writes the price of finishing now once a second; the workshop only when it sets the panel.
  void update(float dt) override;

  [[nodiscard]] const WorkbenchKind& kind() const { return kind_; }
  [[nodiscard]] int selectedSlot() const { return selectedSlot_; }
  [[nodiscard]] CardId selectedCard() const { return selectedCard_; }
  [[nodiscard]] CardId highlightedCard() const { return highlighted_; }
  [[nodiscard]] const CardList& candidates() const { return candidates_; }

  /// The cards of this kind that can go up a grade and are in no slot.
  [[nodiscard]] CardList LoadReadyCards() const;
  /// The slot's job, or null.
  [[nodiscard]] TrainingAndPracticeEvent* jobOf(int slot) const;
  /// The player's card of this kind with that server id, or null.
  [[nodiscard]] GameItem* heldCard(CardId card) const;

  // What the slots ask of their screen.

  void selectSlot(int slot);
  void CardSelect(CardId card);
  /// Puts the highlighted card into the job.
  void InSelectSlot(TrainingAndPracticeEvent& job);
  /// Appends an empty job for a slot that has none.
  TrainingAndPracticeEvent& addEmptyJob(int slot);

  // The buttons.

  void onButtonTrainning();
  void onButtonTrainningComplite();
  /// With no card in the chosen slot: a message that asks for one.
  void askForACard();

 protected:
  /// The selected card is shown: as a character beside a sandbag, or as the press of the workshop.
  virtual void showModel(GameItem* card) = 0;
  virtual void removeModel() = 0;
  /// The model's look for a panel: 0 empty, 1 ready, 2 running, 3 done.
  virtual void setModelState(int panel) = 0;
  /// What happens before a card is placed; false keeps it out.
  virtual bool mayPlace(GameItem& card) = 0;
  [[nodiscard]] virtual bool canStart() const { return true; }
  /// A candidate's cell, which raises the screen's card event when it is touched.
  [[nodiscard]] virtual engine::Ref<CGameUI> makeCell() = 0;

  [[nodiscard]] TrainingAndPracticeEvent* selectedJob() const { return jobOf(selectedSlot_); }
  void Reflash(bool fromTheStart);

 private:
  void buildList();
  void makeCells(GameTableViewUI& list, const std::function<void(CGameUI&, int)>& fill);
  void rebuildList(bool fromTheStart);
  void SettingEmpty();
  void SettingReady();
  void SettingTrainning();
  void SettingComplete();
  void showWaitingPanels();
  void DrawCost(const GameItem& card);
  void setGrade(int grade);
  void CardInfo(const GameItem& card);
  void FirstSelect();
  void ClearReadySlot();
  void onFocusing();
  [[nodiscard]] bool isCheckStart();
  void sendStart(JobStart type);

  const WorkbenchKind& kind_;
  int selectedSlot_ = 0;
  CardId selectedCard_ = 0;
  CardId highlighted_ = 0;
  int gold_ = 0;
  int stone_ = 0;
  int gems_ = 0;
  float sincePrice_ = 0;
  CardList candidates_;
  GameTableViewUI* list_ = nullptr;
  std::array<engine::Weak<GameWorkbenchSlot>, kSlots> slots_;
  std::array<engine::Node*, kSlots> marks_{};
  engine::Node* waiting_ = nullptr;
  engine::Node* running_ = nullptr;
  TimedJobPanel panel_;
};
