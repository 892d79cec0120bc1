/*
 * Checks marches that several players make together: rallies against a player, a back street or a
 * fort, and the defence against them. A muster first stands in the job lists while its members
 * gather; when the wait is over it leaves as an attack, and each member's march runs through its
 * own kinds until it is home. The tests let the player lead, support or suffer such a muster, and
 * the other side acts through order(). The last test covers bookmarks, searches and moves of the
 * school, which need no march.
 */
#include <gmock/gmock.h>

#include "tests/net/campaign.h"

namespace {

using namespace campaign;

TEST_F(WorldRequests, ARallyIsCalledOffAndThenLedToVictory) {
  Campaign campaign{*this, Campaign::Strong};
  const OtherPlayer bob = campaign.befriendBob();
  campaign.meetCy(Campaign::Weak);
  // Bob joins by the id of the player's march, so the muster has to be sent first. The same id
  // serves as the muster's id when it is refused or cancelled.
  const auto rally = [&] {
    sent(world().World_Muster_Attack_Send(kFoesTile, army(5, 20), kFiveMinutes));
    campaign.order(bob, CommandId::WorldMusterAttackSupport, {}, campaign.march().id);
    return campaign.march().id;
  };
  const MusterId first = rally();
  ASSERT_EQ(jobs.attackMusters.size(), 1u);
  // This refers to the entry in the job list itself, so it shows later changes without a new
  // lookup. It is read only until the muster is called off.
  const WorldMusterEvent& muster = *jobs.attackMusters.first();
  EXPECT_EQ(std::tuple(muster.target.name, muster.members.size()), std::tuple("Cy", 2u));
  sent(World::World_Muster_Support_Refuse_Send(0, first, bob.id()));
  // The leader counts as a member: two become one when Bob is sent away, and the muster itself
  // goes on.
  EXPECT_EQ(muster.members.size(), 1u);
  sent(World::World_Muster_Cancel_Send(first));
  player.skip(10s);
  campaign.expectAllHome();

  rally();
  campaign.expectSameAfterLogin();
  // The first leg is the waiting time. At its end the muster leaves the job list and turns into a
  // march, and the second leg ends in the fight.
  campaign.finishLeg();
  EXPECT_EQ(std::tuple(campaign.march().kind, jobs.attackMusters.size()), std::tuple(MusterAttackMove, 0u));
  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, MusterReturnWin);
  const auto sides = campaign.open<PostInfoGatheringBattle, PostDetailGathering>().sides;
  ASSERT_EQ(sides.attacker.supporters.size(), 1u);
  // The ten cards belong to both: the player brought 5, so the other 5 are Bob's.
  EXPECT_EQ(
      std::tuple(sides.attacker.supporters[0].nickname, sides.attacker.cards.size(), sides.defender.leader.nickname),
      std::tuple("Bob", 10u, "Cy"));
  campaign.finishLeg();
  campaign.expectAllHome();
}

TEST_F(WorldRequests, ASupporterFollowsAMusterIntoABackStreet) {
  Campaign campaign{*this, Campaign::Strong};
  const OtherPlayer bob = campaign.befriendBob();
  campaign.put(SiteKind::BackStreet, kGang);
  // Noted before the first muster, so the final sum of exactly 3000 more also shows that the
  // cancelled one left no trace in the gold.
  const auto gold = player.cash(Gold);
  sent(world().World_BackStreet_Muster_Send(kSite, army(5).vecCard, kFiveMinutes));
  ASSERT_EQ(jobs.attackMusters.size(), 1u);
  EXPECT_EQ(jobs.attackMusters.first()->target.tile, kSite);
  sent(World::World_Muster_Cancel_Send(campaign.march().id));

  // Now the roles change: Bob leads, and the player finds his muster in the job list and joins it
  // by its id.
  campaign.order(bob, CommandId::WorldBackstreetMusterRequest, kSite);
  ASSERT_EQ(jobs.attackMusters.size(), 1u);
  sent(world().World_Muster_Attack_Support_Send(jobs.attackMusters.first()->musterId, army(5)));
  // The player's march passes three states: waiting at Bob's side after the way there, marching
  // out with him, and returning after the win.
  for (const eWorld_Move next : {BackstreetMoveWait, BackstreetAttackMove, BackstreetReturnWin}) {
    campaign.finishLeg();
    EXPECT_EQ(campaign.march().kind, next);
  }
  EXPECT_FALSE(map().FindWorldObject(kSite));
  const auto battle = campaign.open<PostInfoBackStreetBattle, PostBackStreetDetailAttack>();
  EXPECT_EQ(std::tuple(battle.attacker.leader.nickname, battle.backStreet.tile), std::tuple("Bob", kSite));
  campaign.finishLeg();
  EXPECT_EQ(player.cash(Gold), gold + 3000);
  campaign.expectAllHome();
}

TEST_F(WorldRequests, ReinforcementsStandByAGuildMate) {
  Campaign campaign{*this, Campaign::Strong};
  campaign.befriendBob();
  // The target is the guild mate's tile, not the player's. The muster still reaches the player's
  // list of defences, which is what lets the player send help.
  campaign.order(campaign.meetCy(Campaign::Weak), CommandId::WorldMusterAttack, kMatesTile);
  ASSERT_EQ(jobs.defenceMusters.size(), 1u);
  sent(world().World_Muster_Defense_Support_Send(jobs.defenceMusters.first()->musterId, army(5, 20)));
  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, MusterMoveWait);
  campaign.expectSameAfterLogin();

  campaign.finishLeg();
  player.skip(20s);
  // Won and lost depend on the side: the supporter's march returns as a winner while the report,
  // written from the attacker's view, says that the attacker did not win.
  EXPECT_EQ(campaign.march().kind, MusterReturnWin);
  const auto battle = campaign.open<PostInfoGatheringBattle, PostDetailGathering>();
  EXPECT_FALSE(battle.result.attackerWon());
  campaign.finishLeg();
  campaign.expectAllHome();
}

