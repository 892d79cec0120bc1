#pragma once

#include <array>

#include "ui/framework/lobby/lobby_screens.h"

/// The pages of the guild popup, by page number, and the member list that the main page holds. The guild folder's
/// register function fills them in, so that a page never includes another; a page without a maker is not shown.
struct GuildPageMakers {
  enum Page { Main = 0, Entry = 1, Found = 2, Manage = 3, Join = 4 };
  static constexpr int kPageCount = 5;

  std::array<LobbyScreens::Factory, kPageCount> pages;
  /// Started and added to the main page's layout, which shows it while no side page is open.
  LobbyScreens::Factory memberPage;
};

[[nodiscard]] GuildPageMakers& guildPageMakers();
