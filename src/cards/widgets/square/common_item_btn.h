#pragma once

#include <cstdint>
#include <string_view>

#include "ui/framework/base/game_ui.h"

/// An amount of a currency in a box, 96x96 around its origin. It takes no touches.
class CommonItemBtn : public CGameUI {
 public:
  static constexpr engine::Size kSize{96, 96};

  bool init() override;

  /// The kinds are "gem", "gpoint", "energy" and "stone"; any other is gold. `id` picks the stone: 0 red, 1 blue,
  /// 2 yellow, 3 an item box.
  void SetCommonBtn(std::string_view kind, int64_t amount, int id = 0);
  virtual void setSwallowTouches(bool swallow);

 protected:
  void loadBox(std::string_view file);
};

/// The same on the stage-clear screen: 144x208, to stand in a row with full cards.
class CommonRewardItemBtn : public CommonItemBtn {
 public:
  static constexpr engine::Size kSize{144, 208};

  bool init() override;
};
