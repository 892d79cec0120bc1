/*
 * Feeds the mail store with replies in the server's array form and checks the posts, battle
 * reports and chat lines it builds from them. Posts go into tabs, reports into a small cache and
 * chat lines into channels, each with its own rule for order and limits. The store is a singleton
 * and its events wait in a queue, so the fixture empties both before a test and a test counts
 * events by delivering the queue itself.
 */
#include "mail/model/game_post_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/layer_event_mgr.h"
#include "guild/model/chat_slang_filter.h"
#include "mail/model/post_gift.h"
#include "mail/model/recon_detail.h"
#include "support/engine/driver.h"
#include "support/json.h"

namespace {

using testing::ElementsAre;

class MailStore : public testing::Test {
 protected:
  MailStore() {
    mail.Init();
    mail.Clear();
    LayerEventMgr::Clear();
  }

  std::vector<PostId> ids(ePostTabType tab) const {
    std::vector<PostId> list;
    for (const auto& post : mail.posts(tab)) list.push_back(post->id);
    return list;
  }
  template <class Post>
  const Post& post(PostId id) const {
    // The reference cast throws if the post is of another type, so asking for a type also checks
    // it.
    return dynamic_cast<const Post&>(*mail.getPostInfo(id));
  }
  template <class Detail>
  const Detail& detail(std::string_view text) {
    // A fresh id for each report keeps it from being taken for one already cached. The returned
    // reference refers to the cached object and is good while the cache keeps it.
    mail.LoadDetailPost(++lastId, json(text));
    return dynamic_cast<const Detail&>(*mail.cachedDetail(lastId));
  }
  /// Delivers the queue and counts the events of one id in it.
  static int raised(EventId id) {
    int count = 0;
    LayerEventMgr::AddLayerEventFun(nullptr, id, eventHandler([&count] { ++count; }));
    LayerEventMgr::LayerEventUpdate();
    // The handler refers to the local count, so it has to be gone before this method returns.
    LayerEventMgr::Clear();
    return count;
  }

  Driver driver;
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  PostId lastId = 0;
};

TEST_F(MailStore, PushedPostsGoFirstAndMarkTheirTabUnread) {
  mail.LoadPostRead(json("[1, 0]"));
  for (const Reply entry : json(R"([[7, 1, 0, [0, 1, 2, "Ann"], "then", true], [8, 1, 13, [1, 2, 3, 4], "then", false],
                                    [1, 1, 16], [2, 2, 9], [3, 3, 2], [4, 0, 0], [5, 4, 0], "junk"])")) {
    mail.LoadPost(entry);
  }
  mail.AddPostMsg(json(R"([6, 3, 0, ["Hi", "See you", "Bob"]])"));
  EXPECT_FALSE(mail.IsNewPostCheck()) << "the server reported no read state for letters";

  mail.AddPostMsg(json(R"([9, 1, 14, [1, 2, 3, "4"]])"));
  mail.AddPostHeaderMsg(json(R"([111, ["Cy"], [10, 1, 6, 1]])"));
  // Listed posts keep their order, 7 before 8, while pushed ones go to the front, so the later 10
  // stands before 9. Entry 1, with its kind 16, never makes it into the tab.
  EXPECT_THAT(ids(ePostTabType::Battle), ElementsAre(10, 9, 7, 8));
  EXPECT_TRUE(mail.IsNewPostCheckType(ePostTabType::Battle));
  // Two battle posts were pushed, yet the queue holds a single request to check the badges.
  EXPECT_EQ(raised(EventId::CheckBadges), 1);

  EXPECT_EQ(post<PostInfoSingleBattle>(7).body.name, "Ann");
  EXPECT_EQ(post<PostInfoSchoolBattleResult>(8).schoolId, 4);
  // The school's id came as the number 4 in the list and as the text "4" in the push; both must
  // read alike.
  EXPECT_EQ(post<PostInfoSchoolBattleResult>(9).schoolId, 4);
  const auto& recon = post<PostInfoReconnoiter>(10);
  EXPECT_EQ(std::tie(recon.result, recon.targetName, recon.date), std::tuple(1, "Cy", "2025-06-04 12:00:00"));

