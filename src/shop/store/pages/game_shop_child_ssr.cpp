/*
 * Adds a bonus to the numbered bundle page. The file names the reward goods, each showing runs
 * ShopUpdate to match the page to the bundles bought, and the reward button sends the claim.
 */
#include "shop/store/pages/game_shop_child_ssr.h"

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "net/requests/account/network_shop.h"
#include "player/shop/shop_manager.h"

bool GameShopChildSsr::init() {
  GameShopChildNumbered::init();
  addBtnFunc("button_reward", &GameShopChildSsr::onReward);
  return true;
}

void GameShopChildSsr::SetShopData(Reply page, std::string_view folder) {
  GameShopChildNumbered::SetShopData(page, folder);
  rewardGoods_ = page["Reward"].as<int>();
}

void GameShopChildSsr::setVisible(bool visible) {
  GameShopChildNumbered::setVisible(visible);
  if (visible) ShopUpdate();
}

void GameShopChildSsr::ShopUpdate() {
  const ShopManager& shop = *ShopManager::getInstancePtr();
  const int count = static_cast<int>(shop.bundles().size());
  const bool inProgress = count < kBundles;
  // Three states follow the count: below 4 the progress shows, at exactly 4 the reward button, and
  // above 4 the notice.
  setNodeVisible("button_reward", count == kBundles);
  setNodeVisible("text_notice", count > kBundles);
  for (const char* name : {"num_purchase", "progress", "bg_progress"}) setNodeVisible(name, inProgress);
  setText("num_purchase", fmt::format("({}/{})", count, kBundles));
  // One bundle is a quarter of the bar, so 3 give 75 percent; the 0.25 has to follow kBundles.
  if (auto* bar = get<engine::LoadingBar>("progress")) bar->setPercent(count * 0.25f * 100);
  for (size_t k = 0; k < buttons_.size(); ++k) {
    const sShopGoodsInfo* goods = entry(k);
    // A bought bundle loses its button; a button without goods stays.
    buttons_[k]->setVisible(!goods || !shop.IsGroupPackageBuy(goods->goodsId));
  }
}

void GameShopChildSsr::onReward() {
  // The count is tested again at the press, so a claim goes out only at exactly 4.
  if (static_cast<int>(ShopManager::getInstancePtr()->bundles().size()) != kBundles) return;
  NNetworkShop::Shop_Bundle_Reward_Send(static_cast<uint32_t>(rewardGoods_));
}
