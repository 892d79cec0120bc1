/*
 * Runs the tutorial's world map through its lessons and checks what it places in the world, how
 * its marches go and which reports they file. A test opens the map at one lesson through the
 * fixture, starts a march with CreateWorldArrow or a layer event, and lets the clock pass the
 * arrival before it looks at marches, tiles or mail. The lesson is a static and the world and the
 * mail come from singletons, so they are shared between tests; the fixture's destructor clears the
 * world's objects.
 */
#include "common/game_static.h"
#include "engine/core/clock.h"
#include "engine/scene/director.h"
#include "engine/tilemap/tile_map.h"
#include "events/layer_event_mgr.h"
#include "mail/box/game_post_battle_result_cell.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "net/connection/net_user_info.h"
#include "player/game_db_mgr.h"
#include "support/screen_driver.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_arrow.h"
#include "world/map/objects/world_char.h"
#include "world/map/objects/world_monster.h"
#include "world/map/objects/world_resource.h"
#include "world/map/screen/game_replay_popup.h"
#include "world/map/tutorial/game_tuto_tile_map.h"

namespace {

using namespace std::chrono_literals;
using enum eWorld_Move;
using engine::Vec2;
using Lesson = GameTutoTileMap::Lesson;

constexpr Vec2 kSchool = GameTutoTileMap::kHomeTile;
constexpr Vec2 kReportTile = GameTutoTileMap::kReportTile;
constexpr Vec2 kField{8, 10};
constexpr Vec2 kMonster{7, 12};

/// The tutorial's map alone, with the starter content and no server.
class TutorialMap : public testing::Test {
 protected:
  static constexpr UserId kPlayer = 7;

  TutorialMap() {
    NGameDbMgr::getInstancePtr()->LoadData();
    world.Init();
    // The whole record is assigned, so the fields not named here go back to their defaults and
    // keep nothing from a test before.
    ownAvata() = {.userId = kPlayer, .characterId = 10101, .name = "Corvane High"};
    // The player's own battles show no panel of other schools' fights.
    userInfo().userId = kPlayer;
  }
  // The body runs before the members are destroyed, so the world is emptied while the driver and
  // its screen still exist.
  ~TutorialMap() override { world.ClearAllObject(); }

  GameTutoTileMap& open(Lesson lesson) {
    // The lesson is static and decides what the map builds, so it has to be set before the map is
    // opened.
    GameTutoTileMap::m_cnTutoState = lesson;
    return driver.open<GameTutoTileMap>();
  }
  /// Until the march's arrival has been handled, and one frame more.
  void arrive(const GameTutoTileMap& tutorial, std::size_t march = 0) {
    // The time is copied out before the wait, because handling the arrival can turn the march into
    // another one or remove it. `at` throws if there is no such march.
    const int64_t arrival = tutorial.marches().at(march)->data().arrivalTime;
    driver.waitUntil([arrival] { return engine::Clock::instance().now() > arrival; }, 60s);
    driver.step();
  }
  /// Whether taps on two tiles reach the map, which picks the tile under each.
  bool takesTouches(const GameTutoTileMap& tutorial) {
    // Two taps, 600 points apart, because one of them could land on the tile that is selected
    // already and look like a tap that was ignored. When touches do get through, this changes the
    // selection, so a test must not count on the old one afterwards.
    const Vec2 middle = engine::Director::instance().frameSize().center();
    const Vec2 before = tutorial.selectedTile();
    driver.tapAt(middle + Vec2{300, 0});
    const Vec2 first = tutorial.selectedTile();
    driver.tapAt(middle - Vec2{300, 0});
    return first != before || tutorial.selectedTile() != before;
  }
  [[nodiscard]] static int secondsTo(Vec2 target) {
    // Tutorial marches take half the regular time, and the cast drops the fraction: 21 seconds
    // give 10.5 and so 10.
    return static_cast<int>(GameStatic::WorldDistanceTime(kSchool, target) * 0.5);
  }

