#pragma once

#include "cards/widgets/square/square_card.h"

/// A member of a march or a muster, 96x96. A tap only makes the button's sound.
class GameCardCharFrameSquare : public SquareCard {
 public:
  bool init() override;

  /// Null hides the widget.
  void setGameItem(GameItem* card);
  /// The face and attribute of another player's character; `SetGrade` and `SetLevel` do the rest.
  void setTypeID(DataId character);
};
