#pragma once

#include <string_view>
#include <vector>

#include "shop/store/game_shop_child_ui.h"

/// A page of numbered buy buttons, "button_purchase_1" and on; button k sells goods k. A button past the goods shows
/// no price and sells nothing.
class GameShopChildNumbered : public GameShopChildUI {
 public:
  GameShopChildNumbered(ShopPage page, std::string_view layout, bool showsPictures)
      : GameShopChildUI(page), layout_(layout), showsPictures_(showsPictures) {}

  bool init() override;
  void SetShopUI() override;

 protected:
  std::vector<engine::Button*> buttons_;

 private:
  std::string_view layout_;
  /// Each button has a holder "node_<number>" for its goods' picture.
  bool showsPictures_;
};

/// Page 0: special offers, each with its picture.
class GameShopChildSpecial : public GameShopChildNumbered {
 public:
  GameShopChildSpecial() : GameShopChildNumbered(ShopPage::Special, "Shop_popup_type_1.csb", true) {}
};

/// Page 2: goods on a poster.
class GameShopChildItem : public GameShopChildNumbered {
 public:
  GameShopChildItem() : GameShopChildNumbered(ShopPage::Item, "Shop_popup_type_3.csb", false) {}
};
