/*
 * Drives the guild screens as a player would. A test prepares the shared guild, item and job data,
 * opens a page, taps its buttons and then reads the texts, the page's own values or the command
 * that reached the scripted server. Where a page must refuse, the test expects an empty command.
 * Two tests need no screen and call the level-up rules and the slider directly.
 */
#include <gmock/gmock.h>

#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "events/layer_event_mgr.h"
#include "guild/entry/game_guild_donate_popup.h"
#include "guild/entry/game_guild_donation_popup.h"
#include "guild/found/game_guild_found_popup.h"
#include "guild/found/game_guild_grade_edit_popup.h"
#include "guild/found/game_guilde_manager_ui.h"
#include "guild/main/game_guild_base_popup.h"
#include "guild/model/chat_slang_filter.h"
#include "guild/model/guild_level_up.h"
#include "guild/popup/game_guild_popup.h"
#include "guild/screens.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "support/engine/temp_dir.h"
#include "support/json.h"
#include "support/net/scripted_server.h"
#include "support/screen_driver.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "ui/framework/widgets/slider_count.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr UserId kMe = 7, kMate = 8;

/// A player in a guild of level 1, alone or with a mate, on a stand-in screen without a server.
class GuildPages : public testing::Test {
 protected:
  GuildPages() {
    NNetworkMgr::getInstancePtr()->setAccountBase("http://server/");
    NNetworkMgr::getInstancePtr()->userInfo().userId = kMe;
    registerGuildScreens(lobbyScreens());
    const TempDir folder;
    // Both lists hold the same word, but with different effects: a chat text that contains it is
    // masked, while a name that ends in it is refused.
    ChatSlangFilter::getInstancePtr()->ChatSlangListLoad(folder.write("chat.csv", "rude\n"));
    ChatSlangFilter::getInstancePtr()->NickSlangListLoad(folder.write("names.csv", "rude\n"));
  }
  ~GuildPages() override {
    // The destructor body runs before the members are destroyed, so the driver and the server
    // still exist here. Resetting the guild id matters to the container test, which expects to
    // start without a guild.
    NNetworkCommunity::getInstancePtr()->Init();
    NNetworkMgr::getInstancePtr()->userInfo().guildId = 0;
  }

  // Writes the same guild id to the user info and to the guild record. The returned reference is
  // the live record, so a test can change it while a page is open and see how the page copes.
  static Guild_Info& joinGuild(GuildGrade grade) {
    NNetworkMgr::getInstancePtr()->userInfo().guildId = 3;
    Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
    guild.nGuildUid = 3;
    guild.strGuildName = "Roof";
    guild.AddGuildMember(kMe, "Ann", 10)->nGrade = grade;
    return guild;
  }

  /// The body of the command on its way, which the test then refuses; empty when none is.
  std::string sent() {
    auto& queue = *NNetworkMgr::getInstancePtr();
    // A tap needs frames to take effect before the queue is asked to send what it caused.
    driver.step(2);
    queue.Update(0);
    // An empty result is how the tests prove that a tap sent nothing.
    if (!server.hasCommand()) return {};
    const ScriptedServer::Command command = server.answer("[1, 2]");
    for (int frame = 0; frame < 4; ++frame) {
      queue.Update(0);
      driver.step();
    }
    // The box that the refusal brings up must be visible by now, because dismiss taps only a
    // button it can see.
    driver.run(1s);
    dismiss();
    // Name and body share one string, so a single substring check can look for either.
    return command.name + " " + command.body;
  }

  /// Closes the message box that an answer or a check has opened, if any.
  void dismiss() {
    // Message boxes come with one of two buttons. Each is tapped only when seen, so the call does
    // no harm when no box is open.
    for (const char* ok : {"message_box > Button_ok", "Button_ok_center"}) {
      if (driver.sees(ok)) {
        driver.tap(ok);
        driver.step(2);
      }
    }
  }

  // The server is built with the driver, so the driver has to be declared first. Members are
  // destroyed in reverse order, which lets the server go before the driver it uses.
  ScreenDriver driver;
  ScriptedServer server{driver};
};

