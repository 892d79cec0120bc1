// The city map, played by touch against the local server.

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/tilemap/tile_map.h"
#include "events/layer_event_mgr.h"
#include "lobby/hud/game_hud_ui.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/jobs/world_jobs.h"
#include "registry/command_id.h"
#include "server/world/city.h"
#include "server/world/city_ground.h"
#include "support/city_map.h"
#include "support/engine/process_memory.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/arrow_data.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_arrow.h"
#include "world/map/objects/world_monster.h"
#include "world/map/objects/world_object.h"
#include "world/map/quads/ani_move_char.h"
#include "world/map/quads/arrow_fast.h"
#include "world/map/screen/game_replay_popup.h"
#include "world/map/screen/game_world_battle_ui.h"
#include "world/map/screen/game_world_map.h"
#include "world/map/screen/game_world_tile_map.h"

using namespace engine;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer holds on to freed memory for a while, to catch late uses.
constexpr bool kSanitized = true;
#else
// The crossing test at the end of the file reads this to decide whether resident memory is
// compared at all; held-back blocks would count as growth there.
constexpr bool kSanitized = false;
#endif

constexpr Vec2 kHome{200, 396};
// Centre of the default 1280 by 720 frame. CompassAt turns the wheel at this same point in its
// other windows too, where it lies inside the frame but off the centre.
constexpr Vec2 kMiddle{640, 360};

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

/// At home on a quiet part of the map, with a monster two tiles away.
struct Explorer : Player {
  static constexpr Vec2 kMonster{201, 400};
  static constexpr DataId kMonsterRow = 300001;

  explicit Explorer(const Account& account = Account::afterTutorial().atLevel(10), Size frame = {1280, 720})
      : Player{account.with([](server::User& user) {
                 // The two tiles are written out here and have to match kHome and kMonster, which
                 // the tests look up on the map. Change one without the other and the lookups find
                 // nothing.
                 server::placeSchool(user, {200, 396});
                 server::spawn(user.game, {201, 400}, server::SiteKind::Monster, kMonsterRow, 1);
               }),
               frame} {}

  GameWorldTileMap& openMap() { return openCityMap(*this); }

  /// Whatever stands in the box of tiles that a view request asks for around the tile.
  static int objectsAround(Vec2 centre) {
    // The box comes from the client's own function, so the count follows any change to the size of
    // a view request. Both ends belong to the box. What is counted is occupied tiles, since a tile
    // adds one when the lookup gives an object.
    const TileBox box = NWorldObjMgr::MakeStPosAndEndPos(centre);
    int count = 0;
    for (float x = box.start.x; x <= box.end.x; ++x) {
      for (float y = box.start.y; y <= box.end.y; ++y) count += world().FindWorldObject({x, y}) != nullptr;
    }
    return count;
  }

  [[nodiscard]] bool asked(std::string_view command) {
    // Taking the commands empties the record, so a second call judges just what was sent since the
    // first. Tests call takeCommands() and drop the result for the same reason, to start from a
    // clean record.
    const auto commands = takeCommands();
    return std::ranges::count(commands, command) > 0;
  }

  // Cards come in the inventory's order, not by strength. A player with fewer than count
  // characters gets a shorter deck.
  std::vector<CardId> deck(size_t count = 3) const {
    std::vector<CardId> cards;
    for (const auto* card : ItemManager::getInstancePtr()->inventory().characters()) {
      if (cards.size() < count) cards.push_back(card->m_nSvIndex);
    }
    return cards;
  }
};

}  // namespace

