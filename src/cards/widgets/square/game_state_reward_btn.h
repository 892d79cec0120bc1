#pragma once

#include "cards/widgets/base/game_btn.h"

struct DataItem;

/// A card that a stage may drop, 96x96: a character's face or an item's picture. It takes no touches.
class GameStateRewardBtn : public GameBtn {
 public:
  static constexpr engine::Size kSize{96, 96};

  bool init() override;

  /// Null changes nothing.
  void setCard(const DataItem* row);
};
