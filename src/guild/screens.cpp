/*
 * Connects the guild's screens to the lobby: popups are registered under their PopupId, and the
 * guild popup's pages go into the shared table from guildPageMakers. This is the one place here
 * that includes all the screen classes, so the pages can reach each other by number alone. It has
 * to run before the guild popup asks for a page, since a page is made from its entry in that
 * table.
 */
#include "guild/screens.h"

#include "guild/entry/game_guild_before_popup.h"
#include "guild/entry/game_guild_donate_popup.h"
#include "guild/entry/game_guild_donation_popup.h"
#include "guild/found/game_guild_found_popup.h"
#include "guild/found/game_guild_grade_edit_popup.h"
#include "guild/found/game_guilde_manager_ui.h"
#include "guild/join/game_guild_join_popup.h"
#include "guild/main/game_guild_base_popup.h"
#include "guild/members/game_guild_attend_reward_info.h"
#include "guild/members/game_guild_member.h"
#include "guild/members/game_guild_member_ui.h"
#include "guild/popup/game_guild_popup.h"
#include "guild/popup/guild_pages.h"
#include "guild/rewards/game_guild_reward_ui.h"
#include "guild/skills/game_guild_skill_ui.h"
#include "guild/support/game_guild_support_ui.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerGuildScreens(LobbyScreens& screens) {
  screens.addPopup<GameGuildPopup>(PopupId::Guild);
  // The manager screen is registered twice, here as a popup of its own and below as the Manage
  // page.
  screens.addPopup<GameGuildeManagerUI>(PopupId::GuildManager);
  screens.addPopup<GameGuildDonationPopup>(PopupId::GuildDonation);
  screens.addPopup<GameGuildGradeEditPopup>(PopupId::GuildGradeEdit);
  screens.addPopup<GameGuildDonatePopup>(PopupId::GuildDonate);
  screens.addPopup<GameGuildMember>(PopupId::GuildMember);
  screens.addPopup<GameGuildRewardUI>(PopupId::GuildReward);
  screens.addPopup<GameGuildSkillUI>(PopupId::GuildSkill);
  screens.addPopup<GameGuildSupportUI>(PopupId::GuildSupport);
  screens.addPopup<GameGuildAttendRewardInfo>(PopupId::GuildAttendRewardInfo);

  // A reference to the shared table, not a copy; the assignments below would otherwise be lost on
  // return.
  GuildPageMakers& pages = guildPageMakers();
  pages.pages[GuildPageMakers::Main] = LobbyScreens::factory<GameGuildBasePopup>();
  pages.pages[GuildPageMakers::Entry] = LobbyScreens::factory<GameGuildBeforePopup>();
  pages.pages[GuildPageMakers::Found] = LobbyScreens::factory<GameGuildFoundPopup>();
  pages.pages[GuildPageMakers::Manage] = LobbyScreens::factory<GameGuildeManagerUI>();
  pages.pages[GuildPageMakers::Join] = LobbyScreens::factory<GameGuildJoinPopup>();
  pages.memberPage = LobbyScreens::factory<GameGuildMemberUI>();
}