TEST(GuildLevelUp, TheStateFollowsTheJobTheNeedAndTheViewersGrade) {
  DataGuild level;
  level.guildExp = 400;
  Guild_Member member, subMaster, master;
  member.nGrade = GuildGrade::HighMember;
  subMaster.nGrade = GuildGrade::SubMaster;
  master.nGrade = GuildGrade::Master;
  const DataGuild noNeed;
  using enum GuildLevelUpState;
  // With the full 400 points a master or sub-master gets Ready, but a high member only Collecting,
  // and 399 points are one short for the master too. A running job needs neither points nor a
  // leading grade, yet a missing viewer turns even that into Collecting. A missing row or one
  // without a need is not a need of zero that is met: it stays at Collecting.
  const std::tuple<bool, int, const DataGuild*, const Guild_Member*, GuildLevelUpState> cases[] = {
      {false, 400, &level, &master, Ready},      {false, 400, &level, &subMaster, Ready},
      {false, 400, &level, &member, Collecting}, {false, 399, &level, &master, Collecting},
      {true, 0, &level, &member, Running},       {true, 400, &level, nullptr, Collecting},
      {false, 5, nullptr, &master, Collecting},  {false, 5, &noNeed, &master, Collecting},
  };
  for (const auto& [running, exp, row, viewer, state] : cases)
    EXPECT_EQ(guildLevelUpState(running, exp, row, viewer), state) << exp << (running ? " running" : "");

  level.guildExp = 400;
  // 150 of 400 is 37.5 percent. A need of zero or a missing row gives 0 instead of a division by
  // zero.
  EXPECT_FLOAT_EQ(guildExperiencePercent(150, &level), 37.5f);
  EXPECT_FLOAT_EQ(guildExperiencePercent(150, &noNeed), 0);
  EXPECT_FLOAT_EQ(guildExperiencePercent(150, nullptr), 0);
}

TEST_F(GuildPages, TheMainPageShowsTheMasterItsControlsAndTheExperienceAsAShare) {
  Guild_Info& guild = joinGuild(GuildGrade::Master);
  guild.nExp = 150;
  guild.strNotice = std::string(40, 'n') + " " + std::string(900, 'o');
  auto& page = driver.open<GameGuildBasePopup>();
  const float need = static_cast<float>(gameTables().probe<DataGuild>(1)->guildExp);
  EXPECT_EQ(driver.text("num_guild_exp"), fmt::format("150/{}", static_cast<int>(need)));
  // The cast cuts the fraction off rather than rounding, so a share of 37.5 would have to show as
  // 37%.
  EXPECT_EQ(driver.text("per_guild_exp"), fmt::format("{}%", static_cast<int>(150 / need * 100)));
  EXPECT_TRUE(driver.sees("button_guild_management"));
  EXPECT_FALSE(driver.sees("button_guild_exit"));
  EXPECT_TRUE(driver.get<engine::ListView>("listview").isScrollBarEnabled()) << "a long notice scrolls";

  guild.findMember(kMe)->nGrade = GuildGrade::HighMember;
  guild.strNotice = "Short.";
  // Changing the record does not redraw an open page. Hiding and showing it makes it read the
  // guild again.
  page.setVisible(false);
  page.setVisible(true);
  driver.step();
  EXPECT_FALSE(driver.sees("button_guild_management"));
  EXPECT_TRUE(driver.sees("button_guild_exit"));
  EXPECT_FALSE(driver.get<engine::ListView>("listview").isScrollBarEnabled());

  // The viewer's record disappears while the page is open, so both the refresh and the donation
  // button have to manage without it.
  guild.RemoveMember(kMe);
  page.SetGuildInfo();
  EXPECT_EQ(page.levelUpState(), GuildLevelUpState::Collecting) << "without the viewer's record";
  driver.tap("button_give");
  EXPECT_EQ(sent(), "") << "the donation button does nothing without a member record";
}

TEST_F(GuildPages, AFinishedLevelUpOffersItsCompletionToTheLeadersAndShowsOthersNothingNew) {
  Guild_Info& guild = joinGuild(GuildGrade::Member);
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  jobs.CreateGuildLevelUpEvent(1, 120, 0);
  auto& page = driver.open<GameGuildBasePopup>();
  driver.step();
  // The state stays Running although the time is over. Only the button and the countdown tell a
  // finished job from one in progress, and which of them shows depends on the viewer's grade.
  EXPECT_EQ(page.levelUpState(), GuildLevelUpState::Running);
  EXPECT_FALSE(driver.sees("button_levelup_complete"));
  EXPECT_EQ(driver.text("num_levelup_time"), "00:00:00") << "a member still sees the countdown, run out";

  guild.findMember(kMe)->nGrade = GuildGrade::SubMaster;
  page.SetGuildInfo();
  driver.step();
  EXPECT_TRUE(driver.sees("button_levelup_complete"));
  EXPECT_FALSE(driver.sees("num_levelup_time"));
  // The fixture's destructor does not clear the job list, so the test removes the job it added.
  jobs.guildLevelUp.clear();
}

