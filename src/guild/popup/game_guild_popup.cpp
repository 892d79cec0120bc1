/*
 * Shows one guild page at a time and makes each page on its first use. Pages stay as hidden
 * children afterwards, so a later visit only makes them visible again. Opening the popup picks the
 * first page by whether the player has a guild, and events switch pages or reopen the popup after
 * the guild changed.
 */
#include "guild/popup/game_guild_popup.h"

#include "net/connection/network_mgr.h"
#include "ui/framework/layer/base_layer.h"

namespace {

[[nodiscard]] bool isPage(int page) {
  return page >= 0 && page < GuildPageMakers::kPageCount;
}

}  // namespace

void GameGuildPopup::UiEvent() {
  onEvent(EventId::ShowGuildPage, &GameGuildPopup::onShowChildPopup);
  onEvent(EventId::GuildChanged, &GameGuildPopup::onGuildPopupUpdate);
}

CGameUI* GameGuildPopup::page(int page) const {
  return isPage(page) ? pages_[static_cast<std::size_t>(page)] : nullptr;
}

CGameUI* GameGuildPopup::GetGuildChildUI(int page) {
  if (!isPage(page)) return nullptr;
  // Set before the page is made, so it names the requested page even when making it fails.
  current_ = page;
  // A reference into the array, so the assignment at the end stores the new page for later visits.
  CGameUI*& slot = pages_[static_cast<std::size_t>(page)];
  if (slot) {
    slot->setVisible(true);
    slot->setZOrder(page);
    return slot;
  }
  BaseLayer* layer = ownerLayer();
  const engine::Ref<CGameUI> made =
      layer ? LobbyScreens::make(guildPageMakers().pages[static_cast<std::size_t>(page)], *layer) : nullptr;
  if (!made) return nullptr;
  made->Start();
  made->setTag(page);
  // The array holds a plain pointer, so the page must become a child before the local reference
  // lets go of it.
  addChild(made, page);
  made->setVisible(true);
  slot = made.get();
  return slot;
}

void GameGuildPopup::ChildShow(int page) {
  AllChildHide();
  GetGuildChildUI(page);
}

void GameGuildPopup::AllChildHide() {
  for (CGameUI* shown : pages_) {
    if (shown && shown->isVisible()) shown->setVisible(false);
  }
}

void GameGuildPopup::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  AllChildHide();
  if (!visible) return;
  ChildShow(NNetworkMgr::getInstancePtr()->userInfo().guildId != 0 ? Page::Main : Page::Entry);
}

// Returns true after going back to a parent page, and false when the current page has none.
bool GameGuildPopup::showParentPage() {
  switch (current_) {
    case Page::Found:
    case Page::Join: ChildShow(Page::Entry); return true;
    case Page::Manage: ChildShow(Page::Main); return true;
    default: return false;
  }
}

void GameGuildPopup::onShowChildPopup(int page, bool /*unused*/) {
  if (!isPage(page)) return;
  ChildShow(page);
}

void GameGuildPopup::onGuildPopupUpdate() {
  // Read before anything is hidden, because it decides whether the popup is asked for again at the
  // end.
  const bool wasShown = isVisible();
  AllChildHide();
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  layer->ALLHideUI();
  if (wasShown) layer->GetPopupUI(PopupId::Guild, false, false);
}
