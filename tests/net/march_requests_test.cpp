#include <gmock/gmock.h>

#include <source_location>

#include "mail/model/game_post_manager.h"
#include "mail/model/recon_detail.h"
#include "net/connection/net_user_info.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "server/cards/decks.h"
#include "server/world/city.h"
#include "tests/net/world_requests.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_arrow.h"
#include "world/map/objects/world_back_street.h"
#include "world/map/objects/world_boss.h"
#include "world/map/objects/world_char.h"
#include "world/map/objects/world_main_fort.h"
#include "world/map/objects/world_monster.h"
#include "world/map/objects/world_resource.h"

namespace {

using enum eCashType;
using enum eWorld_Move;
using engine::Vec2;
using server::SiteKind;
using World = NNetworkWorld;

constexpr DataId kBoxer = 1001;
constexpr DataId kMonster = 300001;
constexpr DataId kBoss = 200001;
constexpr DataId kGang = 400001;
constexpr DataId kGoldField = 2;
constexpr int kFort = 101;
constexpr DataId kRunningShoes = 306;
constexpr DataId kRecallWhistle = 401;
constexpr DataId kRandomMoveForm = 402;
constexpr DataId kMoveForm = 403;
constexpr int kFiveMinutes = 1;

// Beside the first fort, and clear of downtown. Neighbours are ten seconds apart.
constexpr Vec2 kSite{130, 232};
constexpr Vec2 kHome{131, 232};
constexpr Vec2 kMatesTile{132, 232};
constexpr Vec2 kFoesTile{134, 232};
constexpr Vec2 kFortTile{128, 256};

server::Tile onServer(Vec2 tile) {
  return {static_cast<int>(tile.x), static_cast<int>(tile.y)};
}

void promote(server::User& user) {
  for (server::Card* card : user.cards.all(CardKind::Character)) card->grade = 6;
}

NWorldObjMgr& map() {
  return *NWorldObjMgr::getInstancePtr();
}

World& world() {
  return *World::getInstancePtr();
}

const NArriveListMgr& arrivals() {
  return *NArriveListMgr::getInstancePtr();
}

GamePostManager& mail() {
  return *GamePostManager::getInstancePtr();
}

/// [held, sent]
std::pair<int, int> boxers() {
  const sSoldierInfo& entry = *world().GetSoldierInfo(kBoxer);
  return {entry.nHold, entry.nSend};
}

/// The first few characters who are ready.
sWorldMoveSoldier army(size_t cards, int soldiers = 0) {
  sWorldMoveSoldier army;
  for (const auto& card : ItemManager::getInstancePtr()->inventory().characters()) {
    if (card->m_nState == CardState::Ready && army.vecCard.size() < cards) army.vecCard.push_back(card->m_nSvIndex);
  }
  if (soldiers > 0) army = {army.vecCard, {kBoxer}, {soldiers}};
  return army;
}

/// The player's school at `kHome`, with what it takes to raid and to scout, and its neighbourhood.
class Campaign {
 public:
  enum Strength { Weak, Strong };

