#pragma once

#include "cards/widgets/base/card_widget.h"

/// A character card with its battle point underneath, 144x244. A tap does nothing.
class GameCardBattle : public CardWidget {
 public:
  static constexpr engine::Size kSize{144, 244};

  bool init() override;

  /// Null hides the widget.
  void SetGameItem(GameItem* card);
  /// The fraction is not shown.
  void SetBattlePoint(float battlePoint);
  [[nodiscard]] float battlePoint() const { return battlePoint_; }

 private:
  float battlePoint_ = 0;
};