  ScreenDriver driver;
  NWorldObjMgr& world = *NWorldObjMgr::getInstancePtr();
};

TEST_F(TutorialMap, TheIntroLeadsToTheGatheringLessonWithEverythingInItsPlace) {
  GameTutoTileMap& tutorial = open(Lesson::Intro);
  EXPECT_TRUE(tutorial.isInIntro());
  driver.tap("button_intro_skip");
  EXPECT_EQ(GameTutoTileMap::m_cnTutoState, Lesson::Gathering);
  EXPECT_FALSE(driver.find("button_intro_skip"));

  const auto* home = world.find<WorldChar>(kSchool);
  ASSERT_TRUE(home);
  EXPECT_EQ(home->data().userId, kPlayer);
  EXPECT_TRUE(world.find<WorldChar>(kReportTile));
  EXPECT_TRUE(world.find<WorldResource>(kField));
  EXPECT_TRUE(world.find<WorldMonster>(kMonster));
  EXPECT_EQ(tutorial.selectedTile(), kReportTile) << "the last school placed";

  // Each row holds the kind, the sub kind, the level and the number of finds expected. Resources
  // are asked for by sub kind and monsters by level, with -1 in the place not used; each kind also
  // has one row that must find nothing.
  for (const auto& [kind, subKind, level, expected] : {std::tuple{WorldSearchKind::Resource, 2, -1, 1u},
                                                       {WorldSearchKind::Resource, 9, -1, 0u},
                                                       {WorldSearchKind::Monster, -1, 1, 2u},
                                                       {WorldSearchKind::Monster, -1, 0, 0u}}) {
    EXPECT_EQ(tutorial.SearchDataList(kind, subKind, level).size(), expected) << subKind << " " << level;
  }
  EXPECT_EQ(tutorial.SearchDataList(WorldSearchKind::Resource, 2, -1).front().amount, 5000) << "what the field holds";
}

TEST_F(TutorialMap, TheIntroEndsByItselfWhenItHasPlayed) {
  open(Lesson::Intro);
  // Nothing is tapped here: within eight seconds the intro has to run out and move the lesson on
  // just as the skip button does.
  driver.run(8s);
  EXPECT_EQ(GameTutoTileMap::m_cnTutoState, Lesson::Gathering);
  EXPECT_TRUE(world.find<WorldChar>(kSchool));
}

TEST_F(TutorialMap, ADragOfAFewPointsStaysPutAndEveryTouchPicksATile) {
  GameTutoTileMap& tutorial = open(Lesson::Monsters);
  const Vec2 before = tutorial.tileMap()->position();
  const Vec2 middle = engine::Director::instance().frameSize().center();
  // Six points are too few to move the map, but the end of the touch still selects the tile under
  // it, here the school.
  driver.drag(middle, middle + Vec2{6, 0});
  EXPECT_EQ(tutorial.tileMap()->position(), before);
  EXPECT_EQ(tutorial.selectedTile(), kSchool);

  // The map follows the finger, so the tile under it at the end is the one it took hold of, the
  // school again.
  driver.drag(middle, middle + Vec2{-300, 0});
  EXPECT_NE(tutorial.tileMap()->position(), before);
  EXPECT_EQ(tutorial.selectedTile(), kSchool) << "a drag ends in a selection too, of the tile that it carried";
  // The map now lies 300 points further left, so the middle of the screen shows another tile.
  driver.tapAt(middle);
  EXPECT_NE(tutorial.selectedTile(), kSchool);
}

TEST_F(TutorialMap, TheEnemyRallyFilesAReportOfItsAttackOnThePlayersSchoolThatNamesBothSidesAndTheirFighters) {
  userInfo().nickname = "Ann";
  GameTutoTileMap& tutorial = open(Lesson::Gathering);
  LayerEventMgr::RunLayerEvent(EventId::TutorialMusterAttack);
  driver.step();
  ASSERT_EQ(tutorial.marches().size(), 1u);
  arrive(tutorial);

  GamePostManager& mail = *GamePostManager::getInstancePtr();
  const auto post = mail.getPostInfo(GameTutoTileMap::kGatheringPost);
  ASSERT_TRUE(post);
  const auto title = GamePostBattleResultCell::titleOf(*post);
  ASSERT_TRUE(title);
  // The size is asserted first because the lines below index the first value.
  ASSERT_EQ(title->values.size(), 1u);
  EXPECT_NE(title->values[0], "???");
  EXPECT_FALSE(title->values[0].empty());

  // Read from the cache, as there is no server to ask. The cast gives null both for a missing
  // detail and for one of another type, and the assertion catches either.
  const auto detail = std::dynamic_pointer_cast<const PostDetailGathering>(mail.cachedDetail(post->id));
  ASSERT_TRUE(detail);
  for (const sPostDetailGatheringInfo* side : {&detail->sides.attacker, &detail->sides.defender}) {
    EXPECT_FALSE(side->leader.nickname.empty());
    EXPECT_EQ(side->leader.cards.size(), 5u);
    // Each of the leader's five cards must also be among the cards of that side, or the report
    // would name a fighter without its data. A failure prints the card's id.
    for (const CardId card : side->leader.cards) EXPECT_TRUE(side->cards.contains(card)) << card;
  }
  EXPECT_EQ(detail->sides.attacker.leader.nickname, title->values[0]) << "the rally that attacked";
  EXPECT_EQ(detail->sides.defender.leader.nickname, "Ann");
  EXPECT_EQ(detail->sides.defender.leader.userId, kPlayer);
}

TEST_F(TutorialMap, AnAttackOnTheReportsSchoolFilesOneQuietReportAndComesHome) {
  GameTutoTileMap& tutorial = open(Lesson::Attack);
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  // Taken before the march is made, as its arrival is checked against this second.
  const int64_t start = engine::Clock::instance().now();
  tutorial.CreateWorldArrow(Attack, kReportTile);
  ASSERT_EQ(tutorial.marches().size(), 1u);
  // This attack lands two seconds before the halved time is up: with a full time of 21 seconds it
  // arrives at start + 8.
  EXPECT_EQ(tutorial.marches()[0]->data().arrivalTime, start + secondsTo(kReportTile) - 2);

  EXPECT_FALSE(takesTouches(tutorial)) << "the march locks the map";
  arrive(tutorial);
  EXPECT_FALSE(takesTouches(tutorial)) << "until the replay button is up";
  // The same entry has become the way back, so there is still one march, now with the school as
  // its end.
  const CArrowData& march = tutorial.marches()[0]->data();
  EXPECT_EQ(std::tie(march.kind, march.endTile), std::tuple(ReturnWin, kSchool));
  EXPECT_EQ(world.find<WorldChar>(kReportTile)->data().state, AvataState::Lost);
  ASSERT_TRUE(mail.getPostInfo(GameTutoTileMap::kBattlePost));
  EXPECT_FALSE(mail.m_bReplay) << "no detail is on its way";
  EXPECT_FALSE(mail.getPostInfo(GameTutoTileMap::kBattlePost)->date.empty());
  driver.run(4.5s);
  // The driver finds the button, while position and report belong to the popup around it, so this
  // climbs the parents until it meets that type.
  const engine::Node* replay = &driver.get("button_replay");
  while (replay && !dynamic_cast<const GameReplayPopup*>(replay)) replay = replay->parent();
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->position(), (tutorial.GetTileToPosTransPos(kReportTile) + Vec2{0, 140}))
      << "over the school beaten";
  EXPECT_TRUE(takesTouches(tutorial));
  driver.screenshot("world_tutorial_attack");

