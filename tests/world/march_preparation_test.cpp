/*
 * Checks the popups that prepare a march, and the numbers behind them. The fixture places the
 * player's school and four targets in the world model, and a popup is then opened and pointed at a
 * tile. Many cases reuse a popup or change a singleton while it is open, because the rule under
 * test is what must be cleared or worked out again. The world objects are removed after each test.
 * Travel times, gathering estimates and attack costs are checked as plain functions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cards/widgets/square/game_deck_setting_cell.h"
#include "events/layer_event_mgr.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "registry/world_affect.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_resource.h"
#include "world/popups/commands/game_world_boss_popup.h"
#include "world/popups/commands/game_world_monster_popup.h"
#include "world/popups/commands/game_world_ready_popup.h"
#include "world/popups/commands/game_world_soldier_ready.h"
#include "world/popups/commands/march_numbers.h"

using engine::Vec2;
using testing::ElementsAre;

namespace {

// The target tiles must match the coordinates in the rows that the fixture loads, or a popup would
// find nothing there.
constexpr Vec2 kHome{20, 40};
constexpr Vec2 kMonster{21, 40};
constexpr Vec2 kBoss{19, 40};
constexpr Vec2 kSchool{22, 42};
constexpr Vec2 kField{20, 44};
constexpr DataId kBoxer = 1001;
constexpr DataId kFighters[] = {10101, 10201, 11101, 11601};

/// The lobby without a server, a school at home, and a monster, a boss, a rival school and a field next door.
class MarchPreparation : public testing::Test {
 protected:
  MarchPreparation() {
    ownAvata().tile = kHome;
    world.LoadWorldMonster(json("[21, 40, 300001, 1]"));
    world.LoadWorldBoss(json("[19, 40, 200001, 1, 10000, 0]"));
    world.LoadWorldAvata(json(R"([8, 22, 42, 0, "Rival High", 12, 4321, [0, 0, 0, 0], 0, "", -1])"));
    world.LoadWorldRss(json("[20, 44, 2, 2, 1, 5000]"));
  }
  // The world manager is a singleton that outlives the fixture, so its objects would still stand
  // there in the next test.
  ~MarchPreparation() override { world.ClearAllObject(); }

  // Creates a card under an id not used before, beginning with 101. The item manager keeps the
  // card, and the caller gets a reference to it.
  GameItem& card(DataId type, int grade = 1) {
    GameItem& card = *ItemManager::getInstancePtr()->CreateItemReward(++lastId_, type, grade, 1, false);
    card.m_bNew = false;
    return card;
  }

  template <class Popup>
  Popup& open(PopupId id, Vec2 tile) {
    // The tile is set after opening, and the step lets the popup fill itself before the test reads
    // it.
    auto& popup = driver.open<Popup>(id);
    popup.setWorldPos(tile);
    driver.step();
    return popup;
  }

  /// The ids that the deck slots show.
  static std::vector<CardId> shown(CGameUI& popup, std::string_view slotName, int slots) {
    std::vector<CardId> ids;
    // Slot names count from 1, the result from 0.
    for (int slot = 1; slot <= slots; ++slot) {
      // The name pattern comes in as an argument, so fmt cannot check it at compile time and needs
      // fmt::runtime.
      engine::Node* holder = popup.findByName(fmt::format(fmt::runtime(slotName), slot));
      auto* cell = holder && !holder->children().empty()
                       ? dynamic_cast<GameDeckSettingCell*>(holder->children().front().get())
                       : nullptr;
      // A slot without a cell and a slot with a hidden one both read as 0, so emptying a slot may
      // be done in either way.
      ids.push_back(cell && cell->isVisible() ? cell->getSvIndex() : 0);
    }
    return ids;
  }

  LobbyDriver driver;
  NWorldObjMgr& world = *NWorldObjMgr::getInstancePtr();

 private:
  CardId lastId_ = 100;
};

TEST_F(MarchPreparation, AShorterAutomaticDeckEmptiesTheSlotsAfterIt) {
  std::vector<CardId> four;
  for (const DataId type : kFighters) four.push_back(card(type).m_nSvIndex);
  auto& popup = open<GameWorldMonsterPopup>(PopupId::WorldMonster, kMonster);
  // The event is handed over with Delivery::Wait, so the popup is given two steps before its slots
  // are read.
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::MonsterDeckPicked, four);
  driver.step(2);
  // The later slots must have been filled first, otherwise finding them empty at the end would
  // prove nothing.
  ASSERT_EQ(shown(popup, "node_char_{}", 4), four);

  // Three of them go away; the next automatic choice finds one.
  for (size_t index = 1; index < four.size(); ++index) {
    // A card that is away cannot be chosen, which leaves the automatic setting with the first one.
    ItemManager::getInstancePtr()->inventory().FindCharSvIndex(four[index])->m_nState = CardState::Away;
  }
  driver.tap("button_auto_setting");
  EXPECT_THAT(popup.cards(), ElementsAre(four[0], 0u, 0u, 0u));
  EXPECT_THAT(shown(popup, "node_char_{}", 4), ElementsAre(four[0], 0u, 0u, 0u));
}

TEST_F(MarchPreparation, AGatheredFieldShowsNoneOfTheLastSchoolsNumbers) {
  card(kFighters[0]);
  auto& popup = open<GameWorldReadyPopup>(PopupId::WorldReady, kSchool);
  EXPECT_EQ(driver.text("num_level"), "12");
  EXPECT_EQ(driver.text("num_ability"), "4321");

  // The open popup still shows the school's 12 and 4321. Pointing it at a field with a gatherer
  // must clear both, since a gatherer brings neither number.
  world.find<WorldResource>(kField)->gathering = {.marchId = 55, .userId = 9, .name = "Gatherer"};
  popup.setWorldPos(kField);
  driver.step();
  EXPECT_EQ(driver.text("text_target"), "Gatherer");
  EXPECT_EQ(driver.text("num_level"), "");
  EXPECT_EQ(driver.text("num_ability"), "");
}

TEST_F(MarchPreparation, TheDefenceKeepsItsOwnSoldiersAndThoseAtHome) {
  // 100 are held; the 20 that are sent stand in the school's defence.
  NNetworkWorld& soldiers = *NNetworkWorld::getInstancePtr();
  soldiers.Init();
  // The row reads as type, number held and number sent, and the defence set below accounts for the
  // 20.
  soldiers.World_Soldier_Reset(json("[[1001, 100, 20]]"));
  soldiers.m_vecDefSoldierId = {kBoxer};
  soldiers.m_vecDefSoldierCount = {20};
  CGameUI& screen = driver.open<CGameUI>();
  auto* place = screen.add<engine::Node>();
  place->setName("listview");
  place->setContentSize({462, 240});
  auto* panel = screen.addUI<GameWorldSoldierReady>();
  panel->SetListView(nullptr, nullptr, nullptr, *place);
  panel->SetParentInfo(1, 0, WorldAffectType::SoldierDefNumPlus);

  ASSERT_EQ(panel->entries().size(), 1u);
  EXPECT_EQ(panel->entries()[0]->chosen, 20);
  // The player may choose from the 80 at home and the 20 already in this defence, so all 100 are
  // on offer.
  EXPECT_EQ(panel->entries()[0]->available, 100);
  EXPECT_TRUE(driver.seesText("20/100"));
}

TEST_F(MarchPreparation, EnergyThatComesInMakesAnAttackOfACountOfNone) {
  ItemManager::getInstancePtr()->SetCash(eCashType::WorldEnergy, 0);
  auto& popup = open<GameWorldBossPopup>(PopupId::WorldBoss, kBoss);
  EXPECT_EQ(popup.attackCount(), 0);
  EXPECT_EQ(popup.maxAttackCount(), 0);

  // Widened before the multiplication, so the product is worked out in 64 bits. It pays for
  // exactly two attacks.
  ItemManager::getInstancePtr()->SetCash(eCashType::WorldEnergy, int64_t{popup.attackCost()} * 2);
  // Setting the energy is followed by this event, which tells the open popup to count again.
  LayerEventMgr::RunLayerEvent(EventId::WorldEnergyChanged);
  driver.step(2);
  // The choice rises from 0 to the smallest real attack and not to the new maximum of 2.
  EXPECT_EQ(popup.attackCount(), 1);
  EXPECT_EQ(popup.maxAttackCount(), 2);
}

TEST(MarchNumbers, WhatTheMarchPopupsWorkOut) {
  EXPECT_EQ(travelTimeText(59), "00:59");
  EXPECT_EQ(travelTimeText(61), "01:01");
  // Minutes are the largest unit, so an hour reads 60:00.
  EXPECT_EQ(travelTimeText(3600), "60:00");
  EXPECT_EQ(travelTimeText(-5), "00:00");

  // Grades above 6 carry as 6, and an unknown kind as the common goods.
  EXPECT_EQ(gatheringEstimate(2, std::vector{5, 6}), 28111 + 61844);
  // Each of the two grades counts as grade 6, worth 618 for this kind.
  EXPECT_EQ(gatheringEstimate(1, std::vector{7, 9}), 2 * 618);
  EXPECT_EQ(gatheringEstimate(3, std::vector{1}), 60);

  // A cost of 0 still allows one attack.
  EXPECT_EQ(affordableAttacks(100, 26), 3);
  EXPECT_EQ(affordableAttacks(100, 0), 1);
  // The division rounds down: 100 pays for three attacks at 26, and 10 for none.
  EXPECT_EQ(affordableAttacks(10, 26), 0);
}

TEST_F(MarchPreparation, ABossPastThePriceListCostsItsLastPrice) {
  const auto& prices = NGameDbMgr::getInstancePtr()->constants().worldBossAttackEnergy;
  // Calling back() on an empty list is undefined, so the test stops here if there are no prices.
  ASSERT_FALSE(prices.empty());
  // An index past the end is held at the last price.
  EXPECT_EQ(bossAttackCost(static_cast<int>(prices.size()) + 3), static_cast<int>(prices.back()));
  // The manager gives out its total as const. The cast lets the test set a bonus without building
  // the data it would come from.
  auto& bonuses = const_cast<WorldAffect&>(WorldAffectManager::getInstancePtr()->total());
  bonuses.set(WorldAffectType::RaidEnergyDecreasePlus, 15);
  // 85 % of the price, rounded up.
  EXPECT_EQ(bossAttackCost(1), static_cast<int>(std::ceil(0.85f * static_cast<float>(prices[1]))));
  // The total is shared through a singleton, so the bonus is taken out again.
  bonuses.set(WorldAffectType::RaidEnergyDecreasePlus, 0);
}

}  // namespace
