// The city map's screen on its own, without a server.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/tilemap/tile_layer.h"
#include "engine/tilemap/tile_map.h"
#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/network_mgr.h"
#include "net/requests/account/network_msg.h"
#include "player/game_db_mgr.h"
#include "support/battle_reports.h"
#include "support/json.h"
#include "support/net/scripted_server.h"
#include "support/screen_driver.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/screen/game_replay_popup.h"
#include "world/map/screen/game_world_boss_damage_ui.h"
#include "world/map/screen/game_world_map.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/map/screen/world_tile_ring.h"

using engine::Vec2;

namespace {

/// Notes what the map tells it.
struct StandInRing : CGameUI, WorldTileRing {
  void SetWorldTilePos(Vec2 tile) override { tiles.push_back(tile); }
  void SetGuideSelectButton(int button) override { buttons.push_back(button); }
  void SetTileMap(GameWorldTileMap* shown) override { map = shown; }

  std::vector<Vec2> tiles;
  std::vector<int> buttons;
  GameWorldTileMap* map = nullptr;
};

class WorldMapScreen : public testing::Test {
 protected:
  static constexpr Vec2 kHome{200, 400};

  /// With a server that the test answers, which takes the first view request too.
  explicit WorldMapScreen(bool answered = false) {
    // The server has to be there before the map opens, because opening it sends the first view
    // request.
    if (answered) server.emplace(driver);
    NGameDbMgr::getInstancePtr()->LoadData();
    ownAvata() = {.userId = 7, .characterId = 10101, .tile = kHome, .name = "Corvane High"};
    // The zoom is static and would otherwise carry over from the test before.
    GameWorldTileMap::m_fScale = GameWorldTileMap::kMinScale;
    lobbyScreens().tileRing = LobbyScreens::factory<StandInRing>();
    view = &driver.open<GameWorldMap>();
    map = view->tileMap();
    // Null if the map made some other ring; the first test asserts that it did not.
    ring = dynamic_cast<StandInRing*>(map->tileRingScreen());
  }
  // The factory is shared by the whole program, so it is taken back before another test opens a
  // map.
  ~WorldMapScreen() override { lobbyScreens().tileRing = nullptr; }

  /// Where the tile's middle is on the screen.
  [[nodiscard]] Vec2 onScreen(Vec2 tile) const { return map->map()->toWorld(map->GetTileToPosTransPos(tile)); }

  template <class Screen>
  [[nodiscard]] int countOnOverlay() const {
    return static_cast<int>(std::ranges::count_if(map->overlayLayer()->children(), [](const engine::Node* child) {
      return dynamic_cast<const Screen*>(child) != nullptr;
    }));
  }

  ScreenDriver driver;
  std::optional<ScriptedServer> server;
  GameWorldMap* view = nullptr;
  GameWorldTileMap* map = nullptr;
  StandInRing* ring = nullptr;
};

class WorldMapViews : public WorldMapScreen {
 protected:
  // A test fixture is built without arguments, so this class exists to pass on that a server is
  // wanted.
  WorldMapViews() : WorldMapScreen(true) {}
};

}  // namespace

TEST_F(WorldMapScreen, ATapOpensTheRingOnTheTileAndTheNextOneClosesIt) {
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->map, map);
  EXPECT_FALSE(ring->isVisible());
  const Vec2 tile{201, 403};
  driver.tapAt(onScreen(tile));
  EXPECT_TRUE(ring->isVisible());
  EXPECT_THAT(ring->tiles, testing::ElementsAre(tile));
  EXPECT_EQ(ring->position(), map->GetTileToPosTransPos(tile));

  // A tap while the ring is open only closes it and reports no tile, which is why three taps leave
  // two tiles in the list.
  driver.tapAt(onScreen(tile));
  EXPECT_FALSE(ring->isVisible());
  driver.tapAt(onScreen({202, 402}));
  EXPECT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->tiles.size(), 2u);
}

