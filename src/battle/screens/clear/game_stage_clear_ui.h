#pragma once

#include <array>
#include <vector>

#include "ui/framework/popups/game_popup.h"

class GameExpCharCard;
class GameExpProgressUI;
class GameStageClearButtonUI;
class UIDirecttion;

/// The nodes of one of the three stars. Any may be null.
struct sStageClearStar {
  /// Shows the condition, and the stars if it was met. The big one may still be waiting for its effect.
  void Show(bool earned, bool withBigStar = true) const;
  void hide() const;

  engine::Text* text = nullptr;
  engine::Node* big = nullptr;
  engine::Node* small = nullptr;
};

/// The result of a won stage: the stars one by one, the experience, the rewards as cards that turn over, and last the
/// buttons. Start it before the reward is asked for, since the team's cards take their experience from then, and show
/// it when the reward has arrived.
class GameStageClearUI : public GamePopup {
 public:
  bool init() override;
  void Start() override;
  /// Showing it starts the presentation, and hiding it stops it.
  void setVisible(bool visible) override;

 private:
  void addTeam();
  void InitStar();
  void GuideEffect();

  // The presentation, in its order.
  void onReward();
  void InitStarDirect();
  void AddStarDirection(size_t star, bool isLast);
  void onStarEffect();
  void onEndStarDirect();
  void SetReward();
  void onOpenReward(int cell);
  void onOpenEnd();
  static void onAutoStart();

  void addAmountCell(std::string_view kind, int64_t amount, int id = 0);
  void addCardCell(uint32_t dataId, uint32_t grade);
  void layOutCells(size_t firstBonus);
  /// A card's name, under the cell at full size and hidden until the card turns over, in place of its own name that the
  /// cell's scale makes too small to read. Null for a cell without a name.
  [[nodiscard]] engine::Node* addCardName(engine::Node& cell, engine::Vec2 place);

  engine::Node* layout_ = nullptr;
  std::array<sStageClearStar, 3> stars_;
  std::vector<size_t> earnedStars_;
  UIDirecttion* starEffects_ = nullptr;
  GameExpProgressUI* gauge_ = nullptr;
  GameStageClearButtonUI* buttons_ = nullptr;
  std::vector<GameExpCharCard*> team_;
  engine::Node* rewards_ = nullptr;  ///< Holds the cells and their bonus marks.
  std::vector<engine::Node*> cells_;
  std::vector<engine::Node*> names_;  ///< For each cell, the name under it once it turns over; null for an amount.
  bool repeats_ = false;
};
