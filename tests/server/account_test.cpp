/*
 * Checks the account side of the server: signing in, joining and linking ids, the rules for
 * nicknames, the login reply, and what a user owns, such as cards, energy, gems, jobs, levels and
 * chat. Requests go through a TestRealm as a client would send them, and their answers are
 * compared as JSON text or by result code. Where a test needs a state that no request gives
 * quickly, it changes the user or the store inside realm.edit, and a refusal in there comes out as
 * a thrown Refusal. Restarting the realm shows what was really stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records/grades.h"
#include "server/account/chat.h"
#include "server/account/sign_in.h"
#include "tests/server/test_realm.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Builds a rule book with the account rules alone, so the replies hold nothing from other parts of
// the game. The two addresses reappear in the server list that a sign-in returns.
RuleBook accountRulesOnly() {
  RuleBook rules;
  addAccountRules(rules, {"http://commands/", "ws://pushes"});
  return rules;
}

// The helpers send their requests without a client, since signing in, joining and linking come
// before a login. realm must stay declared before ann, who joins it.
struct AccountTest : testing::Test {
  Answer signIn(const char* id) { return realm.send(CommandId::AccountLogin, {{"id", id}}); }
  Answer join(const char* id, const char* nickname) {
    return realm.send(CommandId::Join, {{"serveruid", 1}, {"id", id}, {"nick", nickname}});
  }
  Answer link(const char* id, UserId user) {
    return realm.send(CommandId::AccountLink, {{"id", id}, {"uid", user}, {"platform", 1}});
  }

  TestRealm realm{accountRulesOnly()};
  TestRealm::Client ann = realm.join("Ann");
};

TEST_F(AccountTest, AnUnknownAccountGetsTheServersQuietlyAndIsKnownAfterJoining) {
  // The sign-in fails with NotFoundAccount, yet the reply carries the server list, because a new
  // player needs the addresses in order to join.
  EXPECT_EQ(textOf(signIn("new").json), R"([2,431,"",[[1,"http://commands/","ws://pushes",0]]])");
  const auto id = join("new", "학교짱")[2].as<UserId>();
  // The restart drops what is only in memory, so the sign-in after it proves that the account was
  // stored.
  realm.restart();
  const Answer known = signIn("new");
  EXPECT_EQ(known.code(), ResultCode::Ok);
  EXPECT_EQ(textOf(known[4]), fmt::format("[[1,{},0]]", id));
  EXPECT_EQ(realm.logIn(id).login[2][1].as<std::string>(), "학교짱");
  // The nickname is free here; it is the id, already joined, that is refused.
  EXPECT_EQ(join("new", "Second").code(), ResultCode::AlreadyExists);
}

TEST_F(AccountTest, BadAndTakenNicknamesAreRefused) {
  // "Seventeen letters" is refused for its space, before its length counts: the same length
  // without a space gives NameTooLong in a later test.
  const char* const bad[] = {"",
                             " Ann",
                             "Ann ",
                             "An  n",
                             "a<br>b",
                             "line\nbreak",
                             "Seventeen letters",
                             "Ann\u00A0",
                             "An\u200Bn",
                             "\u202Enna",
                             "Ann\u3164",
                             "Bel\x1B[31m",
                             "\u0410nn" /* a Cyrillic capital A before Latin */,
                             "ＡＮＮ" /* full width */,
                             "\u0421\u041E\u0420\u0415" /* Cyrillic */};
  for (const char* name : bad) EXPECT_EQ(join("new", name).code(), ResultCode::BadWords) << name;
  EXPECT_EQ(join("cope", "Cope").code(), ResultCode::Ok);
  // The first reads as the fixture's Ann and the last as the Cope who joined just above. Redbrick
  // is taken without anyone joining under it here.
  const char* const taken[] = {"aNN", "Redbrick", "C0PE" /* a zero */};
  for (const char* name : taken) EXPECT_EQ(join("new", name).code(), ResultCode::NickAlreadyExists) << name;
  // The id "new" was used for each refused join, so this shows that none of them left an account
  // behind.
  EXPECT_EQ(signIn("new").code(), ResultCode::NotFoundAccount);
}