TEST_F(WorldMapScreen, AFingerThatStaysCloseTapsAndOneThatLeavesDrags) {
  const Vec2 start = map->map()->position();
  // Nine points stay within what counts as a tap, so the ring opens and the map stays; the sixty
  // points below are a drag.
  driver.drag({640, 360}, {649, 360});
  EXPECT_EQ(map->map()->position(), start) << "9 points are still a tap";
  EXPECT_TRUE(ring->isVisible());
  driver.drag({640, 360}, {700, 360});
  EXPECT_NE(map->map()->position(), start);
}

TEST_F(WorldMapScreen, AFlingOfOneStepGoesTheWayOfThatStep) {
  driver.drag({640, 360}, {940, 360});
  driver.run(std::chrono::duration<double>(0.5));
  // A drag without duration gives the fling a single step to take its direction from, 30 points
  // along y. The one before went 300 points along x, and any of its speed left over would show as
  // a change in x.
  driver.drag({640, 360}, {640, 390}, std::chrono::duration<double>(0));
  const Vec2 released = map->map()->position();
  driver.run(std::chrono::duration<double>(0.5));
  EXPECT_EQ(map->map()->position().x, released.x) << "the earlier drag has no say in it";
  EXPECT_NE(map->map()->position().y, released.y);
}

TEST_F(WorldMapScreen, ThePinchZoomsWithinItsLimitsAndTheBoxStays) {
  const MapBounds box = map->bounds();
  // Twelve notches go past the upper limit and twenty back go past the lower one, so both ends are
  // clamped. The static scale has to follow the map's own.
  driver.wheelAt({640, 360}, 12);
  EXPECT_FLOAT_EQ(map->scaleX(), GameWorldTileMap::kMaxScale);
  EXPECT_FLOAT_EQ(GameWorldTileMap::m_fScale, GameWorldTileMap::kMaxScale);
  EXPECT_EQ(map->bounds().lowerX, box.lowerX);
  EXPECT_EQ(map->centerTile(), kHome) << "the middle stays";
  driver.wheelAt({640, 360}, -20);
  EXPECT_FLOAT_EQ(map->scaleX(), GameWorldTileMap::kMinScale);
}

TEST_F(WorldMapScreen, GoingToATileKeepsToTheMap) {
  // The map is 512 tiles wide and 1024 high, so columns run from 0 to 511 and this one lies just
  // outside. Such a request is ignored, not moved to the nearest tile.
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, Vec2{512, 0});
  driver.step();
  EXPECT_EQ(map->centerTile(), kHome) << "outside the map";
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, Vec2{300, 600});
  driver.step();
  EXPECT_EQ(map->centerTile(), (Vec2{300, 600}));
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, Vec2{511, 1023});
  driver.step();
  // Only a move is asked for here, not that the corner tile ends up in the middle.
  EXPECT_NE(map->centerTile(), (Vec2{300, 600})) << "the last tile is one of the map's";
}

TEST_F(WorldMapViews, OneThatMustWaitLeavesTheBoxOnItsWayAndIsAskedForLater) {
  ASSERT_FALSE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::WorldLoadObject)) << "the first view is on its way";
  // The network manager is updated by hand around the answer: before it so that a waiting request
  // can go out, after it so that the reply is taken in. The reply lists nothing, so objects within
  // the box it is for have to go.
  const auto answerView = [&] {
    NNetworkMgr::getInstancePtr()->Update(0);
    auto command = server->answer("[0, 0, [], [], [], [], [], [], []]");
    NNetworkMgr::getInstancePtr()->Update(0);
    driver.step();
    NNetworkMgr::getInstancePtr()->Update(0);
    return command;
  };
  auto& world = *NWorldObjMgr::getInstancePtr();
  const Vec2 far{300, 600};
  // This monster shows which box a reply is applied to: an empty reply for the box around the far
  // tile removes it, one for the box around the school must not.
  world.LoadWorldMonster(json(fmt::format("[{}, {}, 300001, 3]", far.x, far.y)));
  // The first view request is still unanswered, so the one for this new centre has to wait.
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, far);
  driver.step();
  EXPECT_EQ(map->centerTile(), far);

  answerView();
  EXPECT_TRUE(world.FindWorldObject(far)) << "the reply was for the box around the school";

  // Long enough for the request that had to wait to be sent after all.
  driver.run(std::chrono::duration<double>(5.5));
  const auto later = answerView();
  EXPECT_EQ(later.name, "world_load_object");
  const TileBox box = NWorldObjMgr::MakeStPosAndEndPos(far);
  // The start column in the body proves that this request is for the box around the far tile and
  // does not repeat the first.
  EXPECT_THAT(later.body, testing::HasSubstr(fmt::format("\"startx\":{}", box.start.x))) << later.body;
  EXPECT_FALSE(world.FindWorldObject(far)) << "its own reply did not list it";
}

