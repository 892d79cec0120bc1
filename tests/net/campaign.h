/*
 * Prepares the ground for march and muster tests: a player with a school, research and items,
 * neighbours with or without guilds, and sites on the map. `Campaign` changes the server's world
 * first and then logs in, settles or looks, so that the client learns of it. Other helpers read
 * the client's march, posts and soldiers. `expectSameAfterLogin` writes the client's state out as
 * text, logs in again and compares, so what the client built up from single messages must equal
 * what a fresh login loads.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <source_location>
#include <string>

#include "mail/model/game_post_manager.h"
#include "mail/model/recon_detail.h"
#include "net/connection/net_user_info.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "server/cards/decks.h"
#include "server/world/city.h"
#include "tests/net/world_requests.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_arrow.h"
#include "world/map/objects/world_back_street.h"
#include "world/map/objects/world_boss.h"
#include "world/map/objects/world_char.h"
#include "world/map/objects/world_main_fort.h"
#include "world/map/objects/world_monster.h"
#include "world/map/objects/world_resource.h"

// The ground of the march and muster requests' tests, in whichever file they stand.
namespace campaign {

using enum eCashType;
using enum eWorld_Move;
using engine::Vec2;
using server::SiteKind;
using World = NNetworkWorld;

inline constexpr DataId kBoxer = 1001;
inline constexpr DataId kMonster = 300001;
inline constexpr DataId kBoss = 200001;
inline constexpr DataId kGang = 400001;
inline constexpr DataId kGoldField = 2;
inline constexpr int kFort = 101;
inline constexpr DataId kRunningShoes = 306;
inline constexpr DataId kRecallWhistle = 401;
inline constexpr DataId kRandomMoveForm = 402;
inline constexpr DataId kMoveForm = 403;
// Goes out as `mustertime` in `order`; the value is 1, not 5 or 300.
inline constexpr int kFiveMinutes = 1;

// Beside the first fort, and clear of downtown. Neighbours are ten seconds apart.
inline constexpr Vec2 kSite{130, 232};
// One tile from `kSite` and from `kMatesTile`, three from `kFoesTile`.
inline constexpr Vec2 kHome{131, 232};
inline constexpr Vec2 kMatesTile{132, 232};
inline constexpr Vec2 kFoesTile{134, 232};
inline constexpr Vec2 kFortTile{128, 256};

// The cast drops any fraction; the tiles above are whole numbers, so nothing is lost.
inline server::Tile onServer(Vec2 tile) {
  return {static_cast<int>(tile.x), static_cast<int>(tile.y)};
}

// Raises character cards alone, and on the server alone: a client already logged in does not see
// it by this call.
inline void promote(server::User& user) {
  for (server::Card* card : user.cards.all(CardKind::Character)) card->grade = 6;
}

inline NWorldObjMgr& map() {
  return *NWorldObjMgr::getInstancePtr();
}

inline World& world() {
  return *World::getInstancePtr();
}

inline const NArriveListMgr& arrivals() {
  return *NArriveListMgr::getInstancePtr();
}

inline GamePostManager& mail() {
  return *GamePostManager::getInstancePtr();
}

/// [held, sent]
inline std::pair<int, int> boxers() {
  // Needs the client to have an entry for `kBoxer`, so call it after a login.
  const sSoldierInfo& entry = *world().GetSoldierInfo(kBoxer);
  return {entry.nHold, entry.nSend};
}

/// The first few characters who are ready.
inline sWorldMoveSoldier army(size_t cards, int soldiers = 0) {
  // Takes ready cards in the inventory's order. With fewer ready than asked for, the army is
  // simply smaller, so a test that needs an exact size must make sure of it.
  sWorldMoveSoldier army;
  for (const auto& card : ItemManager::getInstancePtr()->inventory().characters()) {
    if (card->m_nState == CardState::Ready && army.vecCard.size() < cards) army.vecCard.push_back(card->m_nSvIndex);
  }
  // The right side copies the cards before the assignment replaces them. With no soldiers this is
  // skipped, and both soldier lists stay empty instead of naming boxers with a count of 0.
  if (soldiers > 0) army = {army.vecCard, {kBoxer}, {soldiers}};
  return army;
}

/// The player's school at `kHome`, with what it takes to raid and to scout, and its neighbourhood.
class Campaign {
 public:
  enum Strength { Weak, Strong };

  Campaign(WorldRequests& test, Strength strength) : test_{test}, player_{test.player} {
    player_.edit([&](server::User& user) {
      constexpr int kRaidResearch = 2001;
      constexpr int kScoutResearch = 4004;
      placeSchool(user, onServer(kHome));
      user.wallet.set(Gem, 10'000);
      for (const int research : {kRaidResearch, kScoutResearch}) {
        // Runs as a command of the user rather than writing the research into the store, so the
        // server applies its own rules to it. The gems are in the wallet by then.
        user.game.runAs(user, CommandId::NpcResearchStart, {{"research_uid", research}, {"type", 2}});
      }
      for (const DataId item : {kRunningShoes, kRecallWhistle, kRandomMoveForm, kMoveForm}) {
        // One of each, so a test can use each item once.
        user.bag.add(server::Pocket::Consumable, item, 1);
      }
      if (strength == Strong) promote(user);
    });
    // The edit reached the server alone; this login brings the school, the items and the grades to
    // the client.
    player_.relogin();
    map().CreateFortOccupation();
  }

  OtherPlayer settle(const std::string& name, Vec2 tile, Strength strength = Weak) {
    // The inner lambda copies the tile and the strength, so it does not depend on this call's
    // arguments staying alive.
    return player_.addPlayer(wellOff(name).with([=](server::User& user) {
      placeSchool(user, onServer(tile));
      if (strength == Strong) promote(user);
    }));
  }

  /// Founds the player's guild, with Bob in it.
  OtherPlayer befriendBob() {
    const OtherPlayer bob = settle("Bob", kMatesTile);
    // Bob exists before he joins, and `found` runs while the arguments are built, so the guild
    // stands before the command goes out. The settle after it lets the player's client hear of the
    // new member.
    bob.send(CommandId::GuildJoin, {{"guild_uid", test_.found(0)}});
    player_.settle();
    return bob;
  }

  /// Cy has a guild of his own.
  OtherPlayer meetCy(Strength strength) {
    const OtherPlayer cy = settle("Cy", kFoesTile, strength);
    // His guild is written straight into the store under id 90, without founding or joining
    // commands. Nothing here settles the player's client.
    cy.edit([](server::User& user) {
      user.profile.guild = 90;
      user.store.get<server::Guild>(user.profile.guild).name = "Owls";
    });
    return cy;
  }

  void put(SiteKind kind, DataId dataId) {
    // The site appears on the server alone, so the look that follows is what loads it into the
    // client. `kHome` is one tile away, near enough for `kSite` to be in view.
    player_.server().edit([=](server::Game& game) { spawn(game, onServer(kSite), kind, dataId, 1); });
    look(kHome);
  }

  void look(Vec2 centre) {
    // Turns the centre into the two corners of the area to ask the server for.
    const auto [first, last] = NWorldObjMgr::MakeStPosAndEndPos(centre);
    test_.sent(World::World_Load_Object_Send(first, last));
  }

  /// Another player sends all who are at home, with the keys of every command that sends an army.
  Answer order(const OtherPlayer& other, CommandId command, Vec2 target, MusterId muster = 0) {
    std::vector<CardId> cards;
    other.edit([&](server::User& user) {
      // At most five cards, gathered on the server, since the other player has no client here to
      // choose them. The list is filled by the time the command is built.
      for (const server::Card* card : user.cards.strongest(5)) cards.push_back(card->id);
    });
    const auto [x, y] = onServer(target);
    // `muster` stays 0 for commands that do not join one.
    const Answer answer = other.send(command, {{"destx", x},
                                               {"desty", y},
                                               {"deck", cards},
                                               {"chrs", cards},
                                               {"type", 1},
                                               {"mustertime", kFiveMinutes},
                                               {"muster_uid", muster}});
    // A refusal fails the test but does not stop it; the answer is returned either way. The settle
    // after it lets the player's client learn of the march first.
    EXPECT_EQ(answer.code(), ResultCode::Ok) << command.name;
    player_.settle();
    return answer;
  }

  /// The player's only march. Throws when there is none.
  const CArrowData& march() const {
    // Two marches throw as well as none, so a test cannot read the wrong one by accident. The
    // result refers into the job, so ask again after a leg has ended.
    if (test_.jobs.marches.size() != 1) throw DriverError{fmt::format("{} marches", test_.jobs.marches.size())};
    return *test_.jobs.marches.first()->arrow;
  }

  /// Waits for the end of the march's leg.
  void finishLeg() { player_.skip(std::chrono::seconds{test_.jobs.marches.first()->secondsLeft() + 1}); }

  /// The newest post of that class.
  template <class Post>
  const Post& post() const {
    // The first match is returned, so "newest" rests on the list having new posts in front. The
    // cast also accepts classes derived from `Post`.
    for (const auto& post : mail().posts(ePostTabType::Battle)) {
      if (const auto* found = dynamic_cast<const Post*>(post.get())) return *found;
    }
    throw DriverError{fmt::format("no post of the class {}", typeid(Post).name())};
  }

  /// Asks the server for that post's detail.
  template <class Post, class Detail>
  Detail open() {
    // The id is copied, since settling may change the list that the post stands in.
    const PostId id = post<Post>().id;
    mail().getPostDetail(id);
    player_.settle();
    // Null both when nothing is cached under the id and when the detail is of another class;
    // either way the error names the class that was wanted. The detail is returned as a copy, free
    // of the cache.
    const auto detail = std::dynamic_pointer_cast<const Detail>(mail().cachedDetail(id));
    if (!detail) throw DriverError{fmt::format("no detail of the class {}", typeid(Detail).name())};
    return *detail;
  }

  // The default argument is evaluated at the call, so a failure names the test's line and not one
  // in here.
  void expectSameAfterLogin(std::source_location where = std::source_location::current()) {
    const std::string before = state();
    player_.relogin();
    // The constructor does the same after its login, so both states are taken with the forts set
    // up alike.
    map().CreateFortOccupation();
    EXPECT_EQ(state(), before) << "at line " << where.line();
  }

  void expectAllHome(std::source_location where = std::source_location::current()) {
    EXPECT_TRUE(test_.jobs.marches.empty()) << "at line " << where.line();
    for (const auto& card : ItemManager::getInstancePtr()->inventory().characters()) {
      EXPECT_NE(card->m_nState, CardState::Away) << "at line " << where.line();
    }
    // Passes the caller's place on; otherwise a failure would name this line.
    expectSameAfterLogin(where);
  }

 private:
  /// All that the world changes in the client, a line for each thing.
  std::string state() const {
    std::string text;
    const auto add = [&](std::string_view what, auto... values) {
      // add("boxers", 3, 2) writes "boxers: 3 2". The fold over + needs at least one value, so a
      // call with a name alone does not compile.
      text += fmt::format("{}:{}\n", what, (fmt::format(" {}", values) + ...));
    };
    add("cash", player_.cash(Gold), player_.cash(Gem), player_.cash(RedStone), player_.cash(BlueStone),
        player_.cash(YellowStone), player_.cash(WorldEnergy));
    add("school", ownAvata().tile.x, ownAvata().tile.y, userInfo().highestMonsterLevel);
    add("boxers", boxers().first, boxers().second);
    for (const int count : world().m_vecDefSoldierCount) add("at the gate", count);
    std::map<CardId, const GameItem*> cards;
    // Sorted by id, because the inventory's order need not be the same after a login, and a mere
    // change of order would read as a difference.
    for (const auto& card : ItemManager::getInstancePtr()->inventory().characters()) cards[card->m_nSvIndex] = &*card;
    for (const auto& [id, card] : cards) add("card", id, toInt(card->m_nState), card->m_nLevel, card->m_nExp);
    for (const WorldMoveEvent* job : test_.jobs.marches) {
      const CArrowData& march = *job->arrow;
      // Time left is not written, as it changes between the two readings; the deck counts by its
      // size.
      add("march", march.id, toInt(march.kind), march.endTile.x, march.endTile.y, march.deck.size());
    }
    for (const auto* list : {&test_.jobs.attackMusters, &test_.jobs.defenceMusters}) {
      for (const WorldMusterEvent* muster : *list) add("muster", muster->musterId, muster->members.size());
    }
    for (const WorldOccupyEvent* fort : test_.jobs.occupations) add("fort", fort->fortId, fort->members.size());
    add("forts held", userInfo().occupations.size());
    for (const auto& post : mail().posts(ePostTabType::Battle)) add("report", post->id, post->kind);
    return text;
  }

  // Both are references, so the WorldRequests must outlive this object.
  WorldRequests& test_;
  Player& player_;
};

}  // namespace campaign
