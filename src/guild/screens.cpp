#include "guild/screens.h"

#include "guild/entry/game_guild_before_popup.h"
#include "guild/entry/game_guild_donate_popup.h"
#include "guild/entry/game_guild_donation_popup.h"
#include "guild/found/game_guild_found_popup.h"
#include "guild/found/game_guild_grade_edit_popup.h"
#include "guild/found/game_guilde_manager_ui.h"
#include "guild/main/game_guild_base_popup.h"
#include "guild/popup/game_guild_popup.h"
#include "guild/popup/guild_pages.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerGuildScreens(LobbyScreens& screens) {
  screens.addPopup<GameGuildPopup>(PopupId::Guild);
  screens.addPopup<GameGuildeManagerUI>(PopupId::GuildManager);
  screens.addPopup<GameGuildDonationPopup>(PopupId::GuildDonation);
  screens.addPopup<GameGuildGradeEditPopup>(PopupId::GuildGradeEdit);
  screens.addPopup<GameGuildDonatePopup>(PopupId::GuildDonate);

  GuildPageMakers& pages = guildPageMakers();
  pages.pages[GuildPageMakers::Main] = LobbyScreens::factory<GameGuildBasePopup>();
  pages.pages[GuildPageMakers::Entry] = LobbyScreens::factory<GameGuildBeforePopup>();
  pages.pages[GuildPageMakers::Found] = LobbyScreens::factory<GameGuildFoundPopup>();
  pages.pages[GuildPageMakers::Manage] = LobbyScreens::factory<GameGuildeManagerUI>();
}
