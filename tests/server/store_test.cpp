/*
 * Exercises the record store on a real database file in a temporary folder: what a transaction
 * writes, what queries see before it ends, what a failure undoes, and how rows of older table
 * layouts are read. The fixture's run() wraps each piece of work in one transaction, and reopen()
 * builds a new store on the same file, so that later checks read what was stored. Records are
 * changed through plain references, with no call to save them. Pairs of structs that name the same
 * table stand for its older and newer layouts.
 */
#include "server/store/store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/account/profile.h"
#include "server/frame/given_text.h"
#include "support/engine/temp_dir.h"

namespace server {
namespace {

using testing::ElementsAre;

enum class Color { Red, Blue };

// Has fields but no table of its own: it is stored as part of the Locker that holds it.
struct Sticker {
  std::string text;
  Color color = Color::Red;
  SERVER_FIELDS(text, color);
};

// Has a member of each kind that the tests store, from plain numbers to nested containers and
// JSON. `row` and `index` together are the key, which is why get() and find() take two values, and
// all(1) selects by the first alone.
struct Locker {
  int row = 0;
  int index = 0;
  int64_t coins = 0;
  float weight = 0;
  std::string label;
  std::vector<Sticker> stickers;
  std::map<int, std::set<int>> shelves;
  std::array<bool, 2> doors{};
  std::optional<std::pair<int, double>> padlock;
  Json::Value note;

  SERVER_TABLE("lockers", row, index);
  SERVER_FIELDS(coins, weight, label, stickers, shelves, doors, padlock, note);
  SERVER_INDEXES("coins");
};

/// The same table as an earlier build knew it.
struct OldLocker {
  // The key must match Locker's, as both structs name one table; rows written through this one
  // have no values for Locker's other members.
  int row = 0;
  int index = 0;
  int64_t coins = 0;
  SERVER_TABLE("lockers", row, index);
  SERVER_FIELDS(coins);
};

struct StoreTest : testing::Test {
  // emplace() destroys the old store before it builds the new one, so references to records from
  // before must not be used afterwards.
  void reopen() { store.emplace(folder.path() / "test.db"); }
  void SetUp() override { reopen(); }
  void run(const std::function<void(Store&)>& work) {
    store->transaction([&] { work(*store); });
  }
  // Throws after the work is done, so there is something to undo. The exception is a
  // std::domain_error so that a plain std::logic_error or a std::runtime_error from the store
  // itself fails the test.
  void runAndFail(const std::function<void(Store&)>& work) {
    const auto failing = [&](Store& same) {
      work(same);
      throw std::domain_error{"failed"};
    };
    EXPECT_THROW(run(failing), std::domain_error);
  }

