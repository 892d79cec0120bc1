#pragma once

#include <array>

#include "data/reply.h"
#include "player/cards/card_list.h"
#include "registry/ids.h"
#include "registry/message_id.h"
#include "ui/framework/popups/game_popup.h"

class GameStageSelectSlotSquare;
struct DataStageReward;

/// What a stage holds and costs, the team that will fight it, and the button that starts it.
class GameStageSelectPopup : public GamePopup {
 public:
  /// The enemies that a stage script spawns one by one, by attribute.
  [[nodiscard]] static std::array<int, 3> countEnemies(Reply script);
  /// Why this deck cannot fight; nothing when it can.
  [[nodiscard]] static std::optional<MessageId> deckProblem(const CardList& deck);

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// Shows the popup for that stage.
  void settingStageID(StageId stage);

 private:
  void showEnemies();
  void showRewards(const DataStageReward* row);
  void showStarConditions();
  void deckRefresh();

  void onStart();
  [[nodiscard]] std::optional<MessageId> startProblem(const DataStageReward* row) const;
  /// Shows the message, whose OK leads to the screen that solves the problem.
  void refuse(MessageId problem);
  void openDeck();

  std::array<GameStageSelectSlotSquare*, 4> deckCells_{};
  StageId stage_ = 0;
};
