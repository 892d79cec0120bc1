// Armies that gather before they march: rallies, back-street musters, forts, and the rivals that join in.

#include <gmock/gmock.h>

#include <set>

#include "registry/post_kind.h"
#include "tests/server/world_marches.h"

using namespace server;
using namespace std::chrono_literals;

namespace {

TEST_F(WorldMarches, ARallyMeetsTheDefendersReinforcements) {
  const Client cat = settle("Cat", kCatsTile);
  const Client dan = settle("Dan", kSiteTile);
  // Ann and Dan share one guild, Bob and Cat the other, so Cat may not join Ann's attack but may
  // defend Bob against it.
  for (const Client& client : {ann, dan}) enrol(client, 90);
  for (const Client& client : {bob, cat}) enrol(client, 91);
  // The reply to the attack carries the muster's id at [3][0]. Supporters of both sides name that
  // same id, so it is kept as arguments to add to their marches.
  const Args muster{{"muster_uid", march(ann, CommandId::WorldMusterAttack, kBobsTile)[3][0].as<MusterId>()}};
  EXPECT_EQ(march(cat, CommandId::WorldMusterAttackSupport, {}, 5, {}, muster).code(), ResultCode::NotSameGuild);
  march(dan, CommandId::WorldMusterAttackSupport, {}, 2, {{kBoxer, 10}}, muster);
  // Dan's first support is already on its way, and a player may support a muster only once.
  EXPECT_EQ(march(dan, CommandId::WorldMusterAttackSupport, {}, 2, {}, muster).code(),
            ResultCode::AlreadyMusterSupport);
  march(cat, CommandId::WorldMusterDefenseSupport, {}, 5, {{kBoxer, 10}}, muster);
  realm.advance(1min);
  EXPECT_EQ(ownKind(dan), eWorld_Move::MusterMoveWait);
  EXPECT_EQ(realm.send(dan, CommandId::WorldMusterAttackList)[2][0][1].as<int>(), 7);
  EXPECT_EQ(realm.send(bob, CommandId::WorldMusterDefenseList)[2][0][19].size(), 2);

  // Dan waits at 60 s and is on the attack march after the restart, so the muster has to survive
  // it and still set out on time.
  realm.restart(250s);
  EXPECT_EQ(ownKind(dan), eWorld_Move::MusterAttackMove);
  EXPECT_EQ(realm.send(bob, CommandId::WorldAccessNoticeList)[2][0][4][0].size(), 7);
  realm.advance(2min);
  EXPECT_FALSE(pushed(dan, PushType::GuildGatheringAttackSupporter).json.isNull());
  EXPECT_FALSE(pushed(cat, PushType::GuildGatheringDefenceSupporter).json.isNull());
  for (const Client& client : {ann, cat, dan}) expectAllHome(client);

  // The report names each supporter, and the owner of each group of soldiers, by user id.
  const Answer detail = report(ann, PostDetailType::Gathering);
  ASSERT_FALSE(detail.json.isNull());
  const Reply sides = detail[2][2];
  // Side 0 is the attack, which Dan supported, and side 1 the defence, which Cat supported.
  ASSERT_EQ(sides[0][1].size(), 1);
  EXPECT_EQ(sides[0][1][0][0].as<UserId>(), dan.id);
  ASSERT_EQ(sides[1][1].size(), 1);
  EXPECT_EQ(sides[1][1][0][0].as<UserId>(), cat.id);
  std::set<UserId> owners;
  for (const Reply squad : sides[0][5][0]) owners.insert(squad[4].as<UserId>());
  EXPECT_TRUE(owners.contains(dan.id));
  EXPECT_FALSE(owners.contains(0));
}

TEST_F(WorldMarches, ABackStreetMusterIsCalledOffAndThenWon) {
  put(SiteKind::BackStreet, 400001);
  for (const Client& client : {ann, bob}) enrol(client, 90);
  // Calls a muster by Ann, sends Bob to support it and stops 30 s in, while it can still be called
  // off. It runs twice: the first muster is cancelled, the second is left to march.
  const auto gather = [&] {
    Args muster{{"muster_uid", march(ann, CommandId::WorldBackstreetMusterRequest, kSiteTile)[3][0].as<MusterId>()}};
    march(bob, CommandId::WorldMusterAttackSupport, {}, 5, {}, muster);
    realm.advance(30s);
    return muster;
  };
  const Args first = gather();
  // Bob takes part but did not call the muster, so he may not cancel it. This has to be asked
  // before Ann's cancel, while the muster still stands.
  EXPECT_EQ(realm.send(bob, CommandId::WorldMusterCancel, first).code(), ResultCode::IsNotMusterer);
  realm.send(ann, CommandId::WorldMusterCancel, first);
  realm.advance(20s);
  for (const Client& client : {ann, bob}) expectAllHome(client);

  // Read after the cancelled muster is home, so the difference covers the second one alone.
  const auto before = gold(bob);
  gather();
  realm.advance(10min);
  // Bob only supported, yet he gains the full 3000, the same amount as in the first loot row of
  // Ann's report below.
  EXPECT_EQ(gold(bob), before + 3000);
  for (const Client& client : {ann, bob}) expectAllHome(client);

  // The report pictures the loot by the consumables that give it: the piggy bank and the three sacks.
  const Answer won = report(ann, PostDetailType::BackStreetAttack);
  ASSERT_FALSE(won.json.isNull());
  std::vector<std::array<int, 3>> loot;
  for (const Reply reward : won[2][2][2]) {
    // Flattens each reward from [a, [b, c]] to {a, b, c}. ElementsAre then checks the order of the
    // rows as well as their content.
    loot.push_back({reward[0].as<int>(), reward[1][0].as<int>(), reward[1][1].as<int>()});
  }
  EXPECT_THAT(loot, testing::ElementsAre(std::array{2, 201, 3000}, std::array{4, 202, 400}, std::array{5, 203, 400},
                                         std::array{6, 204, 400}));
}

TEST_F(WorldMarches, AFortIsTakenReinforcedLostAndLeft) {
  const Client cat = settle("Cat", kCatsTile);
  for (const Client& client : {ann, bob}) enrol(client, 90);
  enrol(cat, 91);
  promote(ann);
  const Args now{{"mustertime", 0}};
  // Refused because nobody of Bob's guild holds the fort yet; the same command goes through below
  // once Ann occupies it.
  EXPECT_EQ(march(bob, CommandId::WorldSchoolOccupySupport, kFortTile).code(), ResultCode::SchoolIsNotOccupiedGuild);
  // With a mustertime of 0 the call, the march and the capture all fit into the three minutes that
  // follow.
  march(ann, CommandId::WorldSchoolMusterRequest, kFortTile, 5, {}, now);
  realm.advance(3min);
  EXPECT_EQ(ownKind(ann), eWorld_Move::SchoolOccupying);
  EXPECT_EQ(realm.send(bob, CommandId::WorldSchoolOccupyInfo)[3][0][0].as<int>(), kFort);
  march(bob, CommandId::WorldSchoolOccupySupport, kFortTile, 2, {{kBoxer, 10}});
  realm.advance(3min);
  EXPECT_EQ(realm.send(ann, CommandId::WorldSchoolOccupyList)[2][0][11].size(), 2);

  // The target is the player whose army is to leave, here Ann herself. Bob may not send her away;
  // when she goes, the reply names Bob, whose army is still in the fort.
  const Args annLeaves{{"school_uid", kFort}, {"target_uid", ann.id}};
  EXPECT_EQ(realm.send(bob, CommandId::WorldSchoolReturnRequest, annLeaves).code(), ResultCode::IsNotMusterer);
  EXPECT_EQ(realm.send(ann, CommandId::WorldSchoolReturnRequest, annLeaves)[3][2].as<UserId>(), bob.id);
  march(cat, CommandId::WorldSchoolMusterRequest, kFortTile, 5, {}, now);
  realm.advance(3min);
  // The push is looked for on Ann, who has left the fort by the time Cat takes it.
  EXPECT_FALSE(pushed(ann, PushType::SchoolOccupyFailure).json.isNull());
  EXPECT_EQ(ownKind(cat), eWorld_Move::SchoolOccupying);

  // The occupation runs out within these five hours, so afterwards Cat's list is empty and the
  // armies are back.
  realm.restart(5h);
  EXPECT_TRUE(realm.send(cat, CommandId::WorldSchoolOccupyList)[2].empty());
  for (const Client& client : {ann, bob, cat}) expectAllHome(client);
}

TEST_F(WorldMarches, RivalsMarchSupportAndAttackWhileAPlayerLooks) {
  // Ann is moved and raised to level 40 to make her a target. Bob keeps what he joined with and
  // serves as the contrast at the end.
  realm.edit(ann, [](User& user) {
    placeSchool(user, freeTileNear(user.game, {128, 280}, 2));
    user.profile.level = 40;
  });
  enrol(ann, 2);
  put(SiteKind::BackStreet, 400001);
  march(ann, CommandId::WorldBackstreetMusterRequest, kSiteTile);
  realm.advance(10s);
  // No other client of this test joins the muster, so more than one entry must come from rivals in
  // Ann's guild.
  EXPECT_GT(realm.send(ann, CommandId::WorldMusterAttackList)[2][0][19].size(), 1);

  view(ann, kAnnsTile);
  // A hundred steps of 45 s make 75 minutes, with the view opened beforehand.
  for (int turn = 0; turn < 100; ++turn) realm.advance(45s);
  // Fails only if both pushes are missing: a lone attack or a rally against Ann is enough.
  EXPECT_FALSE(pushed(ann, PushType::Defence).json.isNull() &&
               pushed(ann, PushType::GuildGatheringDefence).json.isNull());
  EXPECT_TRUE(pushed(bob, PushType::Defence).json.isNull()) << "Beginners are left alone";

  for (int day = 0; day < 3; ++day) realm.advance(24h);
  realm.edit([](Game& game) {
    // The condition "1" matches every row, so after three days no march may be left, and no card
    // may still be marked as marching.
    EXPECT_EQ(game.store.count<March>("1"), 0);
    EXPECT_EQ(game.store.count<Card>("state = ?", CardState::Marching), 0);
  });
}

}  // namespace
