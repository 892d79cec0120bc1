/*
 * Runs the shop window. Start creates the pages hidden, and LoadJson then builds the tabs and
 * hands each page its part of the file. Tab presses, showing the window and the ShopChanged event
 * all end in SetSelectBtn, which marks the tab, renews the red dots and shows one page. A tab's id
 * is a page number, while currentTab_ is a place in the strip; the two can differ, because rows
 * may be left out or ordered otherwise.
 */
#include "shop/store/game_shop_popup_ui.h"

#include <json/value.h>

#include <fmt/format.h>
#include <array>

#include "common/game_static.h"
#include "data/json_file.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "player/shop/shop_manager.h"
#include "registry/popup_id.h"
#include "registry/string_to_enum.h"
#include "shop/model/shop_goods.h"
#include "shop/store/game_shop_child_ui.h"
#include "shop/store/game_shop_tab_button.h"
#include "shop/store/pages/game_shop_child_attend.h"
#include "shop/store/pages/game_shop_child_crow.h"
#include "shop/store/pages/game_shop_child_gem.h"
#include "shop/store/pages/game_shop_child_numbered.h"
#include "shop/store/pages/game_shop_child_relay.h"
#include "shop/store/pages/game_shop_child_ssr.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr std::string_view kShopFile = "jsondata/UIDATA/ShopChildUI.json";
// Takes just the name from an entry of the page list, so the file keys need no second list to be
// kept in step.
#define CORVANE_PAGE_NAME(enumerator, value, name) name,
/// The keys of the pages in the file, in page order.
constexpr auto kPageKeys = std::to_array<std::string_view>({CORVANE_SHOP_PAGES(CORVANE_PAGE_NAME)});
#undef CORVANE_PAGE_NAME
// Page ids run from 0 to one below this; tabs and GoodsinfoUpdate refuse others.
constexpr int kShopPageCount = static_cast<int>(kPageKeys.size());
constexpr Vec2 kAlarmPlace{0.9f, 0.8f};

using PageFactory = Ref<GameShopChildUI> (*)(BaseLayer*);

// Gives the page types one common function signature, so that they fit in a single table.
template <class Page>
Ref<GameShopChildUI> makePage(BaseLayer* owner) {
  return CGameUI::CreateUI<Page>(owner);
}

/// In page order.
constexpr std::array<PageFactory, kPageKeys.size()> kPages{
    makePage<GameShopChildSpecial>, makePage<GameShopChildRelay>, makePage<GameShopChildItem>,
    makePage<GameShopChildAttend>,  makePage<GameShopChildCrow>,  makePage<GameShopChildGem>,
    makePage<GameShopChildSsr>,
};

}  // namespace

bool GameShopPopupUI::init() {
  TouchLock();
  addCSS("ui/Popup/Popup_bg_1.csb");
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_base.csb");
  addBtnClosePopup("button_exit");
  addBtnFunc("button_info", &GameShopPopupUI::onRetraction);
  strip_ = get<ListView>("listview");
  if (strip_) strip_->setScrollBarEnabled(false);
  pageHolder_ = get("node_type");
  // Both nodes are required: Start and CreateTabButton use them without a check.
  return strip_ && pageHolder_;
}

void GameShopPopupUI::UiEvent() {
  onEvent(EventId::ShopChanged, &GameShopPopupUI::ShopReflash);
}

void GameShopPopupUI::Start() {
  // Order matters here: SetSelectBtn takes a page's place in pages_ as its number.
  for (const PageFactory factory : kPages) {
    const Ref<GameShopChildUI> page = factory(ownerLayer());
    if (!page) continue;
    static_cast<CGameUI&>(*page).Start();
    page->setVisible(false);
    pageHolder_->addChild(page);
    pages_.push_back(page);
  }
  LoadJson();
}

void GameShopPopupUI::LoadJson() {
  Json::Value json;
  // Without the file there are no tabs, which is why setVisible and ShopReflash check for an empty
  // strip.
  if (!NJsonParse(json, kShopFile)) return;
  const Reply file{json};
  // The folder must be set before the pages are laid out, since GoodsBuyButtonImage builds the
  // price pictures' paths from it.
  g_strPath = file["Directory"].as<std::string>();
  CreateTabButton(file["Button"]);
  for (GameShopChildUI* page : pages_) {
    // The key comes from the page's own number, and the data goes in before SetShopUI, which reads
    // it.
    page->SetShopData(file[kPageKeys.at(toIndex(page->page()))], g_strPath);
    page->SetShopUI();
  }
}