TEST(World, TheMapOpensFromTheLobbyAndLeadsBackToTheSchool) {
  Explorer player;
  // Drops what signing in sent, so that the check for world_load_object below speaks of opening
  // the map.
  player.takeCommands();
  GameWorldTileMap& map = player.openMap();
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::World);
  EXPECT_TRUE(player.asked("world_load_object"));
  EXPECT_EQ(map.centerTile(), kHome);
  EXPECT_NE(world().FindWorldObject(kHome), nullptr) << "the own school";
  EXPECT_NE(world().find<WorldMonster>(Explorer::kMonster), nullptr);
  player.screenshot("world_map");

  player.tap("button_lobby");
  // The view has to finish changing before the state is read; the same wait follows the back key
  // further down.
  player.run(kViewChange);
  player.settle();
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
  EXPECT_EQ(world().FindWorldObject(kHome), nullptr) << "the map is emptied when it goes";

  player.openMap();
  player.back();
  player.run(kViewChange);
  player.settle();
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School) << "the back key leads there too";
}

TEST(World, PanningFlingingAndZoomingLoadWhatComesIntoView) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  player.takeCommands();

  // Four drags of 700 pixels to the left. At 0.6 seconds apiece the finger moves at about 1,170
  // pixels a second, far slower than the fling below.
  for (int drag = 0; drag < 4; ++drag) player.drag({950, 380}, {250, 380}, 0.6s);
  const Vec2 afterDrags = map.centerTile();
  EXPECT_GT(afterDrags.x, kHome.x + 10) << "dragging to the left looks to the right";
  // The map spaces out its view requests, and this wait is longer than that period. Without it the
  // request for the new middle could still be pending when the record is checked.
  player.run(5.5s);
  player.settle();
  EXPECT_TRUE(player.asked("world_load_object")) << "the middle moved, and the period passed";
  EXPECT_GT(Explorer::objectsAround(afterDrags), 0) << "the district that came into view is stocked";

  const Vec2 beforeFling = map.map()->position();
  // 200 pixels in 0.05 seconds is 4,000 pixels a second. The position is read right at the lift,
  // so any further movement to the left during the next half second is the drift and not the
  // finger.
  player.drag({700, 300}, {500, 300}, 0.05s);
  const Vec2 atLift = map.map()->position();
  player.run(0.5s);
  EXPECT_LT(map.map()->position().x, atLift.x) << "a fling drifts on after the finger lifts";
  EXPECT_LT(atLift.x, beforeFling.x);
  player.settle();
  // The check after the drags has already emptied the record, so this request belongs to the
  // fling.
  EXPECT_TRUE(player.asked("world_load_object")) << "a fling asks once it ends";

  // Six notches in and ten notches out are meant to overshoot, and the exact comparisons then show
  // that the scale stops at its limits. The static m_fScale has to follow the node's own scale.
  player.wheelAt(kMiddle, 6);
  EXPECT_EQ(map.scaleX(), GameWorldTileMap::kMaxScale);
  EXPECT_EQ(GameWorldTileMap::m_fScale, GameWorldTileMap::kMaxScale);
  player.screenshot("world_zoomed_in");
  player.wheelAt(kMiddle, -10);
  EXPECT_EQ(map.scaleX(), GameWorldTileMap::kMinScale);
  player.screenshot("world_zoomed_out");
}

TEST(World, TheCompassLeadsHome) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  // The compass is absent while home is in the middle, so its appearance after the drags and its
  // absence after the tap both show that it follows the distance from home.
  EXPECT_FALSE(player.sees("button_my_pos")) << "at home";
  for (int drag = 0; drag < 3; ++drag) player.drag({400, 600}, {900, 150}, 0.5s);
  player.run(0.5s);
  ASSERT_TRUE(player.sees("button_my_pos"));
  player.screenshot("world_compass");
  player.tap("button_my_pos");
  player.run(0.5s);
  player.settle();
  EXPECT_EQ(map.centerTile(), kHome);
  EXPECT_FALSE(player.sees("button_my_pos"));
}

class CompassAt : public testing::TestWithParam<Size> {};

