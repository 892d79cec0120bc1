/*
 * Plays the way from launch to the lobby, through terms, patching, login, nickname and loading,
 * and also the ways back out: logging out, quitting, time away and a lost server. Tests about the
 * title launch without running it, so that server files, patches or a stopped server are in place
 * before its first frame; tests about later behaviour begin with an account already in play.
 * Results are read from the screen, the scene type, the calls made to the host and the commands
 * heard by the server. Taking the commands also empties the list, so a test takes them once
 * beforehand when earlier ones would disturb it.
 */
#include <gmock/gmock.h>

#include "app/scene_base.h"
#include "common/scene_control.h"
#include "data/data_files.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "data/string_table.h"
#include "engine/core/clock.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "events/layer_event_mgr.h"
#include "host/desktop_activity.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "net/connection/socket_io_mgr.h"
#include "platform/google_service.h"
#include "platform/native_entries.h"
#include "player/game_db_mgr.h"
#include "server/rules.h"
#include "support/earlier_process.h"
#include "support/engine/screen_fit.h"
#include "support/engine/table_package.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

using server::VersionFile;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr engine::Vec2 kMiddle{640, 360};
// The longest wait for whatever follows the opening logos, not a fixed pause.
constexpr auto kLogos = 10s;
constexpr const char* kStorePage = "https://store.invalid/corvane";

/// A device that has been played on, before the title's first frame.
struct KnownDevice : Player {
  // The account is installed after the launch but before any frame, so a test body can still
  // change what the title will find.
  KnownDevice() : Player{Launch{}} { install(Account::afterTutorial()); }

  void waitForBox(MessageId message) { waitForMessage(message, kLogos); }
};

// Needs a device that has not accepted the terms yet; on a later start these boxes do not appear
// and the wait fails.
void acceptTerms(Player& player) {
  player.waitFor("check_box_1", kLogos);
  player.tap("check_box_1");
  player.tap("check_box_2");
  player.tap("button_ok");
}

// Being present is not enough for a tap: the screen is left to settle first, so that the button is
// at rest when it is hit.
void tapWhenReady(Player& player, const char* button) {
  player.waitFor(button);
  player.settle();
  player.tap(button);
}

// Types behind whatever the field still holds. After a name that the game itself refused, the
// caller has to empty the field first.
void enrol(Player& player, std::string_view nickname) {
  tapWhenReady(player, "textfield_name");
  player.type(nickname);
  player.tap("button_complete");
}

void joinAsGuest(Player& player, std::string_view nickname) {
  acceptTerms(player);
  player.goToTouchToStart();
  player.tapAt(kMiddle);
  tapWhenReady(player, "button_guest");
  tapWhenReady(player, "button_start");
  enrol(player, nickname);
  player.waitForScene(SceneType::Lobby);
}

// The window reaches 600 to either side of the clock's start, so a title that starts then falls
// well inside it. With no testers listed, nobody is let through.
VersionFile underMaintenance() {
  return {.storePage = {},
          .maintenance = {{Driver::kStartTime - 600, Driver::kStartTime + 600, "Back after lunch."}},
          .testers = {}};
}

// Maintenance stays empty, so that the store check is the one thing that can stop the title.
VersionFile withStoreCheck(VersionFile::StoreCheck check) {
  return {.storeCheck = check, .storePage = kStorePage, .maintenance = {}, .testers = {}};
}

bool isChannelUp() {
  return NSocketIoMgr::getInstancePtr()->isLoggedIn();
}

}  // namespace