TEST_F(WorldRequests, ARallyAgainstThePlayerCostsSoldiersAtTheGate) {
  Campaign campaign{*this, Campaign::Weak};
  sent(NNetworkItem::CharCard_Deck_Send(eDeckSettingType::WorldDefence, {army(5, 20)}));
  campaign.order(campaign.meetCy(Campaign::Strong), CommandId::WorldMusterAttack, kHome);
  // The five minutes cover the gathering. After them the attack is on its way and stands among the
  // arrivals with its 5 cards.
  player.skip(5min);
  ASSERT_EQ(arrivals().size(), 1u);
  EXPECT_EQ(arrivals().FindArriveData(arrivals().GetArriveList().front())->cards.size(), 5u);
  player.skip(32s);
  // Of the 20 boxers 6 are injured and the other 14 still stand in the defence deck; the arrival
  // is removed with the fight.
  EXPECT_EQ(std::tuple(boxers(), arrivals().size()), std::tuple(std::pair(14, 14), 0u));
  campaign.expectAllHome();
}

TEST_F(WorldRequests, AFortIsTakenLeftRejoinedAndLost) {
  Campaign campaign{*this, Campaign::Strong};
  const OtherPlayer bob = campaign.befriendBob();
  sent(world().World_School_Muster_Send(kFortTile, army(5, 20), 0));
  campaign.finishLeg();
  EXPECT_EQ(std::tuple(campaign.march().kind, userInfo().occupations.size()), std::tuple(SchoolOccupying, 1u));
  EXPECT_EQ(map().find<WorldMainFort>(kFortTile)->data().guildName, "Crows");
  EXPECT_EQ(campaign.post<PostInfoSchoolBattleResult>().schoolId, kFort);
  // The extra parentheses keep the comma between the template arguments from splitting the
  // expression into two macro arguments.
  EXPECT_TRUE((campaign.open<PostInfoSchoolBattle, PostSchoolDetailAttack>().result.attackerWon()));
  campaign.order(bob, CommandId::WorldSchoolOccupySupport, kFortTile);
  player.skip(3min);
  ASSERT_EQ(jobs.occupations.size(), 1u);
  EXPECT_EQ(jobs.occupations.first()->members.size(), 2u);
  campaign.expectSameAfterLogin();

  // The player leaves while Bob stays, so the occupation goes on and its lead passes to him
  // instead of ending with the leader.
  sent(World::World_School_Return_Send(kFort, player.id()));
  EXPECT_EQ(std::tuple(campaign.march().kind, jobs.occupations.first()->leaderId),
            std::tuple(SchoolOccupyReturn, bob.id()));
  campaign.finishLeg();
  campaign.expectAllHome();

  // A single card without soldiers goes back in, weak enough to be beaten by the strong Cy who
  // comes next.
  sent(world().World_School_Occupy_Support_Send(kFortTile, army(1)));
  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, SchoolOccupying);
  campaign.order(campaign.meetCy(Campaign::Strong), CommandId::WorldSchoolMusterRequest, kFortTile);
  player.skip(130s);
  // Losing the fort ends the occupation and sends the team home by another kind of march than
  // leaving it did.
  EXPECT_EQ(std::tuple(campaign.march().kind, userInfo().occupations.size()), std::tuple(SchoolReturnInjury, 0u));
  campaign.finishLeg();
  campaign.expectAllHome();
}

TEST_F(WorldRequests, BookmarksSearchesAndMovesOfTheSchool) {
  Campaign campaign{*this, Campaign::Weak};
  auto& db = *NGameDbMgr::getInstancePtr();
  sent(World::World_Bookmark_Register_Send(0, 5, 6, "old"));
  sent(World::World_Bookmark_Register_Send(1, 7, 9, "den"));
  sent(World::World_Bookmark_Delete_Send(db.BookMarkList(0).at(0).id));
  // The local list is emptied before the login, so the mark found afterwards was kept by the
  // server, and the deleted one must not come back.
  db.ClearBookMark();
  player.relogin();
  const auto marks = db.BookMarkList(sWorldBookMark::kNoKind);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(std::tie(marks[0].kind, marks[0].name, marks[0].tile), std::tuple(1, "den", Vec2{7, 9}));

  sent(World::World_Avata_RePosition_Send(kMatesTile));
  EXPECT_EQ(ownAvata().tile, kMatesTile);
  campaign.put(SiteKind::Boss, kBoss);
  sent(World::World_Search_Send(WorldSearchKind::Boss, -1, kSite, kSite));
  // The level of -1 does not narrow the search: the boss found has level 1.
  const auto finds = db.SearchDataList(WorldSearchKind::Boss, -1, -1);
  ASSERT_EQ(finds.size(), 1u);
  EXPECT_EQ(std::tie(finds[0].tile, finds[0].dataId, finds[0].level), std::tuple(kSite, kBoss, 1));
  // The player's own server is asked for as if it were another, so the boss placed above can be
  // expected. The objects go to a separate manager and not to the player's map.
  sent(World::Other_World_Load_Object_Send(userInfo().serverId, kSite, kSite));
  EXPECT_TRUE(NOtherWorldObjMgr::getInstancePtr()->find<WorldBoss>(kSite));

  sent(World::World_Avata_RePosition_Random_Send());
  // The new place is random, so the only thing to check is that the school has left its former
  // tile.
  EXPECT_NE(ownAvata().tile, kMatesTile);
  campaign.expectSameAfterLogin();
}

}  // namespace
