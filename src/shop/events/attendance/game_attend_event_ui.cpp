/*
 * Runs three calendar pages that take turns with one set of day cards. Start builds the pages, the
 * shared cards and one special card. Choosing a tab stores it, lends the cards to its page and
 * shows that page alone, with the tab's background. Showing the popup and the attendance event
 * both go through SetTab with the remembered tab, which lays the cards out afresh. Hiding and
 * clearing drop the background textures.
 */
#include "shop/events/attendance/game_attend_event_ui.h"

#include <fmt/format.h>

#include "engine/render/texture_cache.h"
#include "shop/events/attendance/game_attend_event_btn.h"
#include "shop/events/attendance/game_attend_tab_ui.h"

namespace {

constexpr int kTabs = 3;

std::string backgroundOf(int tab) {
  // Tabs count from 0 and pictures from 1: tab 0 uses event_shop_bg_type_1.png.
  return fmt::format("Img_etc/event_shop_bg_type_{}.png", tab + 1);
}

}  // namespace

GameAttendEventUI::~GameAttendEventUI() {
  GameAttendEventUI::clear();
}

bool GameAttendEventUI::init() {
  if (!BasePopup::init()) return false;
  addCSS("ui/Popup/Event_popup/Popup_attendance_base.csb");
  addBtnClosePopup("button_exit");
  tabs_.bind(*this, kTabs, [this](int index) { onTapSelect(index); });
  background_ = get("node_bg_img");
  // A negative result means that no tab was chosen; the first is then remembered, so selected_ is
  // never negative.
  selected_ = std::max(tabs_.select(0), 0);
  return true;
}

void GameAttendEventUI::UiEvent() {
  onEvent(EventId::AttendanceChanged, &GameAttendEventUI::AttendReflash);
}

void GameAttendEventUI::Start() {
  // The order is that of the tabs, since SetVisibleTab compares a page's position with the tab
  // number.
  for (const auto& page : {engine::Ref<GameAttendTabUI>{CreateUI<GameAttendTabU_1>(ownerLayer())},
                           engine::Ref<GameAttendTabUI>{CreateUI<GameAttendTabU_2>(ownerLayer())},
                           engine::Ref<GameAttendTabUI>{CreateUI<GameAttendTabU_3>(ownerLayer())}}) {
    if (!page) continue;
    static_cast<CGameUI&>(*page).Start();
    // pages_ holds plain pointers, and the Refs of this list end with the loop. Being a child of
    // node_page is what keeps a page alive afterwards.
    pages_.push_back(page);
    get("node_page")->addChild(page);
  }
  // These cards get no parent here; the Refs in pool_ hold them until a page lays them out.
  for (int i = 0; i < kPoolSize; ++i) {
    engine::Ref<GameAttendEventBtn> card = CreateUI<GameAttendEventBtn>(ownerLayer());
    if (!card) continue;
    static_cast<CGameUI&>(*card).Start();
    pool_.push_back(std::move(card));
  }
  special_ = CreateUI<GameAttendEventSpecialBtn>(ownerLayer());
  if (special_) static_cast<CGameUI&>(*special_).Start();
}

void GameAttendEventUI::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  visible ? SetTab(selected_) : RemoveBackImg();
}

void GameAttendEventUI::clear() {
  RemoveBackImg();
  // Cards may still hang in the page that was last shown, so they are detached before the Refs are
  // dropped. The destructor calls this again after an earlier clear, and then finds the pool empty
  // and special_ null.
  for (const auto& card : pool_) card->detach();
  pool_.clear();
  if (special_) static_cast<engine::Node&>(*special_).detach();
  special_ = nullptr;
  BasePopup::clear();
}

void GameAttendEventUI::SetSelectTab(int tab) {
  const int chosen = tabs_.select(tab);
  // A tab that the buttons refuse gives a negative number and leaves the remembered one unchanged.
  if (chosen >= 0) selected_ = chosen;
}

void GameAttendEventUI::SetTab(int tab) {
  SetVisibleTab(tab);
  // A number outside 0 to 2 hides all pages, through the call above, and keeps the present
  // background.
  if (tab >= 0 && tab < kTabs) setAddNodeSprite(backgroundOf(tab), background_);
}

void GameAttendEventUI::SetVisibleTab(int tab) {
  for (int i = 0; i < std::ssize(pages_); ++i) {
    // Only the page about to be shown receives the cards, and it gets them before it becomes
    // visible. Handing them to every page would leave them with the last.
    if (i == tab) pages_[i]->SetDayNode(pool_, special_);
    pages_[i]->setVisible(i == tab);
  }
}

void GameAttendEventUI::RemoveBackImg() {
  for (int tab = 0; tab < kTabs; ++tab) engine::TextureCache::instance().remove(backgroundOf(tab));
}

void GameAttendEventUI::onTapSelect(int index) {
  SetSelectTab(index);
  SetTab(selected_);
}

void GameAttendEventUI::AttendReflash() {
  SetTab(selected_);
}
