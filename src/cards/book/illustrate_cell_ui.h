#pragma once

#include <array>

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class GameIllustrateCard;
class GameIllustrateGradeCard;
struct DataCollection;

/// One collection of the book: the cards that it asks for, dark until collected, and its reward with the claim button.
class IllustrateCellUI : public CGameUI {
 public:
  static constexpr engine::Size kSize{628, 154};
  static constexpr int kPlaceCount = 6;

  bool init() override;
  void Start() override;

  /// The chosen card of the book shows its selection wherever a place asks for it.
  void setCellData(const DataCollection& row, DataId chosenId, int chosenGrade);

  /// Whether every card that the row asks for has been collected.
  [[nodiscard]] bool isClaimable() const { return claimable_; }

 private:
  void showPlaces(const DataCollection& row, DataId chosenId, int chosenGrade);
  void showReward(const DataCollection& row);
  void onReward();

  engine::Button* rewardButton_ = nullptr;
  std::array<GameIllustrateCard*, kPlaceCount> nameFrames_{};
  std::array<GameIllustrateGradeCard*, kPlaceCount> gradeFrames_{};
  const DataCollection* row_ = nullptr;
  bool claimable_ = false;
};
