/*
 * Follows marches from the order to the homecoming and checks the client's march, map, soldiers,
 * balances and mail on the way. A Campaign prepares the world and the other players; sent() issues
 * the player's own orders, order() those of others, and finishLeg() or skip() moves time on to the
 * next state. Reports are read in two ways, post() for the row in the mail box and open() for its
 * detail. The steps of a test depend on each other, since each leg starts from where the last one
 * left the march.
 */
#include <gmock/gmock.h>

#include "tests/net/campaign.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "mail/box/game_post_battle_result_cell.h"

namespace {

using namespace campaign;

TEST_F(WorldRequests, AMonsterIsHuntedAndReported) {
  Campaign campaign{*this, Campaign::Strong};
  campaign.put(SiteKind::Monster, kMonster);
  ASSERT_TRUE(map().find<WorldMonster>(kSite));
  // Both balances are noted before the order, because energy is spent at departure while the gold
  // comes with the victory.
  const auto gold = player.cash(Gold);
  const auto energy = player.cash(WorldEnergy);
  sent(world().World_monster_Attack_Move_Send(kSite, army(4).vecCard));
  EXPECT_EQ(std::tuple(campaign.march().kind, campaign.march().totalSeconds), std::tuple(MonsterMove, 10));
  EXPECT_LT(player.cash(WorldEnergy), energy);
  sent(World::World_Move_Emoticon_Send(campaign.march().id, 1));
  EXPECT_EQ(map().FindArrow(campaign.march().id)->data().emoticon, 1u);

  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, MonsterReturnWin);
  // The 500 gold is already booked when the team turns back, a leg before it is home.
  EXPECT_EQ(std::tuple(player.cash(Gold), userInfo().highestMonsterLevel), std::tuple(gold + 500, 1));
  EXPECT_EQ(campaign.post<PostInfoMonsterBattle>().body.itemId, kMonster);
  const auto hunt = campaign.open<PostInfoMonsterBattle, PostDetailMonster>().monster;
  EXPECT_EQ(std::tuple(hunt.enemy.id, hunt.enemy.tile, hunt.deck.size()), std::tuple(kMonster, kSite, 4u));
  // The reward listed in the report has to be the same 500 that the balance gained.
  EXPECT_THAT(hunt.rewards, testing::Contains(testing::Field(&sPostReward::count, 500)));
  campaign.finishLeg();
  campaign.expectAllHome();
}

TEST_F(WorldRequests, ABossIsWornDown) {
  // A weak team is needed here: it must hurt the boss without finishing it, or there would be no
  // remaining health to compare.
  Campaign campaign{*this, Campaign::Weak};
  found(0);
  campaign.put(SiteKind::Boss, kBoss);
  sent(world().World_raid_Attack_Move_Send(1, kSite, army(4).vecCard));
  EXPECT_EQ(campaign.march().kind, RaidMove);
  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, RaidReturn);
  const auto boss = campaign.open<PostInfoRaidBattle, PostDetailRaid>().boss.enemy;
  EXPECT_EQ(std::tuple(boss.id, boss.tile), std::tuple(kBoss, kSite));
  EXPECT_TRUE(boss.health > 0 && boss.health < CBossData::kFullHp);
  // Looking at the area again brings the boss's new health to the map, which must then agree with
  // the report.
  campaign.look(kHome);
  EXPECT_EQ(map().find<WorldBoss>(kSite)->data().hp, boss.health);
  campaign.finishLeg();
  campaign.expectAllHome();
}