  // The shared pointer keeps the post alive after its removal, which is how the test can see that
  // removing also marks it read.
  const auto held = mail.getPostInfo(7);
  mail.removePostIndex(7);
  EXPECT_THAT(ids(ePostTabType::Battle), ElementsAre(10, 9, 8));
  EXPECT_TRUE(held->read);
}

TEST_F(MailStore, AGiftReadsTheSameListedPushedOrAnswered) {
  mail.LoadPost(json("[1, 2, 2, [0, 1203, 4]]"));
  // A pushed gift is given its id by the test so that post() can find it. The answered one lacks
  // tab and kind, which follow from the GiftKind argument.
  mail.AddPostGiftMsg(json("[2, 2, 2, [0, 1203, 4]]"), GiftKind::Purchase)->id = 2;
  mail.AddPostGiftResult(json("[3, [0, 1203, 4]]"), GiftKind::Purchase);
  for (const PostId id : {1, 2, 3}) {
    const auto& gift = post<PostGiftBuy>(id);
    EXPECT_EQ(std::tie(gift.goodsId, gift.goodsType, gift.kind), std::tuple(1203, 4, 2)) << id;
  }
  mail.AddPostGiftMsg(json("[4, 2, 7, [0, 30]]"), GiftKind::Guide)->id = 4;
  EXPECT_EQ(post<PostGiftLevel>(4).value, 30);
  // An unknown kind yields no gift.
  EXPECT_FALSE(mail.AddPostGiftResult(json("[5, []]"), GiftKind{9}));

  mail.LoadPost(json("[6, 2, 0, [0, 9, 9]]"));
  const auto& attendance = post<PostGiftToday>(6);
  EXPECT_EQ(std::tie(attendance.attendance, attendance.value), std::tuple(PostGiftToday::Attendance::Monthly, 0))
      << "a listed attendance gift carries neither";
}

TEST_F(MailStore, TheCacheKeepsElevenReportsOfOneAccount) {
  // An empty report is refused and takes no place in the cache, so id 1 can be loaded properly
  // below.
  EXPECT_FALSE(mail.LoadDetailPost(1, json("[0, [], []]")));
  mail.m_bReplay = true;
  mail.LoadDetailPost(-10, json("[1]"));
  mail.m_bReplay = false;
  for (PostId id = 1; id <= 10; ++id) mail.LoadDetailPost(id, json("[6]"));
  const auto shown = mail.cachedDetail(1);
  // The replay's report and ids 1 to 10 make eleven, so this one pushes out id 1, although -10 was
  // loaded earlier.
  mail.LoadDetailPost(11, json("[6]"));
  // The second load of id 11 is ignored: the type stays that of the first.
  mail.LoadDetailPost(11, json("[3]"));

  // Thirteen loads follow the refused one but eleven events come of them, which fits one for each
  // id from 1 to 11.
  EXPECT_EQ(raised(EventId::ReportDetailLoaded), 11);
  EXPECT_FALSE(mail.cachedDetail(1));
  EXPECT_EQ(shown->type, PostDetailType::CollectBattle) << "a popup still shows the evicted detail";
  EXPECT_TRUE(mail.cachedDetail(-10) && mail.cachedDetail(2));
  EXPECT_EQ(mail.cachedDetail(11)->type, PostDetailType::CollectBattle);
  // Init empties the cache, so reports do not carry over to the next account.
  mail.Init();
  EXPECT_FALSE(mail.cachedDetail(2));
}

