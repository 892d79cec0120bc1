#pragma once

#include <array>

#include "guild/popup/guild_pages.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/popups/base_popup.h"

/// The guild popup: it holds the guild's pages and shows one at a time, the main page to a member and the entry page
/// to anyone else. The pages are made on first use and kept; they move between each other through
/// `EventId::ShowGuildPage`.
class GameGuildPopup : public BasePopup, public LobbyGuildPopup {
 public:
  using Page = GuildPageMakers::Page;

  void UiEvent() override;
  void setVisible(bool visible) override;
  bool showParentPage() override;

  /// Shows the page, making it first when need be; null for a page outside 0 to 4 or one without a maker.
  CGameUI* GetGuildChildUI(int page);
  /// Hides every page, then shows this one.
  void ChildShow(int page);
  void AllChildHide();

  [[nodiscard]] int currentChild() const { return current_; }
  /// Null while the page has not been made.
  [[nodiscard]] CGameUI* page(int page) const;

 private:
  void onShowChildPopup(int page, bool unused);
  void onGuildPopupUpdate();

  std::array<CGameUI*, GuildPageMakers::kPageCount> pages_{};
  int current_ = Page::Main;
};
