/*
 * Checks the managers that hold a player's account: timed jobs, quests, shop, bag, school, stages,
 * options and notifications. The tests feed them server replies as JSON rows, move a stopped clock
 * forward, and then read the managers' state or count the events delivered. Time passes through
 * the fixture's wait, which advances the clock and then lets the job manager finish what is due.
 * The managers are shared by the whole process, so the fixture loads and clears them around each
 * test.
 */
#include <chrono>

#include "common/scene_control.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "engine/core/clock.h"
#include "engine/storage/key_value_store.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_mgr.h"
#include "platform/activity.h"
#include "player/game_db_mgr.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/options/game_option_mgr.h"
#include "player/options/push_mgr.h"
#include "player/quests/achieve_quest_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "player/shop/shop_manager.h"
#include "possessions_fixture.h"
#include "world/map/model/arrow_data.h"
#include "world/map/model/world_records.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using Category = DataQuestList::Category;

/// A level 1 account on the starter content, at noon on a stopped clock.
class Account : public Possessions {
 protected:
  // Seconds since the epoch: 20,000 whole days, 1,728,000,000, plus 43,200 for twelve hours. With
  // the UTC offset at zero, midnight is exactly 43,200 seconds away on either side, which the day
  // and attendance tests count on.
  static constexpr int64_t kNoon = 20000 * int64_t{86400} + 12 * int64_t{3600};

  void SetUp() override {
    Possessions::SetUp();
    // The clock stops before anything is loaded, so times worked out during loading start from
    // noon as well.
    clock.freezeAt(kNoon);
    clock.setUtcOffset({});
    NNormalDataMgr::getInstancePtr()->LoadData();
    NStringTable::getInstance()->reload();
    db.LoadData();
    quests.Init();
    shop.Init();
    push.Init();
    jobs.Clear();
    userInfo() = {};
    userInfo().level = 1;
    // The muster rows below name user 7 as a leader or member, which makes those musters the
    // player's own.
    userInfo().userId = 7;
    // Comes last, so that events raised by the loading above are not counted by a test.
    LayerEventMgr::Clear();
  }

  void TearDown() override {
    jobs.Clear();
    quests.Clear();
    db.Clear();
    clock.reset();
    Possessions::TearDown();
  }

  // Runs one update after the whole jump, however long it is. A test that needs a step in between
  // must wait in parts, and a wait of 0 runs an update with no time passing.
  void wait(int seconds) {
    clock.advance(std::chrono::seconds{seconds});
    jobs.CompleteUpdate();
  }

  engine::Clock& clock = engine::Clock::instance();
  NGameDbMgr& db = *NGameDbMgr::getInstancePtr();
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  NAchieveQuestMgr& quests = *NAchieveQuestMgr::getInstancePtr();
  ShopManager& shop = *ShopManager::getInstancePtr();
  LobbyNpcManager& school = *LobbyNpcManager::getInstancePtr();
  NPushMgr& push = *NPushMgr::getInstancePtr();
};

/// Records the kind and the delay of each local notification.
struct Notifications : Activity {
  // Reads the delay from argument 1 and the kind from argument 2. A call with fewer arguments, or
  // with other types there, throws.
  void onCall(std::string_view /*method*/, const Arguments& arguments) override {
    scheduled.emplace_back(toEnum<LocalPushType>(std::get<int>(arguments.at(2))), std::get<int>(arguments.at(1)));
  }

  std::vector<std::pair<LocalPushType, int>> scheduled;
};

