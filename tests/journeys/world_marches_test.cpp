/*
 * Plays the player's own marches and an incoming attack against the local server and checks how
 * the march list, its popups and the warning show them. An account is prepared on the server with
 * a school, targets, troops and items, and requests or taps then set marches going. A march is
 * followed by its id, which stays the same while its kind changes from going out to gathering to
 * coming home. The client's jobs give the expected state, and the rows and popups are compared
 * with it. The last suite measures the open list against the HUD's buttons in several window
 * sizes.
 */
#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world/network_world.h"
#include "net/requests/world_move_soldier.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/accel_situation.h"
#include "server/account/bag.h"
#include "server/account/cards.h"
#include "server/rules.h"
#include "server/school/school.h"
#include "server/school/troop.h"
#include "server/world/city.h"
#include "support/city_map.h"
#include "support/player.h"
#include "support/rival_attack.h"
#include "support/shown_widgets.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/arrow_data.h"
#include "world/popups/marches/game_move_list_cell.h"
#include "world/popups/marches/game_move_list_ui.h"
#include "world/popups/marches/game_world_move_popup.h"

using namespace engine;
using server::Tile;

namespace {

using enum eWorld_Move;

constexpr Tile kHome{131, 232};
constexpr Tile kMonster{131, 216};
constexpr Tile kField{137, 224};
constexpr DataId kMonsterRow = 300001;
constexpr DataId kGoldField = 2;
constexpr DataId kBoxer = 1001;
constexpr DataId kRunningShoes = 306;

Account marcher() {
  return Account::afterTutorial().with([](server::User& user) {
    server::placeSchool(user, kHome);
    // The station's staff lets two teams march.
    server::setStaffLevel(user, SchoolNpc::President, 7);
    server::setStaffLevel(user, SchoolNpc::Station, 6);
    server::spawn(user.game, kMonster, server::SiteKind::Monster, kMonsterRow, 1);
    server::spawn(user.game, kField, server::SiteKind::Field, kGoldField, 1);
    // More than the forty that the gathering march takes along.
    user.store.get<server::Troop>(user.id, kBoxer).held = 200;
    // One pair for the hunt and one for the gatherers' way home; the long test below uses up both.
    user.bag.add(server::Pocket::Consumable, kRunningShoes, 2);
  });
}

/// The player's characters, strongest first.
std::vector<CardId> team(std::size_t size) {
  // Sorts a copy of the pointers, so the inventory keeps its own order. With too few characters
  // the result is shorter than size, and a test that indexes into it has to check the length
  // first.
  std::vector<const GameItem*> cards{ItemManager::getInstancePtr()->inventory().characters().begin(),
                                     ItemManager::getInstancePtr()->inventory().characters().end()};
  std::ranges::sort(cards, std::greater{}, &GameItem::m_fBattlePoint);
  std::vector<CardId> ids;
  for (const GameItem* card : cards | std::views::take(size)) ids.push_back(card->m_nSvIndex);
  return ids;
}

// Gives the first march of the kind, or 0 when there is none, so callers compare with 0 before
// they use the id.
MarchId marchOfKind(eWorld_Move kind) {
  for (const WorldMoveEvent* job : GlobalGameEventMgr::getInstancePtr()->marches) {
    if (job->arrow->kind == kind) return job->arrow->id;
  }
  return 0;
}

GameMoveListUI& marchList(Player& player) {
  // A missing popup and a hidden one are treated alike: both throw, which ends the test with a
  // clear message instead of a null pointer.
  auto* list = dynamic_cast<GameMoveListUI*>(dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::MoveList));
  if (!list || !list->isVisible()) throw DriverError("the march list is not shown");
  return *list;
}

/// "01:02:03" in seconds.
int secondsIn(const std::string& clock) {
  // Each part shifts the total by a factor of 60: for 01:02:03 it goes 1, 62, 3723. A clock
  // without hours works too, so 02:03 gives 123.
  int total = 0;
  for (const auto part : clock | std::views::split(':'))
    total = total * 60 + std::stoi(std::string(part.begin(), part.end()));
  return total;
}

}  // namespace

