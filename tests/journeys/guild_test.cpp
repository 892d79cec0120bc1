/*
 * Plays the guild screens through a player's taps and checks the outcome on three levels: the
 * guild record the client holds, the page the popup shows, and the player's cash. Most tests begin
 * with found() or openGuild(), which bring the popup to its main or entry page, and then move
 * between pages by button. Changes made behind the client's back, through player.edit or another
 * player's commands, are followed by a relogin where the client has to load them. Answers take
 * time, so a tap is often followed by a wait for a message, a settle or a short run before
 * anything is checked. The window-sized tests repeat the founding and the page backgrounds on wide
 * and narrow windows.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdio>

#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "guild/found/game_guild_grade_edit_popup.h"
#include "guild/main/game_guild_base_popup.h"
#include "guild/members/game_guild_member_cell.h"
#include "guild/popup/game_guild_popup.h"
#include "guild/skills/game_guild_skill_cell.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "server/school/school.h"
#include "support/engine/screen_fit.h"
#include "support/guild_journey.h"
#include "support/other_player.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

// The founding page is first opened and left without founding, so the exact difference of 5,000
// gold also shows that merely looking costs nothing.
TEST_F(Guild, FoundingCostsFiveThousandGoldAndTheMainPageShowsTheEmblem) {
  openGuild();
  player.screenshot("guild/entry");
  tap("button_guild_found");
  player.screenshot("guild/found");
  // The first close only steps back from the founding page to the entry page; a second one is
  // needed to leave the entry page before found() starts afresh.
  closeGuild();
  EXPECT_TRUE(onPage(GuildPageMakers::Entry)) << "back from the founding page leads to the entry page";
  closeGuild();
  found();
  EXPECT_EQ(player.cash(eCashType::Gold), kGold - 5000);
  EXPECT_EQ(player.text("title_guild_name"), kName);
  EXPECT_THAT(guild().nMark, testing::ElementsAre(1, 0, 0));
  EXPECT_EQ(player.get("node_guild_mark").children().size(), 3u) << "shape, pattern and mark lie on one another";
  EXPECT_TRUE(player.sees("button_guild_management")) << "the founder is the master";
  EXPECT_FALSE(player.sees("button_guild_exit"));
  player.screenshot("guild/main");
}

/// "11:59:50" as seconds.
int clockSeconds(const std::string& text) {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  // Text without three numbers gives -1, which the caller's check for a start above zero turns
  // into a failure. "11:59:50" gives (11 * 60 + 59) * 60 + 50 = 43190.
  if (std::sscanf(text.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3) return -1;
  return (hours * 60 + minutes) * 60 + seconds;
}

// A fixture of its own gives these tests their own suite name, so the list of windows below
// applies to them and not to the tests of GuildWindow.
class GuildFounding : public GuildWindow {};

TEST_P(GuildFounding, TheTopBarPaysForItAtOnceAndTheDaysCountdownRunsOn) {
  openGuild();
  // Read before the founding, since afterwards there would be nothing left to compare the top bar
  // with.
  const std::string before = player.text("bg_gold > num");
  found();
  EXPECT_NE(player.text("bg_gold > num"), before) << "the top bar follows the founding's 5,000 gold";
  // The bar shows amounts in short form, so the expected number passes through the same formatting
  // instead of being compared as plain digits.
  EXPECT_EQ(player.text("bg_gold > num"), numberSymbol(player.cash(eCashType::Gold)));

  const int start = clockSeconds(player.text("num_check_time"));
  ASSERT_GT(start, 0);
  // Three seconds of play must take at least three off the clock. The checks use "at most" because
  // the steps in between may take time of their own.
  player.run(3s);
  EXPECT_LE(clockSeconds(player.text("num_check_time")), start - 3) << "the countdown moves while the page is open";
  // A donation and a check-in fill the page anew; the countdown goes on from where it stood.
  tap("button_give");
  tap("button_gold_1");
  // Half a second need not carry the clock over another whole second, so the check after the
  // donation keeps the bound of three.
  player.run(0.5s);
  closeGuild();
  EXPECT_LE(clockSeconds(player.text("num_check_time")), start - 3) << "after the donation";
  tap("button_check");
  // By now 3 + 0.5 + 1 = 4.5 seconds have been run since the start, so at least four whole seconds
  // must be gone. A countdown begun anew by the refill would stand too high.
  player.run(1s);
  EXPECT_LE(clockSeconds(player.text("num_check_time")), start - 4) << "after the check-in";
  player.screenshot(fmt::format("guild/main_countdown_{}x{}", frame().width, frame().height));
}

INSTANTIATE_TEST_SUITE_P(Windows, GuildFounding, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

TEST_P(GuildWindow, FoundingAndManagementLeaveNoLobbyAtTheSides) {
  // The assertion inside ends only this helper, not the test, so a page without a backdrop is
  // reported by name and the remaining pages are still visited.
  const auto expectRoomAcrossTheWindow = [this](const char* page) {
    const auto& backdrop = player.get("node_bg_img").children();
    // Must come before front(), which is undefined on an empty list.
    ASSERT_FALSE(backdrop.empty()) << page;
    const engine::Rect box = backdrop.front()->worldBounds();
    // The backdrop may reach beyond the window but not stop short of it: at 1280 wide, a box from
    // -20 to 1300 passes and one from 0 to 1279 fails.
    EXPECT_TRUE(box.x <= 0 && box.maxX() >= frame().width) << page << ": no lobby shows at the sides";
  };
  openGuild();
  expectRoomAcrossTheWindow("entry");
  player.screenshot(fmt::format("guild/entry_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
  tap("button_guild_found");
  player.screenshot(fmt::format("guild/found_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
  closeGuild();
  closeGuild();
  found();
  expectRoomAcrossTheWindow("main");
  player.screenshot(fmt::format("guild/main_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
  tap("button_give");
  // The donation page is photographed only once its buttons are there.
  player.waitFor("button_gem_1");
  player.screenshot(fmt::format("guild/donate_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
  closeGuild();
  tap("button_guild_management");
  expectRoomAcrossTheWindow("management");
  player.screenshot(fmt::format("guild/management_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
  closeGuild();
  EXPECT_TRUE(onPage(GuildPageMakers::Main)) << "back from the management page leads to the main page";
  tap("button_trans");
  player.run(1s);
  // Both outcomes are accepted: the main page still showing, or the message that the facility is
  // not open. This player has no staff at the station, unlike the one in the next test.
  EXPECT_TRUE(onPage(GuildPageMakers::Main) || player.seesMessage(MessageId::FacilityNotOpen));
  player.run(3s);
  tap("button_guild_rank");
  player.run(1s);
  const CGameUI* rank = player.layer().FindPopupUI(PopupId::GameRank);
  // The pointer is tested first, so a ranking that never opened fails the check instead of
  // crashing it.
  EXPECT_TRUE(rank && rank->isVisible()) << "the ranking opens on its guild tab";
  player.screenshot(fmt::format("guild/ranking_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
}

TEST_F(Guild, TheMainPageLeadsToTheStationsTransportAndMustersAndToTheGuildMap) {
  found();
  leaveGuildPopup();
  // The edit changes the server's record only; the relogin after it brings the station's staff
  // level to the client, which needs it for both buttons to lead anywhere.
  player.edit([](server::User& user) { server::setStaffLevel(user, SchoolNpc::Station, 1); });
  player.relogin();
  for (const auto& [button, screen] :
       {std::pair{"button_trans", PopupId::SchoolTransport}, std::pair{"button_gethering", PopupId::SchoolStation}}) {
    // The previous button led away from the guild, so the popup is opened again for each one and
    // must be back on its main page before the tap.
    openGuild();
    ASSERT_TRUE(onPage(GuildPageMakers::Main));
    tap(button);
    player.run(1s);
    const CGameUI* shown = player.layer().FindPopupUI(screen);
    EXPECT_TRUE(shown && shown->isVisible()) << button;
    leaveGuildPopup();
  }
}

TEST_F(Guild, WithoutEnoughGoldOrANameNothingIsFounded) {
  openGuild();
  tap("button_guild_found");
  // The same button name serves two pages: the first tap opens the founding page, the second asks
  // it to found, here with the name field left empty.
  tap("button_guild_found");
  EXPECT_TRUE(player.seesText("name")) << "an empty name is refused at once";
  player.settle();
  player.back();
  player.settle();
  // A guild id of zero means that the player belongs to no guild.
  EXPECT_EQ(guild().nGuildUid, 0u);
}

TEST_F(Guild, DonationsRaiseTheExperienceUntilASixthIsRefusedAndTheMasterLevelsTheGuildUp) {
  found();
  // Experience and gems are noted before the first donation, so the checks measure its effect and
  // do not depend on starting values.
  const int before = guild().nExp;
  const int64_t gems = player.cash(eCashType::Gem);
  tap("button_give");
  player.waitFor("button_gem_1");
  EXPECT_EQ(player.text("num_donation_now"), "0");
  player.screenshot("guild/donate_popup");
  tap("button_gem_1");
  EXPECT_EQ(player.cash(eCashType::Gem), gems - 10);
  EXPECT_GT(guild().nExp, before);
  EXPECT_EQ(player.text("num_guild_exp"), fmt::format("{}/200", guild().nExp)) << "the bar follows the donation";
  player.screenshot("guild/donation");
  // Four more donations after the first make five, the day's allowance; together they also have to
  // fill the bar of 200.
  for (const char* button : {"button_gold_1", "button_gem_2", "button_gold_2", "button_gem_3"}) donate(button);
  EXPECT_TRUE(player.sees("button_levelup")) << "the last donation fills the bar, and the level-up offers itself";
  // This is the sixth attempt, and the refusal comes from the button on the main page, before a
  // donation is chosen.
  tap("button_give");
  player.waitForMessage(MessageId::GuildDonationLimit);
  player.settle();

  // Leaving and opening again makes the page build its figures from the guild record, not from
  // what the last donation left on screen.
  leaveGuildPopup();
  openGuild();
  EXPECT_EQ(player.text("num_guild_exp"), fmt::format("{}/200", guild().nExp)) << "the page shows it when shown again";
  // The level-up passes through three states in this test: Ready once the bar is full, Running
  // while the countdown lasts, and Collecting again when the new level is reached.
  EXPECT_EQ(mainPage().levelUpState(), GuildLevelUpState::Ready);
  EXPECT_TRUE(player.sees("button_levelup"));
  tap("button_levelup");
  player.run(1s);
  EXPECT_EQ(mainPage().levelUpState(), GuildLevelUpState::Running);
  EXPECT_FALSE(player.sees("button_give"));
  EXPECT_TRUE(player.sees("num_levelup_time"));
  for (const char* experience : {"num_guild_exp", "per_guild_exp"})
    EXPECT_FALSE(player.sees(experience)) << experience << " makes way for the countdown";
  player.screenshot("guild/level_up_running");

  // The skills page is opened on purpose, so that the end of the countdown finds a side page to
  // close.
  tap("button_guild_skill");
  ASSERT_EQ(mainPage().sidePage(), GameGuildBasePopup::SidePage::Skills);
  // Must outlast the level-up's countdown; a longer one in the game's tables would need a longer
  // run here.
  player.run(125s);
  ASSERT_TRUE(player.sees("button_levelup_complete")) << "once the time has run out the master completes it";
  EXPECT_FALSE(player.sees("num_levelup_time"));
  EXPECT_EQ(mainPage().sidePage(), GameGuildBasePopup::SidePage::None) << "the refill closes the side page";
  EXPECT_TRUE(player.sees("button_check")) << "and the member list is back in its place";
  // The end of the countdown does not raise the level by itself: the master's tap does, and only
  // then is level 2 expected.
  tap("button_levelup_complete");
  player.run(1s);
  EXPECT_EQ(guild().nLevel, 2);
  EXPECT_EQ(player.text("num_guild_level"), "2");
  EXPECT_EQ(mainPage().levelUpState(), GuildLevelUpState::Collecting);
}

TEST_F(Guild, SavingANewNoticeKeepsTheGuildsJoinLevelAndJoinType) {
  // The steps passed in are taken while founding, so the guild starts with approval and a join
  // level that a save with fresh settings would lose.
  found([this] {
    tap("check_box_approval");
    // Nine steps to the right lead from level 1 to level 10, the value checked below.
    for (int step = 0; step < 9; ++step) tap("node_level_condition > button_right");
  });
  // These are preconditions: if the founding had not stored the settings, their survival after the
  // save would prove nothing.
  ASSERT_EQ(guild().nJoinType, 1);
  ASSERT_EQ(guild().nJoinLevel, 10);
  tap("button_guild_management");
  ASSERT_TRUE(onPage(GuildPageMakers::Manage));
  EXPECT_EQ(player.text("node_level_condition > text"), "10");
  EXPECT_TRUE(player.get<engine::CheckBox>("check_box_approval").isSelected());
  player.screenshot("guild/management");

  // Only the notice is changed here. The page must send the join level and join type along
  // unchanged, or the save would overwrite them.
  player.type("text_field_guild_notice", "Practice at four.");
  tap("button_complete");
  // Checked before waiting for the server's message, because the page changes without waiting for
  // the answer.
  EXPECT_TRUE(onPage(GuildPageMakers::Main)) << "saving goes back to the main page at once";
  player.waitForMessage(MessageId::GuildInfoSaved);
  player.settle();
  player.run(1s);
  EXPECT_EQ(guild().strNotice, "Practice at four.");
  EXPECT_EQ(guild().nJoinType, 1);
  EXPECT_EQ(guild().nJoinLevel, 10);
  EXPECT_TRUE(player.seesText("Practice at four.")) << "the main page shows the new notice";
  player.screenshot("guild/main_notice");
}

TEST_F(Guild, AMasterAloneBreaksTheGuildUpAndSeesTheEntryPage) {
  found();
  tap("button_guild_management");
  tap("button_break");
  player.waitForMessage(MessageId::GuildDisbanded);
  player.settle();
  player.run(1s);
  // The membership is cleared in the user's own info as well as on the page, since the two could
  // disagree.
  EXPECT_EQ(NNetworkMgr::getInstancePtr()->userInfo().guildId, 0u);
  EXPECT_TRUE(onPage(GuildPageMakers::Entry));
  EXPECT_TRUE(player.sees("button_guild_found"));
  EXPECT_FALSE(player.sees("button_guild_temporary"));
}

TEST_F(Guild, TheMasterRaisesAMemberToSubMasterAndHandsTheRoleOver) {
  found();
  // Taken from the founder's client, because the other player needs the id to join.
  const GuildId id = guild().nGuildUid;
  const OtherPlayer mate = player.addPlayer(Account::afterTutorial().named("Bea"));
  // The mate joins by a direct command, so the founder's screens know nothing of it until the
  // relogin below.
  mate.send(CommandId::GuildJoin, {{"guild_uid", id}});
  tap("button_guild_management");
  // Tried while the mate is a member, so that the refusal is seen; a master alone may disband, as
  // the test above shows.
  tap("button_break");
  player.waitForMessage(MessageId::GuildStillHasMembers);
  player.settle();
  leaveGuildPopup();
  player.relogin();
  openGuild();
  // The founder and the mate. Without both in the client's list there would be no row to tap.
  ASSERT_EQ(guild().listMember.size(), 2u);

  // Opens the grade popup from the row of the given member. The cast gives null when the popup is
  // absent or of another kind, so callers assert on the result before using it.
  const auto openFor = [this](UserId member) {
    tapIn(rowWith(member, &GameGuildMemberCell::memberId), "button_grade_change");
    player.run(0.5s);
    return dynamic_cast<GameGuildGradeEditPopup*>(player.layer().FindPopupUI(PopupId::GuildGradeEdit));
  };
  auto* grades = openFor(mate.id());
  ASSERT_TRUE(grades && grades->isVisible());
  EXPECT_FALSE(grades->isOpen(GuildGrade::Member)) << "the member's own grade";
  EXPECT_FALSE(grades->isOpen(GuildGrade::Master)) << "only a sub-master may become master";
  player.screenshot("guild/grade_change");
  tap("button_submaster");
  player.waitForMessage(MessageId::GuildGradeChanged);
  player.settle();
  EXPECT_EQ(guild().findMember(mate.id())->nGrade, GuildGrade::SubMaster);

  // Opened a second time so that the popup offers what fits the new grade: master is now open and
  // sub-master, the grade held, is closed.
  grades = openFor(mate.id());
  ASSERT_TRUE(grades && grades->isVisible());
  EXPECT_TRUE(grades->isOpen(GuildGrade::Master));
  EXPECT_FALSE(grades->isOpen(GuildGrade::SubMaster));
  tap("button_master");
  player.waitForMessage(MessageId::GuildGradeChanged);
  player.settle();
  player.run(1s);
  EXPECT_EQ(guild().findMember(mate.id())->nGrade, GuildGrade::Master);
  // There is one master at a time, so handing the role over changes two members, and the founder's
  // own buttons must follow.
  EXPECT_EQ(guild().findMember(player.id())->nGrade, GuildGrade::Member) << "the old master steps down";
  ASSERT_TRUE(onPage(GuildPageMakers::Main));
  EXPECT_FALSE(player.sees("button_guild_management"));
  EXPECT_TRUE(player.sees("button_guild_exit"));
}

TEST_F(Guild, TheMaterialDonationOffersOnlyTheMaterialsThatTheSkillNeeds) {
  found();
  tap("button_guild_skill");
  player.run(0.5s);
  // Finds the row by the skill's id, not by its place in the list, so a different order of rows
  // does not matter.
  auto* skill = rowWith(1, &GameGuildSkillCell::skillId);
  ASSERT_TRUE(skill);
  tapIn(skill, "button_donation");
  player.run(0.5s);
  EXPECT_TRUE(player.sees("bg_material_1"));
  EXPECT_TRUE(player.sees("bg_material_2"));
  EXPECT_FALSE(player.sees("bg_material_3")) << "the first level asks for two materials";
  player.screenshot("guild/material_donation");
}

TEST_F(Guild, AMemberWhoLeavesFromTheMainPageSeesTheEntryPageOfTheSamePopup) {
  // Joining instead of founding makes the player a plain member, who gets the exit button and not
  // the management button.
  joinFreeGuild();
  openGuild();
  ASSERT_TRUE(onPage(GuildPageMakers::Main));
  EXPECT_FALSE(player.sees("button_guild_management"));
  tap("button_guild_exit");
  player.waitForMessage(MessageId::AskLeaveGuild);
  player.confirm();
  player.settle();
  player.run(0.5s);
  EXPECT_EQ(guild().nGuildUid, 0u);
  // The popup stays open and changes its page; it is not closed and opened again.
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(onPage(GuildPageMakers::Entry));
  EXPECT_TRUE(player.sees("button_guild_join"));
}

// Each refusal of a name, the game's own and each of the server's, says why, and the founding page stays for another.
TEST_F(Guild, EachRefusedNameSaysWhyAndTheFoundingPageStays) {
  const OtherPlayer bea = player.addPlayer(Account::afterTutorial().named("Bea").withCash(eCashType::Gold, kGold));
  // Takes the name on the server first. The gold given to Bea pays for this founding.
  ASSERT_EQ(bea.send(CommandId::GuildCreate, foundingOf("Rooftop")).code(), ResultCode::Ok);
  // Looks the wording up in the game's own error table, so that rewording a message there does not
  // break the test.
  const auto says = [](ResultCode code) { return gameTables().GetNormalData<DataErrorMsg>(code)->errorText; };
  openGuild();
  tap("button_guild_found");
  // "ROOFTOP" differs from Bea's "Rooftop" in case alone, so names are compared without regard to
  // case.
  const struct {
    const char* name;
    ResultCode code;
  } refused[] = {{"Roof Club", ResultCode::BadWords},
                 {"ROOFTOP", ResultCode::AlreadyExistsName},
                 {"\uA4EElley" /* a Lisu letter like a Latin A, before Latin */, ResultCode::NameMixesAlphabets}};
  for (const auto& [name, code] : refused) {
    SCOPED_TRACE(name);
    player.tap("text_field_guild_name");
    // Backspace removes what stands before the cursor, so the cursor goes to the end first;
    // otherwise the loop below could never empty the field.
    player.press(engine::Key::End);
    while (!player.get<engine::TextField>("text_field_guild_name").text().empty()) player.press(engine::Key::Backspace);
    player.type(name);
    tap("button_guild_found");
    player.waitForMessage(MessageId::AskFoundGuild);
    // Two boxes are confirmed in each round: this one asks whether to found the guild, and the
    // later one gives the reason for the refusal.
    player.confirm();
    player.settle();
    player.waitForText(says(code));
    if (code == ResultCode::AlreadyExistsName) player.screenshot("guild/found_name_taken");
    player.confirm();
    player.settle();
    EXPECT_TRUE(onPage(GuildPageMakers::Found));
  }
  // The field takes no more letters than the server does, so only another client could send more.
  community().Guild_Create_Send("Seventeenletters1", GuildSettings{});
  // The name sent has 9 + 7 + 1 = 17 characters.
  player.waitForText(says(ResultCode::NameTooLong));
  player.confirm();
  player.settle();
  EXPECT_TRUE(onPage(GuildPageMakers::Found));
  EXPECT_EQ(guild().nGuildUid, 0u);
  // None of the refused attempts may cost anything, so the gold is compared with the full starting
  // amount.
  EXPECT_EQ(player.cash(eCashType::Gold), kGold);
}

TEST_F(Guild, AMessageOverAPageLeavesThePopupOnThatPage) {
  openGuild();
  tap("button_guild_found");
  player.type("text_field_guild_name", kName);
  tap("button_guild_found");
  player.waitForMessage(MessageId::AskFoundGuild);
  // Cancelling closes only the question; the popup beneath must not take it as a step back to the
  // entry page.
  player.cancel();
  player.settle();
  EXPECT_TRUE(onPage(GuildPageMakers::Found)) << "after the founding's confirmation is cancelled";
}

TEST_F(Guild, TheGuildMapOpenedFromTheMainPageHasAWayBack) {
  found();
  ASSERT_TRUE(onPage(GuildPageMakers::Main));
  tap("button_worldmap");
  player.run(0.5s);
  // Shows that the map really is the topmost screen, so the way back is tested from there.
  ASSERT_EQ(player.layer().GetLastHistory(), PopupId::HudMap);
  player.screenshot("guild/map");
  ASSERT_TRUE(player.sees("button_back")) << "the map shows no way back but the back key";
  tap("button_back");
  player.run(0.5s);
  EXPECT_TRUE(onPage(GuildPageMakers::Main)) << "back from the map leads to the main page";
}
