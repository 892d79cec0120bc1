#pragma once

#include <json/value.h>

#include <vector>

#include "registry/ids.h"
#include "registry/post_kind.h"
#include "server/account/reward.h"

// How other families put something into a user's mail box. Each new post marks its tab as unread.
namespace server {

class RuleBook;
class User;

void addMailRules(RuleBook& rules);

/// Stores a report and returns its row for a push, [id, tab, kind, body]; it pushes nothing itself. `from` is the user
/// whose doing it reports, or 0 for the game's own. `body` is as the mail list carries it, so for the kinds whose push
/// has another body, replace element 3 of the row. `detail` is [`PostDetailType`, result, sides], or null for a report
/// without one. A full tab lets go of the oldest post of whoever has the most in it.
Json::Value storeReport(User& to, UserId from, ReportKind kind, Json::Value body, Json::Value detail = {});
/// A report of the game's own.
inline Json::Value storeReport(User& to, ReportKind kind, Json::Value body, Json::Value detail = {}) {
  return storeReport(to, 0, kind, std::move(body), std::move(detail));
}

/// Goods that wait in the gift tab until the user takes them.
struct Gift {
  GiftKind kind{};
  std::vector<Reward> goods;
  /// What the title names: the goods of a purchase, the level reached, the attendance sheet.
  int subject = 0;
  /// The kind of those goods, or the day on that sheet.
  int variant = 0;
};

/// Stores a gift that the reply tells of, and returns its [id, body].
Json::Value storeGift(User& to, Gift gift);
/// Stores a gift that no reply has a place for, and pushes it.
void sendGift(User& to, Gift gift);

}  // namespace server
