#pragma once

#include "shop/store/pages/game_shop_child_numbered.h"

/// Page 6: the four bundles of the group package, and the bonus for having bought them all.
class GameShopChildSsr : public GameShopChildNumbered {
 public:
  /// Bundles bought before the bonus can be claimed.
  static constexpr int kBundles = 4;

  GameShopChildSsr() : GameShopChildNumbered(ShopPage::Ssr, "Shop_popup_type_7.csb", false) {}

  bool init() override;
  void SetShopData(Reply page, std::string_view folder) override;
  void setVisible(bool visible) override;
  void ShopUpdate();

 private:
  void onReward();

  int rewardGoods_ = 0;
};
