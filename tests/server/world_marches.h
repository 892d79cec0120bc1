#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "registry/post_kind.h"
#include "server/cards/decks.h"
#include "server/guild/guild.h"
#include "server/items/items.h"
#include "server/school/troop.h"
#include "server/world/fort.h"
#include "server/world/marching.h"
#include "tests/server/test_realm.h"

namespace server {

using Client = TestRealm::Client;
using Soldiers = std::vector<std::pair<int, int>>;

constexpr DataId kBoxer = 1001;
constexpr DataId kFort = 101;
constexpr Tile kFortTile{128, 256};
constexpr int kGold = 2;
// Beside the first fort, and clear of downtown. Neighbours are ten seconds apart.
constexpr Tile kAnnsTile{131, 232};
constexpr Tile kBobsTile{133, 232};
constexpr Tile kCatsTile{134, 232};
constexpr Tile kSiteTile{130, 232};
// On the map that the client draws, these lie in the river, on a street and before the first fort's gate.
constexpr Tile kRiverTile{131, 230};
constexpr Tile kStreetTile{200, 400};
constexpr Tile kForecourtTile{128, 261};

/// With the bonuses that research and staff would give.
inline RuleBook seasonedRules() {
  RuleBook rules = allRules();
  rules.on<BonusQuery>([](Game&, BonusQuery& query) {
    using enum WorldAffectType;
    if (query.type == RaidAtkEnableLevel || query.type == WorldTeamCountPlus) query.total += 1;
    if (query.type == ReconInfoLevel) query.total += 4;
    if (query.type == ResourceSupportMaxPlus) query.total = 5000;
  });
  return rules;
}

/// Two players with schools side by side near the first fort, and the calls that send and watch their armies.
class WorldMarches : public testing::Test {
 protected:
  Client settle(const std::string& name, Tile tile) {
    Client client = realm.join(name);
    realm.edit(client, [&](User& user) { placeSchool(user, tile); });
    return client;
  }

  void enrol(const Client& client, GuildId guild) {
    realm.edit(client, [&](User& user) {
      user.store.get<Guild>(guild).name = fmt::format("Guild {}", guild);
      user.profile.guild = guild;
    });
  }

  void put(SiteKind kind, DataId dataId, int level = 1) {
    realm.edit([&](Game& game) { spawn(game, kSiteTile, kind, dataId, level); });
  }

  void promote(const Client& client) {
    realm.edit(client, [](User& user) {
      for (Card* card : user.cards.all(CardKind::Character)) card->grade = 6;
    });
  }

  std::vector<CardId> deck(const Client& client, int count = 5) {
    std::vector<CardId> ids;
    realm.edit(client, [&](User& user) {
      for (const Card* card : user.cards.strongest(count)) ids.push_back(card->id);
    });
    return ids;
  }

  /// With the keys of every command that sends an army.
  Answer march(const Client& client, CommandId command, Tile to, int cards = 5, const Soldiers& soldiers = {},
               const Args& more = {}) {
    const auto ids = deck(client, cards);
    Json::Value body = Args{{"destx", to.x}, {"desty", to.y},        {"deck", ids},     {"chrs", ids},
                            {"type", 1},     {"military", soldiers}, {"mustertime", 1}, {"attackcount", 1}}
                           .json();
    for (const auto& key : more.json().getMemberNames()) body[key] = more.json()[key];
    return realm.send(client, command, Args::fromJson(body));
  }

  Answer view(const Client& client, Tile centre) {
    return realm.send(
        client, CommandId::WorldLoadObject,
        {{"startx", centre.x - 3}, {"starty", centre.y - 6}, {"endx", centre.x + 3}, {"endy", centre.y + 6}});
  }

  /// The payload of the latest push of this type since the last that was asked for; null for none.
  Answer pushed(const Client& client, PushType type) {
    for (const Json::Value& message : realm.takePushes(client)) {
      inbox[{client.id, Reply{message}[1][0].as<PushType>()}] = message[1];
    }
    return {std::exchange(inbox[{client.id, type}], {})};
  }

  /// The detail of the client's latest report of that type; null when there is none.
  Answer report(const Client& client, PostDetailType type) {
    Answer found;
    const Answer posts = realm.send(client, CommandId::MsgList);
    for (const Reply post : posts[4]) {
      const Answer shown = realm.send(client, CommandId::MsgDetail, {{"index", post[0].as<int>()}});
      if (shown[2][0].as<PostDetailType>() == type && found.json.isNull()) found = shown;
    }
    return found;
  }

  eWorld_Move ownKind(const Client& client) {
    return realm.send(client, CommandId::WorldObjectList)[2][0][1].as<eWorld_Move>();
  }

  Troop boxers(const Client& client) {
    Troop troop;
    realm.edit(client, [&](User& user) { troop = user.store.get<Troop>(user.id, kBoxer); });
    return troop;
  }

  void expectAllHome(const Client& client) {
    EXPECT_TRUE(realm.send(client, CommandId::WorldObjectList)[2].empty());
    realm.edit(client, [](User& user) {
      for (const Card* card : user.cards.all(CardKind::Character)) EXPECT_NE(card->state, CardState::Marching);
    });
    EXPECT_EQ(boxers(client).sent, 0);
  }

  MarchItemUsed useItem(const Client& client, MarchId march, ConsumeType kind) {
    std::optional<MarchItemUsed> used;
    realm.edit(client, [&](User& user) { used.emplace(user.game.notify(MarchItemUsed{user, march, kind, 50})); });
    return *used;
  }

  int64_t gold(const Client& client) { return realm.cash(client, eCashType::Gold); }

  TestRealm realm{seasonedRules()};
  Client ann = settle("Ann", kAnnsTile);
  Client bob = settle("Bob", kBobsTile);
  std::map<std::pair<UserId, PushType>, Json::Value> inbox;
};

}  // namespace server
