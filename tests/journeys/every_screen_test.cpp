#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "battle/actors/fighter/character.h"
#include "engine/widgets/button.h"
#include "guild/popup/game_guild_popup.h"
#include "guild/popup/guild_pages.h"
#include "lobby/popups/game_rank_popup.h"
#include "lobby/school/game_lobby_school.h"
#include "mail/model/game_post_manager.h"
#include "net/requests/guild/network_community.h"
#include "registry/school_npc.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "server/account/bag.h"
#include "server/account/user.h"
#include "server/items/items.h"
#include "server/mail/mail.h"
#include "server/school/school.h"
#include "support/city_map.h"
#include "support/every_screen.h"
#include "support/facility_ring.h"
#include "support/mail_journey.h"
#include "support/mass_reports.h"
#include "support/player.h"
#include "support/popup_caller.h"
#include "ui/framework/lobby/lobby_layer.h"

// Opens every screen that the lobby registers, every page of the guild popup, every button of the HUD and of the
// staff's rings, at three sizes, and photographs each under shots/every_screen/<size>/. The shots are for looking at;
// a screen that cannot open, or that misses a node, a picture or a string, fails.
namespace {

/// The popups are shot in three bands of ids, from these, to run side by side.
enum class Group { Popups, MorePopups, LastPopups, GuildPages, Hud, CityHud, Rings, Details };
constexpr PopupId kBands[] = {PopupId::None, PopupId::Chat, PopupId::PostDetailBattle};

constexpr GuildId kFreeGuild = 2;  ///< Detention Crew, which anyone may join.

/// A player a few days in: every member of staff met, money and materials to spare, the arena open.
Account settledIn() {
  return Account::afterTutorial()
      .atLevel(12)
      .withCash(eCashType::Gold, 500000)
      .withCash(eCashType::Gem, 3000)
      .withCash(eCashType::RedStone, 10000)
      .with([](server::User& user) {
        for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
        server::setStaffLevel(user, SchoolNpc::President, 2);
        for (int material = 0; material < server::kGuildMaterialCount; ++material) {
          user.bag.add(server::Pocket::GuildMaterial, material, 500);
        }
      });
}

void joinGuild(Player& player) {
  NNetworkCommunity::getInstancePtr()->Guild_Join_Send(kFreeGuild);
  player.settle();
  player.waitForMessage(MessageId::AskGoToGuildMaster);
  player.cancel();
  player.settle();
}

class EveryScreen : public testing::TestWithParam<std::tuple<Group, engine::Size>> {
 protected:
  [[nodiscard]] static engine::Size size() { return std::get<1>(GetParam()); }

  void TearDown() override {
    const char* names[] = {"popups", "more_popups", "last_popups", "guild", "hud", "city_hud", "rings", "details"};
    tour.writeIdleList(names[static_cast<int>(std::get<0>(GetParam()))]);
    for (const std::string& button : tour.idle()) std::cout << "does nothing: " << button << '\n';
  }

  /// The HUD's buttons, and the top bar's when it stands apart.
  [[nodiscard]] std::vector<engine::Node*> hudButtons() const {
    auto& lobby = tour.lobby();
    auto buttons = visibleButtons(*lobby.GetLobbyHudUI());
    const auto inHud = [&](const engine::Node* node) {
      for (; node; node = node->parent()) {
        if (node == lobby.GetLobbyHudUI()) return true;
      }
      return false;
    };
    if (lobby.topBar() && !inHud(lobby.topBar())) {
      for (engine::Node* button : visibleButtons(*lobby.topBar())) buttons.push_back(button);
    }
    return buttons;
  }

  /// On a wide screen the school's far ends take more drags than `openRing` makes.
  GameSchoolNpcButtonPopup& reachRing(SchoolNpc npc) {
    try {
      return openRing(player, npc);
    } catch (const std::runtime_error&) {
      auto& school = dynamic_cast<GameLobbySchool&>(*tour.lobby().GetLobbyLayerUI());
      const float middle = size().width / 2;
      for (int drags = 0; drags < 6; ++drags) {
        const float x = school.staff(npc)->toWorld({}).x;
        player.drag({700, 160}, {700 + std::clamp(middle - x, -500.f, 500.f), 160});
        player.run(0.5s);
      }
      return openRing(player, npc);
    }
  }

