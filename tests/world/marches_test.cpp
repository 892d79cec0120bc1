/*
 * Feeds march rows in JSON to the world and checks what becomes of them on the map. A test loads
 * its rows, lays the map out so that roads and figures exist, lets the driver run time on, then
 * reads positions, events and the job list. The player's own marches are looked up in the job
 * manager as well as in the world, those of other players in the world alone. The layout has to
 * come after the loading and before a figure or road is read.
 */
#include "player/game_db/data_default.h"
#include "player/jobs/global_game_event_mgr.h"
#include "support/draw_probe.h"
#include "world/map/objects/world_arrow.h"
#include "world/map/objects/world_resource.h"
#include "world/map/quads/ani_move_char.h"
#include "world/map/quads/arrow_fast.h"
#include "world_fixture.h"

namespace {

using namespace std::chrono_literals;
using enum eWorld_Move;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class Marches : public WorldFixture {
 protected:
  static constexpr Vec2 kTarget{12, 20};

  // The row holds id, kind, start, end, total seconds and seconds left, in that order. The result
  // is null if the world did not keep the march, as for an attack with no time left.
  WorldArrow* own(MarchId id, eWorld_Move kind, int total, int left, Vec2 from = kHome, Vec2 to = kTarget) {
    world.LoadMyStartArrow(
        json(fmt::format("[{}, {}, {}, {}, {}, {}, {}, {}]", id, kind, from.x, from.y, to.x, to.y, total, left)));
    return world.FindArrow(id);
  }
  // The 9 stands where the owner's user id goes, so the march is not the player's. The seconds are
  // written twice, as total and as left, which puts the figure at the start of its way.
  WorldArrow* other(MarchId id, eWorld_Move kind, Vec2 from, Vec2 to, int seconds = 60, int emoticon = 0) {
    world.LoadWorldMoveArrow(json(fmt::format("[{}, 9, {}, {}, {}, {}, {}, {}, {}, {}]", id, kind, emoticon, from.x,
                                              from.y, to.x, to.y, seconds, seconds)));
    return world.FindArrow(id);
  }

  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
};

TEST_F(Marches, AnOwnMarchIsFiledSelectedAndRemoved) {
  own(1, Attack, 60, 60);
  EXPECT_THAT(heard(EventId::MarchSelected), ElementsAre(1));
  EXPECT_EQ(world.selectedMarchId, 0u) << "the school is showing";
  BaseLayer::m_LayerState = LobbyView::World;
  // A muster request raises no selection, and the second row for march 3 raises no second one, so
  // only a single 3 is heard.
  own(2, MusterRequest, 60, 60);
  own(3, ReconMove, 60, 60);
  own(3, ReconMove, 60, 60);
  EXPECT_THAT(heard(EventId::MarchSelected), ElementsAre(3));
  EXPECT_EQ(world.selectedMarchId, 3u);

  // With no seconds left an attack is not kept, but an occupation is. The job list then holds 1,
  // 2, 3 and 5, march 3 counting once though it was loaded twice.
  EXPECT_FALSE(own(4, Attack, 60, 0));
  EXPECT_TRUE(own(5, SchoolOccupying, 60, 0));
  EXPECT_EQ(jobs.marches.size(), 4u);

  // The layout gives the marches their nodes, so the empty overlay below shows that removal takes
  // those away too.
  layOut();
  for (const MarchId id : {1u, 2u, 3u, 5u}) world.RemoveWorldMyArrow(id);
  EXPECT_FALSE(world.IsFindMyArrowlist(1));
  EXPECT_TRUE(jobs.marches.empty());
  EXPECT_THAT(layers.overlay->children(), IsEmpty());
}

TEST_F(Marches, ASecondReportIsMergedUnlessItIsAnotherMarch) {
  // The weak handle tells a merge from a replacement: it keeps naming the object while that lives
  // and turns null once it is destroyed.
  const engine::Weak<WorldArrow> first = other(1, Attack, kTarget, kHome);
  layOut();
  EXPECT_EQ(other(1, Attack, kTarget, kHome, 30, 2), first);
  EXPECT_EQ(std::tie(first->data().totalSeconds, first->data().emoticon), std::tuple(30, 2u));
  // The emoticon is replaced, not stacked: one child remains after each change.
  EXPECT_EQ(driver.get("node_emoticon").children().size(), 1u);
  // The push told no owner's name; the view's row that follows does.
  world.LoadWorldArrow(json(fmt::format(R"([9, "Vex", 1, {}, 2, {}, {}, {}, {}, 30, 30])", static_cast<int>(Attack),
                                        kTarget.x, kTarget.y, kHome.x, kHome.y)));
  EXPECT_EQ(world.FindArrow(1), first);
  EXPECT_EQ(first->data().ownerName, "Vex");
  EXPECT_FALSE(world.SetWorldArrowEmoticon(json("[0, 1, 2, 5]"))) << "another kind";
  // The third number has to match the kind of the march, or the emoticon is refused.
  EXPECT_TRUE(world.SetWorldArrowEmoticon(json("[0, 1, 1, 5]")));
  EXPECT_EQ(driver.get("node_emoticon").children().size(), 1u);

  // The same id with another kind and the way reversed is a new march. The first object dies with
  // its nodes, and the new one draws nothing before the next layout.
  other(1, ReturnWin, kHome, kTarget);
  EXPECT_FALSE(first);
  EXPECT_THAT(layers.overlay->children(), IsEmpty());
}

TEST_F(Marches, AnAttackWalksFightsAndReturns) {
  BaseLayer::m_LayerState = LobbyView::World;
  world.LoadWorldMonster(json("[12, 20, 300001, 1]"));
  // Two tiles in 13 seconds, of which the last 3 are not walked: after 5 of the other 10 seconds
  // the figure is halfway, at {11, 20}.
  WorldArrow& march = *own(1, Attack, 13, 13);
  layOut();
  driver.run(5s);
  EXPECT_NEAR(march.figure()->position().x, at({11, 20}).x, 3);

  driver.run(5.1s);
  // At 10.1 seconds the walk is over, so figure and road hide and the monster plays its damage
  // animation.
  EXPECT_FALSE(march.figure()->isVisible() || march.road()->isVisible());
  EXPECT_EQ(animationOf(world.FindWorldObject(kTarget)), "world_obj_nomal_monster1_damage");
  EXPECT_EQ(heard(EventId::SelectedMarchArrived).size(), 1u);
  driver.screenshot("world_brawl");
  // The brawl is a child of the overlay that goes away by itself, which is why the count falls by
  // exactly one.
  const std::size_t withBrawl = layers.overlay->children().size();
  driver.run(2s);
  EXPECT_EQ(layers.overlay->children().size(), withBrawl - 1);

  // The row turns march 1 round, from the target to home in 4 seconds. A return has no fight at
  // its end, so the figure walks for all 4.
  EXPECT_EQ(world.WorldArrowAttackReturn(json("[1, 2, 12, 20, 10, 20, 4, 4]")), 8);
  EXPECT_EQ(jobs.findMarch(1)->arrow->kind, ReturnWin);
  EXPECT_TRUE(march.figure()->isVisible());
  EXPECT_GT(march.figure()->quad()[0].position.x, 0) << "mirrored, since it heads left";
  driver.run(4.1s);
  EXPECT_NEAR(march.figure()->position().x, at(kHome).x, 1);
}

TEST_F(Marches, ASupporterSetsOffAlongTheMustersWay) {
  WorldArrow& march = *own(1, MusterSupport, 10, 10);
  layOut();
  // The supporter was bound for kTarget; now its way starts there and ends at {12, 24}. Of the 8
  // seconds 3 are kept for the fight, so it arrives after 5.
  world.WorldArrowAttackReturn(1, MusterAttackMove, kTarget, {12, 24}, 8, 8);
  driver.run(5.1s);
  EXPECT_LT(march.figure()->position().distance(at({12, 24})), 1);
}

TEST_F(Marches, ARecalledOrHurriedFigureGoesOnFromWhereItIs) {
  WorldArrow& march = *own(1, TransportMove, 20, 10);
  layOut();
  // With 10 of 20 seconds left the figure starts in the middle of its way.
  EXPECT_EQ(march.figure()->position(), at({11, 20}));
  // Two seconds now remain for the half still to go. One second later half of that is done, which
  // is {11.5, 20}.
  world.WorldArrowAccel(1, 12, 2);
  EXPECT_THAT(heard(EventId::MarchSpedUp), ElementsAre(12));
  EXPECT_EQ(jobs.findMarch(1)->period, 13);
  driver.run(1s);
  const Vec2 turningPoint = march.figure()->position();
  EXPECT_NEAR(turningPoint.x, at({11.5f, 20}).x, 5);

  // The way home starts at the turning point and not at the target, so the figure must not jump
  // when the order comes.
  world.WorldArrowReturn(1, 3, 3);
  EXPECT_EQ(march.figure()->position(), turningPoint);
  EXPECT_EQ(jobs.findMarch(1)->arrow->kind, TransportRollback);
  driver.run(3.1s);
  EXPECT_NEAR(march.figure()->position().x, at(kHome).x, 1);
}

TEST_F(Marches, TheUpkeepDropsOnlyWhatNeedsNoWordFromTheServer) {
  own(1, Attack, 5, 5);
  own(2, ReturnWin, 5, 5, kTarget, kHome);
  other(3, Attack, kTarget, kHome, 5);
  other(4, MusterMoveWait, kTarget, kHome, 0);
  other(5, Attack, kTarget, kHome, 60);
  driver.moveClock(6s);
  world.ClearOldArrow();
  // Marches 1, 2 and 3 have run out. The player's own attack stays, while their return and the
  // stranger's attack go. March 4 is a waiting muster that stays even with no time, and march 5
  // still has 54 seconds.
  for (const auto& [id, stays] : {std::pair{1u, true}, {2u, false}, {3u, false}, {4u, true}, {5u, true}}) {
    EXPECT_EQ(world.FindArrow(id) != nullptr, stays) << id;
  }
}

TEST_F(Marches, RoadsAreColouredShortenedAndClipped) {
  const WorldArrow* mine = own(1, Attack, 60, 60);
  const WorldArrow* crossing = other(2, Attack, {10, 0}, {10, 40});
  const WorldArrow* distant = other(3, Attack, {0, 0}, {5, 0});
  const WorldArrow* incoming = other(4, Attack, {10, 90}, kHome);
  const WorldArrow* waiting = other(5, MusterRequest, kTarget, kHome);
  layOut();
  EXPECT_EQ(mine->road()->type(), RoadType::Own);
  // A stranger's road that does not end at the player's school is of the far type, and this one is
  // long enough to be drawn as a single segment. The incoming road is longer still but leads home,
  // so it is a plain stranger's.
  EXPECT_EQ(crossing->road()->type(), RoadType::FarStranger);
  EXPECT_EQ(crossing->road()->segmentCount(), 1);
  EXPECT_EQ(incoming->road()->type(), RoadType::Stranger);
  EXPECT_FALSE(crossing->road()->clipped);
  EXPECT_TRUE(distant->road()->clipped && distant->figure()->clipped);
  EXPECT_FALSE(waiting->road());
}

TEST_F(Marches, NamesReadInFrontOfTheRoadsAndFiguresOfMarches) {
  world.CreateMyAvata();
  world.LoadWorldMonster(json("[12, 20, 300001, 1]"));
  const WorldArrow& march = *own(1, Attack, 60, 50);
  layOut();
  engine::Node* ownName = world.FindWorldObject(kHome)->label();
  engine::Node* targetName = world.FindWorldObject(kTarget)->label();
  const std::vector<engine::Node*> marching{march.road(), march.figure()};
  ASSERT_TRUE(ownName && targetName && marching[0] && marching[1]);
  // Each probe adds the node it hangs on to this list when it is drawn, so the list is the drawing
  // order.
  std::vector<const engine::Node*> drawn;
  for (engine::Node* node : {ownName, targetName, marching[0], marching[1]})
    node->addChild(engine::make<DrawProbe>(drawn));
  driver.step();
  // All four must be there first: a name missing from the list would be found at its end, and
  // every comparison below would pass.
  ASSERT_EQ(drawn.size(), 4u);
  for (const engine::Node* name : {ownName, targetName}) {
    const auto nameAt = std::ranges::find(drawn, name);
    for (const engine::Node* behind : marching) EXPECT_LT(std::ranges::find(drawn, behind), nameAt);
  }
  driver.screenshot("world_names_over_march");
}

TEST_F(Marches, TheFigureTakesATapWhereItWalks) {
  other(8, TransportMove, kHome, kTarget, 4);
  layOut();
  driver.run(2s);
  // After 2 of 4 seconds the figure has left home, so a tap there finds nothing; the tap has to
  // follow the figure to the middle of its way.
  driver.tapAt(map->toWorld(at(kHome)));
  EXPECT_THAT(heard(EventId::MarchSelected), IsEmpty());
  driver.tapAt(map->toWorld(at({11, 20})));
  EXPECT_THAT(heard(EventId::MarchSelected), ElementsAre(8));
  EXPECT_EQ(world.selectedMarchId, 8u);
}

TEST_F(Marches, NoTimeAndAnExpiredFigureDoNoHarm) {
  // A total of 0 gives no share of the way to work out, so the figure has to stand at the target.
  WorldArrow& march = *own(1, TransportMove, 0, 5);
  layOut();
  EXPECT_EQ(march.figure()->position(), at(kTarget));
  // The figure removes itself in the next steps. Speeding up, an emoticon and another layout must
  // then cope with a march that has none, and the layout does not make a new one.
  march.figure()->lifetime = 0;
  driver.step(2);
  world.WorldArrowAccel(1, 4, 2);
  march.SetEmoticon(1);
  layOut();
  EXPECT_FALSE(march.figure());
}

TEST_F(Marches, AReturnKillsWhatItHasBeaten) {
  world.LoadWorldBoss(json("[12, 20, 200001, 1, 2500, 0]"));
  world.LoadWorldMonster(json("[9, 20, 300001, 1]"));
  // The row ends with 2500, the same number as in the boss's row, and starts on the boss's tile;
  // the march below starts on the monster's tile. Both targets have to be gone.
  world.LoadWorldArrow(json(R"([9, "Vex", 1, 8, 0, 12, 20, 5, 5, 60, 60, 2500])"));
  other(2, MonsterReturnWin, {9, 20}, kHome);
  layOut();
  driver.run(2s);
  EXPECT_FALSE(world.FindWorldObject(kTarget));
  EXPECT_FALSE(world.FindWorldObject({9, 20}));
}

TEST_F(Marches, EveryKindHasAFigure) {
  const auto& pictures = gameConstants().worldMoveAniFile;
  ASSERT_EQ(std::ssize(pictures), kWorldMoveCount);
  // Entry 0 is left out, and the set loads a picture shared by several kinds just once. The
  // figures zigzag: number 3 stands at x 416, y 430.
  for (float place = 0; const auto& picture : std::set(pictures.begin() + 1, pictures.end())) {
    auto* figure = driver.add<AniMoveChar>();
    figure->CreateTexture(picture);
    figure->CreateAniSprite({80 + 112 * place, 280 + 150 * std::fmod(place, 2.f)}, 0.05f);
    EXPECT_EQ(figure->contentSize(), (engine::Size{144, 144})) << picture;
    ++place;
  }
  driver.screenshot("world_figures");
}

TEST_F(Marches, ARoadEndsExactlyAtItsEndAndDrawsOnlyWhatIsInView) {
  const auto roadTo = [this](Vec2 end, RoadType type = RoadType::Own) {
    auto* road = driver.add<ArrowFast>();
    road->SetArrowType(type);
    road->CreateArrow({}, end, 10);
    return road;
  };
  // Pieces are 32 long and the last is cut to fit: 100 takes three whole ones and one of 4, while
  // 128 takes exactly four. A far road has pieces up to 30 of them, and at 31 becomes one long
  // segment.
  for (const auto& [length, type, segments] : {std::tuple{100.f, RoadType::Own, 4},
                                               {128.f, RoadType::Own, 4},
                                               {10.f, RoadType::Own, 1},
                                               {30 * 32.f, RoadType::FarStranger, 30},
                                               {31 * 32.f, RoadType::FarStranger, 1}}) {
    ArrowFast* road = roadTo({0, length}, type);
    ASSERT_EQ(road->segmentCount(), segments) << length;
    EXPECT_EQ(road->segment(segments - 1)[0].position.y, length);
    road->removeFromParent();
  }
  EXPECT_EQ(roadTo({})->segmentCount(), 0);

  driver.step();
  const std::size_t before = driver.drawList().triangleCount();
  // The road spans x from -50,000 to 50,000, some 3,125 pieces, but a view 1280 wide touches at
  // most 41 of them, at two triangles each.
  roadTo({100'000, 0})->setPosition({-50'000, 300});
  driver.step();
  EXPECT_EQ(driver.drawList().triangleCount() - before, 2u * (1280 / 32 + 1));
}

}  // namespace