// Zoomed in, the figures and their name plates are large: the compass keeps to the map tools' column, under the
// location panel and out of the middle of the window, where the player looks.
TEST_P(CompassAt, StaysUnderTheMapTools) {
  Explorer player{Account::afterTutorial().atLevel(10), GetParam()};
  player.openMap();
  // Moves well away from home, flings and zooms in fully, since the compass shows only away from
  // home and the figures are largest at this scale. The waits let the view requests and the drift
  // end before anything is measured.
  for (int drag = 0; drag < 4; ++drag) player.drag({950, 380}, {250, 380}, 0.6s);
  player.run(5.5s);
  player.settle();
  player.drag({700, 300}, {500, 300}, 0.05s);
  player.run(0.5s);
  player.settle();
  player.wheelAt(kMiddle, 6);
  player.run(0.5s);
  player.screenshot(fmt::format("world_zoomed_compass_{}", GetParam().width));
  ASSERT_TRUE(player.sees("button_my_pos"));

  const Vec2 middle = player.get("button_my_pos").worldBounds().center();
  // Measures on the screen how long 60 units of the arrow's own space are. Taking the length of
  // the difference removes the rotation and keeps the scale: at a scale of 1.5 the reach is 90,
  // and the square around the middle is 180 wide, which holds the arrow at any angle.
  const float reach = (player.get("node_arrow").toWorld({0, 60}) - player.get("node_arrow").toWorld({})).length();
  const Rect covered{middle.x - reach, middle.y - reach, 2 * reach, 2 * reach};
  const Size frame = Director::instance().frameSize();
  EXPECT_TRUE(covered.x >= 0 && covered.y >= 0 && covered.maxX() <= frame.width && covered.maxY() <= frame.height);
  // The left edge of the square has to lie in the last quarter of the window, so beyond 960 in a
  // frame 1280 wide and beyond 768 in one 1024 wide.
  EXPECT_GT(covered.x, frame.width * 0.75f) << "out of the middle of the window";
  // The two buttons joined give the column of the map tools. Y grows upwards, so a top edge at or
  // below tools.y means that the compass hangs beneath them.
  const Rect tools = player.get("button_worldmap").worldBounds().united(player.get("button_saved_list").worldBounds());
  EXPECT_TRUE(middle.x >= tools.x && middle.x <= tools.maxX() && covered.maxY() <= tools.y) << "under the map tools";
}

// The width alone names the instance, as in Width1280. GoogleTest wants unique names, so a second
// size of the same width would need the height in its name.
INSTANTIATE_TEST_SUITE_P(Windows, CompassAt, testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("Width{}", info.param.width); });

class PlatesAt : public testing::TestWithParam<Size> {};

