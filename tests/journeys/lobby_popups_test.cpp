/*
 * Plays three lobby popups through a whole game session: the market, the rankings and the buff
 * list. Every test signs in past the tutorial, opens its popup by id and taps nodes by name. A tap
 * takes effect over time, so settle() or run() stands between it and the checks that read its
 * result.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "lobby/popups/game_rank_popup.h"
#include "net/requests/account/network_common.h"
#include "player/game_db_mgr.h"
#include "player/jobs/global_game_event_mgr.h"
#include "support/player.h"

namespace {

using enum eCashType;

TEST(Lobby, MarketGoodsAreBoughtOnce) {
  Player player{Account::afterTutorial()};
  // The sum covers four currencies, so the check for a lower total need not know which of them the
  // offer is priced in.
  const auto wealth = [&] {
    return player.cash(Gold) + player.cash(RedStone) + player.cash(BlueStone) + player.cash(YellowStone);
  };
  const auto before = wealth();
  player.open(PopupId::Market);
  EXPECT_FALSE(player.sees("button_refresh"));
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_FALSE(player.get(fmt::format("slot_{} > node_consumeitem_img", slot)).children().empty())
        << "offer " << slot << " shows its goods";
  }
  player.tap("slot_1 > button_change");
  player.settle();
  EXPECT_LT(wealth(), before);
  EXPECT_FALSE(player.sees("slot_1 > button_change"));
  player.run(4s);
  player.screenshot("market");

  // A fresh login shows that the purchase outlives the session. Slot 2 must still offer its
  // button, or a market with no buttons at all would pass.
  player.relogin();
  player.open(PopupId::Market);
  EXPECT_TRUE(!player.sees("slot_1 > button_change") && player.sees("slot_2 > button_change"));
}

TEST(Lobby, TheRankingsLeadToAPlayerAndAGuild) {
  Player player{Account::afterTutorial()};
  auto& ranking = dynamic_cast<GameRankPopup&>(player.open(PopupId::GameRank));
  ranking.SetRankType(GameRankPopup::Tab::Players);
  player.settle();
  player.screenshot("ranking_players");
  const auto players = player.findAll("button_deck_info");
  // The name is read before the tap, while the list is in front, to compare with the popup that
  // opens.
  const std::string name = players[0]->parent()->findByName("text_player_name")->displayedText();
  player.tap(players[0]);
  player.tap(players[1]);  // Refused while the first is on its way, so it must leave no trace.
  player.settle();
  player.run(0.5s);
  EXPECT_EQ(player.text("text_player_name"), name);
  player.screenshot("other_player");
  player.tap("button_tap_jewel");
  player.tap("button_exit");
  player.run(0.5s);

  player.tap("button_tap_guild");
  player.settle();
  player.screenshot("ranking_guilds");
  const auto guilds = player.findAll("button_guild_info");
  player.tap(guilds[0]);
  player.tap(guilds[1]);
  player.settle();
  EXPECT_EQ(NNetworkCommon::getInstancePtr()->otherGuildDetail.emblem,
            NGameDbMgr::getInstancePtr()->guildRank.rows.at(0).emblem);
  player.run(0.5s);
  EXPECT_TRUE(player.text("num_guild_player").starts_with("(5/"));
  player.screenshot("other_guild");
  player.tap("button_exit");
  player.run(0.5s);

  // Drops the commands recorded so far, so that the later call returns only what switching the tab
  // sent.
  player.takeCommands();
  player.tap("button_tap_player");
  player.settle();
  EXPECT_TRUE(player.takeCommands().empty()) << "the list is still fresh";
}

TEST(Lobby, TheBuffListCountsDownAndClosesAtATouch) {
  Player player{Account::afterTutorial()};
  GlobalGameEventMgr::getInstancePtr()->CreateFeverEvent();
  player.open(PopupId::BuffList);
  const std::string first = player.text("num_buff_remain_time");
  player.run(2s);
  // These are strings, compared character by character, so a smaller text means less time only
  // while both have the same layout.
  EXPECT_LT(player.text("num_buff_remain_time"), first);
  EXPECT_LT(player.get("Image_1").worldBounds().height, 150) << "the frame fits its one row";
  player.screenshot("buff_list");
  player.tapAt({100, 100});
  player.waitUntilGone("num_buff_remain_time");
}

}  // namespace