  Campaign(WorldRequests& test, Strength strength) : test_{test}, player_{test.player} {
    player_.edit([&](server::User& user) {
      constexpr int kRaidResearch = 2001;
      constexpr int kScoutResearch = 4004;
      placeSchool(user, onServer(kHome));
      user.wallet.set(Gem, 10'000);
      for (const int research : {kRaidResearch, kScoutResearch}) {
        user.game.runAs(user, CommandId::NpcResearchStart, {{"research_uid", research}, {"type", 2}});
      }
      for (const DataId item : {kRunningShoes, kRecallWhistle, kRandomMoveForm, kMoveForm}) {
        user.bag.add(server::Pocket::Consumable, item, 1);
      }
      if (strength == Strong) promote(user);
    });
    player_.relogin();
    map().CreateFortOccupation();
  }

  OtherPlayer settle(const std::string& name, Vec2 tile, Strength strength = Weak) {
    return player_.addPlayer(wellOff(name).with([=](server::User& user) {
      placeSchool(user, onServer(tile));
      if (strength == Strong) promote(user);
    }));
  }

  /// Founds the player's guild, with Bob in it.
  OtherPlayer befriendBob() {
    const OtherPlayer bob = settle("Bob", kMatesTile);
    bob.send(CommandId::GuildJoin, {{"guild_uid", test_.found(0)}});
    player_.settle();
    return bob;
  }

  /// Cy has a guild of his own.
  OtherPlayer meetCy(Strength strength) {
    const OtherPlayer cy = settle("Cy", kFoesTile, strength);
    cy.edit([](server::User& user) {
      user.profile.guild = 90;
      user.store.get<server::Guild>(user.profile.guild).name = "Owls";
    });
    return cy;
  }

  void put(SiteKind kind, DataId dataId) {
    player_.server().edit([=](server::Game& game) { spawn(game, onServer(kSite), kind, dataId, 1); });
    look(kHome);
  }

  void look(Vec2 centre) {
    const auto [first, last] = NWorldObjMgr::MakeStPosAndEndPos(centre);
    test_.sent(World::World_Load_Object_Send(first, last));
  }

  /// Another player sends all who are at home, with the keys of every command that sends an army.
  Answer order(const OtherPlayer& other, CommandId command, Vec2 target, MusterId muster = 0) {
    std::vector<CardId> cards;
    other.edit([&](server::User& user) {
      for (const server::Card* card : user.cards.strongest(5)) cards.push_back(card->id);
    });
    const auto [x, y] = onServer(target);
    const Answer answer = other.send(command, {{"destx", x},
                                               {"desty", y},
                                               {"deck", cards},
                                               {"chrs", cards},
                                               {"type", 1},
                                               {"mustertime", kFiveMinutes},
                                               {"muster_uid", muster}});
    EXPECT_EQ(answer.code(), ResultCode::Ok) << command.name;
    player_.settle();
    return answer;
  }

  /// The player's only march. Throws when there is none.
  const CArrowData& march() const {
    if (test_.jobs.marches.size() != 1) throw DriverError{fmt::format("{} marches", test_.jobs.marches.size())};
    return *test_.jobs.marches.first()->arrow;
  }

  /// Waits for the end of the march's leg.
  void finishLeg() { player_.skip(std::chrono::seconds{test_.jobs.marches.first()->secondsLeft() + 1}); }

  /// The newest post of that class.
  template <class Post>
  const Post& post() const {
    for (const auto& post : mail().posts(ePostTabType::Battle)) {
      if (const auto* found = dynamic_cast<const Post*>(post.get())) return *found;
    }
    throw DriverError{fmt::format("no post of the class {}", typeid(Post).name())};
  }

  /// Asks the server for that post's detail.
  template <class Post, class Detail>
  Detail open() {
    const PostId id = post<Post>().id;
    mail().getPostDetail(id);
    player_.settle();
    const auto detail = std::dynamic_pointer_cast<const Detail>(mail().cachedDetail(id));
    if (!detail) throw DriverError{fmt::format("no detail of the class {}", typeid(Detail).name())};
    return *detail;
  }

  void expectSameAfterLogin(std::source_location where = std::source_location::current()) {
    const std::string before = state();
    player_.relogin();
    map().CreateFortOccupation();
    EXPECT_EQ(state(), before) << "at line " << where.line();
  }

  void expectAllHome(std::source_location where = std::source_location::current()) {
    EXPECT_TRUE(test_.jobs.marches.empty()) << "at line " << where.line();
    for (const auto& card : ItemManager::getInstancePtr()->inventory().characters()) {
      EXPECT_NE(card->m_nState, CardState::Away) << "at line " << where.line();
    }
    expectSameAfterLogin(where);
  }

 private:
  /// All that the world changes in the client, a line for each thing.
  std::string state() const {
    std::string text;
    const auto add = [&](std::string_view what, auto... values) {
      text += fmt::format("{}:{}\n", what, (fmt::format(" {}", values) + ...));
    };
    add("cash", player_.cash(Gold), player_.cash(Gem), player_.cash(RedStone), player_.cash(BlueStone),
        player_.cash(YellowStone), player_.cash(WorldEnergy));
    add("school", ownAvata().tile.x, ownAvata().tile.y, userInfo().highestMonsterLevel);
    add("boxers", boxers().first, boxers().second);
    for (const int count : world().m_vecDefSoldierCount) add("at the gate", count);
    std::map<CardId, const GameItem*> cards;
    for (const auto& card : ItemManager::getInstancePtr()->inventory().characters()) cards[card->m_nSvIndex] = &*card;
    for (const auto& [id, card] : cards) add("card", id, toInt(card->m_nState), card->m_nLevel, card->m_nExp);
    for (const WorldMoveEvent* job : test_.jobs.marches) {
      const CArrowData& march = *job->arrow;
      add("march", march.id, toInt(march.kind), march.endTile.x, march.endTile.y, march.deck.size());
    }
    for (const auto* list : {&test_.jobs.attackMusters, &test_.jobs.defenceMusters}) {
      for (const WorldMusterEvent* muster : *list) add("muster", muster->musterId, muster->members.size());
    }
    for (const WorldOccupyEvent* fort : test_.jobs.occupations) add("fort", fort->fortId, fort->members.size());
    add("forts held", userInfo().occupations.size());
    for (const auto& post : mail().posts(ePostTabType::Battle)) add("report", post->id, post->kind);
    return text;
  }

  WorldRequests& test_;
  Player& player_;
};

TEST_F(WorldRequests, AMonsterIsHuntedAndReported) {
  Campaign campaign{*this, Campaign::Strong};
  campaign.put(SiteKind::Monster, kMonster);
  ASSERT_TRUE(map().find<WorldMonster>(kSite));
  const auto gold = player.cash(Gold);
  const auto energy = player.cash(WorldEnergy);
  sent(world().World_monster_Attack_Move_Send(kSite, army(4).vecCard));
  EXPECT_EQ(std::tuple(campaign.march().kind, campaign.march().totalSeconds), std::tuple(MonsterMove, 10));
  EXPECT_LT(player.cash(WorldEnergy), energy);
  sent(World::World_Move_Emoticon_Send(campaign.march().id, 1));
  EXPECT_EQ(map().FindArrow(campaign.march().id)->data().emoticon, 1u);

  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, MonsterReturnWin);
  EXPECT_EQ(std::tuple(player.cash(Gold), userInfo().highestMonsterLevel), std::tuple(gold + 500, 1));
  EXPECT_EQ(campaign.post<PostInfoMonsterBattle>().body.itemId, kMonster);
  const auto hunt = campaign.open<PostInfoMonsterBattle, PostDetailMonster>().monster;
  EXPECT_EQ(std::tuple(hunt.enemy.id, hunt.enemy.tile, hunt.deck.size()), std::tuple(kMonster, kSite, 4u));
  EXPECT_THAT(hunt.rewards, testing::Contains(testing::Field(&sPostReward::count, 500)));
  campaign.finishLeg();
  campaign.expectAllHome();
}

TEST_F(WorldRequests, ABossIsWornDown) {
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
  EXPECT_EQ(boxers(), std::pair(20, 10));
  campaign.finishLeg();
  ASSERT_EQ(campaign.march().kind, Collecting);
  EXPECT_EQ(campaign.march().resource->gatheringAmount, 5000);
  campaign.expectSameAfterLogin();

  player.skip(10min);
  sent(World::World_Collect_Cancel_Send(campaign.march().id));
  EXPECT_EQ(campaign.march().kind, CollectReturn);
  campaign.finishLeg();
  const auto harvest = campaign.open<PostInfoCollectResult, PostDetailCollect>();
  EXPECT_GT(harvest.result.amount, 0);
  EXPECT_EQ(player.cash(Gold), gold + harvest.result.amount);
  EXPECT_EQ(std::tuple(harvest.collector.tile, harvest.collector.deck.size()), std::tuple(kSite, 5u));

  sent(world().World_Collect_Start_Move_Send(kSite, army(5)));
  for (int leg = 0; leg < 3; ++leg) campaign.finishLeg();
  EXPECT_FALSE(map().FindWorldObject(kSite));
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
  EXPECT_EQ(arrivals().size(), 1u);

  player.skip(41s);
  EXPECT_EQ(std::tuple(campaign.march().kind, arrivals().size()), std::tuple(CollectFail, 0u));
  const auto battle = campaign.open<PostInfoCollectBattle, PostDetailBattle>();
  EXPECT_EQ(std::tuple(battle.attacker.nickname, battle.defender.soldiers.injured), std::tuple("Cy", 6));
  campaign.finishLeg();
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
  EXPECT_GT(battle.result.loot.gold, 0);
  EXPECT_EQ(player.cash(Gold), gold + battle.result.loot.gold);
  EXPECT_EQ(boxers(), std::pair(20 - battle.attacker.soldiers.injured, 0));
  campaign.expectAllHome();
}

TEST_F(WorldRequests, TheVictimSeesTheMarchIsWarnedAndGetsTheReport) {
  Campaign campaign{*this, Campaign::Weak};
  const OtherPlayer cy = campaign.meetCy(Campaign::Strong);
  sent(NNetworkItem::CharCard_Deck_Send(eDeckSettingType::WorldDefence, {army(5, 20)}));
  const auto gold = player.cash(Gold);
  const auto id = campaign.order(cy, CommandId::WorldStartMove, kHome)[2][0].as<MarchId>();
  ASSERT_TRUE(map().FindArrow(id));
  EXPECT_EQ(map().FindArrow(id)->data().endTile, kHome);
  const auto warning = [&] {
    const WorldArriveData* army = arrivals().FindArriveData(id);
    return army ? fmt::format("{} of {} with {}", army->name, army->guildName, army->cards.size()) : "";
  };
  EXPECT_EQ(warning(), "Cy of Owls with 5");
  NArriveListMgr::getInstancePtr()->clear();
  player.relogin();
  EXPECT_EQ(warning(), "Cy of Owls with 5");

  player.skip(30s);
  EXPECT_EQ(warning(), "");
  const auto battle = campaign.open<PostInfoSingleBattle, PostDetailBattle>();
  EXPECT_EQ(std::tuple(battle.attacker.nickname, battle.defender.userId), std::tuple("Cy", player.id()));
  EXPECT_EQ(player.cash(Gold), gold - battle.result.loot.gold);
  EXPECT_EQ(boxers(), std::pair(14, 14));
  campaign.expectAllHome();
}

TEST_F(WorldRequests, ARefusedMarchIsUndone) {
  Campaign campaign{*this, Campaign::Weak};
  world().GetSoldierInfo(kBoxer)->nHold = 25;
  sent(world().World_Start_Move_Send(Attack, kSite, army(5, 25)));
  EXPECT_EQ(boxers(), std::pair(20, 0)) << "the server's counts replace wrong ones";
  campaign.expectAllHome();
}

TEST_F(WorldRequests, SoldierListsOfUnequalLengthSendNobody) {
  Campaign campaign{*this, Campaign::Weak};
  campaign.put(SiteKind::Field, kGoldField);
  sent(world().World_Collect_Start_Move_Send(kSite, {army(5).vecCard, {kBoxer, kBoxer}, {10}}));
  EXPECT_EQ(boxers(), std::pair(20, 0));
  EXPECT_TRUE(campaign.march().soldierIds.empty());
}

TEST_F(WorldRequests, ItemsSpeedAMarchUpAndCallItBack) {
  Campaign campaign{*this, Campaign::Weak};
  constexpr Vec2 kFarAway{151, 230};
  campaign.settle("Cy", kFarAway);
  sent(world().World_Start_Move_Send(Attack, kFarAway, army(5, 20)));
  const auto use = [&](DataId item) {
    sent(NNetworkItem::Comsume_Item_Use_Send(item, 1, AccelSituation::None, std::to_string(campaign.march().id), true));
  };
  player.skip(170s);
  use(kRunningShoes);
  EXPECT_EQ(campaign.march().totalSeconds, 100);
  use(kRecallWhistle);
  player.skip(1min);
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
  EXPECT_EQ(std::tuple(campaign.march().kind, player.cash(Gold)), std::tuple(TransportMove, gold - 1240));
  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, TransportReturn);
  const auto delivery = campaign.open<PostInfoTransportBattle, PostDetailTransport>();
  EXPECT_EQ(std::tuple(delivery.load.gold, delivery.receiver.nickname), std::tuple(1000, "Bob"));
  campaign.finishLeg();