TEST_F(WorldMapViews, OneAnsweredAfterTheMapIsLeftLeavesNothingInTheWorld) {
  auto& world = *NWorldObjMgr::getInstancePtr();
  const Vec2 near = kHome + Vec2{1, 2};
  // The map goes while its request is still unanswered. The reply below lists a monster close to
  // the school, inside the view asked for, so only the missing map can keep it out of the world.
  view->removeFromParent();
  NNetworkMgr::getInstancePtr()->Update(0);
  const auto command =
      server->answer(fmt::format("[0, 0, [], [], [], [[{}, {}, 300001, 3]], [], [], []]", near.x, near.y));
  NNetworkMgr::getInstancePtr()->Update(0);
  driver.step();
  EXPECT_EQ(command.name, "world_load_object");
  EXPECT_FALSE(world.FindWorldObject(near)) << "the monster of a view that nothing shows stays in the world";
}

TEST_F(WorldMapScreen, TheGuidesRingWaitsForTheNextLayout) {
  // Nothing has been laid out since these were raised, so both are held back; the layout event
  // then hands them to the ring in the order they came.
  LayerEventMgr::RunLayerEvent(EventId::GuideFocusWorldRing, 2);
  LayerEventMgr::RunLayerEvent(EventId::GuideFocusWorldRing, 5);
  driver.step();
  EXPECT_TRUE(ring->buttons.empty());
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
  driver.step();
  EXPECT_THAT(ring->buttons, testing::ElementsAre(2, 5));
  EXPECT_THAT(ring->tiles, testing::Each(kHome));
  LayerEventMgr::RunLayerEvent(EventId::GuideFocusWorldRing, 1);
  // Raised in the same frame as the guide's request, and with a value this time: the request must
  // still be served, and the event must count with or without a value.
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged, 0);
  driver.step();
  EXPECT_THAT(ring->buttons, testing::ElementsAre(2, 5, 1));
}

TEST_F(WorldMapScreen, ABattleResultShowsItsReplayForTenSeconds) {
  LayerEventMgr::RunLayerEvent(EventId::WorldBattleEffect, -1, kHome, 31);
  driver.step();
  ASSERT_EQ(countOnOverlay<GameReplayPopup>(), 1);
  // Both returns must have the same type for the lambda's result to be deduced, hence the cast of
  // the null pointer. The popup removes itself later in this test, so the pointer is good only
  // until then.
  const auto* popup = [&] {
    for (engine::Node* child : map->overlayLayer()->children()) {
      if (auto* found = dynamic_cast<GameReplayPopup*>(child)) return found;
    }
    return static_cast<GameReplayPopup*>(nullptr);
  }();
  EXPECT_EQ(popup->reportId(), 31);
  EXPECT_EQ(popup->position(), (map->GetTileToPosTransPos(kHome) + Vec2{0, 140}));
  // It starts invisible, is fully shown after 4.5 seconds, and is gone by 10.5, just past its ten.
  EXPECT_EQ(popup->opacity(), 0);
  driver.run(std::chrono::duration<double>(4.5));
  EXPECT_EQ(popup->opacity(), 255);
  driver.run(std::chrono::duration<double>(6));
  EXPECT_EQ(countOnOverlay<GameReplayPopup>(), 0);
}

