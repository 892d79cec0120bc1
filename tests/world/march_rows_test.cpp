/*
 * Feeds raw rows to the march model and checks the fields that come out. Several layouts exist:
 * the row for a march in view, the short default row, the start row and the row of the player's
 * own list, with an end that depends on the kind. Reading can also change the kind, look up a
 * march already on the map or put a leader's march there. Values of the wrong type must fall back
 * to defaults.
 */
#include "engine/core/clock.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/objects/world_arrow.h"
#include "world_fixture.h"

namespace {

using enum eWorld_Move;
using engine::Vec2;
using testing::ElementsAre;
using MarchRows = WorldFixture;

TEST_F(MarchRows, AViewRowFillsEveryField) {
  CArrowData march;
  march.SetArrowInfo(json(R"([9, "Vex", 41, 8, 2, 1, 2, 3, 4, 60, 45, 2500, 5, 800, "note", 70])"));
  EXPECT_EQ(std::tie(march.ownerId, march.ownerName, march.id, march.kind, march.emoticon),
            std::tuple(9u, "Vex", 41u, RaidReturn, 2u));
  EXPECT_EQ(std::tie(march.startTile, march.endTile), std::tuple(Vec2{1, 2}, Vec2{3, 4}));
  // The row carries 45 as seconds left, and it is stored as a moment on the clock.
  EXPECT_EQ(march.arrivalTime, engine::Clock::instance().now() + 45);
  EXPECT_EQ(std::tie(march.totalSeconds, march.raidDamage, march.targetLevel, march.battlePoint, march.amount),
            std::tuple(60, 2500, 5, 800u, 70));
}

TEST_F(MarchRows, AMusterWaitsOnceItsTimeIsUp) {
  // At zero or below, a gathering march turns into its waiting kind. With 5 seconds left it keeps
  // its kind, and an Attack keeps it even at 0.
  for (const auto& [kind, left, expected] : {std::tuple{MusterSupport, 0, MusterMoveWait},
                                             {MusterSupport, 5, MusterSupport},
                                             {BackstreetMusterRequest, -1, BackstreetMoveWait},
                                             {SchoolSupport, 0, SchoolMoveWait},
                                             {Attack, 0, Attack}}) {
    CArrowData march;
    march.SetArrowInfo(json(fmt::format(R"([9, "", 1, {}, 0, 1, 2, 3, 4, 60, {}])", kind, left)));
    EXPECT_EQ(march.kind, expected) << toInt(kind);
  }
}

TEST_F(MarchRows, ARecallSwapsTheEndsWhetherOrNotTheKindHasAReturn) {
  // The last two kinds have no return of their own and stay as they are, but their tiles are
  // swapped all the same.
  for (const auto& [kind, expected] : {std::pair{Attack, AttackRollback},
                                       {SchoolOccupySupport, SchoolSupportRollback},
                                       {CollectMove, CollectMove},
                                       {ReturnWin, ReturnWin}}) {
    CArrowData march;
    march.SetArrowDefault(json(fmt::format("[1, {}, 1, 2, 3, 4, 9, 9]", kind)));
    march.ReturnExChange();
    EXPECT_EQ(std::tie(march.kind, march.startTile, march.endTile), std::tuple(expected, Vec2{3, 4}, Vec2{1, 2}));
  }
}

TEST_F(MarchRows, TheStartRowsTailDependsOnTheKind) {
  CArrowData attack;
  // After the empty list this kind has a name, a level and the soldiers. The row names no owner,
  // so the player's own id is filled in.
  attack.SetStartArrowInfo(json(R"([1, 1, 1, 2, 3, 4, 9, 9, [], "Vex", 6, [[1001, 20], [2001, 5]]])"), false);
  EXPECT_EQ(std::tie(attack.ownerId, attack.targetName, attack.targetLevel), std::tuple(kPlayer, "Vex", 6));
  EXPECT_THAT(attack.soldierIds, ElementsAre(1001, 2001));
  EXPECT_THAT(attack.soldierCounts, ElementsAre(20, 5));

  // This march has to be on the map first. The return row that follows has the same id 2 but no
  // level, and takes the 3 from here.
  world.LoadMyStartArrow(json("[2, 4, 10, 20, 11, 22, 9, 9, [], 3, [[1001, 8]], 1]"));
  EXPECT_TRUE(GlobalGameEventMgr::getInstancePtr()->buffs.find(&ConsumeBuffEvent::buffKind, ConsumeType::StatusRage));
  CArrowData back;
  back.SetStartArrowInfo(json("[2, 5, 11, 22, 10, 20, 9, 9, [], [[1001, 8]]]"), false);
  EXPECT_EQ(back.targetLevel, 3) << "from the march on the map";
  EXPECT_THAT(back.soldierCounts, ElementsAre(8));
}

TEST_F(MarchRows, TheBattlePointIsCutAfterEachCard) {
  ItemManager& items = *ItemManager::getInstancePtr();
  // Begins with an empty item manager, so cards 1 and 2 are the ones loaded here.
  items.Init();
  for (const auto& [id, points] : {std::pair{1u, 1000.7f}, {2u, 2000.6f}}) {
    items.LoadCharCard(json(fmt::format("[{},10101,1,1,0,1,0,1]", id)));
    items.inventory().FindCharSvIndex(id)->m_fBattlePoint = points;
  }
  CArrowData march;
  march.SetMyMusterArrowInfo(json("[1, 9, 0, 1, 2, 3, 4, 9, 9, [[1, 0], [99, 0], [2, 0]]]"));
  // Each card's points lose their fraction before they are added: 1000 + 2000. Adding first would
  // give 3001.3 and so 3001. Card 99 is not held and adds nothing, yet it keeps its place in the
  // deck.
  EXPECT_EQ(march.battlePoint, 3000u);
  EXPECT_THAT(march.deck, ElementsAre(1, 99, 2));
}

TEST_F(MarchRows, AListedRowCarriesItsResultItsFieldOrItsLeader) {
  // Builds a list row whose first part is fixed, so a case gives just the kind, the time left and
  // the tail that differs.
  const auto listed = [](eWorld_Move kind, int left, std::string_view rest) {
    CArrowData march;
    march.SetMyArrowInfo(json(fmt::format("[1, {}, 0, 1, 2, 3, 4, 9, {}, [], [], {}]", kind, left, rest)), false);
    return march;
  };
  // The leading 1 says that a result follows. Its values are read for type 1 and left at zero for
  // type 2, and a leading 0 gives no result at all.
  EXPECT_THAT(listed(ReturnWin, 9, "1, [1, [4, 3, 2, 1]]").result.value().values, ElementsAre(4, 3, 2, 1));
  EXPECT_THAT(listed(ReturnWin, 9, "1, [2, [4, 3, 2, 1]]").result.value().values, ElementsAre(0, 0, 0, 0));
  EXPECT_FALSE(listed(ReturnWin, 9, "0, [1, [4, 3, 2, 1]]").result);

  // The field's numbers carry no tile of their own, so it takes the end tile of the march, (3, 4).
  const CRssData field = listed(Collecting, 9, R"(0, [], "", 0, [2, 201, 1, 900, 0, 300])").resource.value();
  EXPECT_EQ(std::tie(field.tile, field.reserve, field.gatheringAmount), std::tuple(Vec2{3, 4}, 900, 300));

  // The last list describes the leader's march. Its id becomes the parent, and the leader itself
  // is put on the map as well.
  EXPECT_EQ(listed(MusterSupport, 0, R"(0, [], "", 0, [55, 9, 0, 3, 4, 8, 8, 60, 30])").parentId, 55u);
  EXPECT_TRUE(world.FindArrow(55));
}

TEST_F(MarchRows, WrongTypesReadAsNothing) {
  // Objects, lists, text and null stand where numbers are expected, and a number and a text where
  // the row has its lists. Reading must give defaults and not throw.
  const Reply junk = json(R"([{}, [], "x", {"a": 1}, null, "y", [[]], {}, 5, 6, "z"])");
  CArrowData march;
  march.SetMyArrowInfo(junk, true);
  EXPECT_EQ(std::tie(march.id, march.kind, march.startTile), std::tuple(0u, None, Vec2{}));
  EXPECT_TRUE(march.deck.empty() && march.soldierIds.empty());
  CAvataData school;
  school.SetAvataInfo(junk);
  EXPECT_EQ(school.userId, 0u);
  // A parts list that cannot be read gives the three default parts, so the school can still be
  // drawn.
  EXPECT_THAT(school.parts, ElementsAre(1001, 1002, 1003));
}

}  // namespace