// A newcomer walks the crowded middle of the city: each plate stands under its own figure, none lies on another, and
// none lies under the HUD's buttons, the minimap or the top bar, where it could not be read.
TEST_P(PlatesAt, KeepClearOfEachOtherAndOfTheHud) {
  const Size frame = GetParam();
  Player player{Account::afterTutorial(), frame};
  GameWorldTileMap& map = openCityMap(player);
  const Vec2 middle{frame.width / 2, frame.height / 2};
  // An overlap of up to one pixel in either direction does not count, which leaves room for
  // rounding and for boxes that merely touch. A strip 50 wide and 0.8 high passes.
  const auto meets = [](const Rect& one, const Rect& other) {
    const Rect both = one.intersection(other);
    return both.width > 1 && both.height > 1;
  };
  size_t seen = 0;
  int view = 0;
  // The pans add up. By finger travel they visit the nine places of a three by three grid, 400
  // apart across and 300 apart up and down: the start first, then its eight neighbours in a ring.
  // The empty first entry is the view as the map opens.
  for (const Vec2 pan : {Vec2{}, Vec2{-400, 0}, Vec2{0, -300}, Vec2{400, 0}, Vec2{400, 0}, Vec2{0, 300}, Vec2{0, 300},
                         Vec2{-400, 0}, Vec2{-400, 0}}) {
    if (pan != Vec2{}) player.drag(middle, middle + pan, 0.6s);
    player.run(2s);
    player.settle();
    const std::vector<CityPlate> plates = cityPlates(map, frame);
    const std::vector<Rect> covers = cityMapCovers(player);
    // With no covers found, the check against the HUD would pass without testing anything.
    ASSERT_GT(covers.size(), 10u) << "the HUD's buttons and the top bar";
    seen += plates.size();
    for (size_t one = 0; one < plates.size(); ++one) {
      const CityPlate& plate = plates[one];
      SCOPED_TRACE(
          fmt::format("view {}, the plate of the figure at {:.0f}, {:.0f}", view, plate.figure.x, plate.figure.y));
      EXPECT_NEAR(plate.box.center().x, plate.figure.x, 1) << "under its figure";
      // Bounds the top of the plate: with the figure at height 300 and a plate 20 high, the top
      // may reach 320 and no more.
      EXPECT_LE(plate.box.maxY(), plate.figure.y + plate.box.height) << "not up among the figures behind";
      // Starting after the current plate compares a pair once and keeps a plate from being held
      // against itself.
      for (size_t other = one + 1; other < plates.size(); ++other) {
        EXPECT_FALSE(meets(plate.box, plates[other].box)) << "and the figure at " << plates[other].figure.x;
      }
      for (const Rect& cover : covers) EXPECT_FALSE(meets(plate.box, cover)) << "under " << cover.x << ", " << cover.y;
    }
    if (view == 1) player.screenshot(fmt::format("world_plates_{}x{}", frame.width, frame.height));
    ++view;
  }
  // Adds up the nine views, so a figure that stays in sight counts again in the next one. The
  // bound shows that there were plates to compare.
  EXPECT_GT(seen, 30u) << "the city is crowded";
}

INSTANTIATE_TEST_SUITE_P(Windows, PlatesAt, testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("Width{}", info.param.width); });

TEST(World, ATappedTileIsTheOneUnderTheFinger) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  const auto* monster = world().find<WorldMonster>(Explorer::kMonster);
  ASSERT_NE(monster, nullptr);
  // The finger lands 10 pixels above the monster's origin on the screen, and the map has to turn
  // that point back into the monster's tile.
  player.tapAt(monster->toWorld({}) + Vec2{0, 10});
  ASSERT_TRUE(map.selectedTile());
  EXPECT_EQ(*map.selectedTile(), Explorer::kMonster);
}

TEST(World, AHuntMarchesFightsAndComesBack) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  ASSERT_TRUE(NNetworkWorld::getInstancePtr()->World_monster_Attack_Move_Send(Explorer::kMonster, player.deck()));
  player.settle();
  player.run(0.5s);
  const auto& marches = GlobalGameEventMgr::getInstancePtr()->marches;
  ASSERT_EQ(marches.size(), 1u);
  // The id is kept, not the arrow, because the arrow goes away when the march ends. The waits
  // below look it up afresh and test for null first.
  const MarchId id = marches.first()->arrow->id;
  const WorldArrow* march = world().FindArrow(id);
  ASSERT_NE(march, nullptr);
  ASSERT_NE(march->road(), nullptr);
  ASSERT_NE(march->figure(), nullptr);
  EXPECT_GT(march->road()->segmentCount(), 0);
  // A copy of the place, compared three seconds later with where the same figure has got to.
  const Vec2 start = march->figure()->position();
  player.run(3s);
  player.screenshot("world_march");
  EXPECT_GT(march->figure()->position().distance(start), 10) << "the figure walks";

  // The march keeps its id when it turns round, so a kind other than MonsterMove marks the end of
  // the way out. After that the arrow has to vanish, and the list of the player's own arrows must
  // let go of the id as well.
  player.waitUntil(
      [&] { return world().FindArrow(id) && world().FindArrow(id)->data().kind != eWorld_Move::MonsterMove; }, 90s,
      "the fight");
  player.waitUntil([&] { return world().FindArrow(id) == nullptr; }, 120s, "the way home");
  EXPECT_FALSE(world().IsFindMyArrowlist(id));
  static_cast<void>(map);
}

