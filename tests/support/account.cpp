/*
 * Builds test players from a recorded list of edits. The methods that change an account work on a
 * copy, so one account can be the base of several others. Nothing reaches a server until
 * createIn() makes the player and runs the edits.
 */
#include "support/account.h"

#include "data/records/quests.h"
#include "server/account/new_user.h"
#include "server/rules.h"
#include "server/stages/stages.h"

Account Account::fresh() {
  return {};
}

Account Account::afterTutorial() {
  return fresh().with([](server::User& user) {
    server::recordClear(user, 10001, 3);
    for (const DataGuide& guide : user.game.tables.all<DataGuide>()) {
      // Keeps the highest guide id, so the order of the table's rows does not matter.
      user.profile.lastGuide = std::max<int>(user.profile.lastGuide, guide.id);
    }
  });
}

Account Account::named(std::string nickname) const {
  Account account = *this;
  account.nickname_ = std::move(nickname);
  return account;
}

Account Account::atLevel(int level) const {
  return with([level](server::User& user) { user.profile.level = level; });
}

Account Account::withCash(eCashType type, int64_t amount) const {
  return with([type, amount](server::User& user) { user.wallet.set(type, amount); });
}

Account Account::with(Edit edit) const {
  Account account = *this;
  account.edits_.push_back(std::move(edit));
  return account;
}

server::User& Account::createIn(server::Game& game, const std::string& accountId) const {
  server::User& user = server::createPlayer(game, accountId, nickname_);
  for (const Edit& edit : edits_) edit(user);
  // Called after the edits, so that it works on the edited player.
  user.ability();
  return user;
}
