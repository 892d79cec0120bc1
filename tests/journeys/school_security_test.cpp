/*
 * Follows a rival's attack on the player's school as the gatehouse screen tells of it. Every test
 * starts from an account whose security staff stands at a chosen level, lets the rival attack
 * before the screen is opened, and opens it from the facility's ring. Level 3 refuses both the
 * link and the detail, level 4 follows the link, and level 7 opens the detail.
 */
#include <gtest/gtest.h>

#include "registry/command_id.h"
#include "school/services/security/game_rok_arrive.h"
#include "server/account/cards.h"
#include "server/school/school.h"
#include "server/world/city.h"
#include "support/engine/screen_fit.h"
#include "support/facility_ring.h"
#include "support/player.h"
#include "support/rival_attack.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/arrive_list_mgr.h"

using namespace std::chrono_literals;

namespace {

// Shared by the account's setup and by the attack, which have to agree on the tile. With x at 131,
// an attacker four tiles east stands at x 135, the figure that the link test looks for.
constexpr server::Tile kHome{131, 232};

// The lambda holds its own copy of the level, so it does not depend on when the account runs it.
Account gatehouseAt(int level) {
  return Account::afterTutorial().atLevel(10).with([level](server::User& user) {
    server::placeSchool(user, kHome);
    server::setStaffLevel(user, SchoolNpc::Security, level);
  });
}

void rivalAttacks(Player& player) {
  attackFromNextDoor(player, player.addPlayer(Account::afterTutorial().named("Vex").atLevel(10)), kHome);
}

// The cast is unchecked, so the lobby must be the current layer. The result can be null, which is
// how the refusal test tells that the detail never opened.
CGameUI* popup(Player& player, PopupId id) {
  return static_cast<LobbyLayer&>(player.layer()).FindPopupUI(id);
}

TEST(Services, BelowLevelFourTheGatehouseRefusesToTellOfAnAttack) {
  Player player{gatehouseAt(3)};
  rivalAttacks(player);
  openFromRing(player, SchoolNpc::Security, PopupId::SchoolSecurity);
  player.settle();
  EXPECT_TRUE(player.seesText("Vex"));
  EXPECT_TRUE(player.sees("node_lv4_not"));
  player.screenshot("services_gatehouse_level_3");
  // The link refuses as the info does, and the map stays shut.
  player.tap("button_link");
  player.waitForText("Raise Rok to level 4 first.");
  EXPECT_NE(BaseLayer::m_LayerState, LobbyView::World);
  player.back();
  player.run(0.5s);
  player.settle();
  // The first refusal has to be gone by now, or it would satisfy the wait below and prove nothing
  // of the info button.
  EXPECT_FALSE(player.seesText("Raise Rok to level 4 first."));
  player.tap("button_info");
  player.waitForText("Raise Rok to level 4 first.");
  player.screenshot("services_gatehouse_refused");
  EXPECT_FALSE(popup(player, PopupId::RokArriveAtk));
}

class GatehouseWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(GatehouseWindow, TheGatehouseItsAlertAndItsGuardsFitIt) {
  Player player{gatehouseAt(7), GetParam()};
  rivalAttacks(player);
  openFromRing(player, SchoolNpc::Security, PopupId::SchoolSecurity);
  player.settle();
  expectFits(player, *popup(player, PopupId::SchoolSecurity), Placement::Centred, "services_gatehouse");
  player.tap("button_info");
  player.settle();
  ASSERT_TRUE(popup(player, PopupId::RokArriveAtk) && popup(player, PopupId::RokArriveAtk)->isVisible());
  expectFits(player, *popup(player, PopupId::RokArriveAtk), Placement::Centred, "services_gatehouse_attack");
  player.back();
  player.run(0.5s);
  player.settle();
  player.tap("button_set_soldier");
  player.run(1s);
  player.settle();
  ASSERT_TRUE(popup(player, PopupId::RokSoldier) && popup(player, PopupId::RokSoldier)->isVisible());
  expectFits(player, *popup(player, PopupId::RokSoldier), Placement::Centred, "services_gatehouse_guards");
}

INSTANTIATE_TEST_SUITE_P(Windows, GatehouseWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

TEST(Services, AtLevelSevenTheGatehouseOpensTheAttacksDetail) {
  Player player{gatehouseAt(7)};
  rivalAttacks(player);
  openFromRing(player, SchoolNpc::Security, PopupId::SchoolSecurity);
  player.settle();
  EXPECT_TRUE(player.sees("node_lv7"));
  player.tap("button_info");
  player.settle();
  CGameUI* detail = popup(player, PopupId::RokArriveAtk);
  ASSERT_TRUE(detail && detail->isVisible());
  EXPECT_TRUE(player.seesText("Vex"));
  player.screenshot("services_gatehouse_attack");
}

TEST(Services, AtLevelFourTheLinkLeavesForTheAttackersTile) {
  Player player{gatehouseAt(4)};
  rivalAttacks(player);
  openFromRing(player, SchoolNpc::Security, PopupId::SchoolSecurity);
  player.settle();
  player.tap("button_link");
  player.run(2s);
  player.settle();
  CGameUI* gatehouse = popup(player, PopupId::SchoolSecurity);
  // A popup that is gone and one that is only hidden both count as closed.
  EXPECT_FALSE(gatehouse && gatehouse->isVisible());
  EXPECT_TRUE(player.seesText("135"));  // the attacker stands four tiles east of the school
  player.screenshot("services_gatehouse_link");
}

}  // namespace
