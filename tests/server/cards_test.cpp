/*
 * Sends the commands for cards, items, decks, the infirmary and consumables as a joined player,
 * and checks the result codes, the replies and what is stored afterwards. The fixture gives each
 * test a realm of its own with Ann already in it. A test usually sets up her cards, purse or
 * troops by editing the stored user directly, sends a command as a client would, and then reads
 * the state back through another edit. Commands within one test share that state, so their order
 * matters.
 */
#include "data/records/grades.h"
#include "server/cards/card_growth.h"
#include "server/cards/card_rules.h"
#include "server/cards/decks.h"
#include "server/items/items.h"
#include "server/school/school.h"
#include "server/school/troop.h"
#include "tests/server/test_realm.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using enum eCashType;

constexpr DataId kTheo = 10601;
constexpr DataId kKaede = 11101;
// An item, not a character: the ChrItem commands take its id, though give() adds it to the same
// collection as the characters.
constexpr DataId kPiece = 50102;
// A soldier type, which keys the Troop rows and the military list of a deck; it never goes through
// give().
constexpr DataId kBoxer = 1001;

class Possessions : public testing::Test {
 protected:
  // Adds the card straight to the stored user, past any command or price, and carries the new
  // copy's id out of the edit. Two calls with one type give two copies with ids of their own,
  // which the tests for materials and duplicates need.
  CardId give(const TestRealm::Client& client, DataId type, int grade = 1) {
    CardId id = 0;
    realm.edit(client, [&](User& user) { id = user.cards.add(type, grade).id; });
    return id;
  }

  // Puts one of the item in Ann's bag before asking for its use, so a refusal is never for want of
  // the item.
  Answer use(DataId item, int situation = -1, const char* data = "") {
    realm.edit(ann, [&](User& user) { user.bag.add(Pocket::Consumable, item, 1); });
    return realm.send(ann, CommandId::ConsumeItemUse,
                      {{"consume_uid", item}, {"count", 1}, {"situation", situation}, {"data", data}});
  }

  // Sends one deck of type 1. The military list holds pairs of soldier type and count, hence the
  // nested row; with 0 boxers the pair is still sent.
  ResultCode defend(const Json::Value& cards, int boxers) {
    const Args deck{{"type", 1}, {"cards", cards}, {"military", row(row(kBoxer, boxers))}};
    return realm.send(ann, CommandId::ChrCardDeck, {{"decks", row(deck.json())}}).code();
  }

  // Must stay above ann, whose initializer joins this realm: members are initialized in the order
  // they are declared.
  TestRealm realm;
  TestRealm::Client ann = realm.join("Ann");
};

TEST_F(Possessions, NoCommandReachesAnotherUsersCards) {
  const auto bob = realm.join("Bob");
  const CardId his = give(bob, kTheo);
  const CardId hisPiece = give(bob, kPiece);
  const CardId hers = give(ann, kKaede);
  const CardId herPiece = give(ann, kPiece);
  using enum ResultCode;
  // The attempts run in order on one realm. The refused sale of hers together with his must leave
  // hers in place, because later entries use it as the base card. One entry offers hers as its own
  // material, which is refused like a stranger's card.
  const std::vector<std::tuple<CommandId, Args, ResultCode>> attempts{
      {CommandId::ChrCardSell, {{"cards", row(hers, his)}}, NotFoundSellCard},
      {CommandId::ChrItemSell, {{"items", row(hisPiece)}}, NotFoundSellCard},
      {CommandId::ChrCardLock, {{"cards", row(row(his, 1))}}, NotFoundCard},
      {CommandId::ChrItemLock, {{"items", row(row(hisPiece, 1))}}, NotFoundCard},
      {CommandId::ChrCardLvUp, {{"basecard", his}}, NotFoundBaseCard},
      {CommandId::ChrCardReinforce, {{"basecard", hers}, {"materials", row(his)}}, NotFoundMaterialCard},
      {CommandId::ChrCardReinforce, {{"basecard", hers}, {"materials", row(hers)}}, NotFoundMaterialCard},
      {CommandId::ChrItemReinforce, {{"baseitem", herPiece}, {"materials", row(hisPiece)}}, NotFoundMaterialItem},
      {CommandId::ChrItemEquip, {{"card", hers}, {"equip_items", row(hisPiece)}}, NotFoundCard},
      {CommandId::ChrCardTrainStart, {{"basecard", his}}, NotFoundBaseCard},
      {CommandId::ChrItemPracticeStart, {{"baseitem", hisPiece}}, NotFoundBaseItem},
      {CommandId::ChrCardRecoverStart, {{"cardidxs", row(his)}}, NotFoundCardIdxs},
      {CommandId::ChrCardDeckLeave, {{"card", his}}, NotFoundCard},
      {CommandId::ChrCardWorldSkillDeck, {{"deck", row(his, 0, 0, 0, 0, 0)}}, NotFoundCard},
  };
  for (const auto& [command, args, code] : attempts) {
    EXPECT_EQ(realm.send(ann, command, args).code(), code) << command.name;
  }
  EXPECT_EQ(defend(row(his), 0), NotFoundCard);
}