TEST_F(WorldRequests, GatherersAreCalledHomeAndThenEmptyTheField) {
  Campaign campaign{*this, Campaign::Weak};
  campaign.put(SiteKind::Field, kGoldField);
  const auto gold = player.cash(Gold);
  sent(world().World_Collect_Start_Move_Send(kSite, army(5, 10)));
  // The pair holds the boxers owned and those tied up in a march or a deck: 20 are owned and 10 of
  // them are out.
  EXPECT_EQ(boxers(), std::pair(20, 10));
  campaign.finishLeg();
  ASSERT_EQ(campaign.march().kind, Collecting);
  EXPECT_EQ(campaign.march().resource->gatheringAmount, 5000);
  campaign.expectSameAfterLogin();

  // The team is called back before the field is empty, so the harvest is a part of the 5000 and
  // leaves a remainder for the second trip.
  player.skip(10min);
  sent(World::World_Collect_Cancel_Send(campaign.march().id));
  EXPECT_EQ(campaign.march().kind, CollectReturn);
  campaign.finishLeg();
  const auto harvest = campaign.open<PostInfoCollectResult, PostDetailCollect>();
  EXPECT_GT(harvest.result.amount, 0);
  // The mail box's row names the field, as "Your team left the Gold Mine early.".
  const auto title = GamePostBattleResultCell::titleOf(campaign.post<PostInfoCollectResult>());
  ASSERT_TRUE(title);
  const auto fields = gameTables().all<DataCollectResource>();
  const auto field = std::ranges::find(fields, static_cast<int32_t>(kGoldField), &DataCollectResource::resourceKind);
  ASSERT_NE(field, fields.end());
  // The expected name is looked up in the game's tables by the kind of resource, so a renamed
  // field does not break the test.
  EXPECT_EQ(title->values, std::vector<std::string>{field->resourceName});
  EXPECT_EQ(player.cash(Gold), gold + harvest.result.amount);
  EXPECT_EQ(std::tuple(harvest.collector.tile, harvest.collector.deck.size()), std::tuple(kSite, 5u));

  sent(world().World_Collect_Start_Move_Send(kSite, army(5)));
  // The three legs are the way out, the gathering until the field is empty, and the way home.
  for (int leg = 0; leg < 3; ++leg) campaign.finishLeg();
  EXPECT_FALSE(map().FindWorldObject(kSite));
  // Both trips together bring 5000: what the first one carried off was taken from the field, and
  // the second fetched only the rest.
  EXPECT_EQ(std::tuple(player.cash(Gold), boxers()), std::tuple(gold + 5000, std::pair(20, 0)));
  campaign.expectAllHome();
}

TEST_F(WorldRequests, GatherersAreWarnedAndDrivenOut) {
  Campaign campaign{*this, Campaign::Weak};
  const OtherPlayer cy = campaign.meetCy(Campaign::Strong);
  campaign.put(SiteKind::Field, kGoldField);
  sent(world().World_Collect_Start_Move_Send(kSite, army(5, 20)));
  campaign.finishLeg();
  campaign.order(cy, CommandId::WorldCollectStartMove, kSite);
  // Cy's march to the same field counts as an arrival for the gatherers, so the warning appears
  // before he gets there.
  EXPECT_EQ(arrivals().size(), 1u);

  // By now Cy has arrived and fought: the gatherers are on their way back as losers and the
  // warning is gone.
  player.skip(41s);
  EXPECT_EQ(std::tuple(campaign.march().kind, arrivals().size()), std::tuple(CollectFail, 0u));
  const auto battle = campaign.open<PostInfoCollectBattle, PostDetailBattle>();
  EXPECT_EQ(std::tuple(battle.attacker.nickname, battle.defender.soldiers.injured), std::tuple("Cy", 6));
  campaign.finishLeg();
  // The 6 injured are taken off the 20 boxers, which leaves 14, and none of them is out any more.
  EXPECT_EQ(boxers(), std::pair(14, 0));
  campaign.expectAllHome();
}

TEST_F(WorldRequests, AnAttackIsSeenByItsVictimAndBringsPlunderHome) {
  Campaign campaign{*this, Campaign::Strong};
  const OtherPlayer cy = campaign.meetCy(Campaign::Weak);
  const auto gold = player.cash(Gold);
  sent(world().World_Start_Move_Send(Attack, kFoesTile, army(5, 20)));
  const MarchId id = campaign.march().id;
  EXPECT_EQ(map().FindArrow(id)->data().targetName, "Cy");
  // This is the victim's side: the list that Cy's own client would fetch must name the very march
  // that the player sent.
  EXPECT_EQ(cy.send(CommandId::WorldAccessNoticeList)[2][0][0].as<MarchId>(), id);
  campaign.expectSameAfterLogin();

  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, ReturnWin);
  EXPECT_EQ(campaign.post<PostInfoSingleBattle>().body.name, "Cy");
  const auto battle = campaign.open<PostInfoSingleBattle, PostDetailBattle>();
  EXPECT_TRUE(battle.result.attackerWon());
  EXPECT_EQ(battle.defender.line.deck.size(), 4u) << "a new school has a defence";
  EXPECT_EQ(battle.attacker.soldiers.count, 20);
  campaign.finishLeg();
  // The loot must be more than nothing, or the check of the balance below would hold even if no
  // plunder had been brought home.
  EXPECT_GT(battle.result.loot.gold, 0);
  EXPECT_EQ(player.cash(Gold), gold + battle.result.loot.gold);
  // The losses are read from the report instead of being fixed here, which ties the two together:
  // 6 injured would have to leave 14.
  EXPECT_EQ(boxers(), std::pair(20 - battle.attacker.soldiers.injured, 0));
  campaign.expectAllHome();
}

