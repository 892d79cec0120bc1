#pragma once

#include <array>
#include <vector>

#include "net/requests/world_move_soldier.h"
#include "player/cards/card_list.h"
#include "registry/deck_type.h"
#include "registry/ids.h"
#include "ui/framework/popups/game_popup.h"

class GameDeckSettingCell;
class GameWorldSoldierReady;
class WorldMusterEvent;
struct DataOccupation;

/// The troops that join a guild muster or reinforce a fort that the guild holds: up to five cards and the soldiers
/// that they may take along.
class GameGatherSupport : public GamePopup {
 public:
  static constexpr int kSlots = 5;
  static constexpr int kMusterMaxCards = 30;

  bool init() override;
  void Start() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

  /// `list` is the job kind of the muster's list: attack or defence. A muster that is not listed hides the popup.
  void InitMusterData(int list, MusterId muster);
  /// `mode` is the deck popup's fort mode, `slots` how many cards may still go; a null fort shows nothing.
  void InitFortSupportData(eDeckSettingType mode, int slots, const DataOccupation* fort);

  [[nodiscard]] const std::vector<CardId>& deck() const { return march_.vecCard; }
  [[nodiscard]] int grades() const { return grades_; }
  [[nodiscard]] MusterId musterId() const { return musterId_; }
  [[nodiscard]] GameWorldSoldierReady* soldiers() const { return soldiers_; }

  virtual void onDeck();
  virtual void onAutoDeck();
  virtual void onComplete();

 private:
  void setSlotInit();
  void SetMusterID(int list, MusterId muster);
  void SetMusterData(const WorldMusterEvent& muster);
  void SetEnemy(const WorldMusterEvent& muster, int state, bool attack);
  void SetOccupationData();
  void clearMusterFields();
  void showTargetKind(bool muster);
  void CharCardDeckSetting(std::vector<CardId> ids);
  void settingDeckInfo();
  void resetSoldiers();
  [[nodiscard]] bool isMuster() const { return mode_ == eDeckSettingType::WorldSupport; }

  MusterId musterId_ = 0;
  int list_ = 0;
  eDeckSettingType mode_ = eDeckSettingType::WorldSupport;
  int slots_ = kSlots;
  int grades_ = 0;
  double battlePoint_ = 0;
  sWorldMoveSoldier march_{.vecCard = std::vector<CardId>(kSlots, 0)};
  CardList chosen_;
  const DataOccupation* fort_ = nullptr;
  std::array<GameDeckSettingCell*, kSlots> cells_{};
  GameWorldSoldierReady* soldiers_ = nullptr;
};
