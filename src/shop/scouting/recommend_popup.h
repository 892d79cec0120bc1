#pragma once

#include <array>

#include "shop/scouting/recommend_moves.h"
#include "ui/framework/popups/base_popup.h"

class RecommendChar;

/// Scouting: two recommended characters, each with a free and a premium scout, a refresh of the pair for a ticket or
/// gems, and the points that refreshes gather. A scout's answer plays the verdict over the chosen one. It redraws on
/// `RecommendChanged`, which both replies raise.
class RecommendPopup : public BasePopup {
 public:
  static constexpr int kNoSlot = -1;
  static constexpr int kMaxPoints = 10000;
  static constexpr int kRefreshGems = 10;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void onTouchPopup(engine::Widget* sender, engine::TouchPhase phase) override;

  [[nodiscard]] int selectedSlot() const { return selected_; }
  [[nodiscard]] int presentationStep() const { return step_; }
  [[nodiscard]] RecommendChar* slot(int index) const { return chars_.at(index); }

  void onRecommendRefresh();

 private:
  /// The moved node, and its axis.
  struct Bound {
    engine::Node* node = nullptr;
    bool vertical = false;
  };

  void LoadJson();
  void setRecomendUI(bool force);
  void moveCharAction(bool show, int slot);
  void moveAction(int move, bool animated);
  void moveActionSelect(int move);
  void runMove(int move, bool entering, bool animated);
  void selectCharAction(int slot);
  void selectEffect();
  void effectComplete();
  void InitEffect();
  void recommendRefresh();
  void recommendScouted(int slot);
  void setRecommendPoint();
  void setRecommendCount();
  void setRecommendTime();
  void refreshFooter();

  RecommendMoves moves_;
  std::array<Bound, RecommendMoves::kCount> bound_{};
  std::array<RecommendChar*, 2> chars_{};
  engine::Node* display_ = nullptr;
  engine::LoadingBar* progress_ = nullptr;
  EffectHandle verdict_;
  float moveTime_ = 0;
  int step_ = 0;
  int selected_ = kNoSlot;
};