  const Answer gift = bob.send(CommandId::WorldStartResourcesTransport,
                               {{"destuid", player.id()}, {"resources", std::vector{300, 0, 0, 0}}});
  player.settle();
  const WorldArriveData* expected = arrivals().FindArriveData(gift[4][0].as<int>());
  ASSERT_TRUE(expected);
  EXPECT_EQ(expected->resources, (std::vector{300, 0, 0, 0}));
  player.skip(11s);
  EXPECT_EQ(std::tuple(player.cash(Gold), arrivals().size()), std::tuple(gold - 1240 + 300, 0u));
  campaign.expectAllHome();
}

TEST_F(WorldRequests, ARallyIsCalledOffAndThenLedToVictory) {
  Campaign campaign{*this, Campaign::Strong};
  const OtherPlayer bob = campaign.befriendBob();
  campaign.meetCy(Campaign::Weak);
  const auto rally = [&] {
    sent(world().World_Muster_Attack_Send(kFoesTile, army(5, 20), kFiveMinutes));
    campaign.order(bob, CommandId::WorldMusterAttackSupport, {}, campaign.march().id);
    return campaign.march().id;
  };
  const MusterId first = rally();
  ASSERT_EQ(jobs.attackMusters.size(), 1u);
  const WorldMusterEvent& muster = *jobs.attackMusters.first();
  EXPECT_EQ(std::tuple(muster.target.name, muster.members.size()), std::tuple("Cy", 2u));
  sent(World::World_Muster_Support_Refuse_Send(0, first, bob.id()));
  EXPECT_EQ(muster.members.size(), 1u);
  sent(World::World_Muster_Cancel_Send(first));
  player.skip(10s);
  campaign.expectAllHome();

  rally();
  campaign.expectSameAfterLogin();
  campaign.finishLeg();
  EXPECT_EQ(std::tuple(campaign.march().kind, jobs.attackMusters.size()), std::tuple(MusterAttackMove, 0u));
  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, MusterReturnWin);
  const auto sides = campaign.open<PostInfoGatheringBattle, PostDetailGathering>().sides;
  ASSERT_EQ(sides.attacker.supporters.size(), 1u);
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
  const auto gold = player.cash(Gold);
  sent(world().World_BackStreet_Muster_Send(kSite, army(5).vecCard, kFiveMinutes));
  ASSERT_EQ(jobs.attackMusters.size(), 1u);
  EXPECT_EQ(jobs.attackMusters.first()->target.tile, kSite);
  sent(World::World_Muster_Cancel_Send(campaign.march().id));

  campaign.order(bob, CommandId::WorldBackstreetMusterRequest, kSite);
  ASSERT_EQ(jobs.attackMusters.size(), 1u);
  sent(world().World_Muster_Attack_Support_Send(jobs.attackMusters.first()->musterId, army(5)));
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
  campaign.order(campaign.meetCy(Campaign::Weak), CommandId::WorldMusterAttack, kMatesTile);
  ASSERT_EQ(jobs.defenceMusters.size(), 1u);
  sent(world().World_Muster_Defense_Support_Send(jobs.defenceMusters.first()->musterId, army(5, 20)));
  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, MusterMoveWait);
  campaign.expectSameAfterLogin();

  campaign.finishLeg();
  player.skip(20s);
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
  player.skip(5min);
  ASSERT_EQ(arrivals().size(), 1u);
  EXPECT_EQ(arrivals().FindArriveData(arrivals().GetArriveList().front())->cards.size(), 5u);
  player.skip(32s);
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
  EXPECT_TRUE((campaign.open<PostInfoSchoolBattle, PostSchoolDetailAttack>().result.attackerWon()));
  campaign.order(bob, CommandId::WorldSchoolOccupySupport, kFortTile);
  player.skip(3min);
  ASSERT_EQ(jobs.occupations.size(), 1u);
  EXPECT_EQ(jobs.occupations.first()->members.size(), 2u);
  campaign.expectSameAfterLogin();

  sent(World::World_School_Return_Send(kFort, player.id()));
  EXPECT_EQ(std::tuple(campaign.march().kind, jobs.occupations.first()->leaderId),
            std::tuple(SchoolOccupyReturn, bob.id()));
  campaign.finishLeg();
  campaign.expectAllHome();

  sent(world().World_School_Occupy_Support_Send(kFortTile, army(1)));
  campaign.finishLeg();
  EXPECT_EQ(campaign.march().kind, SchoolOccupying);
  campaign.order(campaign.meetCy(Campaign::Strong), CommandId::WorldSchoolMusterRequest, kFortTile);
  player.skip(130s);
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
  db.ClearBookMark();
  player.relogin();
  const auto marks = db.BookMarkList(sWorldBookMark::kNoKind);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(std::tie(marks[0].kind, marks[0].name, marks[0].tile), std::tuple(1, "den", Vec2{7, 9}));

  sent(World::World_Avata_RePosition_Send(kMatesTile));
  EXPECT_EQ(ownAvata().tile, kMatesTile);
  campaign.put(SiteKind::Boss, kBoss);
  sent(World::World_Search_Send(WorldSearchKind::Boss, -1, kSite, kSite));
  const auto finds = db.SearchDataList(WorldSearchKind::Boss, -1, -1);
  ASSERT_EQ(finds.size(), 1u);
  EXPECT_EQ(std::tie(finds[0].tile, finds[0].dataId, finds[0].level), std::tuple(kSite, kBoss, 1));
  sent(World::Other_World_Load_Object_Send(userInfo().serverId, kSite, kSite));
  EXPECT_TRUE(NOtherWorldObjMgr::getInstancePtr()->find<WorldBoss>(kSite));

  sent(World::World_Avata_RePosition_Random_Send());
  EXPECT_NE(ownAvata().tile, kMatesTile);
  campaign.expectSameAfterLogin();
}

}  // namespace