  // This second wait is for the way home, whose arrival time replaced the first.
  arrive(tutorial);
  EXPECT_TRUE(tutorial.marches().empty()) << "home again";

  tutorial.CreateWorldArrow(Attack, kReportTile);
  arrive(tutorial);
  EXPECT_EQ(mail.posts(ePostTabType::Battle).size(), 1u) << "one report";

  // Gives the second attack's replay button time to come up, which unlocks the map before the next
  // march locks it again.
  driver.run(4.5s);
  tutorial.CreateWorldArrow(Attack, {8, 5});
  EXPECT_FALSE(takesTouches(tutorial));
  // Index 1, because the army from the second attack is still on its way home at index 0.
  arrive(tutorial, 1);
  EXPECT_TRUE(takesTouches(tutorial)) << "another school makes no report, and nothing else would unlock the map";
}

TEST_F(TutorialMap, MonstersDieFieldsAreEmptiedAndAnEmptyTileSendsTheArmyBack) {
  GameTutoTileMap& tutorial = open(Lesson::Resources);
  const auto comeHome = [&] { driver.waitUntil([&] { return tutorial.marches().empty(); }, 60s); };

  tutorial.CreateWorldArrow(MonsterMove, kMonster);
  arrive(tutorial);
  EXPECT_EQ(tutorial.marches()[0]->data().kind, MonsterReturnWin);
  // For the tutorial the tile is free at once, but the world keeps the object until its death has
  // played, so the two lookups differ for a while.
  EXPECT_FALSE(tutorial.objectAt(kMonster));
  driver.run(3s);
  EXPECT_FALSE(world.FindWorldObject(kMonster)) << "once its death has played";
  comeHome();

  tutorial.CreateWorldArrow(CollectMove, kField);
  arrive(tutorial);
  EXPECT_EQ(tutorial.marches()[0]->data().kind, Collecting);
  EXPECT_EQ(world.find<WorldResource>(kField)->gathering.userId, kPlayer);
  // Collecting has an arrival time of its own, the end of the gathering, so the same helper waits
  // for it.
  arrive(tutorial);
  EXPECT_EQ(tutorial.marches()[0]->data().kind, CollectReturn);
  EXPECT_FALSE(world.FindWorldObject(kField));
  comeHome();

  tutorial.CreateWorldArrow(CollectMove, {12, 3});
  arrive(tutorial);
  const CArrowData& back = tutorial.marches()[0]->data();
  EXPECT_EQ(std::tie(back.kind, back.endTile), std::tuple(CollectReturn, kSchool));

  tutorial.CreateWorldArrow(CollectMove, kReportTile);
  // The army from the empty tile is still returning at index 0, so the new march is number 1.
  arrive(tutorial, 1);
  EXPECT_EQ(tutorial.marches()[1]->data().kind, CollectMove) << "a school is no field";
  EXPECT_TRUE(takesTouches(tutorial)) << "nothing else would unlock the map";
}

