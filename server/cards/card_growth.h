#pragma once

#include <json/value.h>

#include <cstdint>

#include "registry/ids.h"

// What other families may do to a user's characters.
namespace server {

class RuleBook;
class User;
struct Card;

void addCardRules(RuleBook& rules);

/// Raises the level as far as the experience reaches. What goes beyond the grade's last level is lost.
void gainCardExp(User& user, Card& character, int64_t exp);
/// Sends a ready or marching character to the infirmary's waiting list; one that is otherwise busy is spared.
void injure(Card& character);
/// [id, data id, grade, level, experience, enchant level, state], as a march's return carries a character.
[[nodiscard]] Json::Value comebackRow(const Card& character);

/// A character has been won over. Its reply has no place for a card, so the mail's rules deliver it as a gift and set
/// `delivered`; without that it goes straight into the inventory.
struct CardScouted {
  User& user;
  DataId dataId;
  int grade;
  bool delivered = false;
};

}  // namespace server