TEST_F(Account, EachFacilityJobEndsOnTimeAndOnce) {
  using Jobs = GlobalGameEventMgr;
  // Each row ends in 900,700, the full length and the seconds left. The job must end after 700
  // seconds, so a job timed by the full length would fail. The staff row begins with 3, which is
  // why its event is the one for member 3.
  const std::vector<std::tuple<bool (Jobs::*)(Reply), std::string_view, EventId>> cases{
      {&Jobs::CreateCharTrainingEvent, "[0,5,900,700]", EventId::TrainingChanged},
      {&Jobs::CreateItemPracticeEvent, "[0,5,900,700]", EventId::PracticeChanged},
      {&Jobs::CreateJewelCombineEvent, "[1002,900,700]", EventId::JewelCombineChanged},
      {&Jobs::CreateFoodCookEvent, "[1,900,700]", EventId::CookingChanged},
      {&Jobs::CreateNpcLevelUpEvent, "[3,1,1,900,700]", npcEvent(EventId::NpcInfoChanged, 3)},
      {&Jobs::CreateInventoryEvent, "[2,1,1,900,700]", EventId::WarehouseChanged},
      {&Jobs::CreateArbeitEvent, "[0,1001,1,3,900,700]", EventId::ArbeitChanged},
      {&Jobs::CreateRecoverEvent, "[900,700]", EventId::InfirmaryChanged},
      {&Jobs::CreateResearchEvent, "[1001,900,700]", EventId::ResearchTreeChanged},
      {&Jobs::CreateSoldierRecuitEvent, "[1001,10,900,700]", EventId::RecruitmentChanged},
  };
  for (const auto& [create, row, event] : cases) {
    SCOPED_TRACE(toInt(event));
    // A reload of the list must not double the job.
    std::invoke(create, jobs, json(row));
    std::invoke(create, jobs, json(row));
    // One second short of the end brings no event, the next brings one, and the one after none. A
    // job doubled by the second create would show as 2. The count starts again after each look,
    // and each case starts from wherever the clock stands.
    wait(699);
    EXPECT_EQ(deliveredEvents(event), 0);
    wait(1);
    EXPECT_EQ(deliveredEvents(event), 1);
    wait(1);
    EXPECT_EQ(deliveredEvents(event), 0);
  }
}

TEST_F(Account, EnergyFillsToItsMaximumAndStartsAgainOnceSpent) {
  items.SetCash(eCashType::Energy, 29);
  ASSERT_TRUE(jobs.CreateEnegyAddEvent(json("50")));
  // This reference is still read after the update further down, so a re-timing must change this
  // job and not put a new one in its place.
  const EnegyAddEvent& job = *jobs.energy.first();
  // The reply gave 50 seconds to the next point, which takes energy from 29 to the level 1 maximum
  // of 30. The next point is due 120 seconds later, finds no room and leaves the job marked full.
  wait(50);
  wait(120);
  EXPECT_EQ(items.GetCash(eCashType::Energy), 30);
  EXPECT_TRUE(job.full);

  // Spent while nothing re-times the job: it is still due, and adds a point at once.
  items.SetCash(eCashType::Energy, 28);
  wait(0);
  EXPECT_EQ(items.GetCash(eCashType::Energy), 29);
  EXPECT_FALSE(job.full);
  // The first 120 seconds bring energy from 29 back to 30, and the second have nothing to add, so
  // the job is full again.
  wait(120);
  wait(120);
  ASSERT_TRUE(job.full);

  items.SetCash(eCashType::Energy, 10);
  // Unlike the spending above, this gives the job a new time: the full mark goes at once, and the
  // next point comes after 120 seconds and not with the next update.
  jobs.UpdateEnegyAddEvent(json("120"));
  EXPECT_FALSE(job.full);
  wait(119);
  EXPECT_EQ(items.GetCash(eCashType::Energy), 10);
  wait(1);
  EXPECT_EQ(items.GetCash(eCashType::Energy), 11);
}

TEST_F(Account, ALevelUpLetsFullEnergyFillFurther) {
  items.SetCash(eCashType::Energy, 30);
  jobs.CreateEnegyAddEvent(json("0"));
  userInfo().level = 10;
  // The job was due from the start, but the update that finds the higher maximum adds nothing. It
  // begins a new interval, and the point comes 120 seconds later.
  wait(1);
  EXPECT_FALSE(jobs.energy.first()->full);
  EXPECT_EQ(items.GetCash(eCashType::Energy), 30);
  wait(120);
  EXPECT_EQ(items.GetCash(eCashType::Energy), 31);
}

