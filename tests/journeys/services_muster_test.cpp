#include <gtest/gtest.h>

#include "net/requests/guild/network_community.h"
#include "net/requests/world/network_world.h"
#include "net/requests/world_move_soldier.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/command_id.h"
#include "server/account/cards.h"
#include "server/account/user.h"
#include "server/guild/guild.h"
#include "server/school/school.h"
#include "server/store/store.h"
#include "server/world/city.h"
#include "server/world/fort.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace std::chrono_literals;

namespace {

constexpr GuildId kOpenGuild = 2;
constexpr server::Tile kHome{131, 232};
constexpr int kMusterWait = 4;  // the longest of the four waits, an hour

Account stationOpen() {
  return Account::afterTutorial().atLevel(10).with([](server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
    server::placeSchool(user, kHome);
  });
}

std::vector<CardId> strongest(server::User& user, int count) {
  std::vector<CardId> deck;
  for (const server::Card* card : user.cards.strongest(count)) deck.push_back(card->id);
  return deck;
}

void joinGuild(Player& player) {
  NNetworkCommunity::getInstancePtr()->Guild_Join_Send(kOpenGuild);
  player.settle();
}

/// A mate of the guild calls a rally against a school nearby.
void mateRallies(Player& player) {
  OtherPlayer target = player.addPlayer(Account::afterTutorial().named("Bea").atLevel(10));
  target.edit([](server::User& user) { server::placeSchool(user, {kHome.x + 6, kHome.y + 2}); });
  OtherPlayer mate = player.addPlayer(Account::afterTutorial().named("Vex").atLevel(10));
  std::vector<CardId> deck;
  mate.edit([&](server::User& user) {
    server::placeSchool(user, {kHome.x + 2, kHome.y});
    deck = strongest(user, 3);
  });
  ASSERT_EQ(mate.send(CommandId::GuildJoin, {{"guild_uid", kOpenGuild}}).code(), ResultCode::Ok);
  const Answer rally = mate.send(CommandId::WorldMusterAttack, {{"destx", kHome.x + 6},
                                                                {"desty", kHome.y + 2},
                                                                {"deck", deck},
                                                                {"chrs", deck},
                                                                {"mustertime", kMusterWait},
                                                                {"military", Json::Value{Json::arrayValue}}});
  ASSERT_EQ(rally.code(), ResultCode::Ok);
}

/// On an open support popup: has it choose the deck, sends it, and sees one more march under way.
void sendTheAutomaticDeck(Player& player) {
  player.tap("button_auto");
  player.settle();
  const std::size_t marches = GlobalGameEventMgr::getInstancePtr()->marches.size();
  player.tap("button_complete");
  player.run(1s);
  player.settle();
  EXPECT_EQ(GlobalGameEventMgr::getInstancePtr()->marches.size(), marches + 1);
}

TEST(Services, AMatesRallyIsSupportedFromTheStationWithTheAutomaticDeck) {
  Player player{stationOpen()};
  joinGuild(player);
  mateRallies(player);
  player.relogin();
  player.settle();
  ASSERT_EQ(GlobalGameEventMgr::getInstancePtr()->attackMusters.size(), 1u);

  player.open(PopupId::SchoolStation);
  player.settle();
  EXPECT_TRUE(player.seesText("Vex"));
  player.screenshot("services_station");
  player.tap("bg_gethering");
  player.run(1s);
  player.settle();
  player.screenshot("services_muster_detail");
  player.tap("button_support");
  player.run(1s);
  player.settle();
  player.screenshot("services_muster_support");
  sendTheAutomaticDeck(player);
  EXPECT_TRUE(player.seesText("Ann"));  // among the members who joined
  EXPECT_FALSE(player.sees("button_support"));
  player.screenshot("services_muster_supported");
}

}  // namespace

namespace {

TEST(Services, ThePlayersOwnRallyIsCancelledFromItsDetailWhichCloses) {
  Player player{stationOpen()};
  joinGuild(player);
  OtherPlayer target = player.addPlayer(Account::afterTutorial().named("Bea").atLevel(10));
  target.edit([](server::User& user) { server::placeSchool(user, {kHome.x + 6, kHome.y + 2}); });
  std::vector<CardId> deck;
  player.edit([&](server::User& user) { deck = strongest(user, 3); });
  player.relogin();
  player.settle();
  // The rally is called as the city map's rally popup calls it; its own journey is the world's.
  sWorldMoveSoldier army;
  army.vecCard = deck;
  NNetworkWorld::getInstancePtr()->World_Muster_Attack_Send(
      {static_cast<float>(kHome.x + 6), static_cast<float>(kHome.y + 2)}, army, kMusterWait);
  player.settle();
  ASSERT_EQ(GlobalGameEventMgr::getInstancePtr()->attackMusters.size(), 1u);

  player.open(PopupId::SchoolStation);
  player.settle();
  player.tap("bg_gethering");
  player.run(1s);
  player.settle();
  auto* detail = static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::JoinGather);
  ASSERT_TRUE(detail && detail->isVisible());
  EXPECT_FALSE(player.sees("button_support"));
  player.screenshot("services_own_muster");
  player.tap("button_gethering_cancel");
  player.settle();
  player.run(1s);
  player.settle();
  EXPECT_FALSE(detail->isVisible());
  EXPECT_TRUE(GlobalGameEventMgr::getInstancePtr()->attackMusters.empty());
}

constexpr DataId kFort = 101;
constexpr auto kViewChange = 2.5s;

TEST(Services, TheGuildsFortIsSupportedFromTheCityMap) {
  Player player{stationOpen()};
  joinGuild(player);
  player.edit([](server::User& user) {
    constexpr int kHold = 4 * 3600;
    const server::Profile* holder = nullptr;
    for (const server::Profile* member : server::guildMembers(user.game, user.profile.guild)) {
      if (member->id != user.id) holder = member;
    }
    ASSERT_NE(holder, nullptr);
    user.game.store.add(server::Occupation{kFort, user.profile.guild, holder->id, kHold, user.game.now + kHold, 0});
  });
  player.relogin();
  player.tap("button_world");
  player.run(kViewChange);
  player.settle();
  while (!static_cast<LobbyLayer&>(player.layer()).history().empty()) {
    player.back();
    player.run(0.5s);
  }
  player.tap("button_occupation");
  player.run(0.5s);
  player.settle();
  player.screenshot("services_fort_list");
  player.tap("button_gethering");
  player.run(1s);
  player.settle();
  auto* support = static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::SupportGather);
  ASSERT_TRUE(support && support->isVisible());
  EXPECT_EQ(player.text(support->findByName("num_now")), "");
  EXPECT_EQ(player.text(support->findByName("num_max")), "");
  EXPECT_TRUE(player.seesText("Boxing Rookie"));  // the soldier panel
  player.screenshot("services_fort_support");
  sendTheAutomaticDeck(player);
  player.screenshot("services_fort_supported");
}

}  // namespace
