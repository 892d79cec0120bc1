/*
 * Checks the arithmetic of transports, then the transport screen that uses it. The first two tests
 * call the rule functions with plain numbers; the last sets the bonuses and the gold so that the
 * screen must arrive at the same 20 % and 833 before the plus button is held.
 */
#include <gtest/gtest.h>

#include "net/requests/guild/network_community.h"
#include "player/item_manager.h"
#include "school/services/transport/game_station_transport.h"
#include "school/services/transport/transport_rules.h"
#include "support/lobby_driver.h"
#include "world/map/model/world_affect_manager.h"

namespace {

TEST(TransportRules, TheTaxComesOnTopAndTheMaximumLeavesRoomForIt) {
  EXPECT_EQ(transportTaxRate(5), 20);
  EXPECT_EQ(transportTaxRate(30), 0);
  // 1000 / 1.2 is 833.3, rounded down to 833; its tax of 166.6 is rounded up to 167, and together
  // they use exactly the 1000 held.
  EXPECT_EQ(transportMaximum(1000, 5000, 20), 833);
  EXPECT_EQ(transportTax(833, 20), 167);
  EXPECT_EQ(transportMaximum(1000, 5000, 0), 1000);
  EXPECT_EQ(transportMaximum(1000, 300, 20), 300);
  EXPECT_EQ(transportMaximum(1000, 0, 20), 0);
  EXPECT_EQ(transportTax(1000, 0), 0);
}

TEST(TransportRules, AnExcessIsTakenInTurnFromTheOthers) {
  TransportAmounts amounts{600, 400, 1, 0};
  int position = 0;
  // The amounts add up to 1001, one over. Index 2 is the active one and is spared, so index 0 pays
  // and position moves on for the next call.
  reduceToLimit(amounts, 1000, 2, position);
  EXPECT_EQ(amounts, (TransportAmounts{599, 400, 1, 0}));
  EXPECT_EQ(position, 1);
  amounts = {600, 400, 1, 0};
  reduceToLimit(amounts, 1000, 2, position);
  EXPECT_EQ(amounts, (TransportAmounts{600, 399, 1, 0}));
  EXPECT_EQ(position, 2);
  // Three over, with the active resource and an empty one skipped.
  amounts = {2, 2, 5, 0};
  // Starting at 2, the turn passes the active 2 and the empty 3, then takes from 0, 1 and again 0:
  // nine becomes six.
  position = 2;
  reduceToLimit(amounts, 6, 2, position);
  EXPECT_EQ(amounts, (TransportAmounts{0, 1, 5, 0}));
}

TEST(Transport, AHeldPlusRepeatsOnlyAfterItsDelay) {
  LobbyDriver driver;
  auto& bonuses = const_cast<WorldAffect&>(WorldAffectManager::getInstancePtr()->total());
  bonuses.set(WorldAffectType::ResourceSupportMaxPlus, 5000);
  bonuses.set(WorldAffectType::ResourceSupportTaxPlus, 5);
  ItemManager::getInstancePtr()->SetCash(eCashType::Gold, 1000);
  auto& screen = driver.open<GameStationTransport>(PopupId::SchoolTransport);
  driver.step(2);
  EXPECT_EQ(screen.limit(), 5000);
  EXPECT_EQ(screen.maximums()[0], 833);
  EXPECT_EQ(driver.text(screen.get("per_transport")), "20.0%");
  driver.screenshot("transport");

  engine::Node* plus = screen.get("button_plus", screen.get("bg_transport_gold"));
  driver.hold(plus, Driver::Seconds{0.05});
  EXPECT_EQ(screen.amounts()[0], 1);
  // A new press counts on from 1. The wide range allows for how the repeats fall on the frames.
  driver.hold(plus, Driver::Seconds{0.55});
  EXPECT_GE(screen.amounts()[0], 4);
  EXPECT_LE(screen.amounts()[0], 8);
}

}  // namespace
