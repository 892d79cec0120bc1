#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "support/lobby_driver.h"
#include "support/player.h"
#include "support/stand_in_screens.h"
#include "ui/framework/layer/layer_hooks.h"

using namespace std::chrono_literals;
using enum PopupId;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Lobby : LobbyDriver {
  Lobby() : LobbyDriver({1280, 720}, registerStandIns) {}

  const std::vector<PopupId>& history() const { return lobby().history(); }
  // The casts are to references, so a screen of another type throws std::bad_cast instead of
  // giving a null pointer.
  StandInHud& hud() const { return dynamic_cast<StandInHud&>(*lobby().GetLobbyHudUI()); }
  PopupId title() const { return dynamic_cast<StandInTopBar&>(*lobby().topBar()).title; }
  void tapClose(CGameUI& popup) { tap(popup.findByName("button_close")); }
};

}  // namespace

TEST(Framework, PopupsStackAndCloseFromTheTopByButtonAndByKey) {
  Lobby ui;
  CGameUI& info = ui.open(PlayerInfo);
  CGameUI& mail = *ui.lobby().GetPopupUI(Post, true);
  CGameUI& small = ui.open(ItemUse);
  // The first popup is hidden beneath the later ones but keeps its place in the history.
  EXPECT_FALSE(info.isVisible());

  ui.tapClose(small);
  EXPECT_FALSE(small.isVisible());
  EXPECT_THAT(ui.history(), ElementsAre(PlayerInfo, Post));
  EXPECT_EQ(ui.title(), Post);

  // Post is now the newest entry, so the key closes it, and PlayerInfo returns with its title and
  // backdrop.
  ui.back();
  EXPECT_FALSE(mail.isVisible());
  EXPECT_TRUE(info.isVisible());
  EXPECT_EQ(ui.title(), PlayerInfo);
  EXPECT_EQ(ui.hud().backdrop, PlayerInfo);

  ui.tapClose(info);
  EXPECT_THAT(ui.history(), IsEmpty());
  EXPECT_EQ(ui.title(), None);
  EXPECT_EQ(ui.hud().backdrop, None);
}

TEST(Framework, TheBackKeyClosesABoxThenSmallPopupsThenTheRestAndLastAsksToLeave) {
  Lobby ui;
  ui.open(GuildDonation);
  auto& guild = ui.open<StandInPopup>(Guild);
  ui.lobby().SetMsgPopup(MessageId::AskExit);
  ui.run(1s);

  ui.back();
  // The press is spent on the box alone, so both popups must still be in the history.
  ui.step();
  EXPECT_FALSE(ui.lobby().IsOpenMsgPopup(MessageId::AskExit));
  EXPECT_THAT(ui.history(), ElementsAre(GuildDonation, Guild));
  // GuildDonation was opened before Guild, yet it goes first: the key takes a small popup before a
  // larger one, whatever their order.
  ui.back();
  EXPECT_THAT(ui.history(), ElementsAre(Guild));

  guild.refusesToClose = true;
  // A popup that refuses to close still uses up the press.
  ui.back();
  EXPECT_TRUE(guild.isVisible());
  guild.refusesToClose = false;
  // Closing the last popup must not also ask to leave; that takes one more press.
  ui.back();
  EXPECT_FALSE(ui.lobby().IsOpenMsgPopup(MessageId::AskExit));
  ui.back();
  EXPECT_TRUE(ui.lobby().IsOpenMsgPopup(MessageId::AskExit));
}

TEST(Framework, TheBackKeyLeadsFromAMapToTheSchoolOnceNoBoxIsOpen) {
  Lobby ui;
  ui.lobby().ChangeLobbyLayerUI(LobbyView::World, false);
  ui.run(0.2s);
  ui.screenshot("lobby_view_change_closing");
  // The change was asked for 0.2 seconds ago, but the state is still School because the old view
  // is closing; it becomes World later in the transition.
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
  ui.run(0.2s);
  ui.screenshot("lobby_view_change");
  ui.run(2s);
  EXPECT_EQ(ui.hud().mode, eHudMode::World);

  ui.lobby().SetMsgPopup(MessageId::AskExit);
  ui.back();
  // Two seconds would be enough for a view change, so the state shows that the press closed only
  // the box.
  ui.run(2s);
  EXPECT_FALSE(ui.lobby().IsOpenMsgPopup(MessageId::AskExit));
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::World);

  ui.back();
  ui.run(2s);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
  EXPECT_EQ(ui.hud().mode, eHudMode::School);
  // A popup that opens and closes by a tap shows that the view changes left no lock on input.
  ui.tapClose(ui.open(Post));
  EXPECT_THAT(ui.history(), IsEmpty());
}