TEST_F(Account, ANewLevelFillsTheEnergiesUpButTakesNoneAway) {
  const auto* level = gameTables().probe<DataPlayerLevel>(3);
  ASSERT_NE(level, nullptr);
  // Starts 40 above the new maximum, so setting energy to the maximum would show as a loss.
  items.SetCash(eCashType::Energy, level->maxEnergy + 40);
  items.SetCash(eCashType::WorldEnergy, 1);
  jobs.CreateWorldEnegyAddEvent(json("50"));
  // The user record was left at level 1, so the 3 comes from this argument. World energy rises
  // from 1 to the new maximum, and the refill job takes over that maximum too.
  jobs.LevelReached(3);
  EXPECT_EQ(items.GetCash(eCashType::Energy), level->maxEnergy + 40) << "as the server keeps it";
  EXPECT_EQ(items.GetCash(eCashType::WorldEnergy), level->maxWorldEnergy);
  EXPECT_EQ(jobs.worldEnergy.first()->maximum, level->maxWorldEnergy);
}

TEST_F(Account, RefillsAndBuffsAreDroppedWhenTheyEnd) {
  items.SetCash(eCashType::ArenaTicket, 9);
  userInfo().recommendCount = 4;
  jobs.CreateArenaTicketAddEvent(json("10"));
  jobs.CreateRecommentAddEvent(json("10"));
  jobs.CreateConsumeBuffEvent(json("[[0,0,9000,9000],[1,0.5,60,60]]"));
  // A weak reference, so it reads null once the buff is gone. This buff has 9,000 seconds left and
  // the test runs for 3,611, so its end comes from the fever and not from time.
  const engine::Weak<ConsumeBuffEvent> shield = jobs.buffs.first();
  jobs.CreateFeverEvent();
  EXPECT_EQ(shield.get(), nullptr);

  // The first 10 seconds pay out both refills, and the other two waits outlast the 60 second buff
  // and the fever.
  for (const int seconds : {10, 3600, 1}) wait(seconds);
  EXPECT_EQ(items.GetCash(eCashType::ArenaTicket), 10);
  EXPECT_EQ(userInfo().recommendCount, 5);
  EXPECT_TRUE(jobs.arenaTicket.empty() && jobs.recommend.empty() && jobs.buffs.empty());
}

TEST_F(Account, TheDayEndsByTheServersClock) {
  const sQuestRunInfo& daily = *quests.quests(Category::Daily).front();
  quests.AddQuestType(daily.data->questType, daily.data->targetCount);
  ASSERT_TRUE(quests.IsClearQuestType(Category::Daily));
  // With 90,000 seconds left the market cannot run out here, so its count going from 3 to 0 is the
  // work of the day's end.
  jobs.CreateMarketEvent(json("[3,90000,[]]"));
  shop.BuyFundGoods(4002, 1);

  // The server's time is given as 23:59:30 while the local clock says noon. The day must end 30
  // seconds from now and not in twelve hours.
  jobs.CreateDayEvent(kNoon + 12 * int64_t{3600} - 30);
  // After 28 seconds the quest still stands as complete, and the two single seconds after that
  // reach midnight.
  wait(28);
  EXPECT_TRUE(daily.complete);
  wait(1);
  wait(1);
  EXPECT_EQ(daily.progress, 0);
  EXPECT_FALSE(quests.IsClearQuestType(Category::Daily));
  EXPECT_EQ(jobs.market.first()->refreshCount, 0);
  EXPECT_EQ(shop.GetFondGoods(4002)->dayCount, 2);
}