  /// The screens that show one thing, reached as a player reaches them, with something to show: a card, a letter, a
  /// gift and a report of each kind.
  void showFilledDetails() {
    showMailDetails();
    if (HasFatalFailure()) return;
    showCardDetails();
    showReportDetails();
  }

  /// A gift, the letters and a letter.
  void showMailDetails() {
    const OtherPlayer pen = player.addPlayer(Account::afterTutorial().named("Bea"));
    pen.send(CommandId::MsgSend,
             {{"nick", "Ann"}, {"title", "Rally"}, {"msg", "Meet at the gate at noon."}, {"category", 0}});
    player.edit([](server::User& user) {
      server::storeGift(user,
                        {.kind = GiftKind::Operator,
                         .goods = {{eReward::Gold, 0, 5000}, {eReward::Gem, 0, 30}, {eReward::RedStone, 0, 1200}}});
    });
    player.relogin();

    ASSERT_EQ(GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).size(), 1u);
    openFirstGift(player);
    tour.shoot("1015_gift");
    tour.closeAll();

    player.tap("button_mailbox");
    player.settle();
    player.waitFor("button_message");
    player.tap("button_message");
    player.settle();
    player.waitForText("Rally");
    tour.shoot("1012_letters");
    player.tap("button_info");
    player.settle();
    player.waitFor("text_mail_message");
    player.run(0.5s);
    tour.shoot("1014_letter");
    tour.closeAll();
  }

  /// A card's level-up and enchanting, the decks of the player's information, the shop's goods, and the players and
  /// guilds of the arena and the rankings.
  void showCardDetails() {
    player.tap("button_management");
    player.settle();
    player.run(0.5s);
    player.tap("button_level_up");
    player.settle();
    player.run(0.5s);
    tour.shoot("1022_card");
    player.back();
    player.settle();
    player.tap("button_inchant");
    player.settle();
    player.run(0.5s);
    tour.shoot("1023_card");
    tour.closeAll();

    player.open(PopupId::PlayerInfo);
    player.tap("button_skill_change");
    player.settle();
    player.run(0.5s);
    tour.shoot("1029_deck");
    tour.closeAll();
    player.open(PopupId::PlayerInfo);
    player.tap("button_tap_juwel");
    player.step(2);
    player.tap("button_juwel_change");
    player.settle();
    player.run(0.5s);
    tour.shoot("1030_deck");
    tour.closeAll();

    player.open(PopupId::Shop);
    player.tap("button_purchase_2");
    player.settle();
    player.run(0.5s);
    tour.shoot("1021_goods");
    tour.closeAll();

    player.open(PopupId::ArenaRank);
    player.run(0.5s);
    tapTopmost(player, "button_deck_info");
    tour.shoot("1035_opponent");
    tour.closeAll();

    auto& ranking = dynamic_cast<GameRankPopup&>(player.open(PopupId::GameRank));
    ranking.SetRankType(GameRankPopup::Tab::Players);
    player.settle();
    tapTopmost(player, "button_deck_info");
    tour.shoot("1058_player");
    player.tap("button_exit");
    player.run(0.5s);
    player.tap("button_tap_guild");
    player.settle();
    tapTopmost(player, "button_guild_info");
    tour.shoot("1059_guild");
    tour.closeAll();
  }

