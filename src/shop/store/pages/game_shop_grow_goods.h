#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"

struct DataFundPackage;

/// A reward icon of the growth page, with its count.
class GameShopGrowGoods : public CGameUI {
 public:
  bool init() override;
  void SetInfo(int count, std::string_view picture);
  void SetReward(const DataFundPackage& step);
};
