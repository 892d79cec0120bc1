/*
 * Gathers the server's rules into one book, with each family adding its own commands and
 * listeners. A family that is not called here stays unregistered, even if its code is built in.
 */
#include "server/families.h"

#include "server/arena/arena.h"
#include "server/cards/card_growth.h"
#include "server/events/events.h"
#include "server/guild/guild.h"
#include "server/items/items.h"
#include "server/mail/mail.h"
#include "server/quests/quests.h"
#include "server/rankings/rankings.h"
#include "server/school/school.h"
#include "server/shop/shop.h"
#include "server/stages/stages.h"
#include "server/summons/summons.h"
#include "server/world/world.h"

namespace server {

RuleBook allRules(const Addresses& addresses) {
  // A local that may move when it is returned, so no family should keep a reference to it.
  RuleBook rules;
  addAccountRules(rules, addresses);
  addSchoolRules(rules);
  addCardRules(rules);
  addItemRules(rules);
  addGuildRules(rules);
  addStageRules(rules);
  addArenaRules(rules);
  addMailRules(rules);
  addQuestRules(rules);
  addSummonRules(rules);
  addCollectionRules(rules);
  addShopRules(rules);
  addMarketRules(rules);
  addAttendanceRules(rules);
  addGiftBoxRules(rules);
  addMilestoneRules(rules);
  addRankingRules(rules);
  addWorldRules(rules);
  return rules;
}

}  // namespace server
