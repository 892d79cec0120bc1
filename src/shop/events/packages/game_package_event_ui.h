#pragma once

#include <vector>

#include "data/shop_goods_info.h"
#include "ui/framework/base/game_ui.h"

struct DataGroupPackage;

/// A bundle of the group package popup. It binds the children of its holder in the popup's layout, says what the
/// bundle gives, and buys it as the shop's bundle page does.
class GamePackageGoodsBtn : public CGameUI {
 public:
  void SetParentNode(engine::Node* holder, const DataGroupPackage& row);
  void onBuy();

  [[nodiscard]] const DataGroupPackage* row() const { return row_; }
  [[nodiscard]] engine::Button* purchaseButton() const { return button_; }

 private:
  const DataGroupPackage* row_ = nullptr;
  engine::Button* button_ = nullptr;
  sShopGoodsInfo goods_;
};

/// The four bundles of the group package, how many are bought, and the bonus once all are.
class GamePackageEventUI : public CGameUI {
 public:
  static constexpr int kBundles = 4;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  /// The bus gives an event to one handler, and the shop and its event popups each want the news of the shop:
  /// showing takes it.
  void setVisible(bool visible) override;

  void SetUI();
  void SetCount(int count);
  virtual void onReward();

  [[nodiscard]] const std::vector<GamePackageGoodsBtn*>& goods() const { return goods_; }

 private:
  int bonusGoods_ = 0;
  std::vector<GamePackageGoodsBtn*> goods_;
};