namespace {

/// A school near the explorer's, on the first free tile by `near`, played straight against the server.
struct Rival {
  Rival(Player& player, const std::string& name, server::Tile near)
      : school{player.addPlayer(Account::afterTutorial().named(name).atLevel(10).with([this, near](server::User& user) {
          // Runs while the school is being set up and writes the chosen tile into home, so that
          // tests can aim at it. The free tile may differ from near, which is just where the
          // search begins.
          home = server::freeTileNear(user.game, near, 1);
          server::placeSchool(user, home);
        }))} {}

  // Sends the march as the rival's own request, without touching the explorer's client. The three
  // strongest cards are read on the server. With type 0 the request carries deck and chrs; any
  // other type sends chrs and the type, and no deck.
  void march(CommandId command, Vec2 target, int type = 0) const {
    std::vector<CardId> cards;
    school.edit([&](server::User& user) {
      for (const auto* card : user.cards.strongest(3)) cards.push_back(card->id);
    });
    server::Args keys{{"destx", target.x}, {"desty", target.y}, {"deck", cards}, {"chrs", cards}};
    if (type != 0) keys = server::Args{{"destx", target.x}, {"desty", target.y}, {"chrs", cards}, {"type", type}};
    // A fatal failure leaves this function but not the test that called it, which goes on to its
    // own checks.
    ASSERT_EQ(school.send(command, keys).code(), ResultCode::Ok);
  }

  // Has to stay declared before school: members are initialised in this order, and the callback
  // passed to school's initialiser writes to home.
  server::Tile home;
  OtherPlayer school;
};

/// The roads on the map whose owner is not the player.
int strangersRoads(const GameWorldTileMap& map) {
  int count = 0;
  for (const Node* child : map.overlayLayer()->children()) {
    // The cast gives null for other kinds of node, and the test for null comes before the road's
    // type is read.
    const auto* road = dynamic_cast<const ArrowFast*>(child);
    count += road && road->type() != RoadType::Own;
  }
  return count;
}

}  // namespace

TEST(World, AnotherSchoolsMarchAppearsByPush) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  const Rival rival{player, "Eastside", {204, 392}};
  player.settle();
  // Starts from no foreign road, so the single one counted after the march has to be the rival's.
  EXPECT_EQ(strangersRoads(map), 0);
  rival.march(CommandId::WorldMonsterAttackMove, Explorer::kMonster);
  player.run(1s);
  EXPECT_EQ(strangersRoads(map), 1) << "the push alone brought it";
  player.screenshot("world_rival_march");
}

TEST(World, AnIncomingAttackWarnsLandsAndCanBeReplayed) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  std::vector<int> warnings;
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::ArrivalWarning,
                                  eventHandler([&](int level) { warnings.push_back(level); }));
  const Rival rival{player, "Eastside", {204, 392}};
  rival.march(CommandId::WorldStartMove, kHome, toInt(eWorld_Move::Attack));
  player.run(1s);
  // Other levels may be reported too; one warning of level 2 among them is enough.
  EXPECT_THAT(warnings, testing::Contains(2)) << "a hostile army is on its way";
  EXPECT_EQ(strangersRoads(map), 1);

  // Searches the layer anew on every call, since the popup does not exist until the battle has
  // been fought.
  const auto replay = [&]() -> GameReplayPopup* {
    for (Node* child : map.overlayLayer()->children()) {
      if (auto* popup = dynamic_cast<GameReplayPopup*>(child)) return popup;
    }
    return nullptr;
  };
  player.waitUntil([&] { return replay() != nullptr; }, 120s, "the battle over the school");
  player.run(4.5s);
  player.screenshot("world_attack_landed");
  player.tap("button_replay");
  player.waitForScene(SceneType::BattlePlay);
}

