#pragma once

#include "ui/framework/popups/game_popup.h"
#include "ui/framework/widgets/slider_count.h"

struct DataConsumeItem;

/// Buys many pieces of one consumable for gems, chosen with a slider, after the question about the gems.
class GameBuyChainPopup : public GamePopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;

  void SetDataConsume(const DataConsumeItem* row);
  [[nodiscard]] int buyCount() const { return slider_.count(); }
  [[nodiscard]] int maximum() const { return slider_.maximum(); }
  /// What the chosen pieces cost.
  [[nodiscard]] int64_t totalPrice() const;

  void onClose();

 private:
  void SetSliderBar(int count);
  void SetUpdateCash(int count);
  void onBuy();
  void buy();

  SliderCountControl slider_;
  const DataConsumeItem* row_ = nullptr;
};