TEST_F(Account, AMarchKeepsItsJobUntilItsKindChangesAndIsFollowedUpWhenOverdue) {
  // Files a new arrow each time, under the same id and with 100 seconds left, as a repeated march
  // list would.
  const auto file = [this](eWorld_Move kind) {
    const auto arrow = std::make_shared<CArrowData>();
    arrow->id = 3;
    arrow->kind = kind;
    arrow->remainingSeconds = 100;
    jobs.UpdateWorldMoveEvent(arrow);
  };
  file(eWorld_Move::Collecting);
  wait(110);
  // The kind is the same, so the job keeps its old end: 100 - 110 = -10, although the new arrow
  // says 100.
  file(eWorld_Move::Collecting);
  EXPECT_EQ(jobs.findMarch(3)->secondsLeft(), -10);

  // A new kind replaces the job instead of adding a second one, and the count starts again from
  // 100.
  file(eWorld_Move::CollectReturn);
  ASSERT_EQ(jobs.marches.size(), 1U);
  wait(105);
  EXPECT_EQ(jobs.findMarch(3)->secondsLeft(), -5);
  // At 105 seconds the march is 5 late and left alone. One second later it reads 0 and not -6,
  // because the late march was followed up and its job re-timed.
  wait(1);
  EXPECT_EQ(jobs.findMarch(3)->secondsLeft(), 0);

  jobs.UpdateWorldMoveEvent(3, 300, 200, false);
  EXPECT_EQ(jobs.findMarch(3)->arrow->remainingSeconds, 200);
  EXPECT_EQ(jobs.findMarch(3)->secondsLeft(), 0) << "a speed-up moves the march, not its job";
}

TEST_F(Account, AnAttackMusterWaitsForItsSupporters) {
  jobs.CreateWorldMusterAtkEvent(json(R"([[5,2,1, "Ann",7,"G",1,10101,1,1, "Bob",8,"",0,10201,9,9, 60,60, [
      [9,10301,"Cy","G",1,10,2,2,100,100,[[2,10301,1,1]],[]], [7,10101,"Ann","G",1,9,1,1,0,0,[[1,10101,1,1]],[]]]]])"));
  // Cy, user 9, is already in the list above, so this short row adds no member and the count stays
  // at 2.
  jobs.AddMusterSupportPlayer(JobKind::AttackMuster, json(R"([5,9,10301,"Cy"])"));
  const WorldMusterEvent& muster = *jobs.attackMusters.first();
  ASSERT_EQ(muster.members.size(), 2U);
  // Ann leads the muster and comes first, although her row was listed second.
  EXPECT_EQ(muster.members.first()->name, "Ann");
  EXPECT_THAT(muster.attributeCounts, ElementsAre(1, 0, 1));
  EXPECT_EQ(muster.joinedCount, 2);
  jobs.AddMusterSupportPlayer(JobKind::AttackMuster,
                              json(R"([5,11,10401,"Dee","G",1,10,3,3,50,50,[[3,10401,1,1],[4,10402,1,1]],[]])"));
  EXPECT_EQ(muster.members.size(), 3U);
  EXPECT_EQ(muster.joinedCount, 4) << "the supporter's two cards have joined";
  jobs.AddMusterSupportPlayer(JobKind::AttackMuster,
                              json(R"([5,11,10401,"Dee","G",1,10,3,3,50,50,[[3,10401,1,1],[4,10402,1,1]],[]])"));
  EXPECT_EQ(muster.joinedCount, 4) << "a supporter told twice joins once";
  // Card 1 is the one in Ann's row, and it leads back to muster 5.
  EXPECT_EQ(jobs.GetMasterMusterID({1}), 5);
  EXPECT_EQ(school.check(SchoolNpc::Station), FacilityBadge::Running);

  // The muster's own 60 seconds are up here, but Cy's march has 100, so it has to wait 40 more.
  wait(60);
  wait(40);
  EXPECT_FALSE(jobs.attackMusters.empty());
  // The update at 100 seconds still left the muster in place. The next one removes it, with no
  // time having passed.
  wait(0);
  EXPECT_TRUE(jobs.attackMusters.empty());
}