TEST(World, TheMarchListFollowsOwnMarchesAndTheirCommands) {
  Player player{marcher()};
  const std::vector<CardId> cards = team(4);
  ASSERT_EQ(cards.size(), 4u);
  // The hunt is sent and settled first, because the list is later expected to show the hunt above
  // the gatherers.
  NNetworkWorld::getInstancePtr()->World_monster_Attack_Move_Send({kMonster.x, kMonster.y}, {cards[0], cards[1]});
  player.settle();
  NNetworkWorld::getInstancePtr()->World_Collect_Start_Move_Send({kField.x, kField.y},
                                                                 {{cards[2], cards[3]}, {kBoxer}, {40}});
  player.settle();
  const MarchId hunt = marchOfKind(MonsterMove);
  const MarchId gatherers = marchOfKind(CollectMove);
  ASSERT_NE(hunt, 0u);
  ASSERT_NE(gatherers, 0u);

  player.tap("button_move_status");
  player.run(1.5s);
  GameMoveListUI& list = marchList(player);
  EXPECT_THAT(list.rowOrder(), testing::ElementsAre(hunt, gatherers));
  EXPECT_TRUE(player.seesText("On patrol"));
  EXPECT_TRUE(player.seesText("Off to gather"));
  GameMoveListCell& huntRow = *list.findRow(hunt);
  const int before = secondsIn(player.text(huntRow.get("num_time")));
  player.run(3s);
  EXPECT_LT(secondsIn(player.text(huntRow.get("num_time"))), before);
  EXPECT_GT(huntRow.get<LoadingBar>("progressbar")->percent(), 0);
  player.screenshot("world_march_list");

  // The march's speed-up popup lists the shoes; using them sends the march's id.
  player.tap(huntRow.get("button_acc", huntRow.get("node_return")));
  player.run(0.5s);
  player.screenshot("world_march_speed_up");
  player.tap("button_use");
  player.settle();
  player.run(1.5s);
  // Shows that the shoes worked and not just the clock: from 60 seconds the bound is 32, while the
  // waits since then would have left about 55.
  EXPECT_LT(secondsIn(player.text(huntRow.get("num_time"))), before / 2 + 2);

  player.tap(list.findRow(gatherers)->get("button_info"));
  player.run(1s);
  EXPECT_TRUE(player.seesText("Off to gather"));
  EXPECT_TRUE(player.seesText("40"));
  EXPECT_FALSE(player.sees("bg_notice_empty"));
  // Two cards went with the gatherers, so both places hold one picture.
  EXPECT_EQ(player.get("node_char_1").children().size(), 1u);
  EXPECT_EQ(player.get("node_char_2").children().size(), 1u);
  player.screenshot("world_march_details");
  player.tap("button_exit");
  player.run(1s);

  // The same march reaches the field and changes its kind. Its row becomes another type of cell,
  // so rows of the gatherers are looked up again after every change and not kept.
  player.waitUntil([&] { return marchOfKind(Collecting) == gatherers; }, 120s);
  player.run(1.5s);
  EXPECT_TRUE(dynamic_cast<GameMoveStayCell*>(list.findRow(gatherers)));
  player.screenshot("world_march_gathering");
  GameMoveListCell& stay = *list.findRow(gatherers);
  player.tap(stay.get("button_return", stay.get("node_colect")));
  player.settle();
  player.run(1.5s);
  EXPECT_EQ(list.findRow(gatherers)->kind(), CollectReturn);
  EXPECT_TRUE(player.seesText("Carrying home"));

  // From the school to the march on the map, and the popup about it.
  player.tap(list.findRow(gatherers)->get("button_move"));
  player.run(2.5s);
  player.settle();
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::World);
  auto* popup = dynamic_cast<GameWorldMoveMinePopup*>(
      dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::WorldMoveMine));
  ASSERT_TRUE(popup && popup->isVisible());
  EXPECT_EQ(popup->marchId(), gatherers);
  // The march is already on its way home, so the popup offers to speed up the return and no longer
  // offers to call it back.
  EXPECT_TRUE(player.sees("node_return"));
  EXPECT_TRUE(player.sees("button_acc_return"));
  EXPECT_FALSE(player.sees("button_return"));
  player.screenshot("world_march_mine");

  // The popup's own speed-up takes the second pair of shoes.
  const int64_t end = GlobalGameEventMgr::getInstancePtr()->findMarch(gatherers)->endTime;
  player.tap("button_acc_return");
  player.run(0.5s);
  // The pointer is read again after the shoes are used, so the test counts on the popup being
  // hidden then and not destroyed.
  const CGameUI* speedUp = dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::MoveAccel);
  ASSERT_TRUE(speedUp && speedUp->isVisible());
  player.tap("button_use");
  player.settle();
  player.run(1s);
  EXPECT_LT(GlobalGameEventMgr::getInstancePtr()->findMarch(gatherers)->endTime, end);
  EXPECT_FALSE(speedUp->isVisible());
  player.tap("button_pos");
  player.run(1s);
  EXPECT_FALSE(popup->isVisible());
}