void GameShopPopupUI::CreateTabButton(Reply rows) {
  tabIds_.clear();
  for (const Reply row : rows) {
    // A row holds the page's name, the tab's label and whether the tab is wanted, in that order.
    if (!row[2].as<bool>()) continue;
    const int id = NStringToEnum::getInstance()->GetStrToInt(row[0].as<std::string>());
    // A row that names no page, or has no label, loses only its own tab: the shop must not open on an empty page.
    if (id < 0 || id >= kShopPageCount || !row[1].isString() || row[1].as<std::string>().empty()) continue;
    const Ref<GameShopTabButton> tab = CreateUI<GameShopTabButton>(ownerLayer());
    if (!tab) continue;
    static_cast<CGameUI&>(*tab).Start();
    tab->SetInfo(id, row[1].as<std::string>(), [this](int tabId) { return SetSelectBtn(tabId); });
    tabIds_.push_back(id);
    tabs_.push_back(tab);
    AddListView(tab, strip_);
  }
}

void GameShopPopupUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) {
    UiEvent();
    TouchInit(true);
    if (!tabs_.empty()) SetSelectBtn(currentTabId());
    return;
  }
  TouchInit(false);
  // The next showing starts at the first tab again.
  currentTab_ = 0;
  for (GameShopChildUI* page : pages_) {
    // Hiding a page also clears its textures, so pages already hidden are passed over.
    if (page->isVisible()) page->setVisible(false);
  }
  GameStatic::RemoveNoPackerSprite();
}

int GameShopPopupUI::currentTabId() const {
  // With no such tab the result is -1, which matches neither a tab nor a page.
  return currentTab_ >= 0 && currentTab_ < std::ssize(tabs_) ? tabs_[currentTab_]->id() : -1;
}

void GameShopPopupUI::ShopReflash() {
  if (!tabs_.empty()) SetSelectBtn(currentTabId());
}

// The page is shown again even when it is already visible; that is how ShopReflash makes it renew
// its contents after a change. An id without a tab still shows its page and leaves currentTab_ as
// it was.
bool GameShopPopupUI::SetSelectBtn(int id) {
  SetAlarm(id);
  for (int i = 0; i < std::ssize(tabs_); ++i) {
    if (tabs_[i]->SetSelect(id)) currentTab_ = i;
  }
  for (int i = 0; i < std::ssize(pages_); ++i) {
    if (i == id) {
      pages_[i]->setVisible(true);
    } else if (pages_[i]->isVisible()) {
      pages_[i]->setVisible(false);
    }
  }
  return true;
}

void GameShopPopupUI::SetSelectIndex(int index) {
  if (index >= 0 && index < std::ssize(tabs_)) SetSelectBtn(tabs_[index]->id());
}

void GameShopPopupUI::SetAlarm(int id) {
  const ShopManager& shop = *ShopManager::getInstancePtr();
  for (GameShopTabButton* tab : tabs_) {
    Button* button = tab->button();
    const Size size = button->contentSize();
    // The dot sits near a corner of the tab: on a button of 200 by 100 it goes to (180, 80).
    const Vec2 place{size.width * kAlarmPlace.x, size.height * kAlarmPlace.y};
    // The selected tab is tested first, so its dot goes out even when its page has news.
    if (tab->id() == id) {
      AddAlarmSpine(button, place, false);
    } else if (tab->id() == toInt(ShopPage::Ssr)) {
      AddAlarmSpine(button, place, shop.IsGroupPackageAlarm());
    } else if (tab->id() == toInt(ShopPage::Crow)) {
      AddAlarmSpine(button, place, shop.IsLevelEventAlarm() || shop.IsFundGrowAlarm());
    }
  }
}

void GameShopPopupUI::onRetraction() {
  if (ownerLayer()) ownerLayer()->GetPopupUI(PopupId::ShopRetraction, false, false);
}

bool GameShopPopupUI::GoodsinfoUpdate(int page, sShopGoodsInfo* goods) {
  // The range is checked before the number is turned into a page, so a bad number leaves the goods
  // untouched.
  return goods && page >= 0 && page < kShopPageCount && fillShopGoods(toEnum<ShopPage>(page), *goods);
}

void GameShopPopupUI::GoodsBuyButtonImage(int price, Button* button) {
  if (!button) return;
  // Before the shop has read its file, the level shop's folder holds the same pictures.
  const std::string& folder = g_strPath.empty() ? ShopManager::getInstancePtr()->directory : g_strPath;
  // The price is part of the picture's name: 500 loads "500_purchase_button.png" from the folder,
  // so each price in use needs its own picture.
  button->normalImage().loadPicture(fmt::format("{}{}_purchase_button.png", folder, price));
}