TEST_F(WorldRequests, TheVictimSeesTheMarchIsWarnedAndGetsTheReport) {
  Campaign campaign{*this, Campaign::Weak};
  const OtherPlayer cy = campaign.meetCy(Campaign::Strong);
  // All 20 boxers go into the defence deck, so the fight at home draws on them and they count as
  // tied up although no march is out.
  sent(NNetworkItem::CharCard_Deck_Send(eDeckSettingType::WorldDefence, {army(5, 20)}));
  const auto gold = player.cash(Gold);
  const auto id = campaign.order(cy, CommandId::WorldStartMove, kHome)[2][0].as<MarchId>();
  ASSERT_TRUE(map().FindArrow(id));
  EXPECT_EQ(map().FindArrow(id)->data().endTile, kHome);
  // Gives an empty text when no arrival has this id, so the same check serves for a warning that
  // is there and for one that has gone.
  const auto warning = [&] {
    const WorldArriveData* army = arrivals().FindArriveData(id);
    return army ? fmt::format("{} of {} with {}", army->name, army->guildName, army->cards.size()) : "";
  };
  EXPECT_EQ(warning(), "Cy of Owls with 5");
  // The list is emptied before the new login, so the second warning can come only from what the
  // login loads and not from the earlier push.
  NArriveListMgr::getInstancePtr()->clear();
  player.relogin();
  EXPECT_EQ(warning(), "Cy of Owls with 5");

  player.skip(30s);
  EXPECT_EQ(warning(), "");
  const auto battle = campaign.open<PostInfoSingleBattle, PostDetailBattle>();
  EXPECT_EQ(std::tuple(battle.attacker.nickname, battle.defender.userId), std::tuple("Cy", player.id()));
  EXPECT_EQ(player.cash(Gold), gold - battle.result.loot.gold);
  // Of the 20 boxers 6 are lost to injury. The other 14 remain in the defence deck, so both
  // numbers are 14.
  EXPECT_EQ(boxers(), std::pair(14, 14));
  campaign.expectAllHome();
}

TEST_F(WorldRequests, ARefusedMarchIsUndone) {
  Campaign campaign{*this, Campaign::Weak};
  // The client is made to believe in 25 boxers where the server knows 20. The order for 25 then
  // gets past the client's own count and is refused by the server.
  world().GetSoldierInfo(kBoxer)->nHold = 25;
  sent(world().World_Start_Move_Send(Attack, kSite, army(5, 25)));
  EXPECT_EQ(boxers(), std::pair(20, 0)) << "the server's counts replace wrong ones";
  campaign.expectAllHome();
}

TEST_F(WorldRequests, SoldierListsOfUnequalLengthSendNobody) {
  Campaign campaign{*this, Campaign::Weak};
  campaign.put(SiteKind::Field, kGoldField);
  // Two soldier ids stand against a single count. The cards still march, but the soldiers are
  // dropped as a whole rather than paired up as far as the lists reach.
  sent(world().World_Collect_Start_Move_Send(kSite, {army(5).vecCard, {kBoxer, kBoxer}, {10}}));
  EXPECT_EQ(boxers(), std::pair(20, 0));
  EXPECT_TRUE(campaign.march().soldierIds.empty());
}

TEST_F(WorldRequests, ItemsSpeedAMarchUpAndCallItBack) {
  Campaign campaign{*this, Campaign::Weak};
  constexpr Vec2 kFarAway{151, 230};
  campaign.settle("Cy", kFarAway);
  sent(world().World_Start_Move_Send(Attack, kFarAway, army(5, 20)));
  // Items name the march by its id as text. The id is read anew at each use, from the march as it
  // then stands.
  const auto use = [&](DataId item) {
    sent(NNetworkItem::Comsume_Item_Use_Send(item, 1, AccelSituation::None, std::to_string(campaign.march().id), true));
  };
  // The distant target keeps the march under way after 170 seconds, so there is still something to
  // speed up and then to call back.
  player.skip(170s);
  use(kRunningShoes);
  EXPECT_EQ(campaign.march().totalSeconds, 100);
  use(kRecallWhistle);
  player.skip(1min);
  // A recalled march has a kind of its own and ends at home, no longer at the target.
  EXPECT_EQ(std::tuple(campaign.march().kind, campaign.march().endTile), std::tuple(AttackRollback, kHome));
  campaign.finishLeg();
  EXPECT_EQ(boxers(), std::pair(20, 0));
  campaign.expectAllHome();
}