TEST_F(Account, TheMarketTheGiftBoxTheGuildAndADefenceActWhenTheirTimeIsUp) {
  const auto& network = *NNetworkMgr::getInstancePtr();
  jobs.CreateMarketEvent(json("[0,60,[]]"));
  jobs.CreateGiftBoxEvent(json("[1,0,60,[]]"));
  // Of the skill's 900 seconds 60 are left, so all four jobs here fall due at the same moment.
  jobs.CreateGuildSkillInfo(json("[1,1,[0,0,0,0,0],1,900,60]"));
  jobs.CreateWorldMusterDefEvent(json(R"([[5,0,0, "Ann",7,"",0,0,0,0, "Bob",8,"",0,0,0,0, 60,60, []]])"));
  wait(59);
  // True as long as the command may be sent, and false once it is under way. That is how the
  // checks below can tell that the requests went out.
  EXPECT_TRUE(network.IsAlready(CommandId::MarketList) && network.IsAlready(CommandId::GiftBoxOpen));
  EXPECT_EQ(deliveredEvents(EventId::GuildSkillsChanged), 0);

  wait(1);
  EXPECT_FALSE(network.IsAlready(CommandId::MarketList)) << "the market asks for its next goods";
  EXPECT_FALSE(network.IsAlready(CommandId::GiftBoxOpen));
  EXPECT_EQ(deliveredEvents(EventId::GuildSkillsChanged), 1);
  wait(1);
  EXPECT_EQ(deliveredEvents(EventId::GuildSkillsChanged), 0);
  EXPECT_TRUE(jobs.market.empty() && jobs.defenceMusters.empty());
  EXPECT_TRUE(jobs.giftBox.first()->openSent) << "the box stays until a reply re-times it";
}

TEST_F(Account, TheWarehouseBadgePutsFinishedBeforeAvailableBeforeRunning) {
  school.LoadNpc(json("[2,2,0,0,0]"));
  // Slot 0 is at work with 601 seconds left, one more than the 600 the last check needs.
  school.LoadWarehouse(json("[0,1,1,900,601]"));
  EXPECT_EQ(school.check(SchoolNpc::Warehouse), FacilityBadge::Running);
  // An idle second slot beside the busy one: Available outranks Running.
  school.LoadWarehouse(json("[1,1,0,0,0]"));
  EXPECT_EQ(school.check(SchoolNpc::Warehouse), FacilityBadge::Available);
  // One second brings slot 0 to 600 seconds left, and the badge already says Finished, well before
  // the job's own end.
  wait(1);
  EXPECT_EQ(school.check(SchoolNpc::Warehouse), FacilityBadge::Finished);
}

TEST_F(Account, LoadingTheSameListsTwiceChangesNothing) {
  const auto load = [this] {
    quests.LoadData();
    quests.LoadQuestListData(json("[7,[3,[]],[],600]"));
    shop.ShopListData(json(R"([[[1001,1,30,0,600]],[],[[2001,"d"]],[[4002,1,3,"d",[[5,"t"]]]]])"));
    school.LoadWarehouse(json("[0,1,1,900,600]"));
    school.LoadResearch(json("[1,2]"));
    jobs.CreateConsumeBuffEvent(json("[[0,0,900,600]]"));
  };
  load();
  // Taken after the first load, so a second load that added to the lists instead of replacing them
  // would show as growth.
  const std::size_t daily = quests.quests(Category::Daily).size();
  load();
  EXPECT_EQ(quests.quests(Category::Daily).size(), daily);
  EXPECT_EQ(quests.pointData().points, 3);
  EXPECT_THAT(shop.GetFondGoods(4002)->takenSteps, ElementsAre(5));
  EXPECT_EQ(shop.bundles().size(), 1U);
  EXPECT_EQ(school.warehouse().size(), 1U);
  EXPECT_EQ(jobs.warehouse.size(), 1U);
  EXPECT_EQ(school.research().size(), 1U);
  EXPECT_EQ(jobs.buffs.size(), 1U);
  EXPECT_EQ(ownAvata().shield, CAvataData::kShielded) << "a buff that is listed again has not ended";
}