TEST(Framework, WithNoPopupOpenTheBackKeyEndsAStoryBeforeItLeavesTheMap) {
  struct Story : CGameUI, LayerScenario {
    // The override does nothing, so the story cannot end by itself and only the back key can end
    // it.
    void SetScenarioFile(bool /*endsScenario*/, std::string_view /*file*/) override {}
  };
  LobbyDriver ui{{1280, 720}, [] {
                   registerStandIns();
                   layerHooks().scenario = LobbyScreens::factory<Story>();
                 }};
  ui.lobby().ChangeLobbyLayerUI(LobbyView::World, false);
  ui.run(2s);
  LayerEventMgr::DirectEvent(EventId::StartScenario, std::string{"story"}, false);

  ui.back();
  ui.run(2s);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::World);
  // False means that the back key finds no story left to end.
  EXPECT_FALSE(ui.lobby().ScenarioBackClink()) << "the story has ended";

  ui.back();
  ui.run(2s);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
  // Without this reset, later tests would still make Story, a type local to this test. A failed
  // EXPECT does not end the test, so the line is reached even then.
  layerHooks() = {};
}

TEST(Framework, APopupIgnoresItsButtonsUntilItHasPoppedIn) {
  Lobby ui;
  CGameUI& mail = *ui.lobby().ShowLayerPopupUI(Post);
  // The first tap comes after 0.15 seconds, while the popup is still popping in, and the second
  // after at least 0.45.
  ui.run(0.15s);
  ui.tapClose(mail);
  EXPECT_TRUE(mail.isVisible());
  ui.run(0.3s);
  ui.tapClose(mail);
  EXPECT_FALSE(mail.isVisible());
}

TEST(Framework, AnIdWithoutAScreenOpensNothingAndLeavesNoLock) {
  Lobby ui;
  CGameUI& mail = ui.open(Post);
  // Neither CharIllust nor Market has a screen here. Each way of asking for one must leave Post
  // alone in the history, with its close button still working.
  LayerEventMgr::RunLayerEvent(EventId::ShowPopup, CharIllust);
  EXPECT_FALSE(ui.lobby().ShowLayerPopupUI(Market));
  EXPECT_FALSE(ui.lobby().NextClosePopupUI(Market, true));
  ui.lobby().ChangeLayerPopupUI(Market);
  ui.step();

  EXPECT_THAT(ui.history(), ElementsAre(Post));
  ui.tapClose(mail);
  EXPECT_THAT(ui.history(), IsEmpty());
}

TEST(Framework, TheChatCoversThePopupsAndGivesThemBack) {
  Lobby ui;
  ui.open(Guild);
  CGameUI& mail = ui.open(Post);
  ui.lobby().ShowChatPopup();
  // The second call must neither add another Chat nor lose the popups set aside by the first.
  ui.lobby().ShowChatPopup();
  EXPECT_THAT(ui.history(), ElementsAre(Chat));
  EXPECT_THROW(ui.tapClose(mail), DriverError);

  ui.back();
  EXPECT_THAT(ui.history(), ElementsAre(Guild, Post));
  ui.tapClose(mail);

  // As when a link in the chat is followed.
  ui.lobby().ShowChatPopup();
  // Hiding everything must also drop the popups the chat set aside; otherwise Guild would be back
  // in the history after the last close.
  ui.lobby().ALLHideUI();
  ui.tapClose(ui.open(Guild));
  EXPECT_THAT(ui.history(), IsEmpty());
}

TEST(Framework, InTheRealLobbyTheBackKeyClosesALevelUpAndThenAsksToLeave) {
  Player player{Account::afterTutorial().atLevel(5)};
  // The account is at level 5 but has acknowledged only 4, so the check finds one level to
  // announce.
  userInfo().acknowledgedLevel = 4;
  LayerEventMgr::RunLayerEvent(EventId::CheckLevelUp);
  player.waitForText("Level 5!");

  player.back();
  player.settle();
  EXPECT_FALSE(player.seesText("Level 5!"));
  player.layer().ALLHideUI();  // The level may have opened an offer.
  player.back();
  player.waitForMessage(MessageId::AskExit);
  player.cancel();
  EXPECT_FALSE(player.hasQuit());
}
