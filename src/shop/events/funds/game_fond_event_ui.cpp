/*
 * Switches between two fund pages by tab. Start builds the pages, and showing the popup or
 * pressing a tab makes the chosen page visible and hides the other. selected_ is an index into
 * pages_, so the order of creation has to match the order of the tabs.
 */
#include "shop/events/funds/game_fond_event_ui.h"

#include "shop/events/funds/game_fond_tab_ui.h"

bool GameFondEventUI::init() {
  if (!BasePopup::init()) return false;
  addCSS("ui/Popup/Event_popup/Popup_fund_base.csb");
  addBtnClosePopup("button_exit");
  tabs_.bind(*this, 2, [this](int index) { onTapSelect(index); });
  selected_ = std::max(tabs_.select(1), 0);
  return true;
}

void GameFondEventUI::Start() {
  for (const bool attendance : {true, false}) {
    const engine::Ref<GameFondTabUI> page = CreateUI<GameFondTabUI>(ownerLayer());
    if (!page) continue;
    static_cast<CGameUI&>(*page).Start();
    // The flag picks the list that LoadFondJson reads, so it must be set first.
    page->setAttendance(attendance);
    page->LoadFondJson();
    get("node_page")->addChild(page);
    pages_.push_back(page);
  }
}

void GameFondEventUI::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (visible) showPage();
}

void GameFondEventUI::onTapSelect(int index) {
  const int chosen = tabs_.select(index);
  // A negative result means that no tab was chosen; the current page stays.
  if (chosen < 0) return;
  selected_ = chosen;
  showPage();
}

void GameFondEventUI::showPage() {
  for (int i = 0; i < std::ssize(pages_); ++i) pages_[i]->setVisible(i == selected_);
}
