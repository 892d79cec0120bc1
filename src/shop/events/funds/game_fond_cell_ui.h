#pragma once

#include "ui/framework/base/game_ui.h"

struct DataFundPackage;

/// One step of a bought fund: its reward, what opens it, and the button that claims it.
class GameFondCellUI : public CGameUI {
 public:
  static constexpr engine::Size kSize{694, 120};

  bool init() override;
  void SetData(const DataFundPackage& step);
  void SetReward(const DataFundPackage& step);
  void SetCondition(const DataFundPackage& step);
  void SetComplete(const DataFundPackage& step);
  void onFondReward();

 private:
  bool claimable_ = false;
  const DataFundPackage* step_ = nullptr;
};
