#pragma once

#include <string>
#include <vector>

#include "data/shop_goods_info.h"
#include "ui/framework/base/game_ui.h"

class GameTableViewUI;
struct DataFundPackage;
struct sShopFundGoods;

/// A fund on offer, from "UIDATA/FondEventUI.json".
struct sFundData {
  int goodsId = 0;
  int category = 0;
  std::string picture;
  std::string text;
};

/// One page of the fund popup: the funds on offer until one is bought, then the steps of the bought one.
class GameFondTabUI : public CGameUI {
 public:
  /// The before view has three picture holders.
  static constexpr size_t kMaxFunds = 3;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  /// The bus gives an event to one handler, and the shop and its event popups each want the news of the shop:
  /// showing takes it.
  void setVisible(bool visible) override;

  void setAttendance(bool attendance) { attendance_ = attendance; }
  void LoadFondJson();
  void SetUI();
  void LoadGoods();

  [[nodiscard]] const std::vector<const DataFundPackage*>& steps() const { return steps_; }
  [[nodiscard]] const sShopFundGoods* boughtFund() const { return bought_; }

 private:
  void onSelectGoods(size_t index);

  bool attendance_ = false;
  engine::Node* before_ = nullptr;
  engine::Node* after_ = nullptr;
  std::vector<engine::Node*> pictures_;
  std::vector<engine::Button*> buttons_;
  std::vector<sFundData> funds_;
  /// Each fund as the shop sells it, by the same index.
  std::vector<sShopGoodsInfo> goods_;
  const sShopFundGoods* bought_ = nullptr;
  std::vector<const DataFundPackage*> steps_;
  GameTableViewUI* list_ = nullptr;
};