TEST(World, TwoOtherSchoolsAtWarAreShownSideBySide) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  const Rival attacker{player, "Eastside", {204, 392}};
  const Rival defender{player, "Westgate", {198, 400}};
  // Both schools were added after the map had opened, so the objects are asked for again before
  // one marches on the other.
  LayerEventMgr::RunLayerEvent(EventId::WorldReloadObjects);
  player.settle();
  attacker.march(CommandId::WorldStartMove, Vec2(defender.home.x, defender.home.y), toInt(eWorld_Move::Attack));
  const auto panel = [&]() -> GameWorldBattleUI* {
    for (Node* child : map.overlayLayer()->children()) {
      if (auto* shown = dynamic_cast<GameWorldBattleUI*>(child)) return shown;
    }
    return nullptr;
  };
  player.waitUntil([&] { return panel() != nullptr; }, 120s, "the battle between the two");
  player.run(3s);
  player.screenshot("world_battle_situation");
  EXPECT_TRUE(player.sees("text_atk_name"));
  EXPECT_EQ(player.text("text_atk_name"), "Eastside");
  EXPECT_EQ(player.text("text_def_name"), "Westgate");
  player.tap("button_exit");
  player.run(0.1s);
  EXPECT_EQ(panel(), nullptr);
}

TEST(World, APushThatComesWhilePanningStays) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  const Rival rival{player, "Eastside", {204, 392}};
  player.settle();
  // Touches are fed in by hand because the finger has to stay down while the rival marches; a
  // complete drag would already have lifted it.
  Input& input = Director::instance().input();
  input.touch(TouchPhase::Began, {900, 380});
  // Nineteen moves, from 880 down to 520. The rival marches after the tenth, at 700; multiples of
  // 20 are exact as floats, so the comparison holds.
  for (float x = 880; x > 500; x -= 20) {
    input.touch(TouchPhase::Moved, {x, 380});
    player.step();
    if (x == 700) rival.march(CommandId::WorldMonsterAttackMove, Explorer::kMonster);
  }
  // The finger is still down, so the push arrives in the middle of the pan. The longer wait after
  // the lift gives the next view request time to be answered, and its reply must not remove the
  // road.
  player.run(1s);
  input.touch(TouchPhase::Ended, {500, 380});
  player.run(5.5s);
  player.settle();
  EXPECT_EQ(strangersRoads(map), 1);
}

TEST(World, AViewRequestThatMustWaitTakesNothingAwayAndIsMadeLater) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  constexpr Vec2 kFirst{230, 400}, kSecond{260, 420};
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, kSecond);
  player.settle();
  // Counted on a first visit, as the measure for the two checks below. It must not be zero, or
  // equal counts would prove nothing.
  const int seen = Explorer::objectsAround(kSecond);
  ASSERT_GT(seen, 0);

  player.takeCommands();
  // The two jumps follow each other without settling, so the second comes too soon for a request
  // of its own. The reply then lists the box around kFirst while the view is at kSecond, and
  // objects outside that box have to survive it.
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, kFirst);
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, kSecond);
  player.settle();
  EXPECT_EQ(std::ranges::count(player.takeCommands(), "world_load_object"), 1) << "the second waits";
  EXPECT_EQ(map.centerTile(), kSecond);
  EXPECT_EQ(Explorer::objectsAround(kSecond), seen) << "the first reply only judges the first box";
  player.run(5.5s);
  player.settle();
  EXPECT_EQ(std::ranges::count(player.takeCommands(), "world_load_object"), 1) << "and is asked for later";
  EXPECT_EQ(Explorer::objectsAround(kSecond), seen);
}

TEST(World, AFortStandsOutOnTheMap) {
  Explorer player;
  player.openMap();
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, Vec2{128, 256});
  player.settle();
  player.run(0.5s);
  EXPECT_TRUE(player.seesText("Northgate Tech"));
  player.screenshot("world_fort");
}

