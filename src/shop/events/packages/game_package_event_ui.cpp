/*
 * Sells a set of bundles and gives a bonus for buying them. Start turns the package table into buy
 * buttons, one per place in the layout, and remembers the event row as the bonus. SetUI then shows
 * progress, reward button or notice by the number of bundles in ShopManager; it runs on each
 * showing, and on ShopChanged while visible.
 */
#include "shop/events/packages/game_package_event_ui.h"

#include <fmt/format.h>

#include <set>

#include "data/normal_data_mgr.h"
#include "data/records/shop.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "net/requests/account/network_shop.h"
#include "player/shop/shop_manager.h"
#include "registry/shop_page.h"
#include "shop/model/shop_goods.h"
#include "ui/framework/layer/base_layer.h"

namespace {

int boughtCount() {
  return static_cast<int>(ShopManager::getInstancePtr()->bundles().size());
}

}  // namespace

void GamePackageGoodsBtn::SetParentNode(engine::Node* holder, const DataGroupPackage& row) {
  row_ = &row;
  setAddNodeSpriteFrame(row.picture + ".png", get("img_package", holder));
  button_ = addBtnFunc("button_purchase", &GamePackageGoodsBtn::onBuy, holder);
  setTextMoney("num_cash", row.price, button_);
  // Reset first, so that nothing of an earlier row remains if the shop row is missing.
  goods_ = {};
  goods_.goodsId = static_cast<int32_t>(row.rowId);
  if (!fillShopGoods(ShopPage::Ssr, goods_)) goods_.productId.clear();
  setText("text_goods", goods_.contents, holder);
}

void GamePackageGoodsBtn::onBuy() {
  // Asked again at the press, so a bundle bought since the last SetUI is not offered twice.
  if (!row_ || ShopManager::getInstancePtr()->IsGroupPackageBuy(static_cast<int>(row_->rowId))) return;
  if (ownerLayer()) ownerLayer()->ShowConfirmUI(&goods_);
}

bool GamePackageEventUI::init() {
  addCSS("ui/Popup/Event_popup/Popup_group_package.csb");
  DontTouch(get("bg_popup"), false);
  addBtnClosePopup("button_exit");
  addBtnFunc("button_reward", &GamePackageEventUI::onReward);
  return get("node_progress") && get("text_notice");
}

void GamePackageEventUI::UiEvent() {
  // A bundle bought here is no longer offered, and counts towards the bonus.
  onEvent(EventId::ShopChanged, [this] {
    if (isVisible()) SetUI();
  });
}

void GamePackageEventUI::Start() {
  std::set<uint32_t> seen;
  int holder = 1;
  for (const DataGroupPackage& row : gameTables().all<DataGroupPackage>()) {
    // Of rows with the same rowId the first counts.
    if (!seen.insert(row.rowId).second) continue;
    if (row.packageKind == DataGroupPackage::kEventKind) {
      bonusGoods_ = static_cast<int>(row.rowId);
      setAddNodeSpriteFrame(row.picture + ".png", get("node_img"));
      setText("text_bonus_goods", goodsContents(ShopPage::Ssr, bonusGoods_));
      continue;
    }
    engine::Node* place = find<engine::Node>(fmt::format("node_package_{}", holder));
    // The loop goes on when no place is left, since the event row may come later in the table.
    if (!place) continue;
    const engine::Ref<GamePackageGoodsBtn> button = CreateUI<GamePackageGoodsBtn>(ownerLayer());
    if (!button) continue;
    static_cast<CGameUI&>(*button).Start();
    button->SetParentNode(place, row);
    addChild(button);
    goods_.push_back(button);
    // Moves on after a placed button, so a skipped row leaves no gap in the layout.
    ++holder;
  }
}

void GamePackageEventUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) return;
  // Registers on each showing, to take ShopChanged back if another page has taken it since.
  UiEvent();
  SetUI();
}

void GamePackageEventUI::SetUI() {
  const int count = boughtCount();
  // At exactly kBundles the reward button appears beside the progress; above that, the notice
  // replaces the progress.
  const bool done = count > kBundles;
  setNodeVisible("text_notice", done);
  setNodeVisible("button_reward", count == kBundles);
  setNodeVisible("node_progress", !done);
  SetCount(count);
  const ShopManager& shop = *ShopManager::getInstancePtr();
  for (GamePackageGoodsBtn* button : goods_) {
    if (button->purchaseButton()) {
      button->purchaseButton()->setVisible(!shop.IsGroupPackageBuy(static_cast<int>(button->row()->rowId)));
    }
  }
}

void GamePackageEventUI::SetCount(int count) {
  engine::Node* progress = get("node_progress");
  setText("num", fmt::format("({}/{})", count, kBundles), progress);
  // Each bundle adds a fixed quarter: 3 give 75 percent, 4 give 100. The factor does not follow
  // kBundles, so the two must be changed together.
  if (auto* bar = get<engine::LoadingBar>("progress", progress)) bar->setPercent(count * 0.25f * 100);
}

void GamePackageEventUI::onReward() {
  // Counted anew at the press, with the same condition that shows the button.
  if (boughtCount() == kBundles) NNetworkShop::Shop_Bundle_Reward_Send(static_cast<uint32_t>(bonusGoods_));
}
