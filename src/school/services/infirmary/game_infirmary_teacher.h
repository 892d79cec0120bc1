#pragma once

#include <vector>

#include "cards/widgets/base/card_roles.h"
#include "player/cards/card_list.h"
#include "registry/ids.h"
#include "school/facilities/game_school_popup.h"
#include "school/facilities/timed_job/timed_job_panel.h"
#include "school/services/model/cure_queue.h"

class GameTableViewUI;
class RecoverEvent;

/// The infirmary: injured fighters go into a queue, and one cure heals the whole queue, in time or at once for gems.
/// While it runs the cards are being cured, and the screen shows its countdown.
class GameInfirmaryTeacher : public GameSchoolPopup, public InfirmaryCardHost {
 public:
  /// What the screen shows, by the cards' states.
  enum class Mode { Idle = 0, Curing = 1, Waiting = 2 };

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  bool SetSelected(uint32_t localId) override;
  void InjuryWaitUpdate() override;
  void InitFirmary();
  void NpcIngCheck();
  /// The server ids of the queued cards that still exist, in queue order.
  void GetServerId(std::vector<CardId>& ids) const;
  /// The queue's server ids; when there are none, the player is told why.
  [[nodiscard]] std::vector<CardId> patientsOrWhyNot() const;

  [[nodiscard]] Mode mode() const { return mode_; }
  [[nodiscard]] int maximum() const { return maximum_; }
  [[nodiscard]] const CureQueue& queue() const { return queue_; }
  [[nodiscard]] const CureTotals& totals() const { return totals_; }

 private:
  void InjuryCardFocusing(int unused);
  void CreateSlotTable();
  void CreateSelectedTable();
  [[nodiscard]] int queueRows() const;
  void InitIng();
  void InitWaiting();
  void SetIngButton(const RecoverEvent* job);
  void bindCureButtons();
  void onAutoSelect();
  void onCure();
  void onAtOnceCure();

  Mode mode_ = Mode::Idle;
  int maximum_ = 0;
  bool wasVisible_ = false;
  CardList injured_;
  CardList curing_;
  CardList all_;
  CureQueue queue_;
  CureTotals totals_;
  engine::Node* waiting_ = nullptr;
  engine::Node* running_ = nullptr;
  GameTableViewUI* slots_ = nullptr;
  GameTableViewUI* selected_ = nullptr;
  TimedJobPanel panel_;
};