TEST_F(Account, RowsOutOfRangeChangeNothing) {
  // Staff 11 and -1 and warehouse slot 40 do not exist. Each row also carries 9 seconds of work,
  // so a job started before the check would be found below.
  EXPECT_FALSE(school.LoadNpc(json("[11,1,1,9,9]")));
  EXPECT_FALSE(school.settingNpcState(json("[-1,1,1,9,9]"), false));
  EXPECT_FALSE(school.updateWarehouse(json("[40,1,1,9,9]"), false));
  EXPECT_TRUE(jobs.npcLevelUps.empty() && jobs.warehouse.empty());
  // Attendance kinds 3 and -1 are out of range, so neither may raise the alarm.
  shop.AttendListData(json(R"([1,[[3,1,1],[-1,1,1]]])"));
  EXPECT_FALSE(shop.IsAlarmCheck());
  db.LoadBookMark(json(R"([1,3,"far",1,1])"));
  db.TempSaveBookMark(2);
  EXPECT_TRUE(db.BookMarkList(sWorldBookMark::kNoKind).empty());
  // Rows of the wrong shape are refused as well: an object in place of a list, and text in place
  // of an item id. A level past the end of the table reads as 0.
  EXPECT_FALSE(db.LoadStageClearInfo(json(R"({"a":1})")));
  EXPECT_FALSE(items.consumeBag().LoadConsumeItem(json(R"(["x",4])")));
  EXPECT_EQ(db.player.GetMaxExp(9999), 0);
}

TEST_F(Account, NotificationsKeepToTheOptionsAndToTheDaytime) {
  using enum LocalPushType;
  Notifications device;
  // The scene type is a static that the fixture does not reset, so the old value is kept and put
  // back below.
  const SceneType scene = std::exchange(SceneControl::m_CurrSceneType, SceneType::Lobby);
  // Energy lacks 3 points of its 30. The first comes in 30 seconds and the other two take 120
  // each, which gives the 270 expected below.
  items.SetCash(eCashType::Energy, 27);
  jobs.CreateEnegyAddEvent(json("30"));
  jobs.CreateConsumeBuffEvent(ConsumeType::Shield, 0, 400, 400);
  // 28,800 seconds are eight hours, so the market falls due at 20:00.
  jobs.CreateMarketEvent(json("[0,28800,[]]"));

  push.LoadServerPush(json("[]"));
  EXPECT_EQ(push.GetPushOption()[0], 0) << "a switch that was not sent is off";
  push.ReadyPush();
  // The shield has 400 seconds left and its notice comes 300 before the end, at 100. The market's
  // notice is missing while the server's switches are off.
  EXPECT_THAT(std::exchange(device.scheduled, {}), ElementsAre(Pair(Energy, 270), Pair(ShieldBreak, 100)));

  push.LoadServerPush(json("[1,1]"));
  // Turning off option 5 takes away the energy notice, and the switches that have now come on let
  // the market's through.
  push.setLocalOption(5, 0);
  push.ReadyPush();
  EXPECT_THAT(device.scheduled, ElementsAre(Pair(Market, 28800), Pair(ShieldBreak, 100)));
  SceneControl::m_CurrSceneType = scene;

  // Every option is set, but just the two switches the server sent are changed, and none are
  // added.
  push.PushOptionUpdate(std::vector<int>(NPushMgr::kOptionCount, 1));
  EXPECT_THAT(push.serverSwitches(), ElementsAre(1, 1));

  // Option 1 mirrors switches 1 and 6, but turning it off changes only the first.
  push.LoadServerPush(json("[1,1,1,1,1,1,1,1,1,1,1]"));
  std::vector<int> options = push.GetPushOption();
  options[1] = 0;
  push.PushOptionUpdate(options);
  EXPECT_THAT(push.serverSwitches(), ElementsAre(1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1));
}