  /// A report of the gathering, the school battle, both reconnaissances and the transport.
  void showReportDetails() {
    const std::tuple<PopupId, std::function<void()>> reports[] = {
        {PopupId::PostDetailGathering, [&] { fileMassReport(player, {.viewer = player.id()}); }},
        {PopupId::PostDetailSchoolBattle, [&] { fileMassReport(player, {.school = true, .viewer = player.id()}); }},
        {PopupId::PostDetailRecon, [&] { fileReconReport(player, 5); }},
        {PopupId::PostDetailSchoolRecon, [&] { fileSchoolReconReport(player); }},
        {PopupId::PostDetailTransport, [&] { fileTransportReport(player); }},
        {PopupId::PostDetailBattle, [&] { fileDuelReport(player); }},
        {PopupId::PostDetailCollectBattle, [&] { fileDuelReport(player, true); }},
        {PopupId::PostDetailRaid, [&] { fileFieldReport(player, ReportKind::Raid); }},
        {PopupId::PostDetailCollect, [&] { fileFieldReport(player, ReportKind::CollectResult); }},
        {PopupId::PostDetailMonster, [&] { fileFieldReport(player, ReportKind::Monster); }},
        {PopupId::PostDetailBackStreetBattle, [&] { fileFieldReport(player, ReportKind::BackStreetBattle); }},
        {PopupId::PostDetailBackStreetRecon, [&] { fileFieldReport(player, ReportKind::BackStreetRecon); }},
    };
    for (const auto& [popup, file] : reports) {
      SCOPED_TRACE(fmt::format("report {}", toInt(popup)));
      file();
      player.relogin();
      player.settle();
      openNewestReport(player, popup);
      tour.shoot(fmt::format("{}_report", toInt(popup)));
      if (popup == PopupId::PostDetailBattle) {
        player.tap("button_soldier_info");
        player.settle();
        player.run(0.5s);
        tour.shoot(fmt::format("{}_report", toInt(PopupId::PostDetailSoldier)));
      }
      tour.closeAll();
    }
  }

  Player player{settledIn(), size()};
  ScreenTour tour{player, size()};
};

TEST_P(EveryScreen, Shows) {
  auto& lobby = tour.lobby();
  switch (std::get<0>(GetParam())) {
    case Group::Popups:
    case Group::MorePopups:
    case Group::LastPopups: {
      const int band = static_cast<int>(std::get<0>(GetParam()));
      const int from = toInt(kBands[band]);
      const int to = band + 1 < std::ssize(kBands) ? toInt(kBands[band + 1]) : std::numeric_limits<int>::max();
      joinGuild(player);
      if (band == 0) tour.shoot("lobby");
      PopupCaller{player, tour}.showBand(from, to);
      break;
    }
    case Group::GuildPages: {
      tour.shoot("guild_entry");
      joinGuild(player);
      auto* popup = lobby.open<GameGuildPopup>(PopupId::Guild);
      ASSERT_NE(popup, nullptr);
      for (int page = 0; page < GuildPageMakers::kPageCount; ++page) {
        popup->ChildShow(page);
        player.settle();
        player.run(0.5s);
        tour.shoot(fmt::format("guild_page_{}", page));
      }
      popup->ChildShow(GuildPageMakers::Main);
      player.settle();
      player.tap("button_give");
      player.settle();
      player.run(0.5s);
      tour.shoot("1008_donate");
      break;
    }
    case Group::Hud:
    case Group::CityHud: {
      const bool city = std::get<0>(GetParam()) == Group::CityHud;
      const std::string prefix = city ? "city_hud" : "hud";
      // Two running buffs, for the buff list to show what it lists.
      player.edit([](server::User& user) {
        server::startBuff(user, ConsumeType::AtkBuff, 10, 3600);
        server::startBuff(user, ConsumeType::DefBuff, 10, 1800);
      });
      player.relogin();
      player.settle();
      if (city) {
        tour.setHome(LobbyView::World);
        openCityMap(player);
        tour.shoot("city_map");
      }
      const auto buttons = hudButtons();
      ASSERT_FALSE(buttons.empty());
      for (size_t index = 0; index < buttons.size(); ++index) {
        tour.closeAll();
        const auto now = hudButtons();
        if (index >= now.size()) break;
        engine::Node* button = now[index];
        SCOPED_TRACE(button->path());
        tour.press(*button, fmt::format("{}_{:02}_{}", prefix, index, button->name()));
      }
      break;
    }
    case Group::Rings: {
      for (int npc = 0; npc < kSchoolNpcCount; ++npc) {
        tour.closeAll();
        auto& ring = reachRing(SchoolNpc{npc});
        const int count = static_cast<int>(ring.ring().size());
        tour.shoot(fmt::format("ring_{}", npc));
        for (int position = 1; position <= count; ++position) {
          tour.closeAll();
          auto& again = reachRing(SchoolNpc{npc});
          tour.press(*static_cast<engine::Node*>(again.widget(position - 1)->button()),
                     fmt::format("ring_{}_{}", npc, position));
        }
      }
      break;
    }
    case Group::Details: showFilledDetails(); break;
  }
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Group, engine::Size>>& info) {
  const char* groups[] = {"Popups", "MorePopups", "LastPopups", "GuildPages", "Hud", "CityHud", "Rings", "Details"};
  const auto [group, size] = info.param;
  return fmt::format("{}_{}x{}", groups[static_cast<int>(group)], static_cast<int>(size.width),
                     static_cast<int>(size.height));
}