TEST_F(WorldRequests, ScoutsReportOnSchoolsBackStreetsAndForts) {
  Campaign campaign{*this, Campaign::Weak};
  const OtherPlayer cy = campaign.meetCy(Campaign::Weak);
  campaign.put(SiteKind::BackStreet, kGang);
  EXPECT_TRUE(map().find<WorldBackStreet>(kSite));
  sent(World::World_Recon_Send(kFoesTile));
  sent(World::World_Recon_BackStreet_Send(kSite));
  sent(World::World_School_Recon_Send(kFortTile));
  cy.edit([](server::User& user) {
    user.game.runAs(user, CommandId::NpcResearchStart, {{"research_uid", 4004}, {"type", 2}});
  });
  campaign.order(cy, CommandId::WorldReconUser, kHome);

  // The first round reads the posts as they were pushed. The login at its end loads them again, so
  // the second round reads the same posts from the server's list.
  for (const char* source : {"pushed", "listed"}) {
    EXPECT_EQ(campaign.post<PostInfoReconnoiter>().targetName, "Cy") << source;
    EXPECT_EQ(campaign.post<PostInfoSchoolRecon>().schoolId, kFort) << source;
    EXPECT_EQ(campaign.post<PostInfoSufferReconnoiter>().scoutName, "Cy") << source;
    campaign.expectSameAfterLogin();
  }
  const auto school = campaign.open<PostInfoReconnoiter, PostDetailRecon>();
  EXPECT_EQ(std::tuple(school.level, school.target.tile, school.defenceDeck.size()), std::tuple(1, kFoesTile, 4u));
  const auto street = campaign.open<PostInfoBackStreetRecon, PostBackStreetDetailRecon>();
  EXPECT_EQ(std::tuple(street.info.tile, street.lines[0].empty(), street.rewards.empty()),
            std::tuple(kSite, false, false));
  const auto fort = campaign.open<PostInfoSchoolRecon, PostSchoolDetailRecon>();
  EXPECT_EQ(std::tuple(fort.school.tile, fort.lines[2].size()), std::tuple(kFortTile, 15u));
}

TEST_F(WorldRequests, TransportsGoBothWays) {
  Campaign campaign{*this, Campaign::Weak};
  const OtherPlayer bob = campaign.befriendBob();
  const auto gold = player.cash(Gold);
  sent(World::World_Start_Resources_Transport_Send(bob.id(), {1000, 0, 0, 0}));
  // Sending 1000 costs 1240: the 240 on top are paid at departure and do not reach Bob, whose
  // delivery holds 1000.
  EXPECT_EQ(std::tuple(campaign.march().kind, player.cash(Gold)), std::tuple(TransportMove, gold - 1240));
  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, TransportReturn);
  const auto delivery = campaign.open<PostInfoTransportBattle, PostDetailTransport>();
  EXPECT_EQ(std::tuple(delivery.load.gold, delivery.receiver.nickname), std::tuple(1000, "Bob"));
  campaign.finishLeg();

  const Answer gift = bob.send(CommandId::WorldStartResourcesTransport,
                               {{"destuid", player.id()}, {"resources", std::vector{300, 0, 0, 0}}});
  // The gift was ordered by Bob, so the player's client must first take in the push before the
  // arrival can be looked up.
  player.settle();
  const WorldArriveData* expected = arrivals().FindArriveData(gift[4][0].as<int>());
  ASSERT_TRUE(expected);
  EXPECT_EQ(expected->resources, (std::vector{300, 0, 0, 0}));
  player.skip(11s);
  // The gift of 300 is added to what the player's own transport left, and its entry disappears
  // from the arrivals once it is delivered.
  EXPECT_EQ(std::tuple(player.cash(Gold), arrivals().size()), std::tuple(gold - 1240 + 300, 0u));
  campaign.expectAllHome();
}

}  // namespace
