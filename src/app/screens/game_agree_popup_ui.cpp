/*
 * Shows the terms in web views and lets the player confirm once each page has finished and is
 * ticked. Ticks and load results both lead to one check that sets the confirm button. Confirming
 * stores the consent, which wasAgreed reads at later starts, and moves the title scene on.
 */
#include "app/screens/game_agree_popup_ui.h"

#include <fmt/format.h>

#include "common/scene_control.h"
#include "engine/storage/key_value_store.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/web_view.h"

using namespace engine;

namespace {

constexpr std::string_view kAgreedKey = "AgreePopup";
constexpr std::string_view kAgreed = "1";

}  // namespace

bool GameAgreePopupUI::wasAgreed() {
  return KeyValueStore::instance().getString(kAgreedKey) == kAgreed;
}

bool GameAgreePopupUI::init() {
  addCSS("ui/Public/Title_popup_agree.csb");
  for (int number = 1; Page & page : pages_) {
    page.tick = get<CheckBox>(fmt::format("check_box_{}", number++));
    if (page.tick) page.tick->setChangeCallback([this](CheckBox*, bool) { onButtonEnable(); });
  }
  confirm_ = addBtnFunc("button_ok", &GameAgreePopupUI::onConfirm);
  return true;
}

void GameAgreePopupUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) onButtonEnable();
}

void GameAgreePopupUI::onLink() {
  for (int number = 1; Page & page : pages_) loadPage(page, number++);
}

void GameAgreePopupUI::loadPage(Page& page, int number) {
  const Node* place = get(fmt::format("listview_notice_{}", number));
  if (!place) return;
  if (page.view) page.view->removeFromParent();

  // A failed load counts as done too, so a page that cannot be shown does not lock the player out.
  // The reference to the page stays valid because the pages live in a fixed array of this object.
  const auto onDone = [this, &page](WebView*) {
    page.done = true;
    onButtonEnable();
  };
  page.view = add<WebView>(place->contentSize());
  // The view is a child of the popup and not of the list, so the list's centre is converted
  // through world coordinates.
  page.view->setPosition(toLocal(place->toWorld(place->contentSize().center())));
  page.view->setFinishedCallback(onDone);
  page.view->setFailedCallback(onDone);
  page.view->loadFile(fmt::format("agree/gameagree_{}.html", number));
}

void GameAgreePopupUI::onButtonEnable() {
  const bool accepted =
      std::ranges::all_of(pages_, [](const Page& page) { return page.done && page.tick && page.tick->isSelected(); });
  setNodeVisible("blacklayer", !accepted);
  if (confirm_) confirm_->setEnabled(accepted);
}

void GameAgreePopupUI::onConfirm() {
  KeyValueStore::instance().setString(kAgreedKey, kAgreed);
  setVisible(false);
  SceneControl::setStep(TitleStep::AwaitAnalyticsInit);
  // The popup is only hidden, so pages still loading are stopped by hand.
  for (const Page& page : pages_) {
    if (page.view) page.view->stopLoading();
  }
}