TEST_F(TutorialMap, ShowingTheFieldsAgainListsEachOnceInTheSearch) {
  GameTutoTileMap& tutorial = open(Lesson::Resources);
  // A copy: showing the map again makes its fields anew.
  const auto kind = world.find<WorldResource>(kField)->data().kind;
  const auto listed = [&] { return tutorial.SearchDataList(WorldSearchKind::Resource, kind, -1); };
  const std::size_t fields = listed().size();
  // Without this, a search that finds nothing before and after would pass.
  ASSERT_GT(fields, 0u);
  tutorial.setVisible(false);
  tutorial.setVisible(true);
  driver.step();
  EXPECT_EQ(listed().size(), fields);
}

TEST_F(TutorialMap, ShowingTheMapAgainBuildsItAfreshWithoutItsMarches) {
  GameTutoTileMap& tutorial = open(Lesson::Monsters);
  tutorial.CreateWorldArrow(MonsterMove, kMonster);
  // Only the first round has a march to lose. The second shows that a map which was itself rebuilt
  // can be hidden and shown again.
  for (int round = 0; round < 2; ++round) {
    tutorial.setVisible(false);
    EXPECT_TRUE(tutorial.marches().empty());
    EXPECT_FALSE(world.FindWorldObject(kSchool));
    tutorial.setVisible(true);
    driver.step();
    EXPECT_TRUE(world.find<WorldChar>(kSchool));
    EXPECT_TRUE(world.find<WorldMonster>(kMonster));
    EXPECT_FALSE(world.FindWorldObject(kReportTile)) << "the monster lesson has no schools";
  }
}

}  // namespace