TEST(StartUp, ANewPlayerPassesEveryScreenAndReachesTheLobby) {
  Player player{Player::Launch{}};
  player.waitFor("logos");
  player.screenshot("start_1_opening");
  player.run(4.5s);
  player.screenshot("start_2_maker");

  player.waitFor("check_box_1");
  player.tap("check_box_3");
  player.tap("check_box_1");
  // Boxes 3 and 1 have been tapped and the button is still off; it takes box 2 as well.
  EXPECT_FALSE(player.get<engine::Button>("button_ok").isEnabled());
  EXPECT_TRUE(player.seesText("Terms of play"));
  player.tap("check_box_2");
  player.screenshot("start_3_terms");
  player.tap("button_ok");

  player.waitForScene(SceneType::Update);
  player.screenshot("start_4_update");
  player.goToTouchToStart();
  player.screenshot("start_5_touch");
  player.tapAt(kMiddle);
  player.waitFor("button_guest");
  player.screenshot("start_6_join");
  tapWhenReady(player, "button_guest");

  tapWhenReady(player, "button_server_select");
  player.waitFor("button_select");
  EXPECT_EQ(player.text("icon_recommend"), "Recommended");
  player.screenshot("start_7_servers");
  tapWhenReady(player, "button_select");
  player.waitFor("button_start");
  EXPECT_EQ(player.text("text_server_name"), "Corvane City");
  player.screenshot("start_8_start");
  tapWhenReady(player, "button_start");

  player.waitFor("textfield_name");
  player.screenshot("start_9_nickname");
  enrol(player, "Robin");
  player.waitForScene(SceneType::Loading);
  player.screenshot("start_10_loading");
  player.waitForScene(SceneType::Lobby);
  player.settle();

  EXPECT_EQ(userInfo().nickname, "Robin");
  EXPECT_TRUE(isChannelUp());
  // Used here to read, not to change: the server's own record must agree with the amount that the
  // game shows.
  player.edit(
      [&](server::User& user) { EXPECT_EQ(user.wallet.amount(eCashType::Gold), player.cash(eCashType::Gold)); });
}

TEST(StartUp, ASecondStartSkipsTheTermsAndFindsTheSameAccount) {
  const TempDir saved;
  // The first run has a process of its own, so the second can know the account from the copied
  // files alone and not from singletons left in memory.
  ASSERT_TRUE(inEarlierProcess([&] {
    Player first{Player::Launch{}};
    joinAsGuest(first, "Robin");
    // Stopped before the copy, so that the server does not write to the files while they are
    // copied.
    first.server().stop();
    std::filesystem::copy(first.dataDir().path(), saved.path(), std::filesystem::copy_options::recursive);
  }));

  Player second{Player::Launch{.savedData = saved.path()}};
  second.goToLobby();
  EXPECT_EQ(userInfo().nickname, "Robin");
  // A join here would mean that the saved account was not found and a new one was made.
  EXPECT_THAT(second.takeCommands(), Not(Contains("join")));
}

/// Beside a player named Robin, a guest who has reached the nickname.
OtherPlayer toTheNicknameBesideRobin(Player& player) {
  OtherPlayer taken = player.addPlayer(Account::fresh().named("Robin"));
  // The answer Ok shows that the server knows Robin before the newcomer picks a name.
  EXPECT_EQ(taken.send(CommandId::UserinfoRefresh).code(), ResultCode::Ok);
  acceptTerms(player);
  player.goToTouchToStart();
  player.tapAt(kMiddle);
  tapWhenReady(player, "button_guest");
  tapWhenReady(player, "button_start");
  return taken;
}

TEST(StartUp, ARefusedNicknameIsAskedForAgain) {
  Player player{Player::Launch{}};
  const OtherPlayer taken = toTheNicknameBesideRobin(player);
  // Drops the commands of the way in, so that the check below speaks for the empty name alone.
  player.takeCommands();

  // The field is still empty. The game turns this down by itself, with a box to confirm and no
  // command sent.
  tapWhenReady(player, "button_complete");
  player.confirm();
  EXPECT_THAT(player.takeCommands(), IsEmpty());

  enrol(player, "Robin");
  player.confirm();
  enrol(player, "Wren");
  player.waitForScene(SceneType::Lobby);
  EXPECT_EQ(userInfo().nickname, "Wren");
  EXPECT_NE(player.id(), taken.id());
}

// ROBIN differs from the taken Robin in case alone and counts as the same name. 로빈 is Hangul
// throughout and passes, whereas the next test has a name refused for mixing two alphabets.
TEST(StartUp, ANewcomerTakesAHangulNameButNotALookAlikeOfATakenOne) {
  Player player{Player::Launch{}};
  toTheNicknameBesideRobin(player);
  enrol(player, "ROBIN");
  player.waitForText(gameTables().GetNormalData<DataErrorMsg>(ResultCode::NickAlreadyExists)->errorText);
  player.screenshot("start_nickname_look_alike");
  player.confirm();
  enrol(player, "로빈");
  player.waitForScene(SceneType::Lobby);
  EXPECT_EQ(userInfo().nickname, "로빈");
}