TEST_F(GuildPages, TheGradePopupOpensOnlyTheGradesThatTheViewerMayGive) {
  Guild_Info& guild = joinGuild(GuildGrade::Master);
  // This reference points into the guild's members and must not be used once RemoveMember has
  // taken the mate out below.
  Guild_Member& mate = *guild.AddGuildMember(kMate, "Bea", 10);
  auto& popup = driver.open<GameGuildGradeEditPopup>();
  using enum GuildGrade;
  // Each bool sits at the numeric value of a grade, so the columns depend on the order of the
  // enum. In the first case grades 0, 1 and 3 are open and 2 is closed.
  const std::tuple<GuildGrade, GuildGrade, std::array<bool, 4>> cases[] = {
      {Master, SubMaster, {true, true, false, true}},
      {Master, HighMember, {true, false, true, false}},
      {SubMaster, Member, {false, true, false, true}},
  };
  for (const auto& [viewer, grade, open] : cases) {
    mate.nGrade = grade;
    // The viewer's grade is an argument here, which lets the sub-master case run although the
    // player in the guild is a master.
    popup.setGuildGradeUI(viewer, mate);
    for (int shown = 0; shown < 4; ++shown)
      EXPECT_EQ(popup.isOpen(static_cast<GuildGrade>(shown)), open[static_cast<std::size_t>(shown)])
          << "grade " << shown << " for a viewer of grade " << static_cast<int>(viewer);
  }

  mate.nGrade = SubMaster;
  popup.setGuildGradeUI(Master, mate);
  // The popup was filled while the mate was still a member, so the tap meets a choice whose member
  // no longer exists.
  guild.RemoveMember(kMate);
  driver.tap("button_greatmember");
  EXPECT_EQ(sent(), "") << "a member who has gone is no one to change";
}

TEST_F(GuildPages, TheMaterialRowsShowOnlyTheNeededMaterialsAndSendOnlyThem) {
  // The inner list is what has been given so far of each material: 2 of the first and 5 of the
  // second.
  GlobalGameEventMgr::getInstancePtr()->CreateGuildSkillInfo(json("[1, 0, [2, 5, 0, 0, 0], 0, 0, 0]"));
  auto& items = *ItemManager::getInstancePtr();
  // The amounts held are 10, 9 and 50. None of them limits a row here, and the 50 of the third
  // material must not bring up a row, since this level does not ask for it.
  items.SetGuildSkillMaterial(0, 10);
  items.SetGuildSkillMaterial(1, 9);
  items.SetGuildSkillMaterial(2, 50);
  auto& popup = driver.open<GameGuildDonationPopup>();
  popup.setGuildSkillUID(1);
  driver.step();
  EXPECT_EQ(popup.row(0).material(), 0);
  // Rows count from 0 in the code but from 1 in the widget names. The level's 5 less the 2 given
  // leave 3, well below the 10 held.
  EXPECT_EQ(popup.row(0).maximum(), 3) << "the level asks for 5, and 2 are given";
  EXPECT_EQ(popup.row(1).material(), 1);
  EXPECT_EQ(popup.row(1).maximum(), 0) << "given in full";
  EXPECT_EQ(driver.text("bg_material_2 > num"), "0/0");
  EXPECT_FALSE(driver.sees("bg_material_3")) << "the level needs two materials";

  driver.tap("bg_material_1 > button_plus");
  driver.tap("bg_material_1 > button_plus");
  // This row's maximum is 0, so the plus button must leave its amount at 0.
  driver.tap("bg_material_2 > button_plus");
  EXPECT_EQ(driver.text("bg_material_1 > num"), "2/3");
  // The result has one entry per material, not per visible row, so its size stays five.
  EXPECT_THAT(popup.chosenMaterials(), testing::ElementsAre(2, 0, 0, 0, 0));

  // The same popup is refilled with a skill that has no job. The 2 chosen before must not survive,
  // or the donation button would send them for the wrong skill.
  popup.setGuildSkillUID(99);
  driver.step();
  for (int row = 1; row <= GameGuildDonationPopup::kRows; ++row)
    EXPECT_FALSE(driver.sees(fmt::format("bg_material_{}", row))) << "a skill without a job shows no row";
  EXPECT_THAT(popup.chosenMaterials(), testing::Each(0));
  driver.tap("button_donation");
  EXPECT_EQ(sent(), "") << "a donation of nothing sends nothing";
}