// A name is refused when it reads as a taken one, in another case, with look-alike letters, or with look-alikes of
// another case; names that only resemble each other stay apart.
TEST_F(AccountTest, ANameThatReadsAsATakenOneIsRefusedAndOnesThatDifferAreWelcome) {
  for (const char* taken : {"Bill", "PhiI", "EMIL", "Bob", "Tom", "Zoe", "학교", "Lee", "Dmitri", "Alice"}) {
    ASSERT_EQ(join(taken, taken).code(), ResultCode::Ok) << taken;
  }
  // Joins have a rate, so the clock moves on before the next batch.
  realm.advance(1min);
  const std::pair<const char*, ResultCode> cases[] = {
      {"ANN", ResultCode::NickAlreadyExists},
      {"ann", ResultCode::NickAlreadyExists},
      {"ＡＮＮ" /* full width, which the game does not take */, ResultCode::BadWords},
      {"BiII" /* capital i's */, ResultCode::NickAlreadyExists},
      {"BILL", ResultCode::NickAlreadyExists},
      {"PHIL" /* the capitals of what "PhiI" looks like */, ResultCode::NickAlreadyExists},
      {"EmiI" /* with a capital i, it looks like what "EMIL" reads as */, ResultCode::NickAlreadyExists},
      {"ВОВ" /* Cyrillic capitals, which the game does not take */, ResultCode::BadWords},
      {"B0b" /* a zero */, ResultCode::NickAlreadyExists},
      // Letters of scripts without case that the game draws as Latin capitals, with an upright stroke for an I.
      {"\uA4EE\uA4E1\uA4F2\uA4DA\uA4F0" /* Lisu, drawn as "ALICE" */, ResultCode::NickAlreadyExists},
      {"\uA4F0\uA4DF\uA4F2\uA4E1" /* Lisu, drawn as "EMIL" */, ResultCode::NickAlreadyExists},
      {"\uA4DC\uA4F3\uA4F0" /* Lisu, drawn as "ZOE" */, ResultCode::NickAlreadyExists},
      {"\uAB7A\uABAE\uAB75\uABAF\uAB7C" /* small Cherokee letters that read as "alice" */,
       ResultCode::NickAlreadyExists},
      {"Anna", ResultCode::Ok},
      {"Tim", ResultCode::Ok},
      {"Zoe2", ResultCode::Ok},
      {"학교짱", ResultCode::Ok},
      {"학생", ResultCode::Ok},
      {"학교2", ResultCode::Ok},
      {"Lee학교", ResultCode::Ok},
  };
  // The name doubles as the id. The ids differ even where the names read alike, so a refusal comes
  // from the nickname and not from an id already in use.
  for (const auto& [name, code] : cases) EXPECT_EQ(join(name, name).code(), code) << name;
}

// A name that the server takes can be typed in the game, whose name check takes letters and digits and Hangul; each
// refusal says why.
TEST_F(AccountTest, ANameKeepsToWhatTheGameTakesAndEachRefusalSaysWhy) {
  // The two names that are too long have 17 characters each; "Sixteen1letters2" has 16 and is the
  // longest taken.
  const std::pair<const char*, ResultCode> cases[] = {
      {"학교짱", ResultCode::Ok},
      {"Robin2", ResultCode::Ok},
      {"학교 짱", ResultCode::BadWords},
      {"夜学部", ResultCode::BadWords},
      {"たなか太郎", ResultCode::BadWords},
      {"Zoë", ResultCode::BadWords},
      {"Дмитрий", ResultCode::BadWords},
      {"x_2-y.z", ResultCode::BadWords},
      {"admin", ResultCode::BadWords},
      {"Headadmin" /* ends in a word of the game's list */, ResultCode::BadWords},
      {"adminHead", ResultCode::Ok},
      {"Seventeenletters1", ResultCode::NameTooLong},
      {"가나다라마바사아자차카타파하가나다", ResultCode::NameTooLong},
      {"Sixteen1letters2", ResultCode::Ok},
      {"\uA4EEnn" /* a Lisu letter like a Latin A, before Latin */, ResultCode::NameMixesAlphabets},
  };
  for (const auto& [name, code] : cases) {
    // The prefix keeps the ids of this test apart from the names, so only the nickname decides the
    // result.
    EXPECT_EQ(join(("id " + std::string{name}).c_str(), name).code(), code) << name;
  }
}