TEST_F(Account, OptionsTakeDefaultsForBadFieldsAndCountAsSavedOnceSaved) {
  auto& options = *NGameOptionMgr::getInstancePtr();
  // The second field cannot be read, so the effect volume takes its default of 1, and a quarter of
  // that is the 0.25 saved below. The last three fields are missing and become 1 as well.
  options.LoadSetting("0.5,x,1,0");
  options.effectVolume /= 4;
  EXPECT_TRUE(options.IsChangeOption(push.GetPushOption()));
  // Saving also sets the state that later changes are compared with, so the same options no longer
  // count as changed.
  options.OnSave();
  EXPECT_FALSE(options.IsChangeOption(push.GetPushOption()));
  EXPECT_EQ(engine::KeyValueStore::instance().getString("GAME_OPTION"), "0.5,0.25,1,0,1,1,1");
}

TEST_F(Account, ASteppedQuestMovesOnAndNeverGoesBack) {
  const sQuestRunInfo& quest = *quests.quests(Category::Stepped).front();
  quests.setPaused(quest.data->questType, true);
  // A paused type does not count added actions. Setting the count outright, as below, goes through
  // although the pause was not lifted.
  quests.AddQuestType(quest.data->questType, 1);
  EXPECT_EQ(quest.progress, 0);
  quests.SetQuestType(quest.data->questType, 1'000'000);
  EXPECT_TRUE(quest.complete);

  // The next step counts the same action, so it starts from all that was done, and is done already.
  quests.QuestClear(quest.questId, 1);
  EXPECT_EQ(quest.step, 2);
  EXPECT_EQ(quest.progress, 1'000'000);
  EXPECT_TRUE(quest.complete);

  // The row says step 1 with no progress, which is behind what is held, so it must not pull the
  // quest back.
  quests.LoadQuestRunInfo(json(fmt::format("[[{},1,0,0]]", quest.questId)));
  EXPECT_EQ(quest.step, 2);
  EXPECT_EQ(quest.progress, 1'000'000);
}

TEST_F(Account, TheBagFollowsUsesAndCooksWhatItHolds) {
  ItemConsumeBag& bag = items.consumeBag();
  bag.LoadConsumeItem(json("[101,2]"));
  // A row sets the count and does not add to it: one use leaves 1, where adding would have left 3.
  bag.LoadConsumeItem(json("[101,2]"));
  const engine::Weak<CConsumeItem> item = bag.GetHaveConsumeItem(101);
  EXPECT_TRUE(bag.UseConsumeItemType(item->data->consumeKind));
  EXPECT_EQ(item->count, 1);
  // The second argument is the number left. At 0 the item itself goes, so the weak reference turns
  // null.
  bag.UseConsumeItem(101, 0);
  EXPECT_EQ(item.get(), nullptr);
  EXPECT_TRUE(bag.GetConsumeList(ItemConsumeBag::kAllCategories).empty());

  EXPECT_EQ(bag.FindFoodCook(), nullptr);
  const DataFoodRecipe& recipe = gameTables().all<DataFoodRecipe>().front();
  // Puts in exactly what the first recipe asks for, so the search must also accept amounts that
  // just suffice.
  for (const auto& need : recipe.ingredients) bag.UpdateFoodMaterial(need.ingredientId, need.ingredientCount);
  EXPECT_EQ(bag.FindFoodCook(), &recipe);
}

