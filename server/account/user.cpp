/*
 * Handles what follows from a user's level, leader and cards. New experience raises the level,
 * which refills the energies and is told to the quests and other listeners. Ability and bonuses
 * are sums that listeners add to through queries sent with game.notify.
 */
#include "server/account/user.h"

#include "data/records/grades.h"
#include "server/account/notices.h"
#include "server/frame/game.h"

namespace server {

User::User(Game& game, Profile& profile) : id{profile.id}, game{game}, store{game.store}, profile{profile} {}

void User::gainExp(int exp) {
  // The time that has passed refills up to the old level's caps only.
  for (const auto energy : {eCashType::Energy, eCashType::WorldEnergy}) wallet.add(energy, 0);

  profile.exp += std::max(exp, 0);
  // If levels 1 and 2 need 100 and 200, a gain of 350 from the start of level 1 leaves 250 at
  // level 2 and then 50 at level 3.
  while (const auto* level = game.tables.probe<DataPlayerLevel>(profile.level)) {
    if (profile.exp < level->playerExp) return;
    if (!game.tables.probe<DataPlayerLevel>(profile.level + 1)) {
      // The last level in the table has nothing to rise to, so its experience stops at the full
      // mark and the excess is dropped.
      profile.exp = level->playerExp;
      return;
    }
    profile.exp -= level->playerExp;
    ++profile.level;
    refillEnergies();
    setQuestProgress(QuestType::PlayerLevel, profile.level);
    game.notify(LevelReached{*this});
  }
}

void User::refillEnergies() {
  // The client fills both up at each new level, so the server does as it shows.
  const auto* level = game.tables.probe<DataPlayerLevel>(profile.level);
  if (!level) return;
  for (const auto& [energy, cap] :
       {std::pair{eCashType::Energy, level->maxEnergy}, std::pair{eCashType::WorldEnergy, level->maxWorldEnergy}}) {
    // An amount above the cap is left alone, so a new level takes nothing away.
    if (wallet.amount(energy) < cap) wallet.set(energy, cap);
  }
}

void User::setLeader(const Card& character) {
  profile.leader = character.id;
  profile.leaderDataId = character.dataId;
}

int64_t User::ability() {
  int64_t total = game.notify(AbilityQuery{*this}).total;
  for (const Card& card : store.copies<Card>("owner = ?", id)) total += card.power(game.tables);
  return profile.ability = total;
}

double User::bonus(WorldAffectType type) {
  return game.notify(BonusQuery{*this, type}).total;
}

void User::addQuestProgress(QuestType type, int64_t amount) {
  game.notify(QuestProgress{*this, type, amount, false});
}

void User::setQuestProgress(QuestType type, int64_t value) {
  game.notify(QuestProgress{*this, type, value, true});
}

}  // namespace server