TEST(World, SchoolsAndSitesStandInTheBlocksAndNotOnTheStreets) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  std::vector<std::string> misplaced;
  int seen = 0;
  // Thirteen views on a slanting line, from tile 20, 300 to tile 500, 660. An object seen from two
  // views counts twice.
  for (int step = 0; step <= 12; ++step) {
    LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, Vec2{20.f + 40.f * step, 300.f + 30.f * step});
    player.settle();
    for (const Node* child : map.objectLayer()->children()) {
      const auto* object = dynamic_cast<const WorldObject*>(child);
      if (!object || object->GetObjectType() == WorldObjectType::Fort) continue;
      const Vec2 tile = object->GetWorldPosition();
      ++seen;
      if (map.LayerTileType(tile) != 0) misplaced.push_back(fmt::format("{}, {}", tile.x, tile.y));
    }
  }
  EXPECT_GT(seen, 100);
  EXPECT_THAT(misplaced, testing::IsEmpty()) << "on ground that the map shows as blocked";
}

TEST(World, TheMapShowsAsBlockedWhatTheServerRefusesToBuildOn) {
  Explorer player;
  const GameWorldTileMap& map = player.openMap();
  using server::Tile;
  // One entry for each tile, row after row: the index is row times kColumns plus column. The
  // answers are copied out here so that the comparison can run after the edit has ended.
  std::vector<bool> open(size_t{Tile::kColumns} * Tile::kRows);
  player.edit([&](server::User& user) {
    for (int row = 0; row < Tile::kRows; ++row) {
      for (int column = 0; column < Tile::kColumns; ++column) {
        open[static_cast<size_t>(row) * Tile::kColumns + column] = user.game.city().isOpen({column, row});
      }
    }
  });
  std::vector<std::string> disagreeing;
  int blocked = 0;
  for (int row = 0; row < Tile::kRows; ++row) {
    for (int column = 0; column < Tile::kColumns; ++column) {
      const bool shownBlocked = map.LayerTileType({static_cast<float>(column), static_cast<float>(row)}) == 1;
      blocked += shownBlocked;
      // One side says blocked and the other says open, so the two agree exactly when the values
      // differ. Blocked on the map and not open on the server is true against false, and the tile
      // is skipped.
      if (shownBlocked != open[static_cast<size_t>(row) * Tile::kColumns + column]) continue;
      // Ten tiles are enough to find the cause and keep the failure message readable.
      if (disagreeing.size() < 10) disagreeing.push_back(fmt::format("{}, {}", column, row));
    }
  }
  EXPECT_GT(blocked, Tile::kColumns * Tile::kRows / 10) << "the streets, the river and the shore";
  EXPECT_THAT(disagreeing, testing::IsEmpty());
}

TEST(World, CrossingTheWholeCityKeepsWhatItHoldsFlat) {
  Explorer player;
  GameWorldTileMap& map = player.openMap();
  // Corner to corner, a view at a time. Gives the most that the map's layers held on the way.
  const auto cross = [&] {
    size_t most = 0;
    // Twenty-five views, from tile 10, 20 to tile 490, 980. The count is taken after settling in
    // each view, and the largest one is returned.
    for (int step = 0; step <= 24; ++step) {
      LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, Vec2{10.f + 20.f * step, 20.f + 40.f * step});
      player.settle();
      player.step();
      most = std::max(most, map.objectLayer()->children().size() + map.overlayLayer()->children().size());
    }
    return most;
  };
  // The first crossings stock the districts on the way, fill the cache of tiles out of view, load a picture of every
  // kind and let the allocator find its size; after them, what one crossing makes the next should give back.
  const size_t warmedUp = std::max(cross(), cross());
  EXPECT_LT(warmedUp, 400u);
  const double before = residentMegabytes();
  for (int crossing = 1; crossing <= 8; ++crossing) EXPECT_LE(cross(), warmedUp + 20) << "crossing " << crossing;
  // Two hundred objects on eight crossings, at a kilobyte each, would come to about 1.6 megabytes,
  // which is past the bound.
  if (!kSanitized) {
    // Some two hundred objects come and go on each crossing; keeping a kilobyte of each would fail this.
    EXPECT_LT(residentMegabytes() - before, 1.0) << "megabytes";
  }
}
