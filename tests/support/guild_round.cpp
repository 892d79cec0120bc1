// A newcomer's first days in a guild of their own, by the buttons of the guild's pages.

#include "support/guild_round.h"

#include <gtest/gtest.h>

#include "net/requests/guild/network_community.h"
#include "support/school_round.h"

using enum eCashType;

void foundAGuild(Player& player) {
  tapWhenReady(player, "button_guild");
  tapWhenReady(player, "button_guild_found");
  player.type("text_field_guild_name", "Robins");
  tapWhenReady(player, "button_guild_found");
  player.waitForMessage(MessageId::AskFoundGuild);
  player.confirm();
  player.settle();
  player.run(1s);
  EXPECT_NE(NNetworkCommunity::getInstancePtr()->guildInfo().nGuildUid, 0u);
  tapWhenReady(player, "button_give");
  tapWhenReady(player, "button_gold_1");
  player.run(0.5s);
  player.screenshot("first_week_guild_donated");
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
