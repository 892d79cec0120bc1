#pragma once

#include "ui/framework/popups/game_popup.h"

namespace engine {
class Widget;
}

/// A member gives the guild a fixed amount of gems or gold, which adds to its experience.
class GameGuildDonatePopup : public GamePopup {
 public:
  /// The amounts of the three buttons of each currency.
  static constexpr int kGems[] = {10, 50, 100};
  static constexpr int kGold[] = {1000, 5000, 10000};

  bool init() override;
  void setVisible(bool visible) override;

  /// Shows how many donations the player has made today.
  void setDonationCount(int count);

 private:
  void onGem(engine::Widget* button);
  void onGold(engine::Widget* button);
};
