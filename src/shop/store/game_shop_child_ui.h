#pragma once

#include <string>
#include <vector>

#include "data/reply.h"
#include "data/shop_goods_info.h"
#include "registry/shop_page.h"
#include "ui/framework/base/game_ui.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

/// A page of the shop. It gets its goods and picture from the shop's file once, and shows what the player's
/// purchases say each time it is shown. Buttons keep pointers into the goods, which are not resized once read.
class GameShopChildUI : public CGameUI {
 public:
  explicit GameShopChildUI(ShopPage page) : page_(page) {}

  virtual void SetShopData(Reply page, std::string_view folder);
  /// Puts the page picture up and the prices on the buttons.
  virtual void SetShopUI();
  static void SetButtonPrice(engine::Button* button, int price);
  void setVisible(bool visible) override;

  [[nodiscard]] ShopPage page() const { return page_; }
  [[nodiscard]] const std::vector<sShopGoodsInfo>& goods() const { return goods_; }

 protected:
  /// The goods entry, or null past the goods.
  [[nodiscard]] sShopGoodsInfo* entry(size_t index) { return index < goods_.size() ? &goods_[index] : nullptr; }
  /// Fills the entry from its table, and says whether that worked.
  bool updateEntry(size_t index);
  /// Hands the goods to the purchase flow.
  void buy(const sShopGoodsInfo* goods);
  /// The buttons "<prefix>1", "<prefix>2", ... while they exist, each bound to buying the goods of its place.
  std::vector<engine::Button*> bindNumberedButtons(std::string_view prefix);
  /// Makes a cell of this kind for the goods entry, priced from its table, and adds it to the list. Null when the
  /// cell could not be made.
  template <class Cell>
  Cell* addGoodsCell(size_t index, engine::ListView* list) {
    const engine::Ref<Cell> cell = CreateUI<Cell>(ownerLayer());
    if (!cell) return nullptr;
    static_cast<CGameUI&>(*cell).Start();
    const bool priced = updateEntry(index);
    cell->SetGoods(&goods_[index], priced);
    AddListView(cell, list);
    return cell;
  }

  std::string picture_;
  std::vector<sShopGoodsInfo> goods_;

 private:
  ShopPage page_;
};
