#pragma once

#include "cards/widgets/base/full_card.h"

/// The equipment card, 144x208. It takes no touches until `ButtonEnable`.
class GameItemBtn : public FullCard {
 public:
  bool init() override;

  /// Null hides the widget.
  virtual void setCard(GameItem* card);
  /// A kind of equipment that is no card of the player's. Null hides the widget.
  void setCard(const DataItem* row, int grade, int level);

  /// Shows the icon of equipment in practice, and takes it off a ready card. It darkens nothing.
  void SetCardState(CardState state) override;

 private:
  void showEquipment(int grade, int level);
};