// Closing the chat once left its title, and the way back, on the bar over the screen beneath.
TEST(TopBar, ClosingTheChatGivesTheBarBackToTheScreenBeneath) {
  Player player{Account::afterTutorial()};
  player.tap("bg_chat");
  player.settle();
  player.run(0.5s);
  EXPECT_EQ(player.text("text_popup_title_name"), "Chat");
  player.back();
  player.settle();
  player.run(0.5s);
  EXPECT_TRUE(player.sees("text_player_name")) << "the school shows the player on the bar";
  EXPECT_FALSE(player.sees("text_popup_title_name"));

  player.open(PopupId::Quest);
  player.tap("bg_chat");
  player.settle();
  player.back();
  player.settle();
  player.run(0.5s);
  EXPECT_EQ(player.text("text_popup_title_name"), "Quests");
}

/// Buttons that answer nothing on purpose, by their popup and their name.
const std::set<std::pair<int, std::string>> kQuietButtons = {
    // What a quest, a points reward or a market's goods give is a picture of it, whose frame takes no touch of its
    // own so that the list under it scrolls.
    {toInt(PopupId::Quest), "base_frame"},
    {toInt(PopupId::QuestRewardPoint), "base_frame"},
    {toInt(PopupId::Market), "base_frame"},
    // The bells of a speed-up, and those of a chain's use or purchase, are shown by their picture only; the counts
    // and buttons beside them act.
    {toInt(PopupId::Accel), "base_frame"},
    {toInt(PopupId::AccelChain), "base_frame"},
    {toInt(PopupId::BuyChain), "base_frame"},
    {toInt(PopupId::InvenChainList), "base_frame"},
    // A piece's details show its picture, which only shows it.
    {toInt(PopupId::ManagementItemInfo), "item_base_frame"},
    // A quest's way there is drawn but leads nowhere yet.
    {toInt(PopupId::Quest), "button_link"},
    // With no food in the bag there is nothing for the automatic choice to choose.
    {toInt(PopupId::ManagementLevelUp), "button_auto_select"},
    // A member's row lets the touch through to the list, which scrolls.
    {toInt(PopupId::GuildMember), "button_guild_member_info"},
    // The chat's emoticon button has nothing to offer yet.
    {toInt(PopupId::Chat), "button_emoticon"},
    // An empty line sends nothing, and a list that opens at its newest lines has no further down to go.
    {toInt(PopupId::Chat), "button_enter"},
    {toInt(PopupId::Chat), "button_listup"},
    // A member's face only shows the character that leads for them.
    {toInt(PopupId::GuildMember), "character_base_frame"},
    // A summoned card turns over once, and its face only shows what came.
    {toInt(PopupId::SummonsDirection), "button_card_select"},
    {toInt(PopupId::SummonsDirection), "character_base_frame"},
    // An empty slot of the world skills takes the card chosen in the list; with none chosen it has nothing to take.
    {toInt(PopupId::PlayerWorldSkill), "empty_slot_leader"},
    {toInt(PopupId::PlayerWorldSkill), "empty_slot_normal_1"},
    {toInt(PopupId::PlayerWorldSkill), "empty_slot_normal_2"},
    {toInt(PopupId::PlayerWorldSkill), "empty_slot_normal_3"},
    {toInt(PopupId::PlayerWorldSkill), "empty_slot_normal_4"},
    {toInt(PopupId::PlayerWorldSkill), "empty_slot_normal_5"},
    {toInt(PopupId::PlayerWorldSkill), "empty_slot_normal_6"},
    // Only a jewel that is held and not all worn can be sold; with none chosen there is nothing to sell.
    {toInt(PopupId::PlayerJewel), "button_sell"},
    // The scout's help is drawn but leads nowhere yet.
    {toInt(PopupId::Recommend), "button_help"},
    // An empty slot of the arena team takes the card chosen in the list; with none chosen it has nothing to take.
    {toInt(PopupId::ArenaDeck), "empty_slot_1"},
    {toInt(PopupId::ArenaDeck), "empty_slot_2"},
    {toInt(PopupId::ArenaDeck), "empty_slot_3"},
    {toInt(PopupId::ArenaDeck), "empty_slot_4"},
    {toInt(PopupId::ArenaDeck), "empty_slot_5"},
    // Saving an empty arena team asks, as the bar already does, for the team to be set first.
    {toInt(PopupId::ArenaDeck), "button_ok"},
    // A card of the stage's team answers only when it is hurt, with the way to the infirmary.
    {toInt(PopupId::StageSelect), "character_base_frame"},
    // The collection's preview opens at no enchanting and the first level, and goes no lower.
    {toInt(PopupId::Illustrate), "button_inchant_left"},
    {toInt(PopupId::Illustrate), "button_level_left"},
    // An attacker's cards only show who comes.
    {toInt(PopupId::RokArriveAtk), "character_base_frame"},
    // A level's gift card is only a picture; the row's own button claims it.
    {toInt(PopupId::LevelUpEvent), "bg"},
    // Until a card is chosen, the gym's chosen slot waits for one; so does the workshop's.
    {toInt(PopupId::SchoolTraining), "button_slot_1"},
    {toInt(PopupId::SchoolPractice), "button_slot_1"},
    // The one fort held is the one chosen already.
    {toInt(PopupId::WorldFortSupport), "bg_occupation_list"},
    // A job in its free minutes needs no bell: the count's highest is none.
    {toInt(PopupId::AccelChain), "button_plus"},
    // With no card in the team the soldiers' limit is none, and a count goes no higher.
    {toInt(PopupId::SupportGather), "button_plus"},
    // The goods go nowhere until a member is chosen and something is counted.
    {toInt(PopupId::SchoolTransport), "button_transport"},
    // A rally's cards are shown only, the leader's and each member's.
    {toInt(PopupId::JoinGather), "character_base_frame"},
    // With no soldier counted there is nobody to recruit, and the recruiting buttons wait for a count.
    {toInt(PopupId::SchoolRecruit), "button_recruit"},
    {toInt(PopupId::SchoolRecruit), "button_finish"},
    // A job slot's frame only holds what the slot shows; the buttons on it act.
    {toInt(PopupId::SchoolArbeit), "button_slot_1"},
    {toInt(PopupId::SchoolArbeit), "button_slot_2"},
    {toInt(PopupId::SchoolArbeit), "button_slot_3"},
    {toInt(PopupId::SchoolArbeit), "button_slot_4"},
    {toInt(PopupId::SchoolArbeit), "button_slot_5"},
    {toInt(PopupId::SchoolArbeit), "button_slot_6"},
};

