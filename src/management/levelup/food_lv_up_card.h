#pragma once

#include "ui/framework/base/game_ui.h"

namespace engine {
class Text;
}
struct DataConsumeItem;

/// One unit of food in a slot of the level-up screen: its picture, name and experience. A tap raises
/// `MaterialSlotTapped` with the food's id and the slot's index, which takes the unit back.
class FoodLvUpCard : public CGameUI {
 public:
  bool init() override;

  /// Null hides the card.
  void SetFoodData(const DataConsumeItem* food);
  [[nodiscard]] const DataConsumeItem* food() const { return food_; }
  void setSlotIndex(int index) { slotIndex_ = index; }

  /// The button that takes the card's touches.
  [[nodiscard]] engine::Node* frame() const { return frame_; }

 protected:
  void onClick(engine::Widget* sender, engine::TouchPhase phase);
  virtual void onButtonEnd();

  engine::Node* selected_ = nullptr;
  engine::Text* count_ = nullptr;

 private:
  engine::Node* picture_ = nullptr;
  engine::Node* highQuality_ = nullptr;
  engine::Node* frame_ = nullptr;
  const DataConsumeItem* food_ = nullptr;
  int slotIndex_ = 0;
};