TEST_F(GuildPages, AGiftThatThePlayerCannotAffordIsRefusedAndSendsNothing) {
  joinGuild(GuildGrade::Member);
  auto& items = *ItemManager::getInstancePtr();
  // Nine gems are one short of the gift's 10, so this tests the edge of the check.
  items.SetCash(eCashType::Gem, 9);
  items.SetCash(eCashType::Gold, 999);
  auto& popup = driver.open<GameGuildDonatePopup>();
  popup.setDonationCount(4);
  EXPECT_EQ(driver.text("num_donation_now"), "4");
  const std::pair<const char*, const char*> cases[] = {{"button_gem_1", "more gems"}, {"button_gold_1", "more gold"}};
  for (const auto& [button, refusal] : cases) {
    driver.tap(button);
    driver.step(2);
    EXPECT_TRUE(driver.seesText(refusal)) << button;
    dismiss();
    EXPECT_EQ(sent(), "") << button;
  }
  // Exactly the price is enough: the gift of 10 now goes out.
  items.SetCash(eCashType::Gem, 10);
  driver.run(1s);
  driver.tap("button_gem_1");
  EXPECT_THAT(sent(), HasSubstr("\"amount\":10"));
}

TEST(GuildDonationSlider, TheSliderSnapsToTheNearestWholeAmount) {
  SliderCount count;
  count.reset(0, 10);
  // On a range of 10, 34 percent is 3.4 and snaps to 3, while 35 percent is 3.5 and goes up to 4.
  const std::pair<int, int> cases[] = {{34, 3}, {35, 4}, {0, 0}, {100, 10}};
  for (const auto& [percent, amount] : cases) {
    count.followPercent(percent);
    EXPECT_EQ(count.count(), amount) << percent;
  }
  // With an empty range neither the slider nor the plus button may move the amount off 0.
  count.reset(0, 0);
  count.followPercent(50);
  count.plus();
  EXPECT_EQ(count.count(), 0);
}

TEST_F(GuildPages, FoundingChecksNameAndGoldAndSendsTheMaskedTexts) {
  auto& page = driver.open<GameGuildFoundPopup>();
  // The level moves in a ring from 1 to 99: a step left from 1 shows 99, and a step right from
  // there returns to 1.
  driver.tap("node_level_condition > button_left");
  EXPECT_EQ(driver.text("node_level_condition > text"), "99");
  driver.tap("node_level_condition > button_right");
  EXPECT_EQ(driver.text("node_level_condition > text"), "1");
  // The two boxes act as one choice, so selecting either must also clear the other.
  driver.tap("check_box_approval");
  EXPECT_EQ(page.joinType(), GuildSettingsPage::Approval);
  EXPECT_FALSE(driver.get<engine::CheckBox>("check_box_free").isSelected());
  driver.tap("check_box_free");
  EXPECT_EQ(page.joinType(), GuildSettingsPage::Free);
  EXPECT_FALSE(driver.get<engine::CheckBox>("check_box_approval").isSelected());

  auto& items = *ItemManager::getInstancePtr();
  // With the full price in hand, only the empty name can be the reason for the refusal.
  items.SetCash(eCashType::Gold, GameGuildFoundPopup::kPrice);
  driver.tap("button_guild_found");
  driver.step(2);
  EXPECT_TRUE(driver.seesText("A name may hold only letters and numbers")) << "an empty name";
  dismiss();

  driver.type("text_field_guild_name", "Roof");
  // Now the name is valid and the gold is one below the price, which isolates the gold check.
  items.SetCash(eCashType::Gold, GameGuildFoundPopup::kPrice - 1);
  driver.tap("button_guild_found");
  driver.step(2);
  EXPECT_TRUE(driver.seesText("more gold"));
  dismiss();
  EXPECT_EQ(sent(), "");

  driver.get<engine::TextField>("text_field_guild_info").setText("no rude words");
  items.SetCash(eCashType::Gold, GameGuildFoundPopup::kPrice);
  // Called directly, without the button, so the texts are checked and masked at the moment of
  // sending as well.
  page.SendGuildFound();
  const std::string body = sent();
  EXPECT_THAT(body, HasSubstr("guild_create"));
  // One star stands for each byte of the listed word.
  EXPECT_THAT(body, HasSubstr("no **** words"));
  EXPECT_THAT(body, Not(HasSubstr("rude")));

  // The letters are fine, but the name ends in a listed word. Unlike the info text it is not
  // masked: nothing is sent at all.
  driver.get<engine::TextField>("text_field_guild_name").setText("Toorude");
  page.SendGuildFound();
  EXPECT_EQ(sent(), "") << "a refused name is reported after the confirmation";
}