TEST_F(Possessions, AnEnchantmentThatCannotBePaidInFullChangesNothing) {
  const Args enchantment{{"basecard", give(ann, kKaede, 2)}, {"materials", row(give(ann, kTheo), give(ann, kTheo))}};
  realm.edit(ann, [](User& user) { user.wallet.set(RedStone, 79); });
  EXPECT_EQ(realm.send(ann, CommandId::ChrCardReinforce, enchantment).code(), ResultCode::NotEnoughStone);
  // This brings the purse to the price of 80 exactly. The same ids being accepted now, and the
  // purse ending at 0, show that the refused try took neither cards nor stones.
  realm.edit(ann, [](User& user) { user.wallet.add(RedStone, 1); });
  EXPECT_EQ(realm.send(ann, CommandId::ChrCardReinforce, enchantment)[2][4].size(), 2);
  EXPECT_EQ(realm.cash(ann, RedStone), 0);
}

TEST_F(Possessions, AnInventoryStepCostsTenGemsForEachPaidStepAndNeverLessThanNothing) {
  // The first two steps of ten are free; an inventory smaller than them grows for nothing too.
  for (const auto& [slots, price] : {std::pair{5, 0}, {20, 0}, {60, 40}}) {
    // Slots and gems are set anew for each case, so the growth of one does not reach the next. A
    // start of 60 costs 40, which fits slots less 20; by that sum 5 slots would come to -15, and
    // the case makes sure that no gems are handed out.
    realm.edit(ann, [slots](User& user) {
      user.profile.characterSlots = slots;
      user.wallet.set(Gem, 100);
    });
    const Answer answer = realm.send(ann, CommandId::ExpInven, {{"type", 0}});
    ASSERT_EQ(answer.code(), ResultCode::Ok) << slots;
    EXPECT_EQ(answer[4].as<int>(), slots + 10);
    EXPECT_EQ(realm.cash(ann, Gem), 100 - price) << slots;
  }
}

TEST_F(Possessions, ACureAtOnceCountsWhatIsHeldOnceForTheWholeQueue) {
  std::vector<CardId> patients;
  patients.reserve(4);
  for (int copy = 0; copy < 4; ++copy) patients.push_back(give(ann, kTheo));
  realm.edit(ann, [](User& user) { setStaffLevel(user, SchoolNpc::Infirmary, 2); });
  // Holding nothing, a share, or plenty of the gold and stones that one patient costs.
  const auto cureAtOnce = [&](const Json::Value& cards, int64_t shares) {
    // Returns the gems spent. The patients share one type and grade, so the prices of the first
    // serve as the share for each, and the million gems keep the purse from running short.
    realm.edit(ann, [&](User& user) {
      for (const Reply card : Reply{cards}) injure(user.cards.character(card.as<CardId>()));
      const DataCommonGrade& prices = gradePrices(user.game, user.cards.character(patients[0]));
      user.wallet.set(Gold, shares * prices.cureGold);
      user.wallet.set(YellowStone, shares * prices.cureStone);
      user.wallet.set(Gem, 1'000'000);
    });
    EXPECT_EQ(realm.send(ann, CommandId::ChrCardRecoverStart, {{"cardidxs", cards}, {"type", 2}}).code(),
              ResultCode::Ok);
    return 1'000'000 - realm.cash(ann, Gem);
  };
  const int64_t timeOnly = cureAtOnce(row(patients[0]), 100);
  const int64_t everything = cureAtOnce(row(patients[1]), 0);
  EXPECT_GT(everything, timeOnly);
  // One share covers one of the two patients: one pays for time only, the other for everything.
  // Counting the share again for each patient would give twice timeOnly.
  EXPECT_EQ(cureAtOnce(row(patients[2], patients[3]), 1), timeOnly + everything);
}

TEST_F(Possessions, AFailedMaterialAddsATenthOfItsChanceUntilOneSucceeds) {
  Json::Value materials = row();
  for (int copy = 0; copy < 10; ++copy) materials.append(give(ann, kPiece));
  realm.edit(ann, [](User& user) { user.wallet.set(Gold, 1'000'000); });
  const Answer answer =
      realm.send(ann, CommandId::ChrItemReinforce, {{"baseitem", give(ann, kPiece, 3)}, {"materials", materials}});
  int level = 0;
  int bonus = 0;
  // Replays the reported outcomes instead of expecting fixed ones: fail, fail, success, fail takes
  // the bonus through 2, 4, 0, 2 and ends at level 1.
  for (const Reply material : answer[2][3]) {
    level += material[0].as<int>();
    bonus = material[0].as<bool>() ? 0 : bonus + 2;
  }
  // At least one material has to fail, or the bonus would go untested.
  EXPECT_LT(level, answer[2][3].size());
  EXPECT_EQ(std::pair(answer[2][2][1].as<int>(), answer[2][2][2].as<int>()), std::pair(level, bonus));
}

TEST_F(Possessions, TheGateHoldsAHundredSoldiersAGradeOfThoseAtHome) {
  const CardId theo = give(ann, kTheo);
  // Two copies with different ids are still duplicates, since both are of one character type.
  EXPECT_EQ(defend(row(theo, give(ann, kTheo)), 0), ResultCode::DuplicateCard);
  EXPECT_EQ(defend(row(theo), 21), ResultCode::NotFoundSoldier);
  realm.edit(ann, [](User& user) { user.store.get<Troop>(user.id, kBoxer).held = 100'000; });
  // Enough boxers are held now, so it is the limit that refuses: a single card of grade 1 leads
  // 100, and exactly 100 pass below.
  EXPECT_EQ(defend(row(theo), 100'000), ResultCode::ExceededSoldierMoveCount);
  EXPECT_EQ(defend(row(theo), 100), ResultCode::Ok);
  EXPECT_EQ(defend(row(), 60), ResultCode::Ok);
  // A new deck replaces the old one: 60 are away, not 160.
  realm.edit(ann, [](User& user) { EXPECT_EQ(user.store.get<Troop>(user.id, kBoxer).sent, 60); });
}

TEST_F(Possessions, ASoldCardLeavesTheWorldSkillsAndTakesItsBonusAlong) {
  const auto jobPay = [this] {
    double total = 0;
    realm.edit(ann, [&](User& user) { total = user.bonus(WorldAffectType::ArbeitRewardPlus); });
    return total;
  };
  // Measured first, so that the checks look only at the change: a card of grade 3 adds 3.
  const double before = jobPay();
  const CardId theo = give(ann, kTheo, 3);
  realm.send(ann, CommandId::ChrCardWorldSkillDeck, {{"deck", row(0, theo, 0, 0, 0, 0)}});
  EXPECT_EQ(jobPay(), before + 3);
  realm.send(ann, CommandId::ChrCardSell, {{"cards", row(theo)}});
  EXPECT_EQ(jobPay(), before);
  // The sale empties the card's slot but keeps the deck at six, with 0 for an empty one.
  EXPECT_EQ(textOf(realm.send(ann, CommandId::ChrCardInven)[7]), "[[0,0,0,0,0,0]]");
}

TEST_F(Possessions, AConsumableWorksOnlyWhereItBelongs) {
  constexpr DataId kShield = 101;
  constexpr DataId kIcePack = 303;
  constexpr DataId kRunningShoes = 306;
  constexpr DataId kTransferForm = 403;
  realm.edit(ann, [](User& user) {
    startBuff(user, ConsumeType::StatusRage, 5, 900);
    user.jobs.start(JobKind::Cooking, 0, 3600);
  });
  EXPECT_EQ(use(kIcePack, 7).code(), ResultCode::InvaildConsumeSituation);
  EXPECT_EQ(use(kIcePack, 3).code(), ResultCode::InvalidConsumeData);
  EXPECT_EQ(use(kIcePack).code(), ResultCode::NotAvailableConsumeItem);
  EXPECT_EQ(use(kTransferForm).code(), ResultCode::NotAvailableConsumeItem);
  EXPECT_NE(use(kRunningShoes, -1, "99999").code(), ResultCode::Ok);
  EXPECT_EQ(use(kShield).code(), ResultCode::CanNotBeUsedShieldByRage);
  // Fifteen minutes are the 900 seconds given to the rage, so the shield is no longer blocked.
  realm.advance(15min);
  EXPECT_EQ(use(kShield).code(), ResultCode::Ok);
  realm.restart(1h);
  // The shield runs 28800 seconds, and the hour that passes over the restart leaves 28800 - 3600 =
  // 25200.
  EXPECT_EQ(textOf(realm.logIn(ann.id).login[3]), "[[0,0,28800,25200]]");
}

TEST_F(Possessions, ANameTagTakesOnlyAPlainNameThatReadsUnlikeAnyOther) {
  constexpr DataId kNameTag = 404;
  const auto alice = realm.join("Alice");
  const auto rename = [&](const TestRealm::Client& client, const char* name) {
    // Each try brings a tag of its own, so tags left over count the refusals.
    realm.edit(client, [](User& user) { user.bag.add(Pocket::Consumable, kNameTag, 1); });
    return realm
        .send(client, CommandId::ConsumeItemUse,
              {{"consume_uid", kNameTag}, {"count", 1}, {"situation", -1}, {"data", name}})
        .code();
  };
  const auto nicknameAndTags = [&] {
    std::pair<std::string, int64_t> held;
    realm.edit(ann, [&](User& user) { held = {user.profile.nickname, user.bag.count(Pocket::Consumable, kNameTag)}; });
    return held;
  };
  using enum ResultCode;
  // The first names hide a no-break space, a zero-width space, a right-to-left override, an escape
  // sequence and a doubled space. ALICE is plain but differs from Alice only in case, so it counts
  // as taken rather than as bad.
  const struct {
    const char* name;
    ResultCode code;
  } refused[] = {
      {"Ann\u00A0", BadWords},      {"A\u200Bnn", BadWords},
      {"\u202Enna", BadWords},      {"Ann\x1B[1m", BadWords},
      {"An  n", BadWords},          {"\u0410lice" /* a Cyrillic capital A before Latin */, BadWords},
      {"ALICE", NickAlreadyExists}, {"\uFF21lice" /* a full-width A, which the game does not take */, BadWords}};
  for (const auto& [name, code] : refused) EXPECT_EQ(rename(ann, name), code) << name;
  // Eight refusals leave eight tags and the old name: a refused rename uses up nothing.
  EXPECT_EQ(nicknameAndTags(), std::pair(std::string{"Ann"}, static_cast<int64_t>(std::size(refused))));

  ASSERT_EQ(rename(ann, "Annabel"), Ok);
  EXPECT_EQ(nicknameAndTags().first, "Annabel");
  // The new name is taken in any case, and the one given up is free again.
  EXPECT_EQ(rename(alice, "ANNABEL"), NickAlreadyExists);
  EXPECT_EQ(rename(alice, "ann"), Ok);
}

}  // namespace
}  // namespace server
