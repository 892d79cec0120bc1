/*
 * Plays through life in a guild: searching, applying, joining, checking in, donating, raising a
 * skill, handling members, opening boxes, helping and leaving. A test first joins or founds a
 * guild where it needs one, then opens a page and acts on it through the buttons. Results are read
 * from the rows on screen, from the client's guild data and from the commands sent to the server.
 * Rows are found by the id their cell holds and are looked up again after an action that fills the
 * page anew, so a cell pointer should not be kept across one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/guild.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "guild/join/game_guild_join_cell.h"
#include "guild/members/game_guild_member_cell.h"
#include "guild/members/game_guild_member_join_cell.h"
#include "guild/popup/game_guild_popup.h"
#include "guild/popup/guild_pages.h"
#include "guild/rewards/game_guild_reward_cell.h"
#include "guild/skills/game_guild_skill_cell.h"
#include "guild/support/game_guild_support_cell.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/job_types.h"
#include "player/item_manager.h"
#include "registry/school_npc.h"
#include "server/account/bag.h"
#include "server/account/user.h"
#include "server/guild/guild.h"
#include "support/engine/screen_fit.h"
#include "support/guild_journey.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

/// How far the count stands from the text after it, less how far that text stands from the one after it: 0 when a
/// count "5 / 16" is evenly spaced, whatever the width of its numbers.
float unevenness(const engine::Node& count) {
  // The count, its slash and the next text must be neighbours in this order among the parent's
  // children.
  const auto& row = count.parent()->children();
  const auto at = std::ranges::find(row, &count);
  // With fewer than three nodes left there is no spacing to measure, and the huge value makes the
  // caller's check fail instead of reading past the end.
  if (at == row.end() || row.end() - at < 3) return 1e6f;
  const engine::Rect slash = (*(at + 1))->worldBounds();
  // If the count ends at 40, the slash spans 45 to 50 and the next text starts at 55, the gaps are
  // 5 and 5 and the result is 0. A count ending at 30 would give 15 less 5, which is 10. A
  // negative result means that the count stands too close.
  return (slash.x - count.worldBounds().maxX()) - ((*(at + 2))->worldBounds().x - slash.maxX());
}

TEST_F(Guild, CountsOnTheJoinPageStandEvenlyBesideTheirSlash) {
  openGuild();
  tap("button_guild_join");
  ASSERT_TRUE(onPage(GuildPageMakers::Join));
  // A single figure once stood in the middle of the room kept for two, apart from its slash.
  EXPECT_NEAR(unevenness(player.get("num_request_now")), 0, 2) << "applications " << player.text("num_request_now");
  const auto cells = rows<GameGuildJoinCell>();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(cells.empty());
  for (GameGuildJoinCell* cell : cells) {
    EXPECT_NEAR(unevenness(*cell->get("num_guild_member_now")), 0, 2) << textIn(cell, "text_guild_name");
  }
}

TEST_F(Guild, SearchApplyToAnApprovalGuildCancelAndJoinAFreeGuild) {
  openGuild();
  ASSERT_TRUE(onPage(GuildPageMakers::Entry));
  tap("button_guild_join");
  ASSERT_TRUE(onPage(GuildPageMakers::Join));
  EXPECT_TRUE(player.sees("text_no_request"));
  EXPECT_EQ(player.text("num_request_now"), "0");
  EXPECT_GE(rows<GameGuildJoinCell>().size(), 4u);
  // Join levels run from 1, the rivals' guilds' too.
  EXPECT_EQ(textIn(rowWith(kFreeGuild, &GameGuildJoinCell::guildId), "text_guild_level_condition"), "Lv.1 and up");
  player.screenshot("guild_join");

  // A search by name; a second within ten seconds is ignored, one after that goes out.
  player.takeCommands();
  player.type("text_field_guild_name_search", "Rooftop");
  tap("button_search");
  EXPECT_EQ(commandsNamed("guild_search"), 1);
  ASSERT_EQ(rows<GameGuildJoinCell>().size(), 1u);
  // The field is emptied once the search has gone out, so the refreshes below carry no name.
  EXPECT_EQ(player.text("text_field_guild_name_search"), "");
  tap("button_refresh");
  // Counting also takes the commands from the record: the search counted above is not counted
  // again, and 0 means that this tap sent nothing.
  EXPECT_EQ(commandsNamed("guild_search"), 0);
  // Eleven seconds clear the ten-second wait between searches. The answer fills the list with more
  // guilds than the one named, which the steps below rely on.
  player.skip(11s);
  tap("button_refresh");
  EXPECT_EQ(commandsNamed("guild_search"), 1);

  tapIn(rowWith(kApprovalGuild, &GameGuildJoinCell::guildId), "button_request");
  EXPECT_EQ(player.text("num_request_now"), "1");
  EXPECT_FALSE(player.sees("text_no_request"));
  ASSERT_EQ(community().m_listApply.size(), 1u);
  player.screenshot("guild_join_applied");
  const auto applied = rows<GameGuildJoinCell>();
  // An id alone may not single out the row, as a guild can be listed both as applied to and as
  // open to join. The visible cancel button picks the application.
  const auto cancel = std::ranges::find_if(applied, [](GameGuildJoinCell* row) {
    return row->guildId() == kApprovalGuild && row->get("button_request_cancel")->isVisible();
  });
  ASSERT_NE(cancel, applied.end());
  tapIn(*cancel, "button_request_cancel");
  EXPECT_TRUE(community().m_listApply.empty());
  EXPECT_TRUE(player.sees("text_no_request"));

  tapIn(rowWith(kFreeGuild, &GameGuildJoinCell::guildId), "button_request");
  declineTheMastersSchool();
  // This guild takes members without approval, so the main page follows without anyone accepting.
  player.waitUntil([&] { return onPage(GuildPageMakers::Main); });
  EXPECT_EQ(guild().nGuildUid, kFreeGuild);
  // More than one row means that the player is listed along with members who were there before.
  EXPECT_GT(rows<GameGuildMemberCell>().size(), 1u);
  player.screenshot("guild_joined_main");
}

TEST_F(Guild, CheckInAndTakeTheAttendanceRewardTheNextDay) {
  joinFreeGuild();
  openMainPage();
  // A guild that anyone may join has no applications to show.
  EXPECT_FALSE(player.sees("button_request"));
  EXPECT_FALSE(player.sees("blacklayer_check"));
  // Others may have checked in already, so the test compares with this count instead of a fixed
  // number.
  const int today = std::stoi(player.text("num_today_check"));
  tap("button_check");
  player.waitForText("Checked in!");
  EXPECT_TRUE(player.sees("blacklayer_check"));
  EXPECT_TRUE(community().GetMyGuildMemberInfo()->bAttend);
  EXPECT_EQ(player.text("num_today_check"), std::to_string(today + 1));
  // Today's check-in earns nothing yet: the reward stays covered until the next day, when today's
  // count has become yesterday's.
  EXPECT_TRUE(player.sees("blacklayer_reward"));
  player.screenshot("guild_member_page");

  // Signing in again loads the guild from the server, so the count below cannot be left over from
  // the client.
  player.relogin();
  openMainPage();
  EXPECT_EQ(player.text("num_today_check"), std::to_string(today + 1)) << "the check-in counts after a restart";
  closeGuild();
  player.skip(24h);
  player.relogin();
  // Read after the new sign-in and before the reward, so that the comparison below covers only
  // what the reward adds.
  const int64_t gold = player.cash(eCashType::Gold);
  openMainPage();
  // At least the player's own check-in of the day before must be counted.
  EXPECT_GE(std::stoi(player.text("num_yesterday_check")), 1);
  EXPECT_FALSE(player.sees("blacklayer_reward"));
  tap("button_reward");
  player.waitForText("Check-in reward collected");
  EXPECT_GT(player.cash(eCashType::Gold), gold);
  EXPECT_TRUE(player.sees("blacklayer_reward"));
  player.run(3s);
  tap("button_reward_info");
  EXPECT_TRUE(player.sees("button_exit"));
  player.screenshot("guild_attend_reward_info");
}

TEST_F(Guild, DonateMaterialsThenTheMasterRaisesASkillAndCompletesIt) {
  foundGuild(0);
  openMainPage("button_guild_skill");
  auto* skill = rowWith(1, &GameGuildSkillCell::skillId);
  ASSERT_TRUE(skill);
  EXPECT_EQ(textIn(skill, "text_skill_level"), "Lv.0");
  player.screenshot("guild_skills");
  tapIn(skill, "button_donation");
  for (const char* material : {"bg_material_1", "bg_material_2"}) {
    // Five presses for each of the two materials are enough to make the skill ready to be raised.
    for (int times = 0; times < 5; ++times) player.tap(std::string{material} + " > button_plus");
  }
  // The path of the layout is needed because the button in the skill's row has the same name as
  // the one in this popup.
  tap("ui/Popup/Lobby_popup/Guild/Guild_skill_popup.csb > button_donation");
  player.waitForText("Materials donated");
  player.settle();
  // The donation fills the list again, so the row is looked up anew, as it is after each step
  // below.
  skill = rowWith(1, &GameGuildSkillCell::skillId);
  EXPECT_EQ(skill->buttonState(), GameGuildSkillCell::LevelUp);
  tapIn(skill, "button_levelup");
  skill = rowWith(1, &GameGuildSkillCell::skillId);
  EXPECT_EQ(skill->buttonState(), GameGuildSkillCell::Running);
  EXPECT_TRUE(skill->get("node_levelup")->isVisible());
  player.screenshot("guild_skill_running");

  // The table gives the time in minutes for skill 1 at level 0. A value of 10 would skip 602
  // seconds, the last two as a margin past the end.
  player.skip(std::chrono::minutes{gameTables().GetGuildSkillLvData(1, 0)->levelUpTime} + 2s);
  skill = rowWith(1, &GameGuildSkillCell::skillId);
  EXPECT_EQ(skill->buttonState(), GameGuildSkillCell::Complete);
  // The time running out does not raise the level by itself: the row waits in Complete until the
  // master presses the button.
  tapIn(skill, "button_complete");
  skill = rowWith(1, &GameGuildSkillCell::skillId);
  EXPECT_EQ(textIn(skill, "text_skill_level"), "Lv.1");
}

TEST_F(Guild, TheMasterAcceptsOneApplicationRefusesAnotherAndDeportsAMember) {
  // A guild founded with 1 keeps those who ask to join as applicants until the master decides.
  foundGuild(1);
  const OtherPlayer bea = player.addPlayer(Account::afterTutorial().named("Bea").atLevel(10));
  const OtherPlayer cy = player.addPlayer(Account::afterTutorial().named("Cy").atLevel(10));
  for (const OtherPlayer* applicant : {&bea, &cy}) {
    applicant->send(CommandId::GuildJoin, {{"guild_uid", static_cast<int>(guild().nGuildUid)}});
  }
  // The applications were sent by other players, so the master's client asks for the guild again
  // to learn of them.
  community().Guild_Request_User_Info_Send();
  player.settle();
  openMainPage();
  tap("button_request");
  ASSERT_EQ(rows<GameGuildMemberJoinCell>().size(), 2u);
  player.screenshot("guild_applications");
  tapIn(rowWith(bea.id(), &GameGuildMemberJoinCell::applicantId), "button_accept");
  // The new member's arrival fills the main page again, which opens its member page on the members.
  player.waitUntil([&] { return guild().IsMember(bea.id()); });
  // Membership changes in the data before the page has caught up, so the rows are read only after
  // this wait.
  player.settle();
  player.run(0.5s);
  EXPECT_TRUE(rows<GameGuildMemberJoinCell>().empty());
  // Accepting turned the page back to the members, so the applications have to be opened again;
  // only Cy's is left.
  tap("button_request");
  ASSERT_EQ(rows<GameGuildMemberJoinCell>().size(), 1u);
  tapIn(rowWith(cy.id(), &GameGuildMemberJoinCell::applicantId), "button_refuse");
  EXPECT_TRUE(rows<GameGuildMemberJoinCell>().empty());

  tap("button_member_list");
  player.run(0.5s);
  // The row reports Master mode because of who is looking at it: the player is the master, while
  // the row belongs to Bea.
  auto* member = rowWith(bea.id(), &GameGuildMemberCell::memberId);
  ASSERT_TRUE(member);
  EXPECT_EQ(member->mode(), GameGuildMemberCell::Mode::Master);
  player.screenshot("guild_members_master");
  // Grades are the grade popup's, for any row but the master's own.
  tapIn(rowWith(player.id(), &GameGuildMemberCell::memberId), "button_grade_change");
  player.waitForText("You cannot change your own rank");
  tapIn(member, "button_grade_change");
  player.run(0.5s);
  EXPECT_TRUE(player.layer().FindPopupUI(PopupId::GuildGradeEdit)->isVisible());
  player.back();
  player.settle();
  // The row is looked up again because the grade popup has been opened and closed since.
  member = rowWith(bea.id(), &GameGuildMemberCell::memberId);
  // The master's own row refuses to expel.
  tapIn(rowWith(player.id(), &GameGuildMemberCell::memberId), "button_guild_out");
  player.waitForText("You cannot remove yourself");
  tapIn(member, "button_guild_out");
  player.waitForText("The member has been removed");
  player.settle();
  // Both the data and the page must lose the member; the one row left is the master's own.
  EXPECT_FALSE(guild().IsMember(bea.id()));
  EXPECT_EQ(rows<GameGuildMemberCell>().size(), 1u);
}

TEST_F(Guild, TheMemberPageOpensOnTheMembersEveryTimeTheGuildIsOpened) {
  foundGuild(1);
  const OtherPlayer bea = player.addPlayer(Account::afterTutorial().named("Bea").atLevel(10));
  bea.send(CommandId::GuildJoin, {{"guild_uid", static_cast<int>(guild().nGuildUid)}});
  // Brings Bea's application to the master's client, without which the page would have no row to
  // show.
  community().Guild_Request_User_Info_Send();
  player.settle();
  openMainPage();
  tap("button_request");
  ASSERT_EQ(rows<GameGuildMemberJoinCell>().size(), 1u);
  // A check-in fills the page again, and keeps the way back to the members.
  tap("button_check");
  EXPECT_TRUE(player.sees("blacklayer_check"));
  EXPECT_EQ(rows<GameGuildMemberJoinCell>().size(), 1u);
  EXPECT_TRUE(player.sees("button_member_list"));
  // Only closing the guild resets the page: the check-in above left it on the applications.
  leaveGuildPopup();
  openMainPage();
  EXPECT_TRUE(rows<GameGuildMemberJoinCell>().empty());
  EXPECT_EQ(rows<GameGuildMemberCell>().size(), 1u);
  // The two buttons take turns: the members show the way to the applications, and the applications
  // the way back.
  EXPECT_TRUE(player.sees("button_request"));
  EXPECT_FALSE(player.sees("button_member_list"));
}

TEST_F(Guild, LeavingFromTheMemberPopupAsksFirst) {
  joinFreeGuild();
  openMainPage("button_guild_member");
  EXPECT_GT(player.findAll("text_guild_grade").size(), 1u);
  std::vector<std::string> shown, held;
  for (const engine::Node* row : player.findAll("text_guild_grade")) {
    shown.push_back(row->parent()->findByName("num_player_ability")->displayedText());
  }
  // Both lists are compared whole, so the rows must also stand in the order of the held members.
  // The numbers are formatted first because the rows hold text.
  for (const Guild_Member& member : guild().listMember) held.push_back(commify(member.nAbility));
  EXPECT_EQ(shown, held) << "each row shows that member's power";
  // Rows and data would also agree if no power had been filled in, so a zero is ruled out
  // separately.
  EXPECT_NE(held.front(), "0");
  player.screenshot("guild_member_popup");
  tap("button_secession");
  player.waitForMessage(MessageId::AskLeaveGuild);
  player.cancel();
  player.settle();
  // Cancelling must leave the membership untouched, which is why the question is asked a second
  // time below.
  EXPECT_EQ(guild().nGuildUid, kFreeGuild);
  tap("button_secession");
  player.waitForMessage(MessageId::AskLeaveGuild);
  player.confirm();
  player.settle();
  EXPECT_EQ(guild().nGuildUid, 0u);
  // The guild's id is held in two places, and both must return to 0, which stands for no guild.
  EXPECT_EQ(NNetworkMgr::getInstancePtr()->userInfo().guildId, 0u);
  // The guild popup lies hidden under the member popup, and leaving still closes what shows the old guild.
  for (const PopupId id : {PopupId::Guild, PopupId::GuildMember}) {
    const CGameUI* popup = player.layer().FindPopupUI(id);
    // A popup may have been removed or only hidden, and either will do. The number printed on
    // failure tells which of the two is still showing.
    EXPECT_TRUE(!popup || !popup->isVisible()) << toInt(id);
  }
}

TEST_F(Guild, OpenOneBoxThenAllAndDeleteThem) {
  joinFreeGuild();
  constexpr DataId kKnuckles = 30101;  // A boss, after whom the boxes are named.
  // The boxes are put straight into the server's account, so the client knows nothing of them
  // until it signs in again.
  player.edit([&](server::User& user) {
    for (int box = 0; box < 3; ++box) server::giveGuildBoxes(user.game, kFreeGuild, kKnuckles);
  });
  player.relogin();
  openMainPage("button_guild_reward");
  ASSERT_EQ(rows<GameGuildRewardCell>().size(), 3u);
  EXPECT_EQ(player.text("num_reward_now"), "3");
  player.screenshot("guild_boxes");
  GameGuildRewardCell* first = rows<GameGuildRewardCell>().front();
  // The id is kept rather than the cell, because opening a box and reopening the page fill the
  // list again.
  const uint32_t opened = first->boxId();
  tapIn(first, "button_reward_open");
  player.settle();
  player.run(1s);
  // An opened box stays in the list, now with its delete button, until it is deleted.
  EXPECT_TRUE(rowWith(opened, &GameGuildRewardCell::boxId)->get("node_reward_delete")->isVisible());
  player.back();
  player.settle();
  openMainPage("button_guild_reward");
  // One box is already open, so this opens the other two, after which none is left to collect.
  tap("button_all_open");
  player.run(1s);
  EXPECT_FALSE(guild().IsGuildReward());
  player.screenshot("guild_boxes_opened");
  tapIn(rowWith(opened, &GameGuildRewardCell::boxId), "button_delete");
  // Deleting the one box leaves two of three, and the button below clears those.
  EXPECT_EQ(rows<GameGuildRewardCell>().size(), 2u);
  tap("button_all_delete");
  EXPECT_TRUE(rows<GameGuildRewardCell>().empty());
  EXPECT_EQ(player.text("num_reward_now"), "0");
}

TEST_F(Guild, HelpOneRequestAndThenAllTheListShrinksAtOnce) {
  joinFreeGuild();
  // Two mates start level-ups of their staff, which the guild is asked to help with.
  for (const char* mate : {"Bea", "Cy"}) {
    // The gold pays for the level-up that this mate starts.
    const OtherPlayer other = player.addPlayer(Account::afterTutorial().named(mate).withCash(eCashType::Gold, 100000));
    other.send(CommandId::GuildJoin, {{"guild_uid", static_cast<int>(kFreeGuild)}});
    // A timed level-up keeps running, which gives the guild something to help with.
    other.send(CommandId::NpcLvUpStart,
               {{"npc", static_cast<int>(SchoolNpc::President)}, {"type", toInt(JobStart::Timed)}});
  }
  player.settle();
  ASSERT_GE(community().m_listSupport.size(), 2u);
  openMainPage("button_guild_support");
  // The later check compares with this number, as the guild may hold requests besides those of the
  // two mates.
  const size_t listed = rows<GameGuildSupportCell>().size();
  ASSERT_GE(listed, 2u);
  player.screenshot("guild_help");
  player.tap(rows<GameGuildSupportCell>().front()->get("button_support"));
  // Two steps without settling: the row must go as soon as the button is pressed, not when the
  // answer arrives. The player's own tap is used here instead of the fixture's for the same
  // reason.
  player.step(2);
  EXPECT_EQ(rows<GameGuildSupportCell>().size(), listed - 1);
  player.settle();
  player.tap("button_all_support");
  player.step(2);
  EXPECT_TRUE(rows<GameGuildSupportCell>().empty());
  player.settle();
  // Taking the commands empties the record, so the count at the end covers only the last press.
  EXPECT_THAT(player.takeCommands(), Contains("accel_support"));
  // With nothing left to help, the button still asks the server.
  player.tap("button_all_support");
  player.settle();
  EXPECT_EQ(commandsNamed("accel_support"), 1);
}

// A member signed in now, as the guild's leader and the player are, once read "00:00:00".
TEST_F(Guild, AMemberSignedInNowReadsOnline) {
  joinFreeGuild();
  openMainPage();
  const auto members = rows<GameGuildMemberCell>();
  ASSERT_GT(members.size(), 1u);
  for (GameGuildMemberCell* row : members) {
    const Guild_Member* member = community().GetGuildMemberInfo(row->memberId());
    ASSERT_NE(member, nullptr);
    // A login time of 0 marks a member who is signed in now. The player is signed in whatever the
    // stored value, so that row is checked in any case.
    if (member->nLoginTime == 0 || row->memberId() == player.id()) {
      EXPECT_EQ(textIn(row, "text_connect_date"), "Online") << member->strNickName;
    }
  }
  player.screenshot("guild_members_online");
}

TEST_F(Guild, AMembersRowOpensThatPlayersInformation) {
  joinFreeGuild();
  openMainPage();
  auto* mate = rows<GameGuildMemberCell>().front();
  // The first row must belong to somebody else for the rest of the test to mean anything.
  ASSERT_NE(mate->memberId(), player.id());
  // The player is an ordinary member here, so even another member's row offers none of the
  // master's controls.
  EXPECT_EQ(mate->mode(), GameGuildMemberCell::Mode::Normal);
  const std::string name = textIn(mate, "text_player_name");
  // Clears the commands sent while joining, so that only the request made by the tap below is
  // counted.
  player.takeCommands();
  tapIn(mate, "button_guild_member_info");
  player.run(0.5s);
  EXPECT_EQ(commandsNamed("player_detail"), 1);
  EXPECT_THAT(player.findAll("text_player_name"),
              Contains(testing::Truly([&](engine::Node* text) { return text->displayedText() == name; })));
  player.screenshot("guild_member_detail");
}

// Runs once for each window given at the end of the file, the wide one and the narrow one.
TEST_P(GuildWindow, TheMemberAndSidePagesFitIt) {
  // A side page stands beside the guild's own panel: the two stand together in the middle.
  const auto shoot = [&](std::string_view page) {
    // The page's name becomes part of the picture's name, so join gives guild_join.
    expectFits(player, *player.layer().tier(LayerTier::Popup), Placement::Centred, fmt::format("guild_{}", page));
  };
  openGuild();
  tap("button_guild_join");
  shoot("join");
  tapIn(rowWith(kFreeGuild, &GameGuildJoinCell::guildId), "button_request");
  declineTheMastersSchool();
  player.waitUntil([&] { return onPage(GuildPageMakers::Main); });
  // Gives the page time to come to rest before its place is measured.
  player.run(0.5s);
  shoot("members");
  // The pages are opened one after another without going back, so each must take the place of the
  // one before it and still fit.
  for (const char* side : {"button_guild_reward", "button_guild_skill", "button_guild_support"}) {
    tap(side);
    player.run(0.5s);
    shoot(side);
  }
}

// For the guild's window tests of every file.
INSTANTIATE_TEST_SUITE_P(Windows, GuildWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace
