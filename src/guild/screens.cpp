#include "guild/screens.h"

#include "guild/members/game_guild_attend_reward_info.h"
#include "guild/members/game_guild_member.h"
#include "guild/rewards/game_guild_reward_ui.h"
#include "guild/skills/game_guild_skill_ui.h"
#include "guild/support/game_guild_support_ui.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerGuildScreens(LobbyScreens& screens) {
  screens.addPopup<GameGuildMember>(PopupId::GuildMember);
  screens.addPopup<GameGuildRewardUI>(PopupId::GuildReward);
  screens.addPopup<GameGuildSkillUI>(PopupId::GuildSkill);
  screens.addPopup<GameGuildSupportUI>(PopupId::GuildSupport);
  screens.addPopup<GameGuildAttendRewardInfo>(PopupId::GuildAttendRewardInfo);
}
