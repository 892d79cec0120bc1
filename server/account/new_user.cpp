/*
 * Creates the players who sign in and the rivals that the server plays. Both are built in the same
 * order: a stored profile, then cards and rewards, and last the announcement, whose listeners may
 * rely on all of these. Refusals for a player come before anything is stored.
 */
#include "server/account/new_user.h"

#include <algorithm>

#include "server/account/sign_in.h"
#include "server/frame/given_name.h"
#include "server/frame/given_text.h"
#include "server/rules.h"

namespace server {
namespace {

User& addUser(Game& game, const std::string& nickname, bool rival) {
  const auto id = static_cast<UserId>(game.store.nextId<Profile>());
  // The profile is stored first because a User only refers to it and does not hold one.
  Profile& profile = game.store.add(Profile{id, nickname, rival, game.now, game.now});
  profile.characterSlots = profile.equipmentSlots = game.constant("Inventory_Size_Min").as<int>();
  return game.user(id);
}

void announce(User& user) {
  user.game.notify(AccountCreated{user});
  // Called for its side effect of storing the ability in the profile, after the listeners have had
  // their turn.
  user.ability();
}

void dealRivalCards(User& rival) {
  Game& game = rival.game;
  std::vector<DataId> pool;
  for (const DataItem& item : game.tables.all<DataItem>()) {
    if (item.kind == CardKind::Character && canBeOwned(item)) pool.push_back(item.id);
  }
  game.random.shuffle(pool);
  // The smaller size keeps resize from padding a short pool with ids of 0.
  pool.resize(std::min(pool.size(), game.balance("rivals.cardsEach").as<size_t>()));

  // Whole division: at 10 levels per grade, level 9 gives grade 1 and level 10 gives grade 2.
  const int grade = 1 + rival.profile.level / game.balance("rivals.levelsPerGrade").as<int>();
  for (const DataId dataId : pool) {
    Card& card = rival.cards.add(dataId, grade);
    card.level = game.random.integer(1, std::max(game.tables.gradeLevels(grade).maxLevel, 1));
    if (rival.profile.leader == 0) rival.setLeader(card);
  }
}

}  // namespace

void requireFreeNickname(Game& game, const std::string& nickname) {
  requireGivenName(nickname, game.balance("account.maxNicknameLength").as<int>(), game.nameWords());
  // Two players whose names read alike, also in another case or with a look-alike letter, would pass for each other.
  require(!readsAsTaken<Profile>(game.store, nickname), ResultCode::NickAlreadyExists);
}

User& createPlayer(Game& game, const std::string& accountId, const std::string& nickname) {
  if (game.store.find<SignIn>(accountId)) refuse(ResultCode::AlreadyExists, Status::Quiet);
  requireFreeNickname(game, nickname);

  User& user = addUser(game, nickname, false);
  game.store.add(SignIn{accountId, user.id});
  for (const DataId dataId : game.balance("account.starterCards").list<DataId>()) {
    const Card& card = user.cards.add(dataId);
    if (user.profile.leader == 0) user.setLeader(card);
  }
  user.grantAll(Reward::listFrom(game.balance("account.starterRewards")));
  announce(user);
  return user;
}

void seedRivals(Game& game) {
  // A single rival shows that the world was seeded, so later calls do nothing.
  if (game.store.count<Profile>("rival") > 0) return;
  for (const Reply school : game.balance("rivals.schools")) {
    User& rival = addUser(game, school[0].as<std::string>(), true);
    // Set before the cards and rewards, which both scale with it.
    rival.profile.level = school[1].as<int>();
    dealRivalCards(rival);
    for (Reward reward : Reward::listFrom(game.balance("rivals.rewardsPerLevel"))) {
      // Changes the loop's own copy: an amount of 100 becomes 500 at level 5.
      reward.amount *= rival.profile.level;
      rival.grant(reward);
    }
    announce(rival);
  }
  game.notify(WorldCreated{});
}

}  // namespace server
