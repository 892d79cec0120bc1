#pragma once

#include <cstdint>
#include <string_view>

#include "ui/framework/popups/game_popup.h"
#include "ui/framework/widgets/slider_count.h"

class JewelBtn;

/// Sells some of one jewel: the player picks how many with a slider, between the free ones, and sees the gold.
class GameJewelSellUI : public GamePopup {
 public:
  bool init() override;
  void Start() override;

  /// Starts at 0 of the free ones. A jewel that the player's list lacks changes nothing else.
  void SetJewelUID(uint32_t jewel);
  void showJewelName(std::string_view name);

  [[nodiscard]] int chosenCount() const { return count_.count(); }

 protected:
  virtual void onSell();

 private:
  void showCount(int count);

  uint32_t jewel_ = 0;
  int goldPerUnit_ = 0;
  SliderCountControl count_{1};
  JewelBtn* button_ = nullptr;
};
