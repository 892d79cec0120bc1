/*
 * Checks the gatehouse, which lists what is on its way to the player and shows the soldiers set
 * for defence. The fixture loads one attack and one delivery of goods into the shared arrival
 * list, and the keeper's level, set before opening, decides how much of an attack is told. Taps on
 * a list cell lead to the detail popup or are refused, and an event after a saved defence makes
 * the screen redraw. The last suite opens the service screens at two window sizes to see that they
 * fit.
 */
#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/world/network_world.h"
#include "player/school/lobby_npc_manager.h"
#include "school/services/security/game_rok_arrive.h"
#include "school/services/security/game_rokbabies_def_soldier.h"
#include "school/services/security/game_security_rokbabies.h"
#include "school/services/security/rok_info_level.h"
#include "support/engine/screen_fit.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "world/map/model/arrive_list_mgr.h"

namespace {

// These ids are the first numbers of the two JSON records below, and cell() finds the entries by
// them.
constexpr int kAttack = 5;
constexpr int kGoods = 6;

void setKeeperLevel(int level) {
  LobbyNpcManager::getInstancePtr()->npcInfo(SchoolNpc::Security)->level = level;
}

class Gatehouse : public testing::Test {
 protected:
  Gatehouse() {
    NArriveListMgr& arrivals = *NArriveListMgr::getInstancePtr();
    arrivals.clear();
    // The attack lists six characters, one more than the detail has places for.
    arrivals.UpdaterriveData(eWorld_Move::Attack, kAttack, json(R"([5, 1, ["Vex", 10101, 30, 40, 600, 300], ["Ravens"],
                                      [[10101, 3, 10, 1], [10102, 2, 5, 0], [10103, 1, 1, 0], [10104, 1, 1, 0],
                                       [10105, 1, 1, 0], [10106, 1, 1, 0]], 120, [100, 15, 5], []])"));
    // The guild list is empty here, which makes the entry fall back on the player's own guild
    // name.
    arrivals.UpdaterriveData(eWorld_Move::TransportMove, kGoods,
                             json(R"([6, 17, ["Mia", 10102, 8, 9, 300, 100], [], [], 0, [0, 0, 0], [500, 20]])"));
    NNetworkCommunity::getInstancePtr()->guildInfo().strGuildName = "Owls";
    // An earlier test may have saved a defence, and the total is expected to start at 0.
    NNetworkWorld::getInstancePtr()->m_vecDefSoldierId.clear();
    NNetworkWorld::getInstancePtr()->m_vecDefSoldierCount.clear();
  }
  ~Gatehouse() override { NArriveListMgr::getInstancePtr()->clear(); }

  // Starts at each icon and climbs through its parents until one is the arrival entry itself.
  // Gives null when the id is not listed, which the empty list test relies on.
  GameRokArrive* cell(int arrival) {
    for (engine::Node* node : driver.findAll("node_icon")) {
      for (engine::Node* up = node; up; up = up->parent()) {
        if (auto* found = dynamic_cast<GameRokArrive*>(up); found && found->arrivalId() == arrival) return found;
      }
    }
    return nullptr;
  }
  GameSecurityRokbabies& open(int keeperLevel) {
    setKeeperLevel(keeperLevel);
    auto& screen = driver.open<GameSecurityRokbabies>(PopupId::SchoolSecurity);
    driver.step(2);
    return screen;
  }

