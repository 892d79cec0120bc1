#pragma once

#include <vector>

#include "shop/model/level_up_groups.h"
#include "shop/store/game_shop_child_ui.h"

class GameTableViewUI;

/// Page 4: sells the growth fund, and lists level by level the free rewards and, once the fund is bought, the fund's.
class GameShopChildCrow : public GameShopChildUI {
 public:
  GameShopChildCrow() : GameShopChildUI(ShopPage::Crow) {}

  bool init() override;
  void Start() override;
  void SetShopUI() override;
  void setVisible(bool visible) override;
  void ShopUpdate();
  void ReLoadData(bool fromTop);
  [[nodiscard]] const sLevelUpData* FindLevelData(int level) const;

  [[nodiscard]] GameTableViewUI* list() const { return list_; }

 private:
  void onBuy();
  [[nodiscard]] int fundId() const;

  bool bought_ = false;
  GameTableViewUI* list_ = nullptr;
  std::vector<sLevelUpData> levels_;
};
