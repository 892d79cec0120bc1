/*
 * Plays the station's transport screen through a driven player, on an account with gold, staff at
 * level 1 and a placed school. The first two tests read the load limit and check that the number
 * pad does not outlive the screen. The last joins a guild, logs in again, removes one mate's
 * position, picks a row, sets an amount and sends it. Its steps build on one another, since the
 * picker reads the guild data prepared before it opens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/connection/net_user_info.h"
#include "net/requests/guild/guild_records.h"
#include "net/requests/guild/network_community.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/message_id.h"
#include "school/services/transport/game_trans_target_list.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "server/world/city.h"
#include "support/engine/hollow_texts.h"
#include "support/facility_ring.h"
#include "support/player.h"
#include "support/top_popup.h"

using namespace std::chrono_literals;

namespace {

constexpr GuildId kOpenGuild = 2;
constexpr server::Tile kHome{131, 232};

Account stationOpen() {
  return Account::afterTutorial().withCash(eCashType::Gold, 100000).with([](server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
    server::placeSchool(user, kHome);
  });
}

/// Taps the first of those buttons that lies in view.
void tapFirstInView(Player& player, const char* name) {
  // A tap that cannot land throws DriverError, which is swallowed here so that the next button of
  // the same name gets its turn.
  for (engine::Node* button : player.findAll(name)) {
    try {
      player.tap(button);
      return;
    } catch (const DriverError&) {
    }
  }
  // FAIL leaves only this helper; the calling test runs on with the failure recorded, so later
  // expectations may fail as a consequence.
  FAIL() << "no " << name << " lies in view";
}

/// The picker's rows that show a member.
std::vector<const GameTransTargetList*> pickerRows(const Player& player) {
  std::vector<const GameTransTargetList*> rows;
  for (const engine::Node* button : player.findAll("button_trans_select")) {
    // Climbs from the button to the row that holds it. With no such ancestor the node ends as
    // null, the cast below gives null, and the button is skipped.
    const engine::Node* node = button;
    while (node && !dynamic_cast<const GameTransTargetList*>(node)) node = node->parent();
    const auto* row = dynamic_cast<const GameTransTargetList*>(node);
    if (row && row->member() != 0) rows.push_back(row);
  }
  return rows;
}

/// The first of the other members, whom the picker lists first.
UserId firstMate() {
  for (const Guild_Member& member : NNetworkCommunity::getInstancePtr()->guildInfo().listMember) {
    if (member.nUid != userInfo().userId) return member.nUid;
  }
  // Zero means that the player has no mate, so the caller must check for it before using the id.
  return 0;
}

TEST(Services, TheTransportLimitComesFromTheStationsBonusAtOnce) {
  Player player{stationOpen()};
  openFromRing(player, SchoolNpc::Station, PopupId::SchoolTransport);
  player.settle();
  EXPECT_EQ(player.text("num_now_resource"), "0/10,000");
}

// The number pad once stayed open over the new amounts when the screen came back, and covered the rows under it.
TEST(Services, TheTransportScreenComesBackWithoutTheNumberPadLeftOpen) {
  Player player{stationOpen()};
  openFromRing(player, SchoolNpc::Station, PopupId::SchoolTransport);
  player.settle();
  tapFirstInView(player, "button_num");
  player.settle();
  // Without this check the test would pass even if the pad had never opened.
  ASSERT_TRUE(player.sees("button_1")) << "the pad is open";
  player.back();
  player.settle();
  player.open(PopupId::SchoolTransport);
  player.settle();
  EXPECT_FALSE(player.sees("button_1"));
  EXPECT_EQ(player.text("num_now_resource"), "0/10,000");
  player.screenshot("services_transport_again");
}

TEST(Services, TheTransportLimitComesFromTheStationsBonus) {
  Player player{stationOpen()};
  NNetworkCommunity::getInstancePtr()->Guild_Join_Send(kOpenGuild);
  player.settle();
  player.relogin();
  player.settle();
  openFromRing(player, SchoolNpc::Station, PopupId::SchoolTransport);
  player.settle();
  EXPECT_EQ(player.text("num_now_resource"), "0/10,000");

  // A mate who joined after the guild's positions were read has none yet.
  const UserId newcomer = firstMate();
  ASSERT_NE(newcomer, 0u);
  // Only the position goes; the member stays in the guild's list, so the picker still has a row to
  // show for them. This must happen before the picker opens.
  std::erase_if(NNetworkCommunity::getInstancePtr()->m_listGuildPos,
                [&](const sGuildPosInfo& place) { return place.nUid == newcomer; });
  player.tap("button_object_select");
  player.run(1s);
  player.settle();
  player.screenshot("services_transport_picker");
  EXPECT_THAT(hollowTexts(player, topPopup(player.layer())), testing::IsEmpty()) << "the members' levels, in ink";
  // The loop below would also pass over rows that leave the newcomer out, so their presence is
  // recorded and checked separately.
  bool listsNewcomer = false;
  for (const GameTransTargetList* row : pickerRows(player)) {
    const engine::Node* bar = row->findByName("bg_pos");
    ASSERT_NE(bar, nullptr);
    const bool known = row->member() != newcomer;
    listsNewcomer |= !known;
    EXPECT_EQ(bar->isVisible(), known) << "an empty bar where the school is not known, member " << row->member();
    if (known) {
      EXPECT_THAT(player.text(row->findByName("num_pos")), testing::StartsWith("(X:"));
    }
  }
  EXPECT_TRUE(listsNewcomer) << "the newcomer's row lies in view";
  tapFirstInView(player, "button_trans_select");
  player.run(1s);
  player.settle();
  engine::Node& gold = player.get("bg_transport_gold");
  player.dragBy(gold.findByName("slidebar"), {60, 0});
  player.hold(gold.findByName("button_plus"), 1s);
  player.settle();
  player.screenshot("services_transport_chosen");
  const std::string amount = player.text(gold.findByName("num"));
  const std::string tax = player.text(gold.findByName("num_tax"));
  ASSERT_NE(amount, "0");
  // Keeps the digits alone, so "10,000" becomes 10000. A text without digits would make stoll
  // throw.
  auto number = [](std::string text) {
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return std::stoll(text);
  };
  const int64_t before = player.cash(eCashType::Gold);
  const std::size_t marches = GlobalGameEventMgr::getInstancePtr()->marches.size();
  player.tap("button_transport");
  player.settle();
  // The tax is paid on top of the amount: sending 1,000 at a tax of 50 must take 1,050 from the
  // gold read before the tap.
  EXPECT_EQ(player.cash(eCashType::Gold), before - number(amount) - number(tax));
  EXPECT_TRUE(player.seesMessage(MessageId::TransportStarted));
  EXPECT_EQ(GlobalGameEventMgr::getInstancePtr()->marches.size(), marches + 1);
  player.screenshot("services_transport_sent");
}

}  // namespace
