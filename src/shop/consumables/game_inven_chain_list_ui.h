#pragma once

#include "ui/framework/popups/base_popup.h"

class GameTableViewUI;
struct RewardCount;

/// A row of the summed rewards: the icon, the name and the amount.
class GameInvenChainCellUI : public CGameUI {
 public:
  bool init() override;
  /// An entry whose table row is missing empties the row. Currencies and the like, which have no row, show the
  /// reward cell's icon and the type's name.
  void SetData(const RewardCount& reward);

 private:
  void showCurrency(const RewardCount& reward, engine::Node* icon);
};

/// What the last batch of rewards gave, one row for each kind, after many reward items are used at once.
class GameInvenChainListUI : public BasePopup {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  void ReLoadData();

 private:
  GameTableViewUI* list_ = nullptr;
};
