/*
 * Keeps a book of the card types and grades each user has had, and pays a reward for a finished
 * collection. Card events fill the book through `enter`, and the two commands read it. A claim
 * leaves a `BookReward` row, which both marks the collection as taken for `showBook` and bars a
 * second claim.
 */
#include "data/table_set.h"
#include "server/mail/mail.h"
#include "server/rules.h"
#include "server/summons/summons.h"

namespace server {
namespace {

constexpr int kBookGrades = 6;
/// The `collectionType` whose cards count at any grade, and the grade that says so of one card.
constexpr int kOwnAtAll = 1;
constexpr int kAnyGrade = -1;

struct BookEntry {
  UserId user = 0;
  DataId card = 0;
  std::set<int> grades;

  SERVER_TABLE("book_entries", user, card);
  SERVER_FIELDS(grades);
};

struct BookReward {
  UserId user = 0;
  int collection = 0;
  Time takenAt = 0;

  SERVER_TABLE("book_rewards", user, collection);
  SERVER_FIELDS(takenAt);
};

void enter(User& user, const Card& card) {
  // Entering a grade twice changes nothing, since the grades are a set. Rival profiles keep no
  // book.
  if (!user.profile.rival) user.store.get<BookEntry>(user.id, card.dataId).grades.insert(card.grade);
}

Json::Value entryRow(const BookEntry& entry) {
  // A card entered at grades 1 and 3 gives the flags true, false, true, false, false, false.
  return joined(row(entry.card),
                rows(std::views::iota(1, kBookGrades + 1), [&](int grade) { return entry.grades.contains(grade); }));
}

bool isComplete(User& user, const DataCollection& collection) {
  return std::ranges::all_of(collection.needs, [&](const sCollectionNeed& need) {
    // An unused slot asks for nothing, so it counts as met.
    if (need.cardId == sCollectionNeed::kEmpty) return true;
    const BookEntry* entry = user.store.find<BookEntry>(user.id, need.cardId);
    const bool anyGrade = collection.collectionType == kOwnAtAll || need.grade == kAnyGrade;
    // Without an entry the user never had the card, and even a need for any grade fails.
    return entry && (anyGrade || entry->grades.contains(need.grade));
  });
}

Json::Value showBook(User& user, const Args& /*args*/) {
  return row(rows(user.store.all<BookEntry>(user.id), entryRow),
             rows(user.store.all<BookReward>(user.id), [](const BookReward& taken) { return row(taken.collection); }));
}

/// The id alone names a collection, so the "category" is not read.
Json::Value claimCollection(User& user, const Args& args) {
  const int id = args.integer("collection_uid");
  const auto& collection = require(user.game.tables.probe<DataCollection>(id), ResultCode::NotFoundReward);
  require(!user.store.find<BookReward>(user.id, id), ResultCode::AlreadyReceivedReward);
  require(isComplete(user, collection), ResultCode::NotCompliteCondition);

  // All three checks come before this first change, and the gift follows the row that records the
  // claim.
  user.store.add(BookReward{user.id, id, user.game.now});
  const Reward reward = Reward::fromTable(collection.rewardType, collection.rewardValue, collection.rewardCount);
  sendGift(user, {GiftKind::Collection, {reward}, id});
  return row(row(id));
}

}  // namespace

void addCollectionRules(RuleBook& rules) {
  rules.command(CommandId::CardCollection, showBook, Access::UserIdOnly);
  rules.command(CommandId::CardCollectionReward, claimCollection);

  rules.on<CardGained>([](Game&, CardGained& gained) { enter(gained.user, gained.card); });
  // A promotion enters the new grade beside the old ones, which stay in the book.
  rules.on<CardPromoted>([](Game&, CardPromoted& promoted) { enter(promoted.user, promoted.card); });
}

}  // namespace server