// Each refusal, the game's own and each of the server's, says why on the nickname screen, which then asks again.
TEST(StartUp, EachRefusedNicknameSaysWhyAndIsAskedForAgain) {
  Player player{Player::Launch{}};
  toTheNicknameBesideRobin(player);
  // The expected text comes from the game's own table, so the test holds when the wording changes.
  const auto says = [&](ResultCode code) { return gameTables().GetNormalData<DataErrorMsg>(code)->errorText; };
  const struct {
    const char* name;
    ResultCode code;
  } refused[] = {{"Robin Hood", ResultCode::BadWords},
                 {"Robin_1", ResultCode::BadWords},
                 {"   ", ResultCode::BadWords},
                 {"ROBIN", ResultCode::NickAlreadyExists},
                 {"\uA4EEnn" /* a Lisu letter like a Latin A, before Latin */, ResultCode::NameMixesAlphabets}};
  for (const auto& [name, code] : refused) {
    SCOPED_TRACE(name);
    // A name that the game refuses stays in the field; one that the server refuses is gone from it.
    tapWhenReady(player, "textfield_name");
    // Backspace removes what stands before the cursor. With the cursor anywhere but at the end,
    // the loop below would never see an empty field.
    player.press(engine::Key::End);
    while (!player.get<engine::TextField>("textfield_name").text().empty()) player.press(engine::Key::Backspace);
    enrol(player, name);
    player.waitForText(says(code));
    if (code == ResultCode::BadWords) player.screenshot("start_nickname_refused");
    player.confirm();
    player.waitFor("textfield_name");
  }
  // The field takes no more letters than the server does, so only another client could send more.
  NNetworkLogin::getInstancePtr()->Join_Send("Robinsonsixteen17");
  // The 17 characters went straight to Join_Send, past the field, so this text can only be the
  // server's answer.
  player.waitForText(says(ResultCode::NameTooLong));
  player.screenshot("start_nickname_too_long");
  player.confirm();
  player.waitFor("textfield_name");
  enrol(player, "Robin2");
  player.waitForScene(SceneType::Lobby);
  EXPECT_EQ(userInfo().nickname, "Robin2");
}

class NicknameWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(NicknameWindow, TheNicknameScreenAndARefusalFitIt) {
  Player player{Player::Launch{.frameSize = GetParam()}};
  toTheNicknameBesideRobin(player);
  player.waitFor("textfield_name");
  player.run(0.5s);
  // The nickname screen and the refusal both appear on the MsgPopup tier, so the same call
  // measures the first here and the second below. The half second before each lets the popup come
  // to rest.
  expectFits(player, *player.layer().tier(LayerTier::MsgPopup), Placement::Free, "start_nickname");
  enrol(player, "Robin Hood");
  player.waitForText(gameTables().GetNormalData<DataErrorMsg>(ResultCode::BadWords)->errorText);
  player.run(0.5s);
  expectFits(player, *player.layer().tier(LayerTier::MsgPopup), Placement::Free, "start_nickname_refused");
}

