#pragma once

#include <vector>

#include "registry/ids.h"
#include "ui/framework/popups/game_popup.h"

#include "world/popups/commands/game_world_soldier_ready.h"
struct sWorldMoveSoldier;

/// How many soldiers of each kind defend the school, within the limit that the defence deck's grades set. The save
/// sends the deck and the soldiers together; its reply closes the popup.
class GameRokbabiesDefSoldier : public InsideBgPopup {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// What the save sends: the deck's card ids and the chosen soldiers.
  [[nodiscard]] sWorldMoveSoldier defenceRecord() const;
  [[nodiscard]] const std::vector<CardId>& cardIds() const { return cardIds_; }
  [[nodiscard]] GameWorldSoldierReady* chooser() const { return soldiers_.get(); }

 private:
  void setSoldierReady();
  void setTableView();
  void onInitSoldier();
  void onComplete();

  std::vector<CardId> cardIds_;
  engine::Weak<GameWorldSoldierReady> soldiers_;
};