TEST_F(Account, ShopRecordsFollowTheClock) {
  // Both kinds stand at day 4. Kind 0 was last taken a minute before today's midnight, so day 5 is
  // open. Kind 1 was taken a minute after it, so today's is already used.
  shop.AttendListData(
      json(fmt::format("[1,[[0,4,{}],[1,4,{}]]]", kNoon - 12 * int64_t{3600} - 60, kNoon - 12 * int64_t{3600} + 60)));
  EXPECT_TRUE(shop.IsGetAttendReward(toEnum<AttendEventType>(0), 5));
  EXPECT_FALSE(shop.IsGetAttendReward(toEnum<AttendEventType>(1), 5));

  shop.BuyMonthGoods(1001);
  wait(10 * 86400);
  // Bought again after 10 days, the second 30 days are added to the old end and not to today: day
  // 60, where counting from today would lose the 20 days still left.
  shop.BuyMonthGoods(1001);
  EXPECT_EQ(shop.GetMonthGoods(1001)->daysLeft, 60);
  EXPECT_EQ(shop.GetMonthGoods(1001)->endTime, kNoon + 60 * int64_t{86400}) << "the days used are not given back";

  userInfo().level = 5;
  shop.EnableLevelTimeData(5);
  EXPECT_NE(shop.FindTimeData(5), nullptr);
  // One second more than a day, after which the offer for level 5 is gone.
  wait(86401);
  EXPECT_EQ(shop.FindTimeData(5), nullptr);
}

TEST_F(Account, StagesOpenInTurnAndKeepTheirBestGrade) {
  db.LoadStageClearInfo(json("[10001,3]"));
  // A worse result comes in later, and the 3 stays.
  db.LoadStageClearInfo(json("[10001,1]"));
  EXPECT_EQ(db.chapter.clearOf(10001).grade, 3);
  EXPECT_TRUE(db.chapter.IsStageOpen(10002));
  EXPECT_FALSE(db.chapter.IsStageOpen(10003));
  EXPECT_FALSE(db.chapter.IsStageOpen(20001));
  // Clearing 10010 opens 20001 although 10002 to 10009 are not cleared. The next stage follows the
  // furthest clear, so it is 10011 and not the gap at 10002.
  db.LoadStageClearInfo(json("[10010,1]"));
  EXPECT_TRUE(db.chapter.IsStageOpen(20001));
  EXPECT_EQ(db.chapter.nextStage(0), 10011);
}

TEST_F(Account, ConstantsAndSpeechLoadedAgainAreTheSame) {
  db.LoadStageClearInfo(json("[10001,3]"));
  // A copy and not a reference, because loading again writes over the constants it is compared
  // with.
  const DataDefault once = db.constants();
  db.LoadData();
  EXPECT_EQ(db.constants().itemSaleGold, once.itemSaleGold);
  // A reload that added to the list would make it longer here. The same reload also forgets the
  // cleared stage, as the check below shows.
  EXPECT_EQ(db.constants().alarmPos.size(), once.alarmPos.size());
  EXPECT_FALSE(db.chapter.clearOf(10001).cleared);

  const DataNpcDialog& speech = db.npcDialogs();
  EXPECT_EQ(speech.find(10000), nullptr) << "an entry starts after its kind";
  // Id 19999 falls under kind 10000, while 10000 and 20000 are kinds themselves and find nothing.
  ASSERT_TRUE(speech.find(19999));
  EXPECT_EQ(speech.find(19999)->kind, 10000u);
  EXPECT_EQ(speech.find(20000), nullptr);
}

TEST_F(Account, TheNextMonsterToBeatIsFoundFirst) {
  userInfo().highestMonsterLevel = 5;
  // The last two numbers of each row are the id and the level. With level 5 already beaten, ids 2
  // and 4 at level 6 come first, then 1 and 3 at levels 3 and 5. Id 5 at level 7 is left out.
  db.LoadSearchData(WorldSearchKind::Monster, 0, json("[[0,0,1,3],[0,0,2,6],[0,0,3,5],[0,0,4,6],[0,0,5,7]]"));
  std::vector<int> ids;
  for (const auto& result : db.SearchDataList(WorldSearchKind::Monster, 0, 6)) ids.push_back(result.dataId);
  EXPECT_THAT(ids, ElementsAre(2, 4, 1, 3));
}

}  // namespace
