#pragma once

#include "ui/framework/base/game_ui.h"

/// Another guild, as `NNetworkCommon` last heard of it.
class GameOtherGuildInfo : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;

 private:
  void OtherDetail();
};