  LobbyDriver driver;
};

TEST(GatehouseLevels, TheKeepersLevelDecidesWhatAnAlertTells) {
  // Each case is level, previous stage, expected stage. Stages begin at levels 0, 4 and 7, and a
  // known level overrides the previous stage: 3 after stage 2 gives 0. Level -1 keeps the previous
  // one.
  const int cases[][3] = {{0, 2, 0}, {3, 2, 0}, {4, 0, 1}, {6, 0, 1}, {7, 0, 2}, {25, 0, 2}, {-1, 1, 1}, {-1, 2, 2}};
  for (const auto& [level, previous, shown] : cases) EXPECT_EQ(rokInfoLevel(level, previous), shown) << level;
}

TEST_F(Gatehouse, BelowLevelFourAnEnemyIsHiddenAndItsButtonsRefuse) {
  open(3);
  GameRokArrive* attack = cell(kAttack);
  ASSERT_NE(attack, nullptr);
  EXPECT_TRUE(attack->get("node_lv4_not")->isVisible());
  EXPECT_TRUE(attack->get("node_lv7_not")->isVisible());
  EXPECT_FALSE(attack->get("node_lv4")->isVisible());
  driver.screenshot("gatehouse_level_3");
  driver.tap(attack->get("button_info"));
  driver.step(5);
  // The tap must neither open the detail nor close the list below it.
  EXPECT_FALSE(driver.lobby().FindPopupUI(PopupId::RokArriveAtk));
  EXPECT_TRUE(driver.lobby().FindPopupUI(PopupId::SchoolSecurity)->isVisible());

  // Goods from a guild mate without a guild name of their own carry the player's.
  GameRokArrive* goods = cell(kGoods);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(driver.text(goods->get("text_player_guild", goods->get("node_type_0"))), "Owls");
  EXPECT_FALSE(goods->get("node_type_1")->isVisible());
}

TEST_F(Gatehouse, FromLevelSevenInfoOpensTheDetailWithFiveCardsAtMost) {
  open(7);
  GameRokArrive* attack = cell(kAttack);
  ASSERT_NE(attack, nullptr);
  EXPECT_TRUE(attack->get("node_lv4")->isVisible() && attack->get("node_lv7")->isVisible());
  driver.tap(attack->get("button_info"));
  driver.step(20);
  CGameUI* detail = driver.lobby().FindPopupUI(PopupId::RokArriveAtk);
  ASSERT_TRUE(detail && detail->isVisible());
  int cards = 0;
  // An occupied place has a child node, so each one adds 1 to the sum.
  for (int slot = 1; slot <= 5; ++slot) cards += !detail->get("char_slot_" + std::to_string(slot))->children().empty();
  EXPECT_EQ(cards, 5);
  EXPECT_TRUE(driver.seesText("Vex"));
  // The guild name is shown in brackets, although the record holds it without them.
  EXPECT_TRUE(driver.seesText("[Ravens]"));
  EXPECT_TRUE(driver.seesText("120"));
  driver.screenshot("gatehouse_attack_detail");
}

TEST_F(Gatehouse, AnEmptyListShowsItsNotice) {
  // The constructor has already filled the list, so it is emptied again before the screen is
  // drawn.
  NArriveListMgr::getInstancePtr()->clear();
  open(5);
  EXPECT_TRUE(driver.find("bg_notice")->isVisible());
  EXPECT_EQ(cell(kAttack), nullptr);
}

TEST_F(Gatehouse, ASavedDefenceRedrawsTheTableAndTotalUnderTheClosingPopup) {
  GameSecurityRokbabies& screen = open(1);
  EXPECT_EQ(screen.soldierTable()->totalBattlePoint(), 0);
  auto& popup = driver.open<GameRokbabiesDefSoldier>(PopupId::RokSoldier);
  // With no guard deck saved, the limit is 0 and five empty slots are sent.
  EXPECT_EQ(popup.cardIds(), std::vector<CardId>(5, 0));
  EXPECT_EQ(popup.chooser()->limit(), 0);
  driver.screenshot("gatehouse_soldier_popup");

  // The two lists belong together by index: 20 soldiers of id 3001. They are stored before the
  // event because the redraw reads them.
  NNetworkWorld::getInstancePtr()->m_vecDefSoldierId = {3001};
  NNetworkWorld::getInstancePtr()->m_vecDefSoldierCount = {20};
  // Stands in for the server's answer to a save. It must close the popup and also redraw the
  // screen underneath.
  LayerEventMgr::DirectEvent(EventId::DefenceSoldiersChanged);
  driver.step(20);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_GT(screen.soldierTable()->totalBattlePoint(), 0);
  EXPECT_EQ(driver.text(screen.get("num_battle_point")), "108");
  driver.screenshot("gatehouse_defence");
}

TEST(GatehouseTotal, TheTotalIsCutTowardZero) {
  // 12000.5 + 345.2 = 12345.7, and the cast drops the fraction where rounding would give 12346.
  EXPECT_EQ(static_cast<int64_t>(defenceBattlePoint(12000.5F, 345.2)), 12345);
}

}  // namespace

namespace {

// The parameter is the window size that the driver is created with.
class ServicesLook : public testing::TestWithParam<engine::Size> {};

TEST_P(ServicesLook, EveryServiceScreenFitsTheWindow) {
  const std::pair<PopupId, const char*> screens[] = {
      {PopupId::SchoolSecurity, "gatehouse"},    {PopupId::RokSoldier, "guard_soldiers"},
      {PopupId::SchoolStation, "station"},       {PopupId::SchoolTransport, "transport"},
      {PopupId::SupportGather, "rally_support"}, {PopupId::TransTarget, "transport_picker"},
  };
  for (const auto& [id, shot] : screens) {
    // A new driver for each screen, so that no popup opened before can affect the measurement.
    LobbyDriver driver{GetParam()};
    CGameUI& screen = driver.open(id);
    driver.step(3);
    expectFits(driver, screen, Placement::Centred, shot);
  }
}

// Runs the suite once for each window size, and windowName supplies the readable part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Windows, ServicesLook, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace
