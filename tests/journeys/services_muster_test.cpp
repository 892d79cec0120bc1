/*
 * Plays through rallies, the joint attacks of a guild, and through the support of a guild's fort.
 * Other players are set up on the server, and the player logs in again before their doings are
 * looked for in the client. The station's list then leads to a rally's detail, and from there to
 * the support popup, where a team is sent. A rally of the player's own starts on the city map
 * instead, and the fort's support opens the same popup as a rally's does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "net/requests/guild/network_community.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/command_id.h"
#include "server/account/cards.h"
#include "server/account/user.h"
#include "server/guild/guild.h"
#include "server/school/school.h"
#include "server/store/store.h"
#include "server/world/city.h"
#include "server/world/fort.h"
#include "support/city_map.h"
#include "support/engine/hollow_texts.h"
#include "support/engine/screen_fit.h"
#include "support/facility_ring.h"
#include "support/player.h"
#include "support/shown_widgets.h"
#include "support/soldier_rows.h"
#include "support/top_popup.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_target_popup.h"
#include "world/popups/commands/game_world_target_popup_button.h"

using namespace std::chrono_literals;

namespace {

// Both the player and the mate join this guild, which is what makes the mate's rally one that the
// player can support.
constexpr GuildId kOpenGuild = 2;
constexpr server::Tile kHome{131, 232};
constexpr int kMusterWait = 4;  // the longest of the four waits, an hour

// Staffs every facility, the station among them, and puts the school on the tile from which the
// tests place the other schools.
Account stationOpen() {
  return Account::afterTutorial().atLevel(10).with([](server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
    server::placeSchool(user, kHome);
  });
}

// Returns the ids and not the cards, so the list can be used after the edit of the account has
// ended. It is shorter than asked when the account owns fewer cards.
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
  // With the home at 131, 232 this school stands at 137, 234, and the mate's at 133, 232. The
  // rally has to name this same tile as its destination.
  target.edit([](server::User& user) { server::placeSchool(user, {kHome.x + 6, kHome.y + 2}); });
  OtherPlayer mate = player.addPlayer(Account::afterTutorial().named("Vex").atLevel(10));
  std::vector<CardId> deck;
  // The deck is filled through a reference, because the request below is sent outside the edit and
  // needs ids from the mate's own account.
  mate.edit([&](server::User& user) {
    server::placeSchool(user, {kHome.x + 2, kHome.y});
    deck = strongest(user, 3);
  });
  // A failed ASSERT leaves only the function it stands in, which must return nothing; the test
  // that called this helper carries on.
  ASSERT_EQ(mate.send(CommandId::GuildJoin, {{"guild_uid", kOpenGuild}}).code(), ResultCode::Ok);
  const Answer rally = mate.send(CommandId::WorldMusterAttack, {{"destx", kHome.x + 6},
                                                                {"desty", kHome.y + 2},
                                                                {"deck", deck},
                                                                {"chrs", deck},
                                                                {"mustertime", kMusterWait},
                                                                {"military", Json::Value{Json::arrayValue}}});
  ASSERT_EQ(rally.code(), ResultCode::Ok);
}

/// Opens the station's rally list from the station master's ring, from the school.
void openStation(Player& player) {
  // The ring belongs to the school's view, so a player who is on the city map is brought back
  // first. In the school this step is skipped.
  if (BaseLayer::m_LayerState == LobbyView::World) {
    player.tap("button_lobby");
    player.run(kViewChange);
    player.settle();
  }
  openFromRing(player, SchoolNpc::Station, PopupId::SchoolStation);
  player.settle();
  auto* station = static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::SchoolStation);
  ASSERT_TRUE(station && station->isVisible());
}

/// Opens the station, the rally listed in it and its support popup, with a screenshot of each when asked.
CGameUI* openRallySupport(Player& player, bool shots) {
  openStation(player);
  if (shots) player.screenshot("services_station");
  player.tap("bg_gethering");
  player.run(1s);
  player.settle();
  if (shots) player.screenshot("services_muster_detail");
  player.tap("button_support");
  player.run(1s);
  player.settle();
  auto* support = static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::SupportGather);
  // A popup can be found and yet be hidden, so both cases are turned into null, and the callers
  // need only one check.
  return support && support->isVisible() ? support : nullptr;
}

/// Sends the open support popup's best team: a march sets out.
void supportWithTheBestTeam(Player& player) {
  player.tap("button_auto");
  player.settle();
  // Counted before sending, so that the check holds whatever marches are already under way.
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
  // The rally was called by another player. Logging in again loads it into the client, where the
  // next check expects exactly one.
  player.relogin();
  player.settle();
  ASSERT_EQ(GlobalGameEventMgr::getInstancePtr()->attackMusters.size(), 1u);

  ASSERT_NE(openRallySupport(player, true), nullptr);
  EXPECT_TRUE(player.seesText("Vex"));
  player.screenshot("services_muster_support");
  supportWithTheBestTeam(player);
  EXPECT_TRUE(player.seesText("Ann"));  // among the members who joined
  // After joining, the detail no longer offers the support button.
  EXPECT_FALSE(player.sees("button_support"));
  player.screenshot("services_muster_supported");
}

/// Each position figure of the popup has its letter just before it on its line, as the city map marks them.
void expectPositionsMarked(CGameUI& popup) {
  const std::vector<engine::Text*> texts = shownWidgets<engine::Text>(popup);
  for (const auto& [name, letter] : {std::pair{"num_x_pos", "X"}, std::pair{"num_y_pos", "Y"},
                                     std::pair{"num_enermy_x_pos", "X"}, std::pair{"num_enermy_y_pos", "Y"}}) {
    const auto figure = std::ranges::find(texts, std::string_view{name}, &engine::Node::name);
    ASSERT_NE(figure, texts.end()) << name;
    const engine::Rect box = (*figure)->worldBounds();
    const engine::Text* before = nullptr;
    for (const engine::Text* text : texts) {
      const engine::Rect other = text->worldBounds();
      // Two texts share a line when their centres lie less than half the figure's height apart:
      // for a figure 30 high, less than 15.
      const bool onTheLine = std::abs(other.center().y - box.center().y) < box.height / 2;
      // Among the texts that end before the figure, with one unit of tolerance, the one reaching
      // furthest right wins. For a figure starting at 200, a text ending at 190 beats one ending
      // at 120, and one ending at 205 is left out.
      if (onTheLine && other.maxX() <= box.x + 1 && (!before || other.maxX() > before->worldBounds().maxX())) {
        before = text;
      }
    }
    // With no text before the figure the comparison is with an empty string, which fails for
    // either letter.
    EXPECT_EQ(before ? before->text() : "", letter) << "before " << name;
  }
}

class StationWindow : public testing::TestWithParam<engine::Size> {};

// The rally's detail and its support say which of the two they are, in the window's own top row, mark the positions
// of both sides and write their counts on paper in ink.
TEST_P(StationWindow, TheStationARallyAndItsSupportFitIt) {
  Player player{stationOpen(), GetParam()};
  joinGuild(player);
  mateRallies(player);
  player.relogin();
  player.settle();
  openStation(player);
  player.run(5s);  // the news of the rally passes
  expectFits(player, topPopup(player.layer()), Placement::Centred, "services_station");
  player.tap("bg_gethering");
  player.run(1s);
  player.settle();
  expectFits(player, topPopup(player.layer()), Placement::Centred, "services_muster_detail");
  EXPECT_TRUE(player.seesText("Join Rally"));
  expectPositionsMarked(topPopup(player.layer()));
  EXPECT_THAT(hollowTexts(player, topPopup(player.layer())), testing::IsEmpty());
  player.tap("button_support");
  player.run(1s);
  player.settle();
  auto* support = static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::SupportGather);
  ASSERT_TRUE(support && support->isVisible());
  expectFits(player, *support, Placement::Centred, "services_muster_support");
  EXPECT_TRUE(player.seesText("Support Rally"));
  expectPositionsMarked(*support);
  EXPECT_THAT(hollowTexts(player, *support), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, StationWindow, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

}  // namespace

namespace {

/// Calls the player's own rally on the school of that tile from the city map: the tile's ring, its rally command, the
/// best team and the rally popup's button.
void rallyFromTheMap(Player& player, server::Tile target) {
  GameWorldTileMap& map = openCityMap(player);
  auto* ring = dynamic_cast<GameWorldTargetPopup*>(map.tileRingScreen());
  ASSERT_NE(ring, nullptr);
  const engine::Vec2 tile{static_cast<float>(target.x), static_cast<float>(target.y)};
  // The tile's position is in the space of the ring's parent, so it is turned into a place on the
  // screen before the tap.
  player.tapAt(ring->parent()->toWorld(map.GetTileToPosTransPos(tile)));
  player.settle();
  ASSERT_TRUE(ring->isVisible());
  // The ring's type follows from what stands on the tile, so this also shows that the tap met the
  // target's school and not a neighbouring tile.
  ASSERT_EQ(ring->ringType(), RingType::EnemySchool);
  player.tap(ring->button(RingCommand::GetherAttack)->base());
  player.settle();
  auto* popup = static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::WorldGathering);
  ASSERT_TRUE(popup && popup->isVisible());
  player.tap("button_auto");
  player.settle();
  player.tap("button_gethering");
  player.settle();
  EXPECT_FALSE(popup->isVisible());
}

TEST(Services, ThePlayersOwnRallyIsCancelledFromItsDetailWhichCloses) {
  Player player{stationOpen()};
  joinGuild(player);
  OtherPlayer target = player.addPlayer(Account::afterTutorial().named("Bea").atLevel(10));
  target.edit([](server::User& user) { server::placeSchool(user, {kHome.x + 1, kHome.y + 2}); });
  player.relogin();
  player.settle();
  rallyFromTheMap(player, {kHome.x + 1, kHome.y + 2});
  // The player's own rally is in the client's list without another login, unlike a mate's.
  ASSERT_EQ(GlobalGameEventMgr::getInstancePtr()->attackMusters.size(), 1u);

  openStation(player);
  player.tap("bg_gethering");
  player.run(1s);
  player.settle();
  auto* detail = static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::JoinGather);
  ASSERT_TRUE(detail && detail->isVisible());
  // One's own rally offers a cancel button and no support.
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

TEST(Services, TheGuildsFortIsSupportedFromTheCityMap) {
  Player player{stationOpen()};
  joinGuild(player);
  player.edit([](server::User& user) {
    constexpr int kHold = 4 * 3600;
    const server::Profile* holder = nullptr;
    // Any member but the player can hold the fort; the loop keeps the last one it meets. The mate
    // joins only later, so the guild must already have another member here.
    for (const server::Profile* member : server::guildMembers(user.game, user.profile.guild)) {
      if (member->id != user.id) holder = member;
    }
    ASSERT_NE(holder, nullptr);
    // The hold is four hours, 14400 seconds, and is given both as a length and as the moment it
    // ends, counted from the server's present time.
    user.game.store.add(server::Occupation{kFort, user.profile.guild, holder->id, kHold, user.game.now + kHold, 0});
  });
  // First a mate's rally fills the support popup with its figures.
  mateRallies(player);
  player.relogin();
  player.settle();
  CGameUI* support = openRallySupport(player, false);
  ASSERT_NE(support, nullptr);
  // The figures must be filled at this point, or finding them empty for the fort would prove
  // nothing.
  ASSERT_NE(player.text(support->findByName("num_now")), "");
  ASSERT_NE(player.text(support->findByName("num_time")), "");
  // Kept as a copy, because the fort's support writes its own target into the same label.
  const std::string musterTarget = player.text(support->findByName("text_enermy_name"));
  // Goes back until no popup is left in the lobby's history, as the next buttons belong to the
  // view beneath.
  while (!static_cast<LobbyLayer&>(player.layer()).history().empty()) {
    player.back();
    player.run(0.5s);
  }

  player.tap("button_world");
  player.run(kViewChange);
  player.settle();
  // Popups may be open after the change of view as well; with none, the loop does nothing.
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
  // This is the pointer from the rally's support, so the fort has reused that popup and could
  // still show what the rally left in it.
  ASSERT_TRUE(support->isVisible());
  // The fort, and none of the rally's figures.
  EXPECT_NE(player.text(support->findByName("text_enermy_name")), musterTarget);
  for (const char* figure : {"num_now", "num_max", "num_time", "num_type_1", "num_x_pos", "num_enermy_x_pos"})
    EXPECT_EQ(player.text(support->findByName(figure)), "") << figure;
  // The bars belong to the rally's waiting time, so neither may stay visible for a fort.
  EXPECT_FALSE(support->findByName("loading_bar")->isVisible());
  EXPECT_FALSE(support->findByName("loading_bar_red")->isVisible());
  EXPECT_TRUE(player.seesText("Boxing Rookie"));  // the soldier panel
  EXPECT_GT(soldierRowShare(*support), 0.95F);    // whose rows fill it
  player.screenshot("services_fort_support");
  supportWithTheBestTeam(player);
  player.screenshot("services_fort_supported");
}

}  // namespace