  TempDir folder;
  std::optional<Store> store;
};

std::vector<int64_t> coinsOf(const std::vector<Locker*>& lockers) {
  std::vector<int64_t> coins;
  coins.reserve(lockers.size());
  for (const Locker* locker : lockers) coins.push_back(locker->coins);
  return coins;
}

TEST_F(StoreTest, EveryKindOfMemberSurvivesReopening) {
  // Values that a careless round trip would spoil: an integer beyond 32 bits, a fraction with no
  // exact binary form, and text with quotes, SQL and Korean letters.
  const Locker saved{1,
                     2,
                     1LL << 60,
                     0.1F,
                     "'; DROP TABLE lockers; 학교",
                     {{"\"hi\"", Color::Blue}},
                     {{7, {1, 2}}},
                     {false, true},
                     std::pair{3, 0.5},
                     "text"};
  run([&](Store& s) { s.add(saved); });
  reopen();
  run([&](Store& s) {
    Locker& locker = s.get<Locker>(1, 2);
    EXPECT_TRUE(storesSame(locker, saved));
    // A change deep inside a member must be noticed too; the next transaction looks for it.
    locker.stickers[0].color = Color::Red;
  });
  run([&](Store& s) { EXPECT_EQ(s.get<Locker>(1, 2).stickers.at(0).color, Color::Red); });
}

TEST_F(StoreTest, QueriesSeeUnsavedChangesAndGiveTheSameObjects) {
  run([](Store& s) {
    // Added out of order, with coins of 30, 10 and 20; the lists below come back in order of the
    // key.
    for (const int index : {3, 1, 2}) s.add(Locker{1, index, index * int64_t{10}});
    s.add(Locker{2, 1, 99});
  });
  run([](Store& s) {
    Locker& first = s.get<Locker>(1, 1);
    first.coins = 50;
    s.erase(s.get<Locker>(1, 2));
    EXPECT_THAT(coinsOf(s.all<Locker>(1)), ElementsAre(50, 30));
    // Comparing addresses shows that the query gives the object already held, not a second copy
    // whose changes could clash.
    EXPECT_EQ(s.first<Locker>("coins BETWEEN ? AND ?", 40, 60), &first);
    // Counts 50 and 99; the 30 is too low and the erased record is gone.
    EXPECT_EQ(s.count<Locker>("coins > ?", 40), 2);
    EXPECT_EQ(s.find<Locker>(1, 2), nullptr);
    // find() gives null for the erased key, but get() makes a new record with defaults, which is
    // the 0 between 50 and 30 below.
    EXPECT_EQ(s.get<Locker>(1, 2).coins, 0);
  });
  run([](Store& s) { EXPECT_THAT(coinsOf(s.all<Locker>()), ElementsAre(50, 0, 30, 99)); });
}

TEST_F(StoreTest, AFailureUndoesEvenTheCreationOfATable) {
  runAndFail([](Store& s) {
    s.add(Locker{1, s.nextId<Locker>()});
    EXPECT_EQ(s.all<Locker>().size(), 1U);
  });
  run([](Store& s) {
    EXPECT_TRUE(s.all<Locker>().empty());
    // The id taken in the failed transaction is free again.
    EXPECT_EQ(s.nextId<Locker>(), 1);
  });
}

TEST_F(StoreTest, AnInnerFailureRestoresTheRecordsThatTheOuterTransactionHolds) {
  run([&](Store& s) {
    Locker& changed = s.add(Locker{1, 1, 10});
    const Locker& erased = s.add(Locker{1, 2, 20});
    // A transaction within the outer one: its failure is caught here, and the outer one goes on.
    runAndFail([&](Store&) {
      changed.coins = 0;
      s.erase(erased);
      s.add(Locker{1, 3, 30});
      EXPECT_THAT(coinsOf(s.all<Locker>()), ElementsAre(0, 30));
    });
    // The outer reference is still good and reads 10 again, so 11 is stored; the erased record is
    // back with 20, and the third is gone.
    changed.coins += 1;
  });
  run([](Store& s) { EXPECT_THAT(coinsOf(s.all<Locker>()), ElementsAre(11, 20)); });
}

TEST_F(StoreTest, AChangedRecordIsStoredWholeHoweverOftenItIsWritten) {
  const Locker first{1, 1, 10, 0.5F, "first", {{"star", Color::Blue}}};
  run([&](Store& s) {
    s.add(first);
    s.add(Locker{1, 2, 5, 0, "old", {}, {{1, {2}}}});
  });
  run([](Store& s) {
    Locker& changed = s.get<Locker>(1, 1);
    changed.label = "second";
    EXPECT_EQ(s.count<Locker>("label = ?", "second"), 1);  // Written once here, and again at the end.
    changed.coins = 20;
    changed.stickers.push_back({"moon", Color::Red});
    changed.note = "kept";
    // Erased and added again under one key within a transaction: the new record must keep nothing
    // of the old one's shelves.
    s.erase(s.get<Locker>(1, 2));
    s.add(Locker{1, 2, 7, 0, "new"});
  });
  reopen();
  run([&](Store& s) {
    Locker expected = first;
    expected.label = "second";
    expected.coins = 20;
    expected.stickers.push_back({"moon", Color::Red});
    expected.note = "kept";
    EXPECT_TRUE(storesSame(s.get<Locker>(1, 1), expected));
    EXPECT_TRUE(storesSame(s.get<Locker>(1, 2), Locker{1, 2, 7, 0, "new"}));
    EXPECT_THAT(coinsOf(s.where<Locker>("coins > ? ORDER BY coins", 6)), ElementsAre(7, 20));
  });
}

TEST(Table, AChangedRecordWhoseRowWentMeanwhileIsStoredWhole) {
  const TempDir folder;
  Database database{folder.path() / "test.db"};
  Table<Locker> lockers{database};
  lockers.add(Locker{1, 1, 10, 0.5F, "kept"});
  lockers.flush();
  // Removes the row behind the table's back while the table still holds the record. Updating the
  // changed column alone would then match no row, and the label would be lost.
  database.run("DELETE FROM lockers");
  lockers.find({1, 1})->coins = 20;
  lockers.flush();
  const std::vector<Locker> stored = lockers.copies("TRUE", {});
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_TRUE(storesSame(stored[0], Locker{1, 1, 20, 0.5F, "kept"}));
}

TEST_F(StoreTest, MembersAddedLaterHaveTheirDefaultsInOldRows) {
  run([](Store& s) { s.add(OldLocker{1, 1, 5}); });
  // A new store is needed, because one store refuses two record types for the same table.
  reopen();
  run([](Store& s) { EXPECT_THAT(coinsOf(s.where<Locker>("weight = 0 AND label = ''")), ElementsAre(5)); });
}

/// The nicknames of the players that `condition` finds with `key`, in the order they joined.
std::vector<std::string> nicknamesWhere(Store& store, Condition condition, const std::string& key) {
  std::vector<std::string> names;
  for (const Profile* found : store.where<Profile>(condition, key)) names.push_back(found->nickname);
  return names;
}

/// The players' table before it kept the key of each name.
struct OldProfile {
  UserId id = 0;
  std::string nickname;
  SERVER_TABLE("profiles", id);
  SERVER_FIELDS(nickname);
};

TEST_F(StoreTest, ADerivedMemberIsWorkedOutForOldRowsAndKeptUp) {
  // Names that an earlier version took as two, and that now read as one: both stay, and both are found by the key.
  run([](Store& s) {
    // The second name is in full-width letters, which the key reads as the same name as "Ann".
    for (const auto& [id, name] : {std::pair{1U, "Ann"}, {2U, "ＡＮＮ"}, {3U, "Bob"}}) s.add(OldProfile{id, name});
  });
  reopen();
  run([](Store& s) {
    EXPECT_THAT(nicknamesWhere(s, "nameKey = ? ORDER BY id", nameKey("ann")), ElementsAre("Ann", "ＡＮＮ"));
    // Only the nickname is set; the key must follow by itself for the search below to find "CID".
    s.find<Profile>(3U)->nickname = "Cid";
  });
  run([](Store& s) { EXPECT_EQ(s.first<Profile>("nameKey = ?", nameKey("CID"))->id, 3U); });
}

/// The players' table when it kept one key of each name.
struct OnceKeyedProfile {
  UserId id = 0;
  std::string nickname;
  std::string nameKey;
  SERVER_TABLE("profiles", id);
  SERVER_FIELDS(nickname, nameKey);
};

TEST_F(StoreTest, AKeyAddedLaterIsWorkedOutForRowsKeyedBefore) {
  // "BiII" with capital i's did not read as "Bill" by the one key; both stay, and the new key finds both.
  run([](Store& s) {
    for (const auto& [id, name] : {std::pair{1U, "Bill"}, {2U, "BiII"}, {3U, "Bob"}})
      s.add(OnceKeyedProfile{id, name, nameKey(name)});
  });
  reopen();
  run([](Store& s) {
    EXPECT_THAT(nicknamesWhere(s, "shapeKey = ? ORDER BY id", shapeKey("Bill")), ElementsAre("Bill", "BiII"));
    // The older key still tells the two names apart: "BIII" finds only the second.
    EXPECT_EQ(s.first<Profile>("nameKey = ?", nameKey("BIII"))->id, 2U);
  });
}

TEST_F(StoreTest, MisuseThrowsRatherThanLosingData) {
  run([](Store& s) { s.add(Locker{1, 1}); });
  // In turn: a key added twice, a key changed on a held record, a second type for one table, and a
  // condition whose "?" gets no value.
  EXPECT_THROW(run([](Store& s) { s.add(Locker{1, 1}); }), std::logic_error);
  EXPECT_THROW(run([](Store& s) { s.get<Locker>(1, 1).index = 2; }), std::logic_error);
  EXPECT_THROW(run([](Store& s) { s.get<OldLocker>(1, 1); }), std::logic_error);
  EXPECT_THROW(run([](Store& s) { (void)s.where<Locker>("coins = ?"); }), std::runtime_error);
}

TEST_F(StoreTest, AnotherSchemaVersionIsNotOpened) {
  // Closes the store first, so that the version is changed in a file that nothing else here has
  // open.
  store.reset();
  Database{folder.path() / "test.db"}.run("PRAGMA user_version = 99");
  EXPECT_THAT([&] { reopen(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another version")));
}

}  // namespace
}  // namespace server