/// The buttons, with those of the arena team's slots past the five that every player has: until the player's points
/// open them, they take no touch and lie under the locks that say at what points they open.
std::set<std::pair<int, std::string>> withLockedArenaSlots(std::set<std::pair<int, std::string>> buttons) {
  constexpr int kAlwaysOpen = 5;
  constexpr int kSlots = 15;
  for (int slot = kAlwaysOpen + 1; slot <= kSlots; ++slot) {
    buttons.emplace(toInt(PopupId::ArenaDeck), fmt::format("empty_slot_{}", slot));
  }
  return buttons;
}

/// The buttons that show on a popup but that no finger reaches, each with its reason.
const std::set<std::pair<int, std::string>> kOutOfReach = withLockedArenaSlots({
    // A slot of the team that holds a card is touched through the card that stands in it.
    {toInt(PopupId::Deck), "char_deck_slot"},
});

/// The buttons that show enabled on a popup but whose touch is switched off, so that the tour does not press them,
/// each with its reason.
const std::set<std::pair<int, std::string>> kUntouchable = withLockedArenaSlots({
    // The guild's attendance reward lies under its dark cover until the day's reward is due.
    {toInt(PopupId::Guild), "button_reward"},
    // A member's row lets the touch through to the list, which scrolls.
    {toInt(PopupId::GuildMember), "button_guild_member_info"},
    // A piece's swap shows the piece worn and the one offered as pictures; its buttons swap or cancel.
    {toInt(PopupId::ManagementItemChange), "item_base_frame"},
    // The jewel looked at on the jewels' page is its picture; the list beside it chooses.
    {toInt(PopupId::PlayerJewel), "bg_card_frame"},
    // A world skill's change shows the card that leaves and the one that comes as pictures.
    {toInt(PopupId::WorldSkillChange), "char_back_frame"},
    {toInt(PopupId::WorldSkillChangeLeader), "char_back_frame"},
    // A jewel's change and its sale show the jewels as pictures.
    {toInt(PopupId::JewelChange), "bg_card_frame"},
    {toInt(PopupId::JewelSell), "bg_card_frame"},
    // A report's fighters are pictures of who fought.
    {toInt(PopupId::PostDetailBattle), "character_base_frame"},
    {toInt(PopupId::PostDetailGathering), "character_base_frame"},
    {toInt(PopupId::PostDetailRaid), "character_base_frame"},
    {toInt(PopupId::PostDetailCollectBattle), "character_base_frame"},
    {toInt(PopupId::PostDetailSchoolBattle), "character_base_frame"},
    // The gatehouse's defence team is shown only; the gatehouse's own button sets it.
    {toInt(PopupId::SchoolSecurity), "character_base_frame"},
});

