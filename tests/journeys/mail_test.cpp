/*
 * Plays the mail box as a user would, by tapping widgets, and checks the outcome on the screen, in
 * the client's GamePostManager and in what the server keeps. Gifts and reports are put straight
 * into the server's user, so a relogin follows before the client can list them; letters come from
 * a second player's connection or from the writer popup. A further relogin after a change shows
 * what the server itself kept. The parameterised suites repeat the popups at several window sizes
 * and measure whether they fit.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/network_mgr.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "registry/message_id.h"
#include "server/account/user.h"
#include "server/frame/wire.h"
#include "server/mail/mail.h"
#include "support/engine/screen_fit.h"
#include "support/mail_journey.h"
#include "support/player.h"
#include "support/shown_widgets.h"
#include "support/top_popup.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/layer/layer_tier.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

// The leading :: is needed: inside this namespace the plain name finds this overload and hides the
// global one that takes the node.
bool hasBadge(const Player& player, const char* holder) {
  return ::hasBadge(player.get(holder));
}

TEST_F(Mail, ALetterGoesMaskedToTheNameAsTyped) {
  // A name that holds a listed word still receives letters.
  const OtherPlayer pen = player.addPlayer(Account::afterTutorial().named("Idiotbea"));
  write("Idiotbea", "you idiot", "see you idiot");
  player.screenshot("mail_writer");
  player.tap("button_send");
  player.settle();
  player.waitForMessage(MessageId::LetterSent);
  player.confirm();
  EXPECT_FALSE(player.find("text_field_mail_title"));

  // Asks as the receiver, so the checks are on what was delivered and not on what the writer
  // showed.
  const Answer list = pen.send(CommandId::MsgList);
  const std::string all = list.json.toStyledString();
  EXPECT_THAT(all, testing::HasSubstr("you *****"));
  EXPECT_THAT(all, testing::HasSubstr("see you *****"));
  // The closing quote marks the end of a JSON string, so an unmasked title or letter is caught,
  // while the name Idiotbea, where more letters follow, may stay as it is.
  EXPECT_THAT(all, testing::Not(testing::HasSubstr("idiot\"")));

  player.open(PopupId::PostSend);
  EXPECT_EQ(player.get<TextField>("text_field_mail_title").text(), "");
}

TEST_F(Mail, CancellingTheWriterTakesItsBackStep) {
  write("Bea", "Hello", "");
  player.tap("button_cancel");
  player.settle();
  EXPECT_FALSE(player.find("text_field_mail_title"));
  // A step left behind would make a later back press deal with a writer that is already closed.
  EXPECT_THAT(history(), testing::Not(testing::Contains(PopupId::PostSend)));
  player.open(PopupId::PostSend);
  EXPECT_EQ(player.get<TextField>("text_field_mail_title").text(), "");
}

TEST_F(Mail, AnEmptyFieldIsRefusedOnThePhone) {
  write("", "", "");
  player.tap("button_send");
  player.settle();
  EXPECT_THAT(player.takeCommands(), testing::Not(testing::Contains("msg_send")));
  player.screenshot("mail_writer_empty");
}

TEST_F(Mail, AGiftListsItsGoodsAndReceivingAddsThem) {
  player.edit([](server::User& user) {
    server::storeGift(user, {.kind = GiftKind::Operator,
                             .goods = {{eReward::Gold, 0, 5000}, {eReward::Gem, 0, 30}, {eReward::RedStone, 0, 1200}}});
  });
  player.relogin();
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  ASSERT_EQ(mail.posts(ePostTabType::Gift).size(), 1u);
  const PostId gift = mail.posts(ePostTabType::Gift).front()->id;
  const int64_t gold = player.cash(eCashType::Gold);
  const int64_t gems = player.cash(eCashType::Gem);
  // Opens the gift without its row, through the manager: the current post is set first, then its
  // detail is asked for.
  mail.m_nCurrentPost = gift;
  mail.getPostDetail(gift);
  player.settle();
  player.waitFor("button_reward");
  player.run(0.5s);
  // The goods are expected with separators, 5000 as 5,000, in any order and among whatever other
  // texts are shown.
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"5,000", "30", "1,200"}));
  player.screenshot("mail_gift_detail");

  player.tap("button_reward");
  player.settle();
  EXPECT_FALSE(player.find("button_reward"));
  EXPECT_EQ(player.cash(eCashType::Gold), gold + 5000);
  EXPECT_EQ(player.cash(eCashType::Gem), gems + 30);
  EXPECT_TRUE(mail.posts(ePostTabType::Gift).empty());
}

TEST_F(Mail, ReceiveAllTakesEveryGiftOneAfterTheOther) {
  // The goods overlap, so the totals show that no gift was missed or taken twice: 1000 + 2000 =
  // 3000 gold and 10 + 5 = 15 gems.
  player.edit([](server::User& user) {
    server::storeGift(user, {.kind = GiftKind::Operator, .goods = {{eReward::Gold, 0, 1000}}});
    server::storeGift(user, {.kind = GiftKind::Operator, .goods = {{eReward::Gem, 0, 10}}});
    server::storeGift(user, {.kind = GiftKind::Operator, .goods = {{eReward::Gold, 0, 2000}, {eReward::Gem, 0, 5}}});
  });
  player.relogin();
  const int64_t gold = player.cash(eCashType::Gold);
  const int64_t gems = player.cash(eCashType::Gem);
  player.tap("button_mailbox");
  player.settle();
  player.waitFor("button_gift");
  player.tap("button_gift");
  player.settle();
  player.run(0.5s);
  player.screenshot("mail_box_gifts");
  const auto* receiveAll = dynamic_cast<const engine::Button*>(player.find("node_gift > button_receive_all"));
  ASSERT_TRUE(receiveAll);
  EXPECT_TRUE(receiveAll->isEnabled());
  player.tap("button_receive_all");
  // Nothing else can be touched while a gift is on its way.
  const NNetworkMgr& network = *NNetworkMgr::getInstancePtr();
  const auto locked = [&] {
    return std::ranges::any_of(player.layer().tier(LayerTier::Lock)->children(),
                               [](const engine::Ref<engine::Node>& blocker) { return blocker->isVisible(); });
  };
  int waiting = 0;
  // Steps frame by frame, where settle() would pass over the very frames to be checked. It ends
  // when the last gift has left the list or after 600 frames, so a stuck request fails below and
  // does not hang.
  for (int frame = 0; frame < 600 && !GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).empty(); ++frame) {
    if (!network.isIdle()) {
      ++waiting;
      EXPECT_TRUE(locked()) << "frame " << frame;
    }
    player.step();
  }
  // Proves that the loop met at least one frame with a request under way; otherwise the lock was
  // never checked.
  EXPECT_GT(waiting, 0);
  player.settle();
  player.run(1s);
  EXPECT_TRUE(GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).empty());
  EXPECT_EQ(player.cash(eCashType::Gold), gold + 3000);
  EXPECT_EQ(player.cash(eCashType::Gem), gems + 15);
  EXPECT_TRUE(player.sees("notice"));
  EXPECT_FALSE(receiveAll->isEnabled()) << "nothing is left to take";
  player.screenshot("mail_box_gifts_taken");
  player.relogin();
  EXPECT_TRUE(GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).empty()) << "the server gave them all";
}

TEST_F(Mail, ALetterIsReadInTheMailTabAndDeletedWithAllTheOthers) {
  const OtherPlayer pen = player.addPlayer(Account::afterTutorial().named("Bea"));
  const std::string me = player.text("text_player_name");
  pen.send(CommandId::MsgSend,
           {{"nick", me}, {"title", "Rally"}, {"msg", "Meet at the gate at noon."}, {"category", 0}});
  player.relogin();
  player.tap("button_mailbox");
  player.settle();
  player.waitFor("button_message");
  player.run(1s);
  player.screenshot("mail_box_notices");
  // The news are counted by no number of the box: their caption lies over the whole count.
  const Rect caption = player.get("node_notice").worldBounds();
  for (const char* count : {"num_now", "num_full"}) {
    const Rect number = player.get(count).worldBounds();
    // A number lies inside the caption when joining the two changes nothing: across, 20 to 40
    // joined with 0 to 100 is still 0 to 100, but 90 to 110 would stretch it to 110.
    EXPECT_TRUE(player.sees("node_notice") && caption.united(number) == caption) << count;
  }
  player.tap("button_message");
  player.settle();
  player.waitForText("Rally");
  EXPECT_FALSE(player.sees("node_notice"));
  EXPECT_EQ(player.text("num_now"), "1");
  // The same widget is expected further down once the letters are gone, so it has to be absent
  // while there is one.
  EXPECT_FALSE(player.sees("notice"));
  player.screenshot("mail_box_letters");

  player.tap("button_info");
  player.settle();
  player.waitFor("text_mail_message");
  EXPECT_EQ(player.text("text_mail_message"), "Meet at the gate at noon.");
  EXPECT_EQ(player.text("text_send_player_id"), "Bea");
  player.screenshot("mail_letter_reader");
  player.tap("button_cancel");
  player.settle();

  player.tap("node_mail > button_delete_all");
  player.settle();
  EXPECT_TRUE(GamePostManager::getInstancePtr()->posts(ePostTabType::Mail).empty());
  EXPECT_TRUE(player.sees("notice"));
  const auto* deleteAll = dynamic_cast<const engine::Button*>(player.find("node_mail > button_delete_all"));
  EXPECT_FALSE(deleteAll && deleteAll->isEnabled()) << "nothing is left to delete";
}

TEST_F(Mail, TheNoticeTabRemembersItsNoticesAndOpensEachToBeReadWhole) {
  player.tap("button_mailbox");
  player.settle();
  player.waitForText("Patch notes");
  // The numbers of both notices are stored as soon as the tab shows them, joined by a comma,
  // before either is opened to be read.
  EXPECT_EQ(NGameDbMgr::getStringForKey("POST_NOTI_READ"), "1,2");
  const auto& notices = GamePostManager::getInstancePtr()->notices();
  ASSERT_EQ(notices.size(), 2u);
  player.screenshot("mail_news");
  // The card and its button both open the notice, whose lines the card shows only the first two of.
  for (const char* where : {"bg_notice_list", "button_info"}) {
    const std::vector<Node*> cards = player.findAll(where);
    ASSERT_EQ(cards.size(), notices.size()) << where;
    // Card and notice are paired by index, so the widgets must come in the order of the manager's
    // list; the sizes were compared first so that the index stays in range of both.
    for (size_t index = 0; index < cards.size(); ++index) {
      SCOPED_TRACE(fmt::format("{} {}", where, index));
      player.tap(cards[index]);
      player.settle();
      player.waitForMessage(MessageId::System);
      const sNoti& notice = notices[index];
      EXPECT_TRUE(player.seesText(notice.title));
      // Takes what follows the last line break, whose tag is 4 characters long: with the break at
      // 10 the text starts at 14. The body needs at least one break, as rfind would otherwise give
      // npos, and npos + 4 wraps round to 3.
      std::string last = notice.body.substr(notice.body.rfind("<br>") + 4);
      EXPECT_TRUE(player.seesText(last)) << "the notice's last line";
      if (index == 1) player.screenshot("mail_notice_read");
      player.confirm();
      EXPECT_FALSE(player.seesMessage(MessageId::System));
    }
  }
  EXPECT_TRUE(player.hostCalls("openWebURL").empty()) << "these notices carry no web page";
}

TEST_F(Mail, AReportMarksTheBattleTabUntilItIsSeen) {
  // The name in the report's row ends up in the sentence looked for below, so the two have to
  // change together.
  player.edit([](server::User& user) {
    server::storeReport(user, ReportKind::SingleBattle, server::row(0, 0, 0, "Copper Lane"));
  });
  player.relogin();
  player.settle();
  EXPECT_TRUE(hasBadge(player, "button_mailbox"));
  player.tap("button_mailbox");
  player.settle();
  player.waitFor("button_battle");
  EXPECT_TRUE(hasBadge(player, "button_battle"));
  player.tap("button_battle");
  player.settle();
  player.waitForText("You attacked Copper Lane.");
  EXPECT_FALSE(hasBadge(player, "button_battle"));
  EXPECT_FALSE(GamePostManager::getInstancePtr()->IsNewPostCheckType(ePostTabType::Battle));
  player.screenshot("mail_box_reports");
  player.back();
  player.settle();
  // Seeing the tab has to clear the lobby's button too, without a relogin.
  EXPECT_FALSE(hasBadge(player, "button_mailbox"));
}

}  // namespace

class GiftRows : public testing::TestWithParam<engine::Size> {};

TEST_P(GiftRows, AFighterInAGiftStandsInsideItsRow) {
  Player player{Account::afterTutorial(), GetParam()};
  player.edit([](server::User& user) {
    server::storeGift(user,
                      {.kind = GiftKind::Operator, .goods = {{eReward::Character, 11401, 1}, {eReward::Gold, 0, 500}}});
  });
  player.relogin();
  openFirstGift(player);
  const std::vector<engine::Node*> pictures = player.findAll("node_reward_icon");
  // One picture for each of the two goods, the fighter and the gold; with none found the loop
  // below would pass unchecked.
  ASSERT_EQ(pictures.size(), 2u);
  for (engine::Node* holder : pictures) {
    const engine::Rect slot = holder->parent()->worldBounds();
    for (const engine::Node* picture : holder->children()) {
      // A picture is inside its slot if cutting it to the slot leaves it whole: 10 to 90 within 0
      // to 100 stays 10 to 90, while 10 to 110 is cut to 100 and fails.
      EXPECT_EQ(picture->worldBounds().intersection(slot), picture->worldBounds())
          << "the picture spills out of its slot";
    }
  }
  const engine::Node* popup = static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::PostGiftDetail);
  ASSERT_NE(popup, nullptr);
  expectFits(player, *popup, Placement::Centred, "mail_gift_fighter");
}

INSTANTIATE_TEST_SUITE_P(Windows, GiftRows, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

// The letter's reader and writer once darkened no more than the design's window: a wide window's sides and a tall
// one's bands stayed bright over the HUD's buttons.
class Letters : public testing::TestWithParam<engine::Size> {};

TEST_P(Letters, TheReaderAndTheWriterDarkenTheWholeWindow) {
  Player player{Account::afterTutorial(), GetParam()};
  for (const auto& [popup, shot] :
       {std::pair{PopupId::PostSend, "mail_writer"}, {PopupId::PostDetail, "mail_reader"}}) {
    expectFits(player, player.open(popup), Placement::Centred, shot);
    player.back();
    player.settle();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, Letters, testing::Values(kWideWindow, kNarrowWindow), windowName);

namespace {

class NoticeWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(NoticeWindow, TheNewsAndANoticeOpenedToReadFitIt) {
  Player player{Account::afterTutorial(), GetParam()};
  player.tap("button_mailbox");
  player.settle();
  player.waitForText("Patch notes");
  player.run(0.5s);
  expectFits(player, topPopup(player.layer()), Placement::Centred, "mail_news");
  player.tap(player.findAll("bg_notice_list").back());
  player.settle();
  player.waitForMessage(MessageId::System);
  player.run(0.5s);
  // Measures the whole message tier, not one popup, and passes Placement::Free where the mail box
  // above is held to Centred.
  expectFits(player, *player.layer().tier(LayerTier::MsgPopup), Placement::Free, "mail_notice");
}

INSTANTIATE_TEST_SUITE_P(Windows, NoticeWindow, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

}  // namespace
