#pragma once

#include <vector>

#include "ui/framework/base/game_ui.h"

class GameShopGrowGoods;
struct sLevelUpData;

/// One level of the growth page: its free level-up rewards, and the growth fund's reward for that level.
class GameShopGrowCellUI : public CGameUI {
 public:
  static constexpr engine::Size kSize{612, 171};

  bool init() override;
  void Start() override;
  void SetData(const sLevelUpData& entry, bool bought, int fundId);
  void SetLevelUpData(const sLevelUpData& entry);

  virtual void onReward();
  virtual void onSpecialReward();

  [[nodiscard]] int level() const { return level_; }

 private:
  void LevelUpRewardCheck();
  void SetLevelFund(bool bought, int fundId);
  /// Hides the whole fund reward, for a level that the fund has no step for.
  void hideFund();

  int level_ = 0;
  int fundId_ = 0;
  bool freeLocked_ = false;
  bool fundLocked_ = false;
  GameShopGrowGoods* special_ = nullptr;
  std::vector<GameShopGrowGoods*> icons_;
};