INSTANTIATE_TEST_SUITE_P(Windows, NicknameWindow, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

TEST(StartUp, WithoutAServerTheTitleSaysSoAndEnds) {
  KnownDevice player;
  player.server().stop();
  player.waitForMessage(MessageId::VersionCheckFailed);
  player.screenshot("start_no_server");
  player.confirm();
  EXPECT_TRUE(player.hasQuit());
}

TEST(StartUp, ARefusedPermissionEndsTheGame) {
  KnownDevice player;
  // The host still records the call but gives no answer, which leaves it to the test to answer
  // with 0 below.
  player.muteHost("checkPermissions");
  player.waitUntil([&] { return !player.hostCalls("checkPermissions").empty(); });
  native::setPermissionResult(0);
  EXPECT_TRUE(player.hasQuit());
}

TEST(StartUp, ASilentAnalyticsServiceOnlyDelaysTheWayIn) {
  KnownDevice player;
  // The title waits for these two answers, then goes on without them. The 20 seconds below leave
  // room for that wait, and the follow-up calls IgawGameInit and ShowIgawPopUp must not be made.
  for (const char* method : {"IgawDeviceSetUser", "RequestPopupResource"}) player.muteHost(method);
  player.waitFor("text_touch", 20s);
  EXPECT_THAT(player.hostCalls("IgawGameInit"), IsEmpty());
  EXPECT_THAT(player.hostCalls("ShowIgawPopUp"), IsEmpty());
}

TEST(StartUp, MaintenanceTurnsAPlayerAway) {
  KnownDevice player;
  player.server().setVersionFile(underMaintenance());
  player.waitForBox(MessageId::Maintenance);
  EXPECT_TRUE(player.seesText("Back after lunch."));
  player.confirm();
  EXPECT_TRUE(player.hasQuit());
}

TEST(StartUp, ATesterPassesMaintenance) {
  KnownDevice player;
  VersionFile file = underMaintenance();
  // The maintenance window stays in the file, so it is this entry that lets the device through.
  file.testers = {DesktopActivity::kDeviceAddress};
  player.server().setVersionFile(file);
  player.goToLobby();
}

TEST(StartUp, AForcedUpdateLeadsOnlyToTheStore) {
  KnownDevice player;
  player.server().setVersionFile(withStoreCheck(VersionFile::StoreCheck::UpdateRequired));
  player.waitForBox(MessageId::UpdateRequired);
  player.confirm();
  // Gives the title time to move on wrongly after the store was opened; it must still be the
  // current scene.
  player.run(2s);
  EXPECT_THAT(player.hostCalls("openWebURL"), ElementsAre(Activity::Arguments{kStorePage}));
  EXPECT_EQ(player.sceneType(), SceneType::Title);
}

TEST(StartUp, AStorePageThatIsNoWebOrStoreLinkIsNotOpened) {
  KnownDevice player;
  VersionFile file = withStoreCheck(VersionFile::StoreCheck::UpdateRequired);
  // Neither a web nor a store link. The box appears as usual, but confirming it must not pass the
  // link to the host.
  file.storePage = "file:///bin/sh";
  player.server().setVersionFile(file);
  player.waitForBox(MessageId::UpdateRequired);
  player.confirm();
  EXPECT_THAT(player.hostCalls("openWebURL"), IsEmpty());
}

TEST(StartUp, AnOfferedUpdateCanBePutOff) {
  KnownDevice player;
  player.server().setVersionFile(withStoreCheck(VersionFile::StoreCheck::UpdateOffered));
  player.waitForBox(MessageId::UpdateOffered);
  player.cancel();
  player.goToLobby();
  EXPECT_THAT(player.hostCalls("openWebURL"), IsEmpty());
}

TEST(StartUp, ALargePatchAsksFirstADamagedFileIsRetriedAndThePatchedTableIsInEffect) {
  KnownDevice player;
  const server::PatchFolder patches = player.server().patches();
  // The whole table plus one new row, because the patched file replaces the original and the game
  // still needs the other texts.
  const std::string strings = *readDataFile(NStringTable::kFile) + "STRING_PATCHED,Fresh from the patch\n";
  const std::string package = data_fixtures::packageOf({{std::string{NStringTable::kFile}, strings}});
  patches.put("table.pkg", package);
  // This file makes the patch large enough for the question. Together with the small package it
  // comes to a little over 2,500,000 bytes, which the box shows as 2 MB.
  patches.put("poster.bin", std::string(2'500'000, 'x'));
  patches.writeList();
  // Put in place after the list was written, so the list still describes the intact package and
  // the download no longer matches it.
  patches.put("table.pkg", "damaged on the way");

  player.waitForBox(MessageId::Question);
  EXPECT_TRUE(player.seesText("2 MB"));
  // Nothing may be fetched before the player has agreed.
  EXPECT_FALSE(engine::Files::instance().exists("poster.bin"));
  player.confirm();
  player.waitForMessage(MessageId::AskRetryDownload);
  EXPECT_THAT(player.text("text_update"), testing::HasSubstr("table.pkg / "));
  player.screenshot("start_patch_failed");

  // The intact package returns before the retry is confirmed. The list needs no rewriting, as it
  // was made from this same content.
  patches.put("table.pkg", package);
  player.confirm();
  player.goToLobby();
  // Read in the same run, so the patched table has to replace the one that was loaded before the
  // download.
  EXPECT_EQ(localText("STRING_PATCHED"), "Fresh from the patch");
  EXPECT_TRUE(engine::Files::instance().exists("poster.bin"));
}

TEST(StartUp, APatchListWritesNothingOutsideThePatchFolder) {
  KnownDevice player;
  const server::PatchFolder patches = player.server().patches();
  patches.put("bait", "gotcha");
  patches.writeList();
  std::string list = *patches.read("update.xml");
  const std::string_view honest = "<PATH>bait";
  // Without a match, find gives npos and the replace below would throw. This ends the test with a
  // clear failure instead.
  ASSERT_NE(list.find(honest), list.npos);
  // The list is changed after writeList, which would otherwise write the honest path again.
  patches.put("update.xml", list.replace(list.find(honest), honest.size(), "<PATH>../escaped"));

  player.goToTouchToStart();
  EXPECT_FALSE(std::filesystem::exists(player.dataDir().file("escaped")));
}

TEST(StartUp, APlayerLogsOutAndInAsAnotherAccount) {
  // Seven gold is the mark of the guest account: the other account must not show it, and the guest
  // must have it again at the end.
  Player player{Account::afterTutorial().withCash(eCashType::Gold, 7)};
  const UserId guest = player.id();
  player.stayAway(1h);  // What a long absence leaves behind must not reach the next login.
  player.waitForScene(SceneType::Lobby);

  NGameDbMgr::getInstancePtr()->RemoveUserDefault();
  NNetworkLogin::LobbyLogoutCallback();
  tapWhenReady(player, "button_logout");
  tapWhenReady(player, "button_google");
  tapWhenReady(player, "button_start");
  enrol(player, "Wren");
  player.waitForScene(SceneType::Loading);
  EXPECT_TRUE(player.sees("text_loading"));
  player.waitForScene(SceneType::Lobby);
  EXPECT_NE(player.id(), guest);
  EXPECT_NE(player.cash(eCashType::Gold), 7);

  // Keeps the next login clear of the five seconds in which a repeated one is refused.
  player.moveClock(1min);
  NNetworkLogin::LobbyLogoutCallback();
  tapWhenReady(player, "button_logout");
  player.confirm();
  tapWhenReady(player, "button_guest");
  player.goToLobby();
  EXPECT_FALSE(CGoogleService::getInstancePtr()->isSignedIn());
  EXPECT_EQ(player.id(), guest);
  EXPECT_EQ(player.cash(eCashType::Gold), 7);
}

TEST(StartUp, ALoginThatIsRefusedOrFailsBringsTheStartButtonBack) {
  Player player{Account::afterTutorial()};
  NNetworkLogin::LobbyLogoutCallback();
  tapWhenReady(player, "button_start");  // Within five seconds of the last login.
  player.run(1s);
  EXPECT_THAT(player.takeCommands(), Not(Contains("login")));

  // Past the five-second limit the login is really attempted, so this time it fails because the
  // server is stopped.
  player.moveClock(5s);
  player.server().stop();
  player.tap("button_start");
  player.confirm();
  player.server().start();
  // The failed attempt counts as well, so the clock moves on again before the button that came
  // back is used.
  player.moveClock(5s);
  player.goToLobby();
}

TEST(StartUp, ALoginAnewBringsWhatTheServerHolds) {
  Player player{Account::afterTutorial().atLevel(7)};
  EXPECT_EQ(userInfo().level, 7);
  // Changed on the server alone; the game goes on with its old amount until it logs in again.
  player.edit([](server::User& user) { user.wallet.set(eCashType::Gem, 3); });
  player.relogin();
  EXPECT_EQ(player.cash(eCashType::Gem), 3);
  EXPECT_THAT(player.takeCommands(), testing::IsSupersetOf({"login", "npc_list"}));
}

TEST(StartUp, OnlyAnHourAwayReloadsTheState) {
  Player player{Account::afterTutorial()};
  // Both lie below the limit, 3599 seconds by just one; the 3600 seconds further down reach it and
  // lead to Relogin.
  for (const auto away : {60s, 3599s}) {
    player.stayAway(away);
    player.settle();
    EXPECT_EQ(player.sceneType(), SceneType::Lobby);
  }
  EXPECT_THAT(player.takeCommands(), testing::Not(testing::Contains("login")));

  player.stayAway(3600s);
  player.waitForScene(SceneType::Relogin);
  // An error in the middle of the relogin shows its box, yet the lobby must still come without
  // anyone confirming it.
  LayerEventMgr::RunErrorMsg(ResultCode::UnknownError);
  player.step();
  EXPECT_TRUE(player.sees("Button_ok_center"));
  player.waitForScene(SceneType::Lobby);
  player.waitUntil(isChannelUp);
}

TEST(StartUp, TheGameGoesOnAfterTheServerStoppedInMidCommand) {
  Player player{Account::afterTutorial()};
  // Returning false leaves the command without its answer, so the screen stays locked until the
  // box offers a way out.
  player.server().observeCommands([](std::string_view, const Json::Value&) { return false; });
  ASSERT_TRUE(NNetworkLogin::getInstancePtr()->Server_Transfer_Send(2, {}));  // A command that locks the screen.
  player.waitFor("Button_ok_center");
  player.server().stop();
  player.confirm();

  player.server().observeCommands({});
  player.server().start();
  // An amount that the game cannot know yet. Seeing 77 afterwards proves that commands are sent
  // and answered again.
  player.edit([](server::User& user) { user.wallet.set(eCashType::Gold, 77); });
  ASSERT_TRUE(NNetworkLogin::getInstancePtr()->Info_Refresh_Send());
  player.settle();
  EXPECT_EQ(player.cash(eCashType::Gold), 77);
}

TEST(StartUp, ThePushChannelReconnects) {
  Player player{Account::afterTutorial()};
  player.server().stop();
  player.waitUntil([] { return !isChannelUp(); });
  // The server is still down during both skips, so coming back up later shows that a failed try
  // does not end the trying.
  player.skip(31s);
  player.skip(7s);  // A try that fails.
  player.server().start();
  player.waitUntil(isChannelUp, 60s);
}

TEST(StartUp, BackAsksBeforeLeavingTheLoginScreen) {
  KnownDevice player;
  player.goToTouchToStart();
  player.back();
  EXPECT_TRUE(player.seesMessage(MessageId::AskExit));
  // Closes the question without leaving. The step after it lets the box go, so that the next back
  // asks afresh.
  player.press(engine::Key::Backspace);
  EXPECT_FALSE(player.seesMessage(MessageId::AskExit));
  player.step();
  player.back();
  player.confirm();
  EXPECT_TRUE(player.hasQuit());
}

TEST(StartUp, LoadingDoesNotWaitForSheetsThatAreMissing) {
  KnownDevice player;
  Json::Value sheets = *parseJson(*readDataFile("jsondata/sprite.json"));
  // Two different faults, a sheet that does not exist and an entry that is not a string, hence two
  // reports below. The real entries stay in the list, so loading has its usual work too.
  sheets.append("Img/lost.plist");
  sheets.append(7);
  player.server().patches().put("table.pkg",
                                data_fixtures::packageOf({{"jsondata/sprite.json", sheets.toStyledString()}}));
  player.server().patches().writeList();
  player.goToLobby();
  EXPECT_EQ(engine::diagnostics::take().size(), 2u);
}

TEST(StartUp, QuittingWhileTheWorkerLoadsIsClean) {
  KnownDevice player;
  player.goToStartButton();
  player.tap("button_start");
  player.waitForScene(SceneType::Loading);
  // Quitting any earlier might miss the worker. In this step the scene is waiting for it, so the
  // quit has to deal with a load under way.
  player.waitUntil([] { return SceneControl::currentScene()->GetSceneStep() == toInt(LoadingStep::AwaitWorker); });
  SceneControl::AppBack();
  EXPECT_TRUE(player.hasQuit());
}
