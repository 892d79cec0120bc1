#pragma once

#include "ui/framework/popups/game_popup.h"

struct sPostDetailResult;

/// What the attacking leader of a rally took. A part of the report's list, without a background of its own.
class GameDetailMusterReward : public GamePopup {
 public:
  bool init() override;

  /// "+" and each amount, or "0" for none.
  void setPostData(const sPostDetailResult& result);
};