TEST_F(WorldMapScreen, AFollowedBattlePulsesTheWholeMap) {
  LayerEventMgr::RunLayerEvent(EventId::SelectedMarchArrived);
  driver.run(std::chrono::duration<double>(0.15));
  // The pulse is caught on its way up at 0.15 seconds; by 0.45 the scale must be back at exactly
  // 1, or each battle would leave the map a little larger.
  EXPECT_GT(view->scaleX(), 1);
  driver.run(std::chrono::duration<double>(0.3));
  EXPECT_EQ(view->scaleX(), 1);
}

TEST_F(WorldMapScreen, ABossLabelShowsTheShareItLost) {
  auto* label = GameWorldBossDamageUI::showOn(*map->overlayLayer(), {}, 0, 25);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(driver.text("num_hp_decrease"), "-25%");
  driver.run(std::chrono::duration<double>(2));
  // Only its children are gone, so the label itself can still be asked.
  EXPECT_TRUE(label->children().empty()) << "it empties itself once it has risen";
}

TEST_F(WorldMapScreen, AReplayOfAReportAtHandReplaysThatReport) {
  auto& mail = *GamePostManager::getInstancePtr();
  const PostId report = fileBattleReport({});
  // Deliberately another post, so that the last check can pass only if the replay itself made its
  // report the current one.
  mail.m_nCurrentPost = report + 5;
  int replays = 0;
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::GoToBattleReplay, eventHandler([&] { ++replays; }));
  LayerEventMgr::RunLayerEvent(EventId::WorldBattleEffect, 0, kHome, static_cast<int>(report));
  // The button has to be fully up before it can be tapped.
  driver.run(std::chrono::duration<double>(4.5));
  driver.tap("button_replay");
  EXPECT_EQ(replays, 1);
  EXPECT_EQ(mail.m_nCurrentPost, report) << "the battle scene replays the current post";
}

TEST_F(WorldMapScreen, AReplayWithoutItsReportAsksForItOnce) {
  auto& mail = *GamePostManager::getInstancePtr();
  // No report is filed for 77 or 78, so a replay has to request the detail first. The two battles
  // are on different tiles and each gets its own popup.
  LayerEventMgr::RunLayerEvent(EventId::WorldBattleEffect, 0, kHome, 77);
  LayerEventMgr::RunLayerEvent(EventId::WorldBattleEffect, 0, Vec2{201, 402}, 78);
  driver.run(std::chrono::duration<double>(4.5));
  const auto popups = driver.findAll("button_replay");
  ASSERT_EQ(popups.size(), 2u);
  driver.tap(popups[0]);
  EXPECT_TRUE(mail.m_bReplay);
  // Noted, not written out as a number, because the order in which the driver finds the two
  // buttons does not matter here.
  const PostId asked = mail.m_nCurrentPost;
  // The popup that was tapped is hidden but stays on the overlay while it waits, so two are
  // counted here and only one is visible further down.
  EXPECT_EQ(countOnOverlay<GameReplayPopup>(), 2);
  // The request locks the screen; a touch that came all the same changes nothing.
  for (engine::Node* child : map->overlayLayer()->children()) {
    // Called directly, since a tap through the driver would be stopped by the lock.
    if (auto* other = dynamic_cast<GameReplayPopup*>(child); other && other->isVisible()) other->onReplay();
  }
  EXPECT_EQ(mail.m_nCurrentPost, asked) << "one replay waits at a time";
  EXPECT_EQ(std::ranges::count_if(map->overlayLayer()->children(),
                                  [](const engine::Node* child) {
                                    return dynamic_cast<const GameReplayPopup*>(child) && child->isVisible();
                                  }),
            1);
  // The flag belongs to the mail singleton, and left set it would have later tests start with a
  // replay waiting.
  mail.m_bReplay = false;
}

