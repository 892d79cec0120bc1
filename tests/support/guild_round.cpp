// A newcomer's first days in a guild of their own, by the buttons of the guild's pages.

#include "support/guild_round.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/widgets/text.h"
#include "guild/skills/game_guild_skill_cell.h"
#include "net/requests/guild/network_community.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "support/school_round.h"
#include "ui/framework/layer/base_layer.h"

using enum eCashType;

namespace {

/// The row of the skills page that shows the skill.
GameGuildSkillCell& skillRow(Player& player, int skill) {
  // A hidden node ends the search for its whole subtree, so a matching row on a page that is not
  // shown is never returned. The lambda calls itself through the std::function, and the first
  // match in depth-first order wins.
  const std::function<GameGuildSkillCell*(engine::Node&)> search = [&](engine::Node& node) -> GameGuildSkillCell* {
    if (!node.isVisible()) return nullptr;
    auto* row = dynamic_cast<GameGuildSkillCell*>(&node);
    if (row && row->skillId() == skill) return row;
    for (engine::Node* child : node.children()) {
      if (auto* found = search(*child)) return found;
    }
    return nullptr;
  };
  GameGuildSkillCell* row = search(static_cast<engine::Node&>(player.layer()));
  if (!row) throw std::runtime_error("the skills page shows no row of skill " + std::to_string(skill));
  return *row;
}

}  // namespace

void foundTheGuild(Player& player) {
  tapWhenReady(player, "button_guild");
  tapWhenReady(player, "button_guild_found");
  player.type("text_field_guild_name", "Robins");
  // The founding page's button has the same name as the entry page's button tapped above. This
  // second tap brings up the question whose confirmation founds the guild, so the name has to be
  // typed before it.
  tapWhenReady(player, "button_guild_found");
  player.waitForMessage(MessageId::AskFoundGuild);
  player.confirm();
  player.settle();
  player.run(1s);
}

void foundAGuild(Player& player) {
  foundTheGuild(player);
  EXPECT_NE(NNetworkCommunity::getInstancePtr()->guildInfo().nGuildUid, 0u);
  tapWhenReady(player, "button_give");
  tapWhenReady(player, "button_gold_1");
  player.run(0.5s);
  player.screenshot("first_week_guild_donated");
  // Steps back from donating, so that the check-in button can be tapped next.
  player.back();
  player.settle();
  tapWhenReady(player, "button_check");
  EXPECT_TRUE(player.sees("blacklayer_check")) << "checked in";
  player.screenshot("first_week_guild");
}

void checkInAtTheGuild(Player& player) {
  tapWhenReady(player, "button_guild");
  player.run(0.5s);
  tapWhenReady(player, "button_check");
  EXPECT_TRUE(player.sees("blacklayer_check"));
  // Read after the check-in and before the reward is taken, so that the comparison below measures
  // what the reward pays.
  const int64_t gold = player.cash(Gold);
  tapWhenReady(player, "button_reward");
  player.waitForText("Check-in reward collected");
  EXPECT_GT(player.cash(Gold), gold);
  home(player);
}

void chatInTheGuild(Player& player) {
  tapWhenReady(player, "bg_chat");
  tapWhenReady(player, "tap_guild");
  player.type("textfield_chat", "Hello, Robins!");
  tapWhenReady(player, "button_enter");
  player.run(0.5s);
  EXPECT_TRUE(player.seesText("Hello, Robins!"));
}

std::array<int, 5> firstSkillsMaterials() {
  // Without a job for the skill the result is five zeros, not a failure.
  const auto* job =
      GlobalGameEventMgr::getInstancePtr()->guildSkills.find(&GuildSkillInfoEvent::skillId, kFirstGuildSkill);
  return job ? job->materials : std::array<int, 5>{};
}

std::array<int, 5> giveMaterialsToASkill(Player& player) {
  tapWhenReady(player, "button_guild_skill");
  player.run(0.5s);
  // Kept as a string of its own, because the comparison at the end needs the text from before the
  // donation. The row itself is looked up anew each time.
  const std::string before = skillRow(player, kFirstGuildSkill).get<engine::Text>("num_material_1")->text();
  player.screenshot("first_week_guild_skills");
  player.tap(skillRow(player, kFirstGuildSkill).get("button_donation"));
  player.settle();
  player.run(0.3s);
  for (const char* material : {"bg_material_1", "bg_material_2"}) {
    for (int press = 0; press < 5; ++press) player.tap(std::string{material} + " > button_plus");
  }
  player.screenshot("first_week_guild_skill_donation");
  // The rows of the skills page have a button_donation too, so the path names the popup's layout
  // to reach the right one.
  player.tap("ui/Popup/Lobby_popup/Guild/Guild_skill_popup.csb > button_donation");
  player.waitForText("Materials donated");
  player.settle();
  player.run(0.5s);
  EXPECT_NE(skillRow(player, kFirstGuildSkill).get<engine::Text>("num_material_1")->text(), before)
      << "the row shows what has been given";
  player.screenshot("first_week_guild_skill_given");
  return firstSkillsMaterials();
}
