// The commands that fetch the player's state: on the way in, and after time away.

#include <gmock/gmock.h>

#include "battle/actors/manager/chemistry_mgr.h"
#include "data/records/affect.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "net/connection/socket_io_mgr.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "server/rules.h"
#include "server/world/city.h"
#include "support/player.h"
#include "world/map/model/world_records.h"

using testing::IsEmpty;

namespace {

// As the server hears them, in order.
constexpr std::string_view kLogin = "account_login login";
// The tests compare these texts word for word and in order, so a command that is added to a wave,
// moved or dropped has to change here too.
constexpr std::string_view kFirstWave =
    "card_collection stage_clear_info chapter_reward_info npc_list jewel_inven food_inven soldier_list "
    "npc_arbeit_list npc_research_list shop_list market_list gift_box_info msg_list";
constexpr std::string_view kSecondWave = "chr_item_inven consume_item_inven npc_warehouse_list arena_info";
// Sent for a member of a guild; a player without one sends a single guild_request_info in its
// place.
constexpr std::string_view kGuild =
    "guild_info guild_chat_list guild_reward_list accel_support_info world_school_occupy_list world_school_occupy_info";
constexpr std::string_view kThirdWave = "world_access_notice_list quest_list chr_card_inven";
// Sent after a login but not when an hour's absence reloads the state, which otherwise runs the
// same waves.
constexpr std::string_view kAfterLoginOnly = "attend_list gacha_ticket_list";
constexpr std::string_view kMusters = "world_muster_attack_list world_muster_defense_list";
constexpr std::string_view kFourthWave = "world_object_list world_bookmark_info";

// Uses the same single space as takeCommandText, so that the two results can be compared directly.
std::string joined(std::initializer_list<std::string_view> parts) {
  return fmt::format("{}", fmt::join(parts, " "));
}

std::string takeCommandText(Player& player) {
  return fmt::format("{}", fmt::join(player.takeCommands(), " "));
}

/// In a guild of their own, and with a march on its way to a field across the city.
struct Veteran : Player {
  // settleIn changes the user on the server's side, so the school and the field exist before the
  // march is ordered.
  Veteran() : Player{Account::afterTutorial().atLevel(10).withCash(eCashType::Gold, 500'000).with(settleIn)} {
    NNetworkCommunity::getInstancePtr()->Guild_Create_Send("Crows", {});
    const CardId card = ItemManager::getInstancePtr()->inventory().characters().front()->m_nSvIndex;
    NNetworkWorld::getInstancePtr()->World_Collect_Start_Move_Send({130, 30}, {{card}, {kBoxer}, {10}});
    // The replies have to arrive before the guild and the march can be checked. These checks stop
    // a failed set-up from passing as a player without either.
    settle();
    EXPECT_NE(userInfo().guildId, 0u);
    EXPECT_EQ(GlobalGameEventMgr::getInstancePtr()->marches.size(), 1u);
    // Drops the commands of the set-up, so that a test sees just its own.
    takeCommands();
  }

  static void settleIn(server::User& user) {
    placeSchool(user, {131, 430});
    // The tile has to be the one that the constructor marches to, {130, 30}. The school lies 400
    // away in y, which keeps the march on the road for a while.
    spawn(user.game, {130, 30}, server::SiteKind::Field, kGoldField, 1);
  }

  static constexpr DataId kBoxer = 1001;
  static constexpr DataId kGoldField = 2;
};

/// The length of each list that the waves fill.
std::map<std::string, size_t> listSizes() {
  // Sizes are enough to catch a fetch that adds to a list instead of replacing it: one march would
  // become two.
  const GameInventory& cards = ItemManager::getInstancePtr()->inventory();
  std::map<std::string, size_t> sizes{{"characters", cards.characters().size()},
                                      {"equipment", cards.equipment().size()}};
  for (int tab = 0; tab < kPostTabCount; ++tab) {
    sizes[fmt::format("posts {}", tab)] = GamePostManager::getInstancePtr()->posts(toEnum<ePostTabType>(tab)).size();
  }
  using enum JobKind;
  for (const JobKind kind : {March, AttackMuster, DefenceMuster, Occupation, Arbeit, GuildSkill, Market, GiftBox}) {
    sizes[fmt::format("jobs {}", toInt(kind))] = GlobalGameEventMgr::getInstancePtr()->list(kind)->size();
  }
  return sizes;
}

}  // namespace

TEST(StartUp, TheWavesFetchTheStateInOrder) {
  Player player{Account::afterTutorial()};
  player.relogin();
  // Without a guild there are no guild lists and no musters, just the one request between the
  // second and third wave.
  EXPECT_EQ(takeCommandText(player),
            joined({kLogin, kFirstWave, kSecondWave, "guild_request_info", kThirdWave, kAfterLoginOnly, kFourthWave}));
}

TEST(StartUp, ChemistryCountsTheCardsThatTheWavesBring) {
  constexpr DataId kJun = 10101, kMina = 10201;
  // The cards are added on the server, so the bonus can only come out right if it is worked out
  // after the waves have brought them.
  const Player player{Account::afterTutorial().with([](server::User& user) {
    for (const DataId member : {kJun, kMina}) user.cards.add(member, 3);
  })};
  DataAffect bonus;
  NChemistryMgr::getInstancePtr()->GetChemiData(kJun, bonus);
  EXPECT_EQ(bonus.get(AFFECT_TYPE::AtkRate), 4);
}

TEST(StartUp, AGuildMembersWavesAlsoFetchTheGuildAndItsMusters) {
  Veteran player;
  player.relogin();
  // A master's guild information leads to the list of applicants.
  EXPECT_EQ(takeCommandText(player), joined({kLogin, kFirstWave, kSecondWave, kGuild, "guild_request_user_info",
                                             kThirdWave, kAfterLoginOnly, kMusters, kFourthWave}));
  // Still one: the march fetched again must replace the one known before the relogin.
  EXPECT_EQ(GlobalGameEventMgr::getInstancePtr()->marches.size(), 1u);
}

TEST(StartUp, AMinuteAwayFetchesWhatTheChannelMissed) {
  Veteran player;
  const auto commandsAfter = [&](Player::Seconds away) {
    player.stayAway(away);
    player.settle();
    return takeCommandText(player);
  };
  EXPECT_THAT(commandsAfter(60s), IsEmpty()) << "with the channel up";
  const auto before = listSizes();

  // Drops the channel, since with it up even 60 seconds fetch nothing. It is dropped again before
  // the next try because it may have come back in between.
  NSocketIoMgr::getInstancePtr()->Clear();
  // One second short of the limit; the full 60 below fetch the lists.
  EXPECT_THAT(commandsAfter(59s), IsEmpty());
  NSocketIoMgr::getInstancePtr()->Clear();
  EXPECT_EQ(commandsAfter(60s), joined({"world_object_list chr_card_inven", kMusters, "world_access_notice_list"}));
  EXPECT_EQ(listSizes(), before);
}

TEST(StartUp, AnHourAwayLeavesTheListsAsALoginWould) {
  Veteran player;
  player.stayAway(1h);
  player.waitForScene(SceneType::Lobby);
  player.settle();
  const std::string commands = takeCommandText(player);
  // No login commands come first, as the session is kept. Start and end are checked apart, which
  // leaves room for the master's list of applicants between them.
  EXPECT_THAT(commands, testing::StartsWith(joined({kFirstWave, kSecondWave, kGuild})));
  EXPECT_THAT(commands, testing::EndsWith(joined({kThirdWave, kMusters, kFourthWave})));
  const auto resumed = listSizes();
  // A full login is the yardstick: the lists after the absence must be as long as the ones it
  // leaves.
  player.relogin();
  EXPECT_EQ(resumed, listSizes());
}

TEST(StartUp, AServerTransferLogsInAnewOnceItsBoxIsConfirmed) {
  Player player{Account::afterTutorial()};
  const auto session = userInfo().sessionId;
  // A login within five seconds of the last is refused, and the transfer leads to one.
  player.moveClock(5s);
  NNetworkLogin::getInstancePtr()->Server_Transfer_Send(0, {131, 232});
  player.waitForMessage(MessageId::ServerChanged);
  player.confirm();
  player.waitForScene(SceneType::Relogin);
  player.waitForScene(SceneType::Lobby);
  player.waitUntil([] { return NSocketIoMgr::getInstancePtr()->isLoggedIn(); });
  // A new session proves a real login, and the tile below shows that the player arrived at the
  // place asked for.
  EXPECT_NE(userInfo().sessionId, session);
  EXPECT_EQ(ownAvata().tile, (engine::Vec2{131, 232}));
}