TEST_F(AccountTest, ALinkedIdAndItsNumberSignInAndCannotBeTakenOver) {
  // An id that is itself a number is given back as its number. Any other id, like "g-ann" below,
  // gets one drawn for it, and that number then signs in too.
  EXPECT_EQ(textOf(link("12345", ann.id)[2]), fmt::format("[1,12345,{}]", ann.id));
  const auto number = link("g-ann", ann.id)[2][1].as<std::string>();
  EXPECT_EQ(number.size(), 19U) << number;  // Drawn from too many to guess, as it signs in.
  for (const char* id : {"12345", "g-ann", number.c_str()}) EXPECT_EQ(signIn(id)[4][0][1].as<UserId>(), ann.id) << id;
  // Linking again is harmless for the user who holds the id; for Bob the same id is refused.
  EXPECT_EQ(link("12345", ann.id).code(), ResultCode::Ok);
  EXPECT_EQ(toInt(link("12345", realm.join("Bob").id).code()), 19);
}

// A player holds a few sign-in ids at most. A link past them is refused and leaves nothing; a link again of an id that
// she holds is no new one and gives its number back, and one that has no number yet gets one within the bound only;
// and the ids that an older world gave her past the bound still sign in, though she links no new one.
TEST_F(AccountTest, LinksStopAtTheBoundAndTheIdsHeldStillSignIn) {
  int most = 0;
  // Reads the bound from the balance data, so the test follows when the bound is changed. The
  // assertion after it keeps the bound small enough for the 299 links below to run far past it.
  realm.edit([&](Game& game) { most = game.balance("account.signInIdsPerPlayer").as<int>(); });
  ASSERT_LE(most, 16);
  const auto heldBy = [&](UserId user) {
    int held = 0;
    realm.edit([&](Game& game) { held = game.store.count<SignIn>("user = ?", user); });
    return held;
  };
  // This one link takes two places, one for the id and one for the number drawn for it. With the
  // id she joined with, Ann now holds three.
  const auto number = link("g-ann", ann.id)[2][1].as<int64_t>();
  std::map<ResultCode, int> codes;
  for (int count = 1; count < 300; ++count) {
    // Alternates ids that need a number drawn with ids that are numbers already, so the bound is
    // met by both kinds.
    const std::string id = count % 2 == 0 ? fmt::format("g-{}", count) : std::to_string(1'000'000'000 + count);
    ++codes[link(id.c_str(), ann.id).code()];
  }
  EXPECT_EQ(heldBy(ann.id), most);
  // The two codes together account for the 299 attempts, so no link ended in another way.
  EXPECT_EQ(codes[ResultCode::Ok] + codes[ResultCode::TooManyLinks], 299);
  EXPECT_EQ(signIn("g-298").code(), ResultCode::NotFoundAccount);
  EXPECT_EQ(link("g-ann", ann.id)[2][1].as<int64_t>(), number);
  // This is the first id of the loop, linked while there was still room, so linking it again adds
  // nothing and succeeds.
  EXPECT_EQ(link("1000000001", ann.id).code(), ResultCode::Ok);
  EXPECT_EQ(link("device of Ann", ann.id).code(), ResultCode::TooManyLinks);  // Her join's id, which has no number.
  EXPECT_EQ(heldBy(ann.id), most);
  for (const std::string& id : {std::string{"g-ann"}, std::to_string(number), std::string{"1000000001"}}) {
    EXPECT_EQ(signIn(id.c_str())[4][0][1].as<UserId>(), ann.id) << id;
  }

  const auto bob = realm.join("Bob");
  realm.edit([&](Game& game) {
    // Writes the ids straight into the store, past the check in the link request, to get a player
    // with twice the bound.
    for (int count = 0; count < 2 * most; ++count) game.store.add(SignIn{fmt::format("old-{}", count), bob.id});
  });
  for (const char* id : {"old-0", "old-3"}) EXPECT_EQ(signIn(id)[4][0][1].as<UserId>(), bob.id) << id;
  // One id is new and the other is held but has no number yet. Both would add a row, so both are
  // refused.
  for (const char* id : {"fresh", "old-3"}) EXPECT_EQ(link(id, bob.id).code(), ResultCode::TooManyLinks) << id;
  // The 2 * most old ids and the one Bob joined with; the refused links added none.
  EXPECT_EQ(heldBy(bob.id), 2 * most + 1);

  const auto cy = realm.join("Cy");
  realm.edit([&](Game& game) { game.store.add(SignIn{"old-cy", cy.id}); });
  // Cy is below the bound, so his old id gets its number now. A second link must return that same
  // number instead of drawing another.
  const Answer again = link("old-cy", cy.id);
  ASSERT_EQ(again.code(), ResultCode::Ok);
  EXPECT_EQ(link("old-cy", cy.id)[2][1].as<int64_t>(), again[2][1].as<int64_t>());
  EXPECT_EQ(signIn(std::to_string(again[2][1].as<int64_t>()).c_str())[4][0][1].as<UserId>(), cy.id);
}

TEST(Login, EveryValueStandsInItsPlace) {
  RuleBook rules = accountRulesOnly();
  // Stands in for the rules that are left out and fills the query with values that differ, so that
  // a value in the wrong place of the reply shows up in the comparison.
  rules.on<LoginQuery>([](Game& game, LoginQuery& query) {
    query.guildAttendedAt = 192;
    query.scoutPoints = 23;
    query.arenaPoints = 27;
    query.freeCharacterSummonAt = game.now + 29;
    query.freeItemSummonAt = game.now + 30;
    query.highestMonsterLevel = 32;
    query.levelRewardsTaken = {40};
    query.firstPurchaseState = 1;
    query.buffs = row(row(1, 2, 3, 4));
  });
  TestRealm realm{rules};
  const auto ann = realm.join("Ann");
  std::string expected;
  realm.edit(ann, [&](User& user) {
    using enum eCashType;
    for (const auto type : {Gold, Gem, Energy, WorldEnergy, RedStone, BlueStone, YellowStone, ArenaTicket}) {
      // Each amount is 1000 plus the number of its currency, so a swapped pair of currencies
      // cannot go unnoticed.
      user.wallet.set(type, 1000 + toInt(type));
    }
    user.wallet.set(kScoutTicket, 2);
    user.bag.add(Pocket::GuildMaterial, 4, 31);
    Profile& profile = user.profile;
    std::tie(profile.level, profile.exp, profile.x, profile.y) = std::tuple{2, 3, 130, 131};
    std::tie(profile.characterSlots, profile.equipmentSlots, profile.lastGuide) = std::tuple{16, 17, 20};
    std::tie(profile.guild, profile.guildGrade) = std::tuple{190, 191};
    // The part that the login and the refresh reply have in common. It is built inside the edit,
    // after the changes above, because the ability and the leader are read from the user.
    expected = fmt::format("2,3,{},1001,1000,1003,0,1007,1008,1009,[0,0,0,0],[130,131,0,0],{},10101,16,17,0",
                           user.ability(), profile.leader);
  });

  const auto again = realm.logIn(ann.id);
  // The two free summons were set to now + 29 and now + 30 but appear as 29 and 30: the client is
  // sent the seconds left, not the time.
  EXPECT_EQ(textOf(again.login.json),
            fmt::format(R"([0,0,[{0},"Ann",{1},[190,191,192],20,2,180,23,[],1010,0,27,[],29,30,[0,0,0,0,31],32,0,0,)"
                        "1004,0,0,0,{2},[40],[1,0],[1,1,1,1,1,1,1,1,1,1,1]],[[1,2,3,4]],{2}]",
                        again.session, expected, TestRealm::kStartTime));
  EXPECT_EQ(textOf(realm.send(again, CommandId::UserinfoRefresh)[2]), "[" + expected + ",1004,0]");
}

TEST_F(AccountTest, OnlyAnOwnCharacterCanLeadAndTheLeaderCannotBeRemoved) {
  CardId second = 0, equipment = 0;
  realm.edit(ann, [&](User& user) {
    // Relies on a new player having at least two characters and one piece of equipment; the first
    // character already leads.
    second = user.cards.all(CardKind::Character).at(1)->id;
    equipment = user.cards.all(CardKind::Equipment).at(0)->id;
  });
  const auto lead = [&](const auto& client, CardId card) {
    return realm.send(client, CommandId::UserRepresentChr, {{"index", card}});
  };
  // A card of another player gets the same answer as a card of the wrong kind.
  EXPECT_EQ(lead(realm.join("Bob"), second).code(), ResultCode::NotFoundCard);
  EXPECT_EQ(lead(ann, equipment).code(), ResultCode::NotFoundCard);
  EXPECT_EQ(textOf(lead(ann, second)[2]), fmt::format("[{},10201]", second));
  // Place 14 of the user row in the login reply holds the card id of the leader.
  EXPECT_EQ(realm.logIn(ann.id).login[2][14].as<CardId>(), second);
  EXPECT_THROW(realm.edit(ann, [&](User& user) { user.cards.remove(user.cards.character(second)); }), Refusal);
}

// The refused change was written before its refusal, so the store must forget that it was written as well as undo it:
// else the same change, made again in the same transaction, would look like none.
TEST_F(AccountTest, ALeaderChosenAgainAfterARefusedAttemptIsKept) {
  CardId second = 0;
  realm.edit(ann, [&](User& user) {
    const CardId first = user.profile.leader;
    second = user.cards.all(CardKind::Character).at(1)->id;
    const auto lead = [&] { user.game.runAs(user, CommandId::UserRepresentChr, {{"index", second}}); };
    // attempt runs the change, undoes it when it is refused and returns false, while the
    // surrounding transaction goes on.
    EXPECT_FALSE(user.game.attempt([&] {
      lead();
      // The count is asked of the store, not of the object in memory, so it shows that the change
      // was written before the refusal.
      EXPECT_EQ(user.store.count<Profile>("leader = ?", second), 1);
      refuse(ResultCode::InvalidParameter);
    }));
    EXPECT_EQ(user.profile.leader, first);
    // The same change in the same transaction. It has to be written once more, which the login
    // below confirms.
    lead();
  });
  EXPECT_EQ(realm.logIn(ann.id).login[2][14].as<CardId>(), second);
}

TEST_F(AccountTest, TheOneWorldIsListedAndIsTheOnlyOneToTransferTo) {
  EXPECT_EQ(textOf(realm.send(CommandId::ServerList, {{"uid", ann.id}})[2]), R"([[1,"",1,"Corvane City"]])");
  const auto transfer = [&](int server) {
    return realm.send(ann, CommandId::UserServerTransfer, {{"serverid", server}, {"posx", 0}, {"posy", 0}});
  };
  // Server 0 is accepted and answers with Ann's own user id, though the list gives the world as 1.
  // Server 2 does not exist.
  EXPECT_EQ(transfer(0)[2][0].as<UserId>(), ann.id);
  EXPECT_EQ(transfer(2).code(), ResultCode::NotFound);
}

TEST_F(AccountTest, EnergyRefillsPointByPointUpToTheCap) {
  // A new player starts with full energy, so the first amount serves as the cap.
  const auto cap = realm.cash(ann, eCashType::Energy);
  const auto energy = [&] { return realm.send(ann, CommandId::UserEnergyRefresh)[2].as<int64_t, int>(); };
  int interval = 0;
  realm.advance(1h + 7s);  // Time spent full counts for nothing.
  realm.edit(ann, [&](User& user) {
    interval = user.game.constant("EnegyAddTime").as<int>() * 60;
    user.wallet.pay(eCashType::Energy, 5);
  });
  // The second number is the seconds until the next point. It is a whole interval, because the
  // count starts when the energy falls below the cap.
  EXPECT_EQ(energy(), std::tuple(cap - 5, interval));
  // Two intervals and 10 seconds pass during the restart: two points come back, and the 10 seconds
  // already count towards the third.
  realm.restart(std::chrono::seconds{2 * interval + 10});
  EXPECT_EQ(energy(), std::tuple(cap - 3, interval - 10));
  for (int day = 0; day < 5; ++day) {  // A device that is played keeps its sign-in.
    realm.advance(20h);
    static_cast<void>(energy());
  }
  EXPECT_EQ(energy(), std::tuple(cap, 0));
  // A reward may lift the energy above the cap; the refill then neither adds to it nor takes the
  // surplus away.
  realm.edit(ann, [](User& user) { user.grant({eReward::Energy, 0, 4}); });
  realm.advance(1h);
  EXPECT_EQ(energy(), std::tuple(cap + 4, 0));
}

TEST_F(AccountTest, GemsMakeUpForTimeAndForEachMissingResourceRoundedUp) {
  realm.edit(ann, [](User& user) {
    // The constant is gems per minute, so this is the number of seconds that one gem pays for.
    const int step = 60 / user.game.constant("TimeToJam").as<int>();
    const int goldPerGem = user.game.constant("GoldToJam").as<int>();
    user.wallet.set(eCashType::Gem, 5);
    user.wallet.set(eCashType::Gold, 10);
    user.wallet.set(eCashType::RedStone, 0);
    user.wallet.set(eCashType::BlueStone, 9);
    // The time is one second over a step and costs 2 gems, the gold is short by one more than a
    // gem buys and costs 2, and the single missing red stone costs 1: the 5 gems held. Blue is
    // covered from stock, 9 - 4 = 5.
    user.wallet.payAtOnce(step + 1, {.gold = 10 + goldPerGem + 1, .red = 1, .blue = 4});
    const auto left = user.wallet.totals(eCashType::Gem, eCashType::Gold, eCashType::RedStone, eCashType::BlueStone);
    EXPECT_EQ(textOf(left), "[0,0,0,5]");
    EXPECT_THROW(user.wallet.payAtOnce(1), Refusal);
    // A negative price would add gold instead of taking it.
    EXPECT_THROW(user.wallet.pay(eCashType::Gold, -1), Refusal);
  });
}

TEST_F(AccountTest, AJobEndsFreeInItsLastTenMinutesExceptForRecruiting) {
  realm.edit(ann, [](User& user) {
    // 601 seconds is one too many for the free finish. Shortened by one, the job stands at exactly
    // 600, which is still inside the limit.
    Job& research = user.jobs.start(JobKind::Research, 0, 601);
    EXPECT_FALSE(user.jobs.finish(research, FinishType::WhenDue));
    user.jobs.shorten(research, 1);
    EXPECT_TRUE(user.jobs.finish(research, FinishType::WhenDue));
    EXPECT_EQ(user.jobs.find(JobKind::Research), nullptr);

    // Even its last second is not free: a recruiting is finished early with gems only, and this
    // one costs a single gem.
    const Job& recruiting = user.jobs.start(JobKind::Recruiting, 0, 1);
    const auto gems = user.wallet.amount(eCashType::Gem);
    EXPECT_FALSE(user.jobs.finish(recruiting, FinishType::WhenDue));
    EXPECT_TRUE(user.jobs.finish(recruiting, FinishType::WithGems));
    EXPECT_EQ(user.wallet.amount(eCashType::Gem), gems - 1);
  });
}

TEST_F(AccountTest, RewardsArriveAndAreReportedInTheClientsShapes) {
  realm.edit(ann, [](User& user) {
    const auto entries = user.grantAll({{eReward::Gold, 0, 5},
                                        {eReward::ConsumeItem, 101, 3},
                                        {eReward::GachaTicket, 2, 1},
                                        {eReward::Character, 10601, 3},
                                        {eReward::Item, 50301, 2}});
    // New cards are added at the end, so the last of each kind is the one just granted.
    const Card& fighter = *user.cards.all(CardKind::Character).back();
    const Card& gear = *user.cards.all(CardKind::Equipment).back();
    const auto affects = gear.affectRows();
    EXPECT_EQ(textOf(entries), fmt::format("[[2,5],[9,[101,3]],[20,[2,1]],[7,[{},10601,3]],[8,[{},50301,2,{}]]]",
                                           fighter.id, gear.id, textOf(affects)));
    // The gear was granted with a 2, and its reported effect is twice the value stored on the
    // card.
    EXPECT_FLOAT_EQ(affects[0][1].asFloat(), gear.affects.at(0).second * 2);
    EXPECT_EQ(user.bag.count(Pocket::Consumable, 101), 3);
    // The ticket reward is kept in the wallet as a currency, not in the bag with the consumables.
    EXPECT_EQ(user.wallet.amount(eCashType::ItemElevenSummonTicket), 1);
    const auto inventoryRow = fighter.inventoryRow();
    EXPECT_EQ(textOf(inventoryRow), fmt::format("[{},10601,3,1,0,2,0,1,0,0,0]", fighter.id));
  });
}

TEST_F(AccountTest, ExperienceCarriesOverLevelsAndStopsAtTheLast) {
  realm.edit(ann, [](User& user) {
    const auto levels = user.game.tables.all<DataPlayerLevel>();
    // Enough to pass levels 1 and 2 with one point over, so the player stands at level 3 with 1.
    user.gainExp(levels[0].playerExp + levels[1].playerExp + 1);
    EXPECT_EQ(std::pair(user.profile.level, user.profile.exp), std::pair(3, 1));
    user.gainExp(1'000'000'000);
    // At the last level the experience stops at that level's own figure; the rest is dropped.
    EXPECT_EQ(std::pair(user.profile.level, user.profile.exp),
              std::pair(levels.back().playerLevel, levels.back().playerExp));
  });
}

TEST_F(AccountTest, ANewLevelFillsBothEnergiesUpToItsCapsAndKeepsWhatIsAbove) {
  realm.edit(ann, [](User& user) {
    const auto levels = user.game.tables.all<DataPlayerLevel>();
    user.wallet.set(eCashType::Energy, 1);
    // One energy is set below its new cap and the other 5 above it, so a single level-up shows
    // both the filling and the keeping.
    user.wallet.set(eCashType::WorldEnergy, levels[1].maxWorldEnergy + 5);
    user.gainExp(levels[0].playerExp);
    EXPECT_EQ(user.wallet.amount(eCashType::Energy), levels[1].maxEnergy);
    EXPECT_EQ(user.wallet.amount(eCashType::WorldEnergy), levels[1].maxWorldEnergy + 5);
    // Level 2 is reached and one more point does not complete it, so the energy must stay where it
    // was put.
    user.wallet.set(eCashType::Energy, 1);
    user.gainExp(1);
    EXPECT_EQ(user.wallet.amount(eCashType::Energy), 1) << "without a new level";
  });
}

TEST_F(AccountTest, GuildChatStaysInTheGuild) {
  const auto bob = realm.join("Bob");
  const auto eve = realm.join("Eve");
  for (const auto& member : {ann, bob}) realm.edit(member, [](User& user) { user.profile.guild = 7; });
  realm.edit(ann, [](User& user) { postChat(user, ChatChannel::Guild, "psst"); });
  EXPECT_EQ(realm.takePushes(bob).size(), 1U);
  EXPECT_TRUE(realm.takePushes(eve).empty());
  // Eve belongs to no guild, so she can neither hear the line nor post one.
  EXPECT_THROW(realm.edit(eve, [](User& user) { postChat(user, ChatChannel::Guild, "hello?"); }), Refusal);
}

TEST_F(AccountTest, AChatLineGoesOutWithoutControlsAndLinksOnlyToATile) {
  const auto bob = realm.join("Bob");
  realm.edit(ann, [](User& user) {
    // Holds an escape, two direction marks, a line break, a delete and U+0085. Those go, while the
    // printable rest of the escape sequence, "[2J", stays as text.
    postChat(user, ChatChannel::Everyone, "hi\x1B[2J \u202Egnp.exe\u202C\r\nthere\x7F\u0085", "12,34");
  });
  const auto lines = realm.takePushes(bob);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0][1][6].asString(), "hi[2J gnp.exethere");
  EXPECT_EQ(lines[0][1][7].asString(), "12,34");
  // A link must be two numbers with a comma between them, like "12,34" above.
  for (const char* link : {"https://example.com/", "javascript:alert(1)", "12,", "1,2,3"}) {
    EXPECT_THROW(realm.edit(ann, [&](User& user) { postChat(user, ChatChannel::Everyone, "look", link); }), Refusal)
        << link;
  }
  // Nothing is left of this line once its controls are gone, and an empty line is refused.
  EXPECT_THROW(realm.edit(ann, [](User& user) { postChat(user, ChatChannel::Everyone, "\x07\u202E"); }), Refusal);
  // The earlier takePushes emptied Bob's queue, so anything here would come from one of the
  // refused lines.
  EXPECT_TRUE(realm.takePushes(bob).empty());
}

TEST_F(AccountTest, RivalsAreSeededOnceWithATeamAndCannotBeLoggedInAs) {
  // Starts the world a second time: if seeding ran again, there would be more rivals than schools
  // in the balance data.
  realm.restart();
  UserId someRival = 0;
  realm.edit([&](Game& game) {
    EXPECT_EQ(std::ssize(game.rivals()), game.balance("rivals.schools").size());
    for (User* rival : game.rivals()) {
      EXPECT_EQ(rival->cards.strongest(5).size(), 5U);
      EXPECT_GT(rival->profile.ability, 0);
      someRival = rival->id;
    }
  });
  // A rival is stored as a user with an id of its own, but a login with that id is answered as if
  // there were no such user.
  EXPECT_EQ(realm.send(CommandId::Login, {{"uid", someRival}}).code(), ResultCode::NotFound);
}

}  // namespace
}  // namespace server
