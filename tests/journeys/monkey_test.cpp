#include <gtest/gtest.h>

#include "net/connection/net_user_info.h"
#include "net/requests/guild/network_community.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "server/account/card.h"
#include "server/account/user.h"
#include "server/cards/decks.h"
#include "server/frame/wire.h"
#include "server/school/school.h"
#include "server/school/troop.h"
#include "server/world/city.h"
#include "support/facility_ring.h"
#include "support/monkey.h"
#include "support/player.h"
#include "support/rival_attack.h"
#include "ui/framework/lobby/lobby_layer.h"

// Short runs, for every build. A longer one, with each action shown:
//   MONKEY_SEED=7 MONKEY_ACTIONS=5000 MONKEY_VERBOSE=1 ctest -R Monkey.InTheLobby -V
namespace {

using enum Monkey::Place;

/// A guild that anyone may join.
constexpr GuildId kOpenGuild = 2;

#ifdef __SANITIZE_ADDRESS__
// The sanitizers slow each action some tenfold.
constexpr int kShortRun = 50;
#else
constexpr int kShortRun = 150;
#endif

void play(
    Monkey::Plan plan, const Account::Edit& edit = [](server::User&) {}) {
  Player player{Account::afterTutorial().withCash(eCashType::Gem, 3000).withCash(eCashType::Gold, 500000).with(edit)};
  Monkey monkey{player, Monkey::fromEnvironment(plan)};
  monkey.play();
}

/// Every member of staff at work, so that each ring and the board offer their facilities.
void withStaff(server::User& user) {
  for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
  server::setStaffLevel(user, SchoolNpc::President, 2);
}

}  // namespace

TEST(Monkey, InTheLobby) {
  play({.seed = 1, .actions = kShortRun, .start = Lobby});
}

TEST(Monkey, OnTheCityMap) {
  play({.seed = 2, .actions = kShortRun, .start = CityMap});
}

TEST(Monkey, FromTheMailBox) {
  play({.seed = 7, .actions = kShortRun, .start = MailBox});
}

TEST(Monkey, FromTheChatWindow) {
  play({.seed = 8, .actions = kShortRun, .start = Chat});
}

TEST(Monkey, FromTheGuildPopup) {
  play({.seed = 9, .actions = kShortRun, .start = Guild});
}

TEST(Monkey, FromTheGuildPopupAsAMember) {
  // In a guild, the popup opens on the guild's own pages: members, skills, donations, check-in.
  Player player{Account::afterTutorial().withCash(eCashType::Gem, 3000).withCash(eCashType::Gold, 500000)};
  NNetworkCommunity::getInstancePtr()->Guild_Join_Send(kOpenGuild);
  player.settle();
  ASSERT_EQ(userInfo().guildId, kOpenGuild);
  // Whether to look at the leader's school.
  player.cancel();
  player.settle();
  Monkey{player, Monkey::fromEnvironment({.seed = 18, .actions = kShortRun, .start = Guild})}.play();
}

TEST(Monkey, FromTheMailBoxWithAReport) {
  // Bea's raid on the school leaves its report in the mail box, with its soldiers, its detail and its replay.
  Player player{Account::afterTutorial().withCash(eCashType::Gold, 500000)};
  beaAttacks(player);
  Monkey{player, Monkey::fromEnvironment({.seed = 19, .actions = kShortRun, .start = Reports})}.play();
}

TEST(Monkey, FromTheArena) {
  // The arena opens at level 10.
  play({.seed = 10, .actions = kShortRun, .start = Arena}, [](server::User& user) { user.profile.level = 12; });
}

TEST(Monkey, InAnArenaFight) {
  // The arena opens at level 10; the starting cards are the arena team.
  Player player{Account::afterTutorial().withCash(eCashType::ArenaTicket, 20).with([](server::User& user) {
    user.profile.level = 12;
    std::vector<CardId> team;
    for (const server::Card* card : user.cards.all(CardKind::Character)) team.push_back(card->id);
    team.resize(5);
    server::saveDeck(user, server::DeckKind::Arena, team);
  })};
  Monkey{player,
         Monkey::fromEnvironment({.seed = 20, .actions = kShortRun, .start = ArenaBattle, .backToBattle = true})}
      .play();
}

TEST(Monkey, FromTheManagementList) {
  play({.seed = 11, .actions = kShortRun, .start = Management});
}

TEST(Monkey, FromTheShop) {
  play({.seed = 12, .actions = kShortRun, .start = Shop});
}

TEST(Monkey, FromTheSummons) {
  play({.seed = 13, .actions = kShortRun, .start = Summons});
}

TEST(Monkey, FromTheBag) {
  play({.seed = 14, .actions = kShortRun, .start = Bag});
}

TEST(Monkey, FromTheWorkStatusBoard) {
  play({.seed = 15, .actions = kShortRun, .start = Board}, withStaff);
}

TEST(Monkey, FromAFacility) {
  // The seed picks the member of staff and the button of the ring.
  play({.seed = 16, .actions = kShortRun, .start = Ring}, withStaff);
}

TEST(Monkey, FromTheShopWithATroubledWire) {
  play({.seed = 17, .actions = kShortRun, .start = Shop, .mangleWire = true});
}

TEST(Monkey, InABattle) {
  play({.seed = 3, .actions = kShortRun, .start = Battle, .backToBattle = true});
}

TEST(Monkey, InTheLobbyWithATroubledWire) {
  play({.seed = 4, .actions = kShortRun, .start = Lobby, .mangleWire = true});
}

TEST(Monkey, OnTheCityMapWithATroubledWire) {
  play({.seed = 5, .actions = kShortRun, .start = CityMap, .mangleWire = true});
}

TEST(Monkey, InABattleWithATroubledWire) {
  play({.seed = 6, .actions = kShortRun, .start = Battle, .mangleWire = true, .backToBattle = true});
}

// A box that opened over the question whether to leave, here after a lost reply, must be answered first.
TEST(Monkey, AnswersABoxOverTheQuestionToLeave) {
  play({.seed = 2103, .actions = 200, .start = Lobby, .mangleWire = true});
}

// Back closed the enchant screen while it waited for its answer, and the lock that it had taken stayed.
TEST(Monkey, LiftsTheLockOfAScreenClosedBeforeItsAnswer) {
#ifdef __SANITIZE_ADDRESS__
  // Its 480 actions would take half a minute there; ManagementEnchant covers the fault in every build.
  GTEST_SKIP() << "a long seed, for the optimised build";
#endif
  play({.seed = 50043, .actions = 480, .start = Ring}, withStaff);
}

namespace {

TEST(Monkey, OpensEveryFacilityFromItsRing) {
  Player player{Account::afterTutorial().withCash(eCashType::Gold, 500000).with([](server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
    server::setStaffLevel(user, SchoolNpc::President, 2);
  })};
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  for (int npc = 0; npc < kSchoolNpcCount; ++npc) {
    const auto buttons = openRing(player, SchoolNpc{npc}).ring().size();
    for (std::size_t position = 1; position <= buttons; ++position) {
      GameSchoolNpcButtonPopup& ring = openRing(player, SchoolNpc{npc});
      const PopupId meant = ring.ring()[position - 1]->popupId;
      press(player, ring, static_cast<int>(position));
      const CGameUI* opened = lobby.FindPopupUI(meant);
      EXPECT_TRUE(opened && opened->isVisibleInTree() && !lobby.history().empty() && lobby.history().back() == meant)
          << "button " << position << " of staff member " << npc << " left its screen closed";
      lobby.ALLHideUI();
      player.run(0.5s);
    }
  }
}

}  // namespace
