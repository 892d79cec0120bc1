/*
 * Plays the world map through the commands that a client sends, and checks replies, pushes and
 * stored state as simulated time passes. In the fixture's tests Ann and Bob stand two columns
 * apart, with the site tile one column beyond Ann. One way is thus 10 seconds from Ann to the
 * site, 20 between the schools and 30 from Bob to the site, and the waits are chosen to cover such
 * legs. A site has to be put down before an army is sent to it, and a push is handed out once, so
 * asking again needs a newer one.
 */
#include <gmock/gmock.h>

#include "engine/core/diagnostics.h"
#include "server/world/city_ground.h"
#include "tests/server/world_marches.h"

using namespace server;
using namespace std::chrono_literals;

namespace {

/// A map file of `columns` by `rows` in which every ground tile is `ground`, and ground 1 is blocked.
std::string cityMap(int columns, int rows, std::string_view ground, std::string_view layer = "gl_0") {
  std::string tiles;
  for (int tile = 0; tile < columns * rows; ++tile) fmt::format_to(std::back_inserter(tiles), "{},", ground);
  // Drops the comma after the last tile. With no columns or rows the string would be empty and
  // pop_back undefined, so both must be at least 1.
  tiles.pop_back();
  // A tileset numbers its own tiles from 0 while a layer counts from firstgid, so tile id 0 here
  // is ground 1, the one that carries the tiletype. Ground 2 has no properties and stays open.
  return fmt::format(
      R"(<map orientation="staggered" width="{}" height="{}" tilewidth="256" tileheight="128">)"
      R"(<tileset firstgid="1" tilewidth="256" tileheight="128"><image source="ground.png"/>)"
      R"(<tile id="0"><properties><property name="tiletype" type="int" value="1"/></properties></tile></tileset>)"
      R"(<layer name="{}" width="{}" height="{}"><data encoding="csv">{}</data></layer></map>)",
      columns, rows, layer, columns, rows, tiles);
}

// The expected values fit a distance of 1 per column and 0.4 per row, with odd rows shifted right
// by half a column, times ten seconds and rounded up. From {10, 20} to {16, 28} that is sqrt(36 +
// 10.24) = 6.8, hence 68; from {0, 0} to {0, 1} it is sqrt(0.25 + 0.16) = 0.64, hence 7.
TEST(WorldMap, TravelTimesAreThoseThatTheClientShows) {
  EXPECT_EQ(travelSeconds({0, 0}, {0, 1}), 7);
  EXPECT_EQ(travelSeconds({0, 0}, {2, 0}), 20);
  EXPECT_EQ(travelSeconds({10, 20}, {16, 28}), 68);
  // The shift of the odd row puts {0, 1} as near to {1, 0} as to {0, 0}.
  EXPECT_EQ(travelSeconds({1, 0}, {0, 1}), 7);
  EXPECT_EQ(travelSeconds({0, 0}, {1, 1}), 16);
}

// Uses a bare realm, since the fixture would place the schools itself, and takes the position from
// the login reply.
TEST(WorldMap, ANewPlayerHasEverythingWithinAShortMarch) {
  TestRealm realm;
  const auto ann = realm.join("Ann");
  const auto [x, y] = ann.login[2][13].as<int, int>();
  const Answer seen = realm.send(ann, CommandId::WorldLoadObject,
                                 {{"startx", x - 3}, {"starty", y - 6}, {"endx", x + 3}, {"endy", y + 6}});
  EXPECT_GT(seen[2].size(), 1);
  for (const int list : {3, 4, 5}) EXPECT_FALSE(seen[list].empty()) << list;

  const Answer found = realm.send(
      ann, CommandId::WorldSearch,
      {{"type", 3}, {"category", 5}, {"startx", x - 14}, {"starty", y - 14}, {"endx", x + 14}, {"endy", y + 14}});
  ASSERT_FALSE(found[2].empty());
  // The third value of a hit holds its category in the hundreds, so 500 to 599 pass.
  for (const Reply field : found[2]) EXPECT_EQ(field[2].as<int>() / 100, 5);
}

TEST_F(WorldMarches, AViewOfTheCornerHoldsTheOwnSchoolAndNothingOnTheBorder) {
  // This view spans x from -2 to 4 and y from -4 to 8, so it begins outside the map and must still
  // be answered. Ann's school is listed although it stands far away at {131, 232}.
  const Answer seen = view(ann, {1, 2});
  ASSERT_EQ(seen[2].size(), 1);
  EXPECT_EQ(seen[2][0][0].as<UserId>(), ann.id);
  realm.edit([](Game& game) {
    const auto sites = sitesIn(game, {{0, 0}, {15, 31}});
    EXPECT_FALSE(sites.empty());
    for (const Site& site : sites) EXPECT_TRUE(site.x > 3 && site.y > 3);
  });
  EXPECT_EQ(view(ann, kFortTile)[7][0][2].as<int>(), kFort);
}

TEST_F(WorldMarches, BookmarksBelongToTheirOwner) {
  const Args home{{"type", 1}, {"memo", "home"}, {"pos_x", 7}, {"pos_y", 9}};
  const int id = realm.send(ann, CommandId::WorldBookmarkRegister, home)[2].as<int>();
  // To Bob the index counts as not found, and Ann's list must still hold the bookmark after his
  // try.
  EXPECT_EQ(realm.send(bob, CommandId::WorldBookmarkDelete, {{"index", id}}).code(), ResultCode::NotFound);
  EXPECT_EQ(textOf(realm.send(ann, CommandId::WorldBookmarkInfo)[4]), textOf(row(row(id, 1, "home", 7, 9))));
  realm.send(ann, CommandId::WorldBookmarkDelete, {{"index", id}});
  EXPECT_TRUE(realm.send(ann, CommandId::WorldBookmarkInfo)[4].empty());
}

TEST_F(WorldMarches, ABookmarkNameIsPlainTextWithSingleSpaces) {
  // In turn a right-to-left override, a line break, a leading space, a double space and a lone
  // zero-width space, which would look like no name at all.
  for (const char* memo : {"home\u202E", "ho\nme", " home", "home  base", "\u200B"}) {
    const Args marked{{"type", 1}, {"memo", memo}, {"pos_x", 7}, {"pos_y", 9}};
    EXPECT_EQ(realm.send(ann, CommandId::WorldBookmarkRegister, marked).code(), ResultCode::BadWords) << memo;
  }
  EXPECT_TRUE(realm.send(ann, CommandId::WorldBookmarkInfo)[4].empty());
  const Args named{{"type", 1}, {"memo", "Gold Field Lv. 3"}, {"pos_x", 7}, {"pos_y", 9}};
  EXPECT_EQ(realm.send(ann, CommandId::WorldBookmarkRegister, named).code(), ResultCode::Ok);
}

// Ann's army needs 10 seconds to the monster and Bob's needs 30. At 15 seconds, across the
// restart, she has won and is on her way home. At 30 he finds the monster gone and turns back, to
// be home at 60. The further minute ends at 75, after both returns.
TEST_F(WorldMarches, AMonsterIsFoughtAndPaidForAcrossARestart) {
  put(SiteKind::Monster, 300001);
  const auto energy = realm.cash(ann, eCashType::WorldEnergy);
  const auto before = gold(ann);
  const Answer sent = march(ann, CommandId::WorldMonsterAttackMove, kSiteTile, 4);
  EXPECT_EQ(sent[2][6].as<int>(), 10);
  EXPECT_EQ(sent[4].as<int>(), energy - 5);
  march(bob, CommandId::WorldMonsterAttackMove, kSiteTile, 4);

  realm.restart(15s);
  EXPECT_EQ(ownKind(ann), eWorld_Move::MonsterReturnWin);
  // The reward is paid at the win, while the army is still marching home.
  EXPECT_EQ(gold(ann), before + 500);
  realm.edit(ann, [](User& user) {
    EXPECT_EQ(user.bag.count(Pocket::GuildMaterial, 0), 1) << "monsters are where guild skills get their materials";
  });
  realm.advance(1min);
  EXPECT_EQ(pushed(ann, PushType::WorldCharReturnMonster)[1].size(), 4);
  EXPECT_EQ(pushed(bob, PushType::AttackImpossible)[3][1].as<eWorld_Move>(), eWorld_Move::MonsterRollback);
  expectAllHome(ann);
  expectAllHome(bob);
  EXPECT_EQ(realm.logIn(ann.id).login[2][32].as<int>(), 1);
}

// The attempts share one realm, so whatever is set up for one also holds for those after it. At
// the end Ann may have no march on the list, no marching card and no soldier counted as sent.
TEST_F(WorldMarches, ARefusedMarchTakesNothing) {
  put(SiteKind::Monster, 300001, 2);
  const auto attack = CommandId::WorldStartMove;
  EXPECT_EQ(march(ann, CommandId::WorldMonsterAttackMove, kSiteTile, 4).code(), ResultCode::NotEnoughMonsterGrade);
  // The monster does stand there, but a plain attack does not take it as a target.
  EXPECT_EQ(march(ann, attack, kSiteTile).code(), ResultCode::NotAvailabelMapObject);
  EXPECT_EQ(march(ann, attack, kAnnsTile).code(), ResultCode::NotAvailableUser);
  EXPECT_EQ(march(ann, attack, kBobsTile, 0).code(), ResultCode::CardDeckEmpty);
  EXPECT_EQ(march(ann, attack, kBobsTile, 5, {{kBoxer, 21}}).code(), ResultCode::NotFoundSoldier);
  // Replaces the chrs key alone, so deck still names Ann's cards while chrs names Bob's.
  EXPECT_EQ(march(ann, attack, kBobsTile, 5, {}, {{"chrs", deck(bob)}}).code(), ResultCode::NotFoundCard);
  EXPECT_EQ(march(ann, CommandId::WorldMusterAttack, kBobsTile).code(), ResultCode::FirstJoinTheGuild);
  // With 500 in stock the soldiers exist, so what refuses 101 of them is the limit for an army of
  // one card.
  realm.edit(ann, [](User& user) { user.store.get<Troop>(user.id, kBoxer).held = 500; });
  EXPECT_EQ(march(ann, attack, kBobsTile, 1, {{kBoxer, 101}}).code(), ResultCode::ExceededSoldierMoveCount);
  realm.edit(bob, [](User& user) { startBuff(user, ConsumeType::Shield, 0, 60); });
  EXPECT_EQ(march(ann, attack, kBobsTile).code(), ResultCode::DestUserIsInShield);
  expectAllHome(ann);
}

// The boss is 10 seconds away, so each wait of 20 seconds brings the army home and frees its cards
// for the next raid.
TEST_F(WorldMarches, ABossIsWornDownOverSeveralRaids) {
  put(SiteKind::Boss, 200001);
  enrol(ann, 90);
  march(ann, CommandId::WorldRaidAttackMove, kSiteTile, 4);
  realm.advance(20s);
  // This value is 1 once the boss has fallen; the first, weaker raid must leave it standing.
  EXPECT_NE(pushed(ann, PushType::BossRaidAttack)[2][3][1].as<int>(), 1);

  promote(ann);
  // Read just before the second raid, so that earlier changes stay out of the sum. Three attacks
  // in one march cost 30, ten each.
  const auto energy = realm.cash(ann, eCashType::WorldEnergy);
  EXPECT_EQ(march(ann, CommandId::WorldRaidAttackMove, kSiteTile, 4, {}, {{"attackcount", 3}})[2].as<int>(),
            energy - 30);
  realm.advance(20s);
  EXPECT_EQ(pushed(ann, PushType::BossRaidAttack)[2][3][1].as<int>(), 1);
  EXPECT_EQ(march(ann, CommandId::WorldRaidAttackMove, kSiteTile, 4).code(), ResultCode::EmptyTile);
  expectAllHome(ann);
}

TEST(WorldRaids, ABossPastThePriceListPaysItsLastPrice) {
  // The fixture's rules add only 1 to the raid level, so this test builds its own realm with 20
  // more, enough to be allowed a boss of level 9.
  RuleBook rules = allRules();
  rules.on<BonusQuery>([](Game&, BonusQuery& query) {
    if (query.type == WorldAffectType::RaidAtkEnableLevel) query.total += 20;
  });
  TestRealm realm{std::move(rules)};
  const Client ann = realm.join("Ann");
  std::vector<CardId> deck;
  realm.edit(ann, [&](User& user) {
    placeSchool(user, kAnnsTile);
    user.store.get<Guild>(90).name = "Guild 90";
    user.profile.guild = 90;
    deck.push_back(user.cards.strongest(1).front()->id);
  });
  constexpr int kBeyondTheList = 9;
  realm.edit([&](Game& game) { spawn(game, kSiteTile, SiteKind::Boss, 200001, kBeyondTheList); });
  const int64_t energy = realm.cash(ann, eCashType::WorldEnergy);
  int64_t lastPrice = 0;
  realm.edit([&](Game& game) {
    const Reply prices = game.constant("WorldBossAttackEnergy");
    lastPrice = prices[prices.size() - 1].as<int64_t>();
  });
  // A last price of 0 would let the final check pass without any energy being charged.
  ASSERT_GT(lastPrice, 0);
  const Answer sent = realm.send(ann, CommandId::WorldRaidAttackMove,
                                 {{"destx", kSiteTile.x}, {"desty", kSiteTile.y}, {"deck", deck}, {"attackcount", 2}});
  EXPECT_EQ(sent.code(), ResultCode::Ok);
  EXPECT_EQ(realm.cash(ann, eCashType::WorldEnergy), energy - 2 * lastPrice);
}

// The field holds 5000 gold and takes 1200 seconds to empty. The army arrives after 10 seconds and
// is called off 600 seconds later, so half the time brings half the gold, 2500. The second march
// fetches the other 2500, after which the field is gone.
TEST_F(WorldMarches, GatherersBringWhatTheyHadTimeFor) {
  put(SiteKind::Field, kGold);
  const auto before = gold(ann);
  const auto id = march(ann, CommandId::WorldCollectStartMove, kSiteTile)[2][0].as<MarchId>();
  realm.advance(10s + 10min);
  EXPECT_EQ(pushed(ann, PushType::CollectStart)[2][6].as<int>(), 1200);
  EXPECT_EQ(realm.send(bob, CommandId::WorldCollectCancel, {{"index", id}}).code(), ResultCode::NotFound);
  realm.send(ann, CommandId::WorldCollectCancel, {{"index", id}});
  realm.advance(10s);
  EXPECT_EQ(textOf(pushed(ann, PushType::WorldCharReturnCollecting)[2]), "[2,2500]");

  march(ann, CommandId::WorldCollectStartMove, kSiteTile);
  // The second trip needs 10 + 600 + 10 seconds, so an hour across the restart covers it.
  realm.restart(1h);
  EXPECT_EQ(gold(ann), before + 5000);
  EXPECT_EQ(march(ann, CommandId::WorldCollectStartMove, kSiteTile).code(), ResultCode::EmptyTile);
  expectAllHome(ann);
}

TEST_F(WorldMarches, StrongerGatherersTakeAFieldOver) {
  put(SiteKind::Field, kGold);
  promote(bob);
  const auto before = gold(ann) + gold(bob);
  march(ann, CommandId::WorldCollectStartMove, kSiteTile, 5, {{kBoxer, 20}});
  realm.advance(5min);
  march(bob, CommandId::WorldCollectStartMove, kSiteTile);
  EXPECT_FALSE(pushed(ann, PushType::CollectingAttackMoveStart).json.isNull());
  // Bob has three columns to cross. When he arrives Ann's army is turned out with 10 seconds of
  // way home before it, which is why it can still be seen as CollectFail.
  realm.advance(30s);
  EXPECT_EQ(ownKind(ann), eWorld_Move::CollectFail);
  EXPECT_EQ(ownKind(bob), eWorld_Move::Collecting);
  realm.advance(1h);
  // How the gold is divided is left open. Together the two must gain exactly the field's 5000, so
  // the takeover neither loses gold nor pays it twice.
  EXPECT_EQ(gold(ann) + gold(bob), before + 5000);
  expectAllHome(ann);
}

TEST_F(WorldMarches, AnAttackIsSeenComingAndItsPlunderChangesHands) {
  promote(ann);
  realm.edit(bob, [](User& user) {
    user.wallet.set(eCashType::Gold, 200'000);
    setDefenceSoldiers(user, {{kBoxer, 20}});
  });
  const auto before = gold(ann);
  const auto id = march(ann, CommandId::WorldStartMove, kBobsTile)[2][0].as<MarchId>();
  EXPECT_EQ(pushed(bob, PushType::AttackMoveStart)[2].as<MarchId>(), id);
  EXPECT_EQ(realm.send(bob, CommandId::WorldAccessNotice, {{"type", 1}, {"index", id}})[2][0].as<std::string>(), "Ann");
  EXPECT_EQ(view(bob, kBobsTile)[8][0][2].as<MarchId>(), id);

  // Twenty seconds there and twenty back, so the army is home before the wallets are compared.
  realm.advance(40s);
  const Answer defence = pushed(bob, PushType::Defence);
  const auto loot = defence[3][0].as<int64_t>();
  EXPECT_GT(loot, 0);
  EXPECT_EQ(textOf(defence[2][3]), textOf(row(id, 1, 3, "Ann")));
  EXPECT_EQ(textOf(defence[2][5]), "[[1001,6,6]]");
  // Six of the 20 boxers fell. The 14 left count as held and also as sent, because they are still
  // posted in the defence.
  EXPECT_EQ(std::pair(boxers(bob).held, boxers(bob).sent), std::pair(14, 14));
  int64_t power = 0;
  realm.edit(bob, [&power](User& user) { power = user.ability(); });
  EXPECT_EQ(pushed(bob, PushType::SchoolReturnComplete)[1][0].as<int64_t>(), power) << "the power left is told";
  EXPECT_EQ(gold(bob), 200'000 - loot);
  EXPECT_EQ(gold(ann), before + loot);
  EXPECT_TRUE(realm.send(bob, CommandId::WorldAccessNoticeList)[2].empty());
}

TEST_F(WorldMarches, ABeatenArmyAccountsForEveryone) {
  promote(bob);
  // The capture runs deck(bob), which is an edit of its own, before the outer edit begins, so the
  // two do not nest.
  realm.edit(bob, [ids = deck(bob)](User& user) { saveDeck(user, DeckKind::WorldDefence, ids); });
  march(ann, CommandId::WorldStartMove, kBobsTile, 5, {{kBoxer, 20}});
  realm.advance(40s);
  const Answer home = pushed(ann, PushType::WorldCharReturnAttack);
  EXPECT_EQ(textOf(home[4]), "[[1001,20,6]]");
  EXPECT_EQ(boxers(ann).held, 14);
  int injured = 0;
  for (const Reply card : home[3]) injured += card[6].as<CardState>() == CardState::Injured;
  // deck passes over injured cards, so those it still finds and those that the push calls injured
  // must add up to the five that marched.
  EXPECT_EQ(std::ssize(deck(ann)) + injured, 5);
  expectAllHome(ann);
}

TEST_F(WorldMarches, ItemsSpeedAMarchUpAndCallItBack) {
  const auto id = march(ann, CommandId::WorldStartMove, kBobsTile, 5, {{kBoxer, 5}})[2][0].as<MarchId>();
  realm.advance(4s);
  // After 4 of the 20 seconds 16 are left, and the item's 50 percent halves them to 8.
  EXPECT_EQ(useItem(ann, id, ConsumeType::MoveAccel).secondsLeft, 8);
  realm.advance(3s);
  // The way back is as long as the way covered, at normal pace. The first 4 seconds count once and
  // the 3 at double speed count as 6, which makes 10, although only 5 seconds were left to the
  // target.
  EXPECT_EQ(useItem(ann, id, ConsumeType::MoveRollback).secondsLeft, 10);
  EXPECT_EQ(pushed(bob, PushType::MoveRollback)[1][0].as<MarchId>(), id);
  realm.advance(10s);
  EXPECT_TRUE(pushed(bob, PushType::Defence).json.isNull());
  expectAllHome(ann);
}

TEST_F(WorldMarches, ASchoolMovesOnlyWithoutMarchesAndDodgesAnAttack) {
  const auto move = [&](const Client& client, Tile to) {
    return realm.send(client, CommandId::WorldAvatarReposition, {{"x", to.x}, {"y", to.y}}).code();
  };
  for (const Client& client : {ann, bob}) {
    realm.edit(client, [](User& user) {
      // Bob gets one of each item, and his last move must still succeed after three refused ones.
      for (DataId item = 401; item < 420; ++item) user.bag.add(Pocket::Consumable, item, 1);
    });
  }
  march(ann, CommandId::WorldStartMove, kBobsTile);
  // Ann's own march ties her school down, whereas the attack on its way to Bob does not tie his.
  EXPECT_EQ(move(ann, kSiteTile), ResultCode::IsMovingWorldMap);
  EXPECT_EQ(move(bob, {2, 200}), ResultCode::NotAvailableTile);
  EXPECT_EQ(move(bob, kAnnsTile), ResultCode::AlreadyExistsMapObject);
  EXPECT_EQ(move(bob, kFortTile), ResultCode::AlreadyExistsMapObject);
  EXPECT_EQ(move(bob, kSiteTile), ResultCode::Ok);
  realm.advance(20s);
  // The army reaches the tile that Bob has left and turns back without a fight.
  EXPECT_EQ(ownKind(ann), eWorld_Move::AttackRollback);
}

TEST_F(WorldMarches, SchoolsAndSitesStandOnlyWhereABuildingCan) {
  const auto move = [&](CommandId command, const Args& args = {}) { return realm.send(ann, command, args).code(); };
  realm.edit(ann, [](User& user) {
    for (DataId item = 401; item < 420; ++item) user.bag.add(Pocket::Consumable, item, 5);
  });
  for (const Tile tile : {kRiverTile, kStreetTile, kForecourtTile}) {
    EXPECT_EQ(move(CommandId::WorldAvatarReposition, {{"x", tile.x}, {"y", tile.y}}), ResultCode::NotAvailableTile);
  }
  // The server picks these tiles itself, so it has to pass over blocked ground without help from
  // the client.
  for (int moves = 0; moves < 5; ++moves) EXPECT_EQ(move(CommandId::WorldAvatarRandomReposition), ResultCode::Ok);
  // Districts across the river, along the shore and beside the first fort, each stocked with some sixty sites.
  for (const Tile centre : {Tile{168, 232}, Tile{8, 40}, Tile{500, 1000}, Tile{128, 256}}) view(ann, centre);
  realm.join("Cat");

  realm.edit([](Game& game) {
    const auto sites = game.store.copies<Site>("1");
    EXPECT_GT(sites.size(), 200u);
    std::vector<std::string> misplaced;
    for (const Site& site : sites) {
      const auto place = fmt::format("{} at {}, {}", toInt(site.kind), site.x, site.y);
      if (!game.city().isOpen(site.tile())) misplaced.push_back(place);
      // The schools stand apart, so that their names can be read.
      if (site.kind == SiteKind::School && sitesIn(game, Area{site.tile(), site.tile()}.grownBy(1, 2)).size() > 1) {
        // The area of one column and two rows around a school contains the school itself, so only
        // a count above 1 means a neighbour.
        misplaced.push_back(place + " among others");
      }
    }
    // Comparing with an empty list lets a failure name the misplaced sites and not just say that
    // there are some.
    EXPECT_EQ(misplaced, std::vector<std::string>{});
  });
}

TEST(CityGround, ReadsTheBlockedGroundAndRefusesAMapThatItCannotUse) {
  // Makes a file reader that knows the map's path alone. It captures the file by value, so it
  // stays usable after the temporary it was made from is gone.
  const auto reading = [](const std::optional<std::string>& file) {
    return [file](std::string_view path) { return path == CityGround::kMapFile ? file : std::nullopt; };
  };
  const CityGround open{reading(cityMap(Tile::kColumns, Tile::kRows, "2"))};
  EXPECT_TRUE(open.isOpen({100, 200}));
  // The map marks this tile as open like the rest, yet the shore stays closed whatever the file
  // says.
  EXPECT_FALSE(open.isOpen({2, 200})) << "the shore";
  EXPECT_FALSE(CityGround{reading(cityMap(Tile::kColumns, Tile::kRows, "1"))}.isOpen({100, 200}));

  const std::pair<std::optional<std::string>, std::string_view> broken[]{
      {std::nullopt, "is missing"},
      {"<map", "is damaged"},
      {cityMap(16, 16, "2"), "is not of the server's size"},
      {cityMap(Tile::kColumns, Tile::kRows, "2", "ground"), "has no ground"},
  };
  for (const auto& [file, why] : broken) {
    EXPECT_THAT([&] { CityGround{reading(file)}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(why)));
  }
  // Of the four failures only the file that cannot be parsed leaves a note here; the others are
  // told by the exception alone.
  EXPECT_EQ(engine::diagnostics::take().size(), 1U) << "the damaged file";
}

TEST_F(WorldMarches, AStoreFromBeforeTheStreetsWereLaidIsMovedOntoOpenGroundAtStart) {
  // settle and spawn accept blocked tiles, which gives the store the state that the restart has to
  // mend.
  const Client cat = settle("Cat", kRiverTile);
  const Tile bossTile{kStreetTile.x, kStreetTile.y + 2}, huntedTile{kStreetTile.x + 1, kStreetTile.y};
  realm.edit([&](Game& game) {
    spawn(game, bossTile, SiteKind::Boss, 200001, 1).amount = 4000;
    spawn(game, huntedTile, SiteKind::Monster, 300001, 1);
  });
  // Sent before the restart, because a monster keeps its tile only while an army is bound for it.
  // The way is 70 columns and 168 rows, some 16 minutes, so the march is still under way then.
  ASSERT_EQ(march(ann, CommandId::WorldMonsterAttackMove, huntedTile, 4).code(), ResultCode::Ok);

  realm.restart();
  realm.edit([&](Game& game) {
    EXPECT_NE(findSite(game, huntedTile, SiteKind::Monster), nullptr) << "an army is on its way there";
    EXPECT_EQ(findSite(game, bossTile, SiteKind::Boss), nullptr);
    // Searches eight columns to either side, as far as a site may be moved. The count of exactly
    // one shows that the boss was not doubled, and guards the index below.
    const auto moved =
        game.store.copies<Site>("kind = ? AND x BETWEEN ? AND ?", SiteKind::Boss, bossTile.x - 8, bossTile.x + 8);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(game.city().isOpen(moved[0].tile()));
    EXPECT_EQ(moved[0].amount, 4000);
    const Tile home = homeOf(game.user(cat.id));
    EXPECT_TRUE(game.city().isOpen(home));
    // The home stored with the player and the school on the map have to move together.
    EXPECT_EQ(findSite(game, home, SiteKind::School)->user, cat.id);
    EXPECT_LE(std::abs(home.x - kRiverTile.x), 8);
  });
}

TEST_F(WorldMarches, GoodsAreTaxedOnTopAndArriveOrComeBack) {
  const Args goods{{"destuid", bob.id}, {"resources", std::vector{1000, 0, 0, 0}}};
  EXPECT_EQ(realm.send(ann, CommandId::WorldStartResourcesTransport, goods).code(), ResultCode::NotSameGuild);
  enrol(ann, 90);
  enrol(bob, 90);
  const auto before = gold(ann);
  realm.send(ann, CommandId::WorldStartResourcesTransport, goods);
  const auto second = realm.send(ann, CommandId::WorldStartResourcesTransport, goods)[4][0].as<MarchId>();
  // Two transports are under way at this point, and that is the limit.
  EXPECT_EQ(realm.send(ann, CommandId::WorldStartResourcesTransport, goods).code(),
            ResultCode::LimitedMovableCountInWorldMap);
  useItem(ann, second, ConsumeType::MoveRollback);
  realm.advance(1min);
  // Sending 1000 takes 1250, a quarter on top. The first transport arrives; the second is called
  // back and returns its 1000 but not the 250 of tax.
  EXPECT_EQ(gold(ann), before - 1250 - 250);
  // Both players start with the same gold, so Ann's earlier amount serves for Bob too.
  EXPECT_EQ(gold(bob), before + 1000);
}

TEST_F(WorldMarches, ScoutsCostGoldAndReportByTheirLevel) {
  const auto before = gold(ann);
  // Scouts report at once, so no time is advanced in this test. The reply tells the gold that is
  // left.
  EXPECT_EQ(march(ann, CommandId::WorldReconUser, kBobsTile)[2][0].as<int64_t>(), before - 600);
  EXPECT_EQ(pushed(bob, PushType::UserWatched)[1][0].as<std::string>(), "Ann");
  EXPECT_EQ(textOf(pushed(ann, PushType::UserRecon)[1]), R"(["Bob"])");
  put(SiteKind::BackStreet, 400001);
  EXPECT_EQ(march(ann, CommandId::WorldReconBackstreet, kSiteTile).code(), ResultCode::Ok);
  // A scouted reward's one value names the consumable that the report pictures.
  const Answer seen = report(ann, PostDetailType::BackStreetRecon);
  // report gives null when there is no such post, and stopping here keeps the loop below from
  // reading into it.
  ASSERT_FALSE(seen.json.isNull());
  std::vector<int> loot;
  for (const Reply reward : seen[2][2][2]) loot.push_back(reward[1].as<int>());
  EXPECT_THAT(loot, testing::ElementsAre(201, 202, 203, 204));
  // The first two trips cost 600 each and the fort 1010.
  EXPECT_EQ(march(ann, CommandId::WorldReconSchool, kFortTile)[2][0].as<int64_t>(), before - 1200 - 1010);
  EXPECT_EQ(textOf(pushed(ann, PushType::SchoolRecon)[1]), R"(["101"])");
}

}  // namespace