TEST(World, AnIncomingAttackIsListedAndWarnedOf) {
  Player player{
      Account::afterTutorial().atLevel(10).with([](server::User& user) { server::placeSchool(user, kHome); })};
  attackFromNextDoor(player, player.addPlayer(Account::afterTutorial().named("Vex").atLevel(10)), kHome);

  const auto ids = NArriveListMgr::getInstancePtr()->GetArriveList();
  // One attack has been set up, so the first id is taken to be that of Vex's army.
  const WorldArriveData& army = *NArriveListMgr::getInstancePtr()->FindArriveData(ids.front());
  EXPECT_EQ(army.kind, Attack);
  EXPECT_EQ(army.name, "Vex");
  EXPECT_EQ(army.cards.size(), 3u);
  EXPECT_GT(army.arrivalTime, 0);
  player.step(5);
  EXPECT_TRUE(player.seesText("marching on your school"));
  player.screenshot("world_incoming_attack");
}

namespace {

/// What a node shows on the screen, with all that it holds, such as a button's caption under it.
Rect shownBounds(const Node& node) {
  // Grows the box by the visible children, level by level; a hidden child is left out with
  // everything under it. An empty box is replaced and not united, so a node without a size does
  // not stretch the result to its own place.
  Rect box = node.worldBounds();
  for (const Node* child : node.children()) {
    if (!child->isVisible()) continue;
    const Rect inner = shownBounds(*child);
    if (!inner.empty()) box = box.empty() ? inner : box.united(inner);
  }
  return box;
}

class MarchListOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

// The list lets the touches through, so it must leave every button of the HUD, which stays live, in sight.
TEST_P(MarchListOnAScreen, LeavesTheHudsButtonsUncoveredInTheSchoolAndOnTheCityMap) {
  const Size frame(GetParam().first, GetParam().second);
  Player player{marcher(), frame};
  NNetworkWorld::getInstancePtr()->World_monster_Attack_Move_Send({kMonster.x, kMonster.y}, team(2));
  player.settle();
  // Fetched once and used for both rounds, so it relies on the same HUD serving the school and the
  // city map.
  CGameUI& hud = *dynamic_cast<LobbyLayer&>(player.layer()).GetLobbyHudUI();
  for (const bool onTheMap : {false, true}) {
    if (onTheMap) openCityMap(player);
    player.tap("button_move_status");
    player.run(1.5s);
    // Called for its check alone: it throws unless the list is open.
    marchList(player);
    const Rect window = player.get("bg_move_status").worldBounds();
    const std::vector<Button*> buttons = shownWidgets<Button>(hud);
    ASSERT_FALSE(buttons.empty());
    for (const Button* button : buttons) {
      const Rect box = shownBounds(*button);
      // Up to one pixel of overlap in either direction is allowed for rounding.
      const Rect both = box.intersection(window);
      EXPECT_FALSE(both.width > 1 && both.height > 1)
          << button->name() << " at " << box.x << ", " << box.y << " to " << box.maxX() << ", " << box.maxY()
          << " lies under the list, from " << window.x << ", " << window.y << " to " << window.maxX() << ", "
          << window.maxY() << (onTheMap ? " on the map" : " in the school");
    }
    player.screenshot(fmt::format("march_list_{}_{}x{}", onTheMap ? "map" : "school", frame.width, frame.height));
    // The same button closes the list. Left open, it would be shut by the tap that starts the
    // round on the map.
    player.tap("button_move_status");
    player.run(0.5s);
  }
}

INSTANTIATE_TEST_SUITE_P(World, MarchListOnAScreen,
                         testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768}));

}  // namespace
