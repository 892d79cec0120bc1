/*
 * Offers up to three funds, or lists the steps of one already bought. LoadFondJson reads the
 * offers and their shop goods for the kind set by setAttendance. SetUI, run on showing and on
 * ShopChanged, asks ShopManager for a bought fund and picks one of the two layouts built in init.
 * A press on an offer hands its goods to the owner layer for confirmation.
 */
#include "shop/events/funds/game_fond_tab_ui.h"

#include <json/value.h>

#include <fmt/format.h>
#include <algorithm>

#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/shop.h"
#include "engine/widgets/button.h"
#include "player/shop/shop_manager.h"
#include "registry/shop_page.h"
#include "shop/events/funds/game_fond_cell_ui.h"
#include "shop/model/shop_goods.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

bool GameFondTabUI::init() {
  before_ = addCSS("ui/Popup/Event_popup/Popup_fund_before.csb");
  after_ = addCSS("ui/Popup/Event_popup/Popup_fund_after.csb");
  for (size_t i = 0; i < kMaxFunds; ++i) {
    buttons_.push_back(addBtnFunc(
        fmt::format("button_goods_{}", i + 1), [this, i] { onSelectGoods(i); }, before_));
    pictures_.push_back(get(fmt::format("node_img_goods_{}", i + 1), before_));
  }
  return true;
}

void GameFondTabUI::UiEvent() {
  // A fund bought here turns the page to its steps.
  onEvent(EventId::ShopChanged, [this] {
    // A hidden page can skip the event, as setVisible runs SetUI on the next showing.
    if (isVisible()) SetUI();
  });
}

void GameFondTabUI::Start() {
  list_ = GameTableViewUI::createIn(*this, "listview", after_);
  list_->setZOrder(99);
  list_->setCells<GameFondCellUI>(GameFondCellUI::kSize, [this](GameFondCellUI& cell, int index) {
    if (index < std::ssize(steps_)) cell.SetData(*steps_[index]);
  });
}

void GameFondTabUI::LoadFondJson() {
  funds_.clear();
  goods_.clear();
  Json::Value json;
  // Both lists are already empty here, so after a failed parse the page has no offers and SetUI
  // disables its buttons.
  if (!NJsonParse(json, "jsondata/UIDATA/FondEventUI.json")) return;
  for (const Reply row : Reply{json}[attendance_ ? "Attend" : "Grow"]) {
    if (funds_.size() == kMaxFunds) break;
    funds_.push_back({row[0].as<int>(), row[1].as<int>(), row[2].as<std::string>(), row[3].as<std::string>()});
    sShopGoodsInfo& goods = goods_.emplace_back();
    goods.goodsId = funds_.back().goodsId;
    // Without a row nothing may be bought in its name.
    if (!fillShopGoods(ShopPage::Crow, goods)) goods.productId.clear();
  }
}

void GameFondTabUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) return;
  UiEvent();
  SetUI();
}

void GameFondTabUI::SetUI() {
  const ShopManager& shop = *ShopManager::getInstancePtr();
  bought_ = nullptr;
  for (const sFundData& fund : funds_) {
    // The first fund in list order that the player has is taken. SetUI looks the pointer up anew
    // each time instead of trusting the one from before a shop change.
    if ((bought_ = shop.GetFondGoods(fund.goodsId))) break;
  }
  before_->setVisible(!bought_);
  after_->setVisible(bought_ != nullptr);
  if (bought_) {
    // The steps must be rebuilt before the list learns their count, since its cells read steps_ by
    // index.
    LoadGoods();
    list_->SetTableViewCount(static_cast<int>(steps_.size()));
    list_->ReLoadData();
    return;
  }
  for (size_t i = 0; i < funds_.size() && i < pictures_.size(); ++i) {
    setAddNodeSprite(funds_[i].picture, pictures_[i]);
    setText(fmt::format("text_goods_{}", i + 1), goods_[i].contents, before_);
  }
  // A place without a fund only says that more will come, and takes no touch.
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]) buttons_[i]->setEnabled(i < funds_.size());
  }
}

void GameFondTabUI::LoadGoods() {
  steps_.clear();
  if (!bought_) return;
  for (const DataFundPackage& step : gameTables().GetMultData<DataFundPackage>(bought_->id)) {
    // Keeps the rows whose fundLevel equals the bought fund's step. The pointers lead to the
    // table's rows, and the cells hold on to them too.
    if (step.fundLevel == bought_->step) steps_.push_back(&step);
  }
  // Stable, so rows that compare equal keep their table order.
  std::ranges::stable_sort(steps_, DataFundPackage::SortCondition);
}

void GameFondTabUI::onSelectGoods(size_t index) {
  // Bought as the shop's fund pages sell it, and only while none of the page's funds is.
  const ShopManager& shop = *ShopManager::getInstancePtr();
  if (std::ranges::any_of(funds_, [&](const sFundData& fund) { return shop.GetFondGoods(fund.goodsId); })) return;
  // ShowConfirmUI receives a pointer into goods_, whose elements stay in place until LoadFondJson
  // runs again.
  if (index < goods_.size() && ownerLayer()) ownerLayer()->ShowConfirmUI(&goods_[index]);
}
