/*
 * Stages an attack on the player's school by another account, which sends the world-move command
 * itself while the player's client looks on. One path sends a march without soldiers and stops
 * once the player can see it coming; the other carries a march with boxers through to its end. In
 * both, the schools are placed by edits of the server's users before the command goes out, and the
 * attacker's card ids are gathered in that same edit because the command has to name them.
 */
#include "support/rival_attack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "registry/command_id.h"
#include "registry/world_move.h"
#include "server/account/cards.h"
#include "server/account/user.h"
#include "server/cards/decks.h"
#include "server/school/school.h"
#include "server/school/troop.h"
#include "server/world/city.h"
#include "support/other_player.h"
#include "support/player.h"
#include "world/map/model/arrive_list_mgr.h"

using namespace std::chrono_literals;

namespace {

constexpr DataId kBoxer = 1001;
constexpr server::Tile kHome{220, 500};
// One column and two rows away from kHome.
constexpr server::Tile kRival{219, 502};

}  // namespace

// The deck is filled inside the edit, so the edit has to come before the send. With a home of
// {220, 500} the rival's school lands on {224, 500}. The same ids go out as both deck and chrs.
void marchFromNextDoor(const OtherPlayer& rival, server::Tile home) {
  std::vector<CardId> deck;
  rival.edit([&](server::User& user) {
    server::placeSchool(user, {home.x + 4, home.y});
    for (const server::Card* card : user.cards.strongest(3)) deck.push_back(card->id);
  });
  const Answer sent = rival.send(CommandId::WorldStartMove, {{"destx", home.x},
                                                             {"desty", home.y},
                                                             {"deck", deck},
                                                             {"chrs", deck},
                                                             {"type", toInt(eWorld_Move::Attack)},
                                                             {"military", Json::Value{Json::arrayValue}}});
  // A fatal assertion leaves only this function, so a caller that builds on the march must check
  // for the failure itself.
  ASSERT_EQ(sent.code(), ResultCode::Ok);
}

void attackFromNextDoor(Player& player, const OtherPlayer& rival, server::Tile home) {
  // Without this wrapper a refused march would still lead into the wait below, for an arrival that
  // never comes.
  ASSERT_NO_FATAL_FAILURE(marchFromNextDoor(rival, home));
  // Exactly one: the list must be empty beforehand, as a march already in it would make the size
  // 2.
  player.waitUntil([] { return NArriveListMgr::getInstancePtr()->size() == 1; });
  player.settle();
}

void guardTheSchool(server::User& user) {
  user.profile.level = 20;
  server::placeSchool(user, kHome);
  user.store.get<server::Troop>(user.id, kBoxer).held = 100;
  // 40 of the 100 boxers held stand on guard.
  server::setDefenceSoldiers(user, {{kBoxer, 40}});
}

// The player's edit changes the server's user, and the new sign-in lets the client start from that
// state before Bea is added. Her setup fills `cards` by reference, so the list must outlive the
// lambda and is ready once she has been added.
void beaAttacks(Player& player) {
  player.edit(guardTheSchool);
  player.relogin();
  std::vector<CardId> cards;
  const OtherPlayer bea =
      player.addPlayer(Account::afterTutorial().named("Bea").atLevel(20).with([&](server::User& user) {
        server::placeSchool(user, kRival);
        user.store.get<server::Troop>(user.id, kBoxer).held = 100;
        for (const server::Card* card : user.cards.all(CardKind::Character)) {
          // Takes the first five characters in the order the server lists them, or fewer if she
          // has fewer.
          if (cards.size() < 5) cards.push_back(card->id);
        }
      }));
  bea.send(CommandId::WorldStartMove, {{"destx", kHome.x},
                                       {"desty", kHome.y},
                                       {"deck", cards},
                                       {"chrs", cards},
                                       {"type", toInt(eWorld_Move::Attack)},
                                       {"military", std::vector<std::pair<int, int>>{{kBoxer, 30}}},
                                       {"mustertime", 1},
                                       {"attackcount", 1}});
  player.skip(60s);
  player.settle();
}
