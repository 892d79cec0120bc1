#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/screens/sign_in_screens.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/alarm_mgr.h"
#include "lobby/screens.h"
#include "net/connection/net_user_info.h"
#include "player/game_db/data_default.h"
#include "player/item_manager.h"
#include "registry/push_type.h"
#include "support/lobby_driver.h"
#include "support/stand_in_screens.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A point well inside the 1280 by 720 screen, for taps whose place does not matter.
constexpr engine::Vec2 kAnywhere{200, 200};

class Alarms : public testing::Test {
 protected:
  void push(PushType type, std::string_view arguments) {
    Json::Value json;
    // The arguments must be valid JSON, as the stream operator throws on a text that it cannot
    // parse.
    std::istringstream{std::string{arguments}} >> json;
    alarms.MsgResultParsing(type, Reply{json});
    ui.step();
  }

  // Declared before the manager, since members are built in this order: the screens are registered
  // and the lobby stands before a test can raise an alarm.
  LobbyDriver ui{{1280, 720}, [] {
                   registerStandIns();
                   registerLobbyScreens(lobbyScreens());
                 }};
  NAlarmMgr& alarms = *NAlarmMgr::getInstancePtr();
};

}  // namespace

TEST_F(Alarms, APushShowsItsRowUnlessItIsThePlayersOwnOrAnotherIsShowing) {
  userInfo().userId = 42;
  // The player's own id comes as the string "42" and must still be recognised as the number 42.
  push(PushType::GuildGatheringMemberDefenceCall, R"([1, 2, "42"])");
  EXPECT_FALSE(ui.lobby().IsOpenMsgPopup(MessageId::Status));

  push(PushType::MonsterAttack, "[10101]");
  // This one comes from somebody else, 43, and stays away only because the row of the attack is
  // still showing.
  push(PushType::GuildGatheringMemberDefenceCall, "[1, 2, 43]");
  EXPECT_TRUE(ui.seesText("Your team has fought Jun"));
  EXPECT_FALSE(ui.seesText("defenders"));

  ui.waitUntil([&] { return !ui.lobby().IsOpenMsgPopup(MessageId::Status); });
  // The wait above frees the row. With no arguments the placeholder stays in the text as it is.
  push(PushType::MonsterAttack, "[]");
  EXPECT_TRUE(ui.seesText("fought <s0>"));
}

TEST_F(Alarms, PushesThatSayItThemselvesOrOnlyRefreshStaySilent) {
  // The reward and the refusal show their own message; the home-coming of gatherers also comes as a mere refresh.
  for (const PushType type : {PushType::GuildReward, PushType::GuildRefuse, PushType::WorldCollectingReturnStart}) {
    SCOPED_TRACE(static_cast<int>(type));
    push(type, "[1, 2]");
    EXPECT_FALSE(ui.lobby().IsOpenMsgPopup(MessageId::Status));
  }
  // A push that does speak shows that the silence above is not a row that could never open.
  push(PushType::TransportStart, "[]");
  EXPECT_TRUE(ui.seesText("Your goods have been delivered")) << "the sender hears of it on arrival";
}

TEST_F(Alarms, BoxesStackCloseUpAndFinishInTheNextScene) {
  alarms.MsgShow("Guide<br> complete!");
  alarms.MsgShow("A second notice, long enough for two lines.");
  ui.run(0.5s);
  ui.screenshot("alarm_boxes");
  const auto boxes = ui.findAll("bg_message_box");
  ASSERT_EQ(boxes.size(), 2);
  const float lowest = boxes[0]->worldBounds().y;
  // The first notice lies lowest and the next stands one alarm height above it; when the first is
  // tapped away, the second drops to its place.
  EXPECT_FLOAT_EQ(boxes[1]->worldBounds().y, lowest + gameConstants().alarmHeight);
  EXPECT_TRUE(ui.seesText("Guide complete!"));

  ui.tap(boxes[0]);
  ui.step();
  EXPECT_FLOAT_EQ(boxes[1]->worldBounds().y, lowest);

  ui.lobby().removeFromParent();
  // With the lobby gone there is no layer to show this notice, and it is not kept for the next
  // one: only the box from before moves over, as the same node.
  alarms.MsgShow("Nobody sees this.");
  ui.replaceLayer<BaseLayer>();
  EXPECT_THAT(ui.findAll("bg_message_box"), ElementsAre(boxes[1]));
  ui.waitUntilGone("bg_message_box", 4s);
}

