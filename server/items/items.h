#pragma once

#include "registry/consume_type.h"
#include "registry/ids.h"
#include "server/frame/game_time.h"
#include "server/store/record.h"

// What other families may ask of a user's consumables and buffs.
namespace server {

class RuleBook;
class User;

void addItemRules(RuleBook& rules);

/// A timed effect: the shield, the fever (`StatusRage`), or that of a consumable or a food. Those that raise a world
/// bonus are part of `User::bonus`, and the login lists them all.
struct Buff {
  UserId user = 0;
  ConsumeType kind{};
  int value = 0;
  int period = 0;
  Time end = 0;

  SERVER_TABLE("buffs", user, kind);
  SERVER_FIELDS(value, period, end);
};

/// Null unless it is running.
[[nodiscard]] const Buff* activeBuff(User& user, ConsumeType kind);
/// Replaces a running buff of that kind. Tells of `BuffChanged`.
const Buff& startBuff(User& user, ConsumeType kind, int value, int seconds);
/// Tells of `BuffChanged` if it was running.
void endBuff(User& user, ConsumeType kind);

/// Takes one consumable of a kind from the bag, for commands that spend one themselves. Refuses when there is none.
void spendConsumable(User& user, ConsumeType kind);

/// A buff was started or ended early; nothing tells of one that runs out.
struct BuffChanged {
  User& user;
  ConsumeType kind;
};

/// A question: a march speed-up or a recall was used. The world's rules change the march (or refuse), and write its new
/// times. Without an answer the use is refused.
struct MarchItemUsed {
  User& user;
  MarchId march;
  /// `MoveAccel` or `MoveRollback`.
  ConsumeType kind;
  /// For a speed-up, the percentage of the remaining time that it saves.
  int percent;

  bool handled = false;
  int totalSeconds = 0;
  int secondsLeft = 0;
};

/// The user has a new nickname, which the profile holds.
struct NicknameChanged {
  User& user;
};

}  // namespace server