/// The popups that do not open as their callers open them in the tour, each with its reason.
const std::set<PopupId> kUnopened = {};

/// The popup and the button of a name that the tour gives: <popup>_<index>_<button>.
std::pair<int, std::string> popupAndButton(const std::string& shot) {
  const size_t first = shot.find('_');
  const size_t second = shot.find('_', first + 1);
  if (first == std::string::npos || second == std::string::npos) return {0, shot};
  return {std::atoi(shot.substr(0, first).c_str()), shot.substr(second + 1)};
}

/// Every shown and enabled button of every popup of a band, each on a popup opened anew, is answered by something
/// that shows: a screen, a popup, a message, a toast, a changed count or choice, or a command to the server.
class EveryButton : public testing::TestWithParam<int> {
 protected:
  Player player{settledIn()};
  ScreenTour tour{player, {1280, 720}};
};

TEST_P(EveryButton, Answers) {
  const int band = GetParam();
  const int from = toInt(kBands[band]);
  const int to = band + 1 < std::ssize(kBands) ? toInt(kBands[band + 1]) : std::numeric_limits<int>::max();
  joinGuild(player);
  PopupCaller caller{player, tour};
  caller.pressEveryButton(from, to);
  tour.writeIdleList(fmt::format("answers_{}", band));
  std::vector<std::string> silent;
  for (const std::string& button : tour.idle()) {
    if (!kQuietButtons.contains(popupAndButton(button))) silent.push_back(button);
  }
  std::vector<std::string> unreached;
  for (const std::string& button : tour.covered()) {
    if (!kOutOfReach.contains(popupAndButton(button))) unreached.push_back(button);
  }
  std::vector<std::string> switchedOff;
  for (const std::string& button : tour.untouchable()) {
    if (!kUntouchable.contains(popupAndButton(button))) switchedOff.push_back(button);
  }
  std::vector<int> unopened;
  for (const PopupId popup : caller.unopened()) {
    if (!kUnopened.contains(popup)) unopened.push_back(toInt(popup));
  }
  EXPECT_THAT(silent, testing::IsEmpty()) << "buttons that answer nothing";
  EXPECT_THAT(unreached, testing::IsEmpty()) << "buttons that show but that no tap reaches";
  EXPECT_THAT(switchedOff, testing::IsEmpty()) << "buttons that show enabled but whose touch is switched off";
  EXPECT_THAT(unopened, testing::IsEmpty()) << "popups that do not open";
}

INSTANTIATE_TEST_SUITE_P(InEachBand, EveryButton, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Band{}", info.param); });

INSTANTIATE_TEST_SUITE_P(AtEachSize, EveryScreen,
                         testing::Combine(testing::Values(Group::Popups, Group::MorePopups, Group::LastPopups,
                                                          Group::GuildPages, Group::Hud, Group::CityHud, Group::Rings,
                                                          Group::Details),
                                          testing::ValuesIn(everyScreenSize())),
                         nameOf);

}  // namespace