TEST_F(Alarms, ALevelUpWaitsForTheSchoolAndShowsOnceLeavingTheEnergyThatCameWithIt) {
  ui.open(PopupId::Post);
  ItemManager::getInstancePtr()->SetCash(eCashType::Energy, 7);
  userInfo().level = 3;
  LayerEventMgr::DirectEvent(EventId::CheckLevelUp);
  // The open mail holds the level-up back; going back to the school lets it start.
  EXPECT_THAT(ui.lobby().history(), ElementsAre(PopupId::Post));

  ui.back();
  ui.run(0.4s);
  ui.screenshot("level_up_opening");
  ui.waitForText("World energy limit 54");
  ui.run(0.5s);
  ui.screenshot("level_up");
  EXPECT_TRUE(ui.seesText("Level 3!"));
  EXPECT_EQ(ItemManager::getInstancePtr()->GetCash(eCashType::Energy), 7) << "spent since the level came";

  // All texts are up by now, so a single tap closes the popup. The acknowledged level then records
  // that level 3 has been shown.
  ui.tapAt(kAnywhere);
  ui.run(1s);
  EXPECT_THAT(ui.lobby().history(), IsEmpty());
  EXPECT_EQ(userInfo().acknowledgedLevel, 3);
}

TEST_F(Alarms, ATouchShowsTheRestAndTheNextStartsTheAlarmThatWaits) {
  ui.lobby().onActionAlarm(1002);
  ui.lobby().onActionAlarm(1003);
  ui.step();
  EXPECT_FALSE(ui.seesText("limit"));

  // Four taps in turn: the first completes level 2, the second starts level 3 without its limit,
  // the third completes that and the fourth closes it.
  ui.tapAt(kAnywhere);
  EXPECT_TRUE(ui.seesText("Level 2!"));
  EXPECT_TRUE(ui.seesText("World energy limit 52"));
  ui.tapAt(kAnywhere);
  EXPECT_TRUE(ui.seesText("Level 3!"));
  EXPECT_FALSE(ui.seesText("limit"));
  ui.tapAt(kAnywhere);
  ui.tapAt(kAnywhere);
  EXPECT_THAT(ui.lobby().history(), IsEmpty());
}

TEST_F(Alarms, ABoxDrawsInFrontOfThePopupsThatAreOpen) {
  ASSERT_TRUE(ui.lobby().GetPopupUI(PopupId::ServerChange));
  ui.step();
  // The popup must have texts of its own, or the notice would come last without being in front of
  // anything.
  ASSERT_FALSE(ui.texts().empty());
  alarms.MsgShow("Task complete!");
  ui.run(0.5s);
  EXPECT_EQ(ui.texts().back(), "Task complete!");
}

TEST_F(Alarms, ANoticeWaitsForAQuestionThatOpensWhileItIsNotDrawn) {
  alarms.MsgShow("Task complete!");
  ui.run(0.5s);
  ASSERT_TRUE(ui.seesText("Task complete!"));
  // Nothing of the messages' tier is drawn while the question opens, nor for longer than a notice lasts.
  engine::Node& messages = *ui.lobby().tier(LayerTier::MsgPopup);
  messages.setVisible(false);
  ASSERT_TRUE(ui.lobby().SetMsgPopup(MessageId::Question));
  // The notice has to return after these 20 seconds, so time spent undrawn must not count against
  // it.
  ui.run(20s);
  messages.setVisible(true);
  ui.step();
  EXPECT_FALSE(ui.seesText("Task complete!")) << "a notice over the question";
  ASSERT_TRUE(ui.lobby().CloseMsgPopup());
  ui.run(0.5s);
  EXPECT_TRUE(ui.seesText("Task complete!")) << "the notice, once the question has closed";
}

TEST_F(Alarms, ANoticeHidesInTheFrameThatTheSignInChoiceOpensIn) {
  alarms.MsgShow("Task complete!");
  ui.run(0.5s);
  ASSERT_TRUE(ui.seesText("Task complete!"));
  const auto choice = CGameUI::CreateUI<GameFirstJoinPopup>(&ui.lobby());
  ASSERT_TRUE(choice);
  // Hidden before it joins the lobby, so that the choice is present but does not yet hold the
  // notice back.
  choice->setVisible(false);
  ui.lobby().AddUIMsgPopup(choice.get());
  // Opened after the frame's update, as the title's step opens it: the frame drawn next must not show the notice on it.
  choice->setVisible(true);
  // No frame runs between the change and the check, here or below, so the notice must follow the
  // choice's visibility without an update.
  EXPECT_FALSE(ui.seesText("Task complete!")) << "a notice over the choice";
  choice->setVisible(false);
  EXPECT_TRUE(ui.seesText("Task complete!")) << "the notice, once the choice has closed";
}