TEST_F(MailStore, ASideAddsUpItsCardsAndSoldiers) {
  const auto& duel = detail<PostDetailBattle>(R"([1, [3, [10, 20, 30, 40], [5, 6]], [
      [1, "Ann", "", 6, 8, 10101, 900, 800, [[11, 10101, 0, 1, 1, 0, 0, 1, 50], [12, 10201, 1, 1, 1, 0, 0, 1, 60]], [12, 99],
       [], [], [[[2001, 1, 30, 300], [1001, 0, 20, 200], [9, 7, 1, 1]], [0, [[2001, 4]]]]], []]])");
  EXPECT_EQ(std::tie(duel.result.loot.yellowStone, duel.result.defenderExp), std::tuple(40, 6));
  // Injured cards are listed by id. Card 12 is in that list and card 11 is not, while 99 belongs
  // to no card and is passed over.
  EXPECT_FALSE(duel.attacker.line.deck[0].injured);
  EXPECT_TRUE(duel.attacker.line.deck[1].injured);
  const auto& soldiers = duel.attacker.soldiers;
  // 30, 20 and 1 soldiers make 51, and their powers 300, 200 and 1 make 501. The group of class 7
  // counts in these totals but has no place in perClass.
  EXPECT_EQ(std::tie(soldiers.count, soldiers.injured, soldiers.power), std::tuple(51, 4, 501));
  EXPECT_THAT(soldiers.perClass, ElementsAre(20, 30, 0));
  // Groups are ordered by id, 9, 1001, 2001, so the last is the one with the 4 injured.
  EXPECT_EQ(std::tie(soldiers.groups[2].id, soldiers.groups[2].injured), std::tuple(2001, 4));

  const auto& muster = detail<PostDetailGathering>(R"([2, [0], [[[1, "Ann"], [[12, "Bob", [12]], [77, "Cy", []]],
      [[[[11, 10101, 0, 1, 1, 0, 0, 1, 50]], []], [], [[[12, 10201, 2, 1, 1, 0, 0, 1, 60]], [12]], [[[13]], []]], [], [],
      [[[1001, 0, 20, 200, 1], [1001, 0, 5, 50, 12], [1002, 1, 4, 40]], [[1001, 3, 12], [1001, 9, 77], [1002, 1, 0]]]]]])");
  const auto& side = muster.sides.attacker;
  // Cards of 50 and 60 points make 110. The stub holding nothing but an id adds none, and its
  // supporter gets -1 for a figure.
  EXPECT_EQ(side.battlePoint, 110);
  EXPECT_THAT(side.cardsPerAttribute, ElementsAre(1, 0, 1));
  EXPECT_EQ(std::tie(side.supporters[0].charType, side.supporters[1].charType), std::tuple(10201, -1));
  // Here the groups are counted, two of class 0 and one of class 1, whereas the duel above counted
  // soldiers.
  EXPECT_THAT(side.soldiers.perClass, ElementsAre(2, 1, 0));
  // Groups go by owner and soldier; an injury of a group that nobody brought counts only in the total.
  const auto injuredOf = [&](UserId owner, DataId soldier) { return side.soldiers.group(owner, soldier)->injured; };
  // The group without an owner is filed under 0. The total of 13 is 3 + 9 + 1, where the 9 belong
  // to a supporter who brought no such group.
  EXPECT_EQ(std::tuple(injuredOf(1, 1001), injuredOf(12, 1001), injuredOf(0, 1002)), std::tuple(0, 3, 1));
  EXPECT_EQ(side.soldiers.group(77, 1001), nullptr);
  EXPECT_EQ(side.soldiers.injured, 13);
}

TEST_F(MailStore, AScoutsReportTellsHowFarItGot) {
  // The level follows from what the report contains: nothing gives 0, bare card ids 1, cards with
  // details 2, and a filled third section 3.
  EXPECT_EQ(detail<PostDetailRecon>("[8, [], [[], [], [], [], [], []]]").level, 0);
  EXPECT_EQ(detail<PostDetailRecon>(R"([8, [], [["Ann"], [[10101]]]])").level, 1);
  EXPECT_EQ(detail<PostDetailRecon>(R"([8, [], [["Ann"], [[10101, 1, 5, 0]]]])").level, 2);
  EXPECT_EQ(detail<PostDetailRecon>("[8, [], [[], [], [1, 2, 3, 4]]]").level, 3);

  const std::string defenders = fmt::format("{}", fmt::join(std::vector<std::string>(20, "[10101, 3000000000]"), ","));
  const auto& school = detail<PostSchoolDetailRecon>("[12, [], [[101], [" + defenders + "], [[1001, 1, 7]]]]");
  // Twenty defenders are split into lines of 5, 10 and 5. Their power is 20 times three billion
  // plus 7 from the last section, far beyond 32 bits.
  EXPECT_EQ(std::tuple(school.lines[0].size(), school.lines[1].size(), school.lines[2].size()), std::tuple(5, 10, 5));
  EXPECT_EQ(school.totalPower, 60'000'000'007);
}

TEST_F(MailStore, EveryReportSurvivesAnyShape) {
  // Each odd value is put in every place after the type, for all twelve types. The report must
  // still be built and keep its type.
  for (const char* part : {"null", R"("text")", R"({"a": 1})", "[[[[[[9223372036854775807, -1, 1e300]]]]]]"}) {
    for (int type = 1; type <= 12; ++type) {
      EXPECT_EQ(toInt(detail<PostDetail>(fmt::format("[{0}, {1}, [{1}, {1}, {1}]]", type, part)).type), type);
    }
  }
}

TEST_F(MailStore, ChatLinesGroupBySenderAndReachTheChannelsOfTheirType) {
  // The filter needs its word list before the first line arrives, or nothing would be masked.
  ChatSlangFilter::getInstancePtr()->LoadData();
  const auto line = [](int sender, int type, std::string_view text) {
    return json(fmt::format(R"([{}, {}, 0, "Ann", 10101, 0, "{}", "", ""])", sender, type, text));
  };
  const auto sizes = [this] {
    return std::tuple(mail.getChattingSize(ChatChannel::All), mail.getChattingSize(ChatChannel::Guild),
                      mail.getChattingSize(ChatChannel::System));
  };
  for (int count = 0; count < 6; ++count) mail.LoadChat(line(1, 0, "you idiot"));
  mail.LoadChat(line(1, 2, "notice"));
  mail.LoadChat(line(1, 4, "lost"));
  // Each channel starts with ten entries. Six lines of one sender fill two more in All, while the
  // notice goes to the guild's channel and the last line to the system's.
  EXPECT_EQ(sizes(), std::tuple(12, 11, 11));
  // Masking applies to the line prepared for display; the stored text keeps its words.
  EXPECT_EQ(mail.lastChatLine(ChatChannel::All), "Ann:you *****");
  EXPECT_EQ(mail.chatEntries(ChatChannel::All)[0]->lines[0].text, "you idiot");
  EXPECT_EQ(mail.lastChatLine(ChatChannel::Guild), "notice");

  // Older lines arrive latest first, so each is put before the one loaded previously and the entry
  // reads in order of time.
  mail.LoadBackUpChat(line(2, 1, "later"));
  mail.LoadBackUpChat(line(2, 1, "earlier"));
  const auto& history = mail.chatEntries(ChatChannel::Guild).back()->lines;
  EXPECT_EQ(std::tie(history.at(0).text, history.at(1).text), std::tuple("earlier", "later"));

  for (int count = 0; count < 120; ++count) mail.LoadChat(line(1, 3, std::to_string(count)));
  EXPECT_EQ(sizes(), std::tuple(100, 100, 100));
  EXPECT_EQ(mail.chatEntries(ChatChannel::All).back()->lines[0].text, "20");
}

TEST_F(MailStore, OlderLinesAndNoticesStayApartFromTheLatestLine) {
  const auto line = [](int sender, int type, std::string_view text) {
    return json(fmt::format(R"([{}, {}, 0, "Ann", 10101, 0, "{}", "", ""])", sender, type, text));
  };
  mail.LoadChat(line(1, 2, "Ann raised the guild"));
  mail.LoadChat(line(1, 1, "hello"));
  const auto& guild = mail.chatEntries(ChatChannel::Guild);
  ASSERT_EQ(guild.size(), 12U);
  // The newest entry is in front. The same sender's notice and chat line stay in separate entries
  // because their types differ.
  EXPECT_EQ(guild[0]->type, ChatType::Guild);
  EXPECT_THAT(guild[1]->lines, testing::SizeIs(1));
  EXPECT_EQ(guild[1]->type, ChatType::Notice);

  // An older line goes to the far end and leaves the latest line as it was.
  mail.LoadBackUpChat(line(2, 1, "long ago"));
  EXPECT_EQ(mail.lastChatLine(ChatChannel::Guild), "Ann:hello");
  EXPECT_EQ(guild.back()->lines.at(0).text, "long ago");
}

}  // namespace