TEST_F(GuildPages, TheManagementPageStartsFromTheGuildsOwnValuesAndBreaksUpOnlyAlone) {
  Guild_Info& guild = joinGuild(GuildGrade::Master);
  // These must be set before the page opens, because it takes its starting values from the guild
  // record.
  guild.nMark = {2, 1, 3};
  guild.nJoinLevel = 12;
  guild.nJoinType = GuildSettingsPage::Approval;
  guild.strNotice = "Old notice";
  auto& page = driver.open<GameGuildeManagerUI>();
  EXPECT_EQ(driver.text("node_level_condition > text"), "12");
  EXPECT_TRUE(driver.get<engine::CheckBox>("check_box_approval").isSelected());
  EXPECT_EQ(driver.get<engine::TextField>("text_field_guild_notice").text(), "Old notice");
  EXPECT_THAT(page.emblem().parts, testing::ElementsAre(2, 1, 3));

  driver.tap("node_level_condition > button_right");
  driver.tap("check_box_free");
  // Reset goes back to the guild's values, so the level returns to 12 and not to the 1 that a new
  // guild starts with.
  driver.tap("button_reset");
  EXPECT_EQ(page.joinLevel(), 12);
  EXPECT_EQ(page.joinType(), GuildSettingsPage::Approval);

  driver.get<engine::TextField>("text_field_guild_notice").setText("New notice");
  driver.tap("button_complete");
  const std::string body = sent();
  EXPECT_THAT(body, HasSubstr("guild_info_update"));
  EXPECT_THAT(body, HasSubstr("New notice"));
  // Only the notice was changed, but the command carries level and type too, and both must be the
  // values restored by the reset.
  EXPECT_THAT(body, HasSubstr("\"joinlv\":12"));
  EXPECT_THAT(body, HasSubstr("\"jointype\":1"));

  // A second member is enough to block the break-up. The same tap works once the master is alone
  // again.
  guild.AddGuildMember(kMate, "Bea", 3);
  driver.tap("button_break");
  EXPECT_EQ(sent(), "") << "a guild with another member is not broken up";
  guild.RemoveMember(kMate);
  driver.run(3s);
  driver.tap("button_break");
  EXPECT_THAT(sent(), HasSubstr("guild_breakup"));
}

TEST_F(GuildPages, TheContainerShowsOnePageAndStepsBackThroughThem) {
  auto& popup = driver.open<GameGuildPopup>();
  EXPECT_EQ(popup.currentChild(), GuildPageMakers::Entry) << "a player without a guild";
  CGameUI* entry = popup.page(GuildPageMakers::Entry);
  ASSERT_TRUE(entry && entry->isVisible());

  // Page numbers outside the range arrive through the event and have to be ignored, leaving the
  // current page in place.
  for (const int outside : {-1, 5, 20}) {
    LayerEventMgr::RunLayerEvent(EventId::ShowGuildPage, outside, true);
    driver.step(2);
    EXPECT_EQ(popup.currentChild(), GuildPageMakers::Entry) << outside;
  }
  driver.tap("button_guild_found");
  driver.step(2);
  EXPECT_EQ(popup.currentChild(), GuildPageMakers::Found);
  // The page left behind is hidden but kept, which is why this pointer may still be used and
  // compared below.
  EXPECT_FALSE(entry->isVisible());
  // True means that a parent page was shown. False comes from a page without a parent and leaves
  // the closing to the caller.
  EXPECT_TRUE(popup.showParentPage());
  EXPECT_EQ(popup.currentChild(), GuildPageMakers::Entry);
  EXPECT_EQ(popup.page(GuildPageMakers::Entry), entry) << "a page is made once";
  EXPECT_FALSE(popup.showParentPage()) << "the entry page closes the popup";

  joinGuild(GuildGrade::Master);
  // The starting page is picked when the popup is shown, so joining a guild takes effect only
  // after hiding and showing it.
  popup.setVisible(false);
  popup.setVisible(true);
  driver.step();
  EXPECT_EQ(popup.currentChild(), GuildPageMakers::Main);
  popup.ChildShow(GuildPageMakers::Manage);
  EXPECT_TRUE(popup.showParentPage());
  EXPECT_EQ(popup.currentChild(), GuildPageMakers::Main);
}

}  // namespace