TEST_F(WorldMapScreen, NightTakesTheGroundAwayAndDayBringsItBack) {
  engine::TileLayer& ground = *map->mapLayer();
  LayerEventMgr::RunLayerEvent(EventId::WorldToggleDayNight);
  // One second is within the fade and 2.5 are past it. The tiles are dropped only at the end, or
  // the ground would vanish at once.
  driver.run(std::chrono::duration<double>(1));
  EXPECT_FALSE(GameWorldTileMap::m_bDayNight);
  EXPECT_TRUE(ground.drawsTiles()) << "while it fades";
  driver.run(std::chrono::duration<double>(1.5));
  EXPECT_FALSE(ground.drawsTiles());
  EXPECT_TRUE(map->map()->layer("buildings")->drawsTiles()) << "the houses stand by night too";

  LayerEventMgr::RunLayerEvent(EventId::WorldToggleDayNight);
  driver.step();
  EXPECT_TRUE(GameWorldTileMap::m_bDayNight);
  // Day is back within a single frame, tiles and full opacity together, with no fade to wait for.
  EXPECT_TRUE(ground.drawsTiles());
  EXPECT_EQ(ground.opacity(), 255);
}

TEST_F(WorldMapScreen, AReplayDoesNotRideOnAnotherDetailOnItsWay) {
  auto& mail = *GamePostManager::getInstancePtr();
  mail.m_nCurrentPost = 12;
  // From here a detail request for post 12 is under way. If a replay were marked as waiting now,
  // the reply for 12 would be taken for its report.
  ASSERT_TRUE(NNetworkMsg::Msg_Detail_Send(12)) << "the mail box opens a report";
  LayerEventMgr::RunLayerEvent(EventId::WorldBattleEffect, 0, kHome, 77);
  driver.step();
  for (engine::Node* child : map->overlayLayer()->children()) {
    // Called directly, without waiting for the button to come up. The popup must refuse and stay,
    // so that it can be tried again later.
    if (auto* popup = dynamic_cast<GameReplayPopup*>(child)) popup->onReplay();
  }
  EXPECT_FALSE(mail.m_bReplay) << "the report's reply must not start a replay";
  EXPECT_EQ(mail.m_nCurrentPost, 12);
  EXPECT_EQ(countOnOverlay<GameReplayPopup>(), 1);
}

TEST_F(WorldMapScreen, HousesMakeWayForWhatStandsOnTheMap) {
  engine::TileLayer& houses = *map->map()->layer(GameWorldTileMap::kBuildingsLayer);
  Vec2 site{};
  // Looks along row 400 for a house with nothing on the tile in the next row, so that it stands
  // alone there. Tile 0 is an empty place, and a site still at zero means that none was found,
  // which the assertion below reports.
  for (int column = 150; column < 250 && site == Vec2{}; ++column) {
    if (houses.tileAt(column, 400) != 0 && houses.tileAt(column, 401) == 0) site = {float(column), 400};
  }
  ASSERT_NE(site, Vec2{});
  // Kept so that the end can check for the very same house, not just for some tile.
  const auto house = houses.tileAt(static_cast<int>(site.x), static_cast<int>(site.y));
  auto& world = *NWorldObjMgr::getInstancePtr();
  // The house is taken away only when the layout event is handled, so loading the monster alone is
  // not enough.
  world.LoadWorldMonster(json(fmt::format("[{}, {}, 300001, 3]", site.x, site.y)));
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
  driver.step();
  EXPECT_EQ(houses.tileAt(static_cast<int>(site.x), static_cast<int>(site.y)), 0u);

  // Marks the monster to be taken away; the house may return only once the site is free, which is
  // given two frames here.
  world.PendingWorldObject(site);
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
  driver.step(2);
  EXPECT_EQ(houses.tileAt(static_cast<int>(site.x), static_cast<int>(site.y)), house) << "it comes back";
}
