/*
 * Hands out a day's gift boxes one after another, with a wait before each. The commands share one
 * stored record per user, which `boxOf` starts anew on the first call of a new day. Opening draws
 * the content and stores it; taking grants what was stored and moves on to the next number. A box
 * must therefore be opened before it can be taken.
 */
#include "server/events/events.h"
#include "server/frame/lottery.h"
#include "server/rules.h"

namespace server {
namespace {

// The client shows these from numbers of its own.
constexpr int kWaitSeconds = 30 * 60;
constexpr int kBoxesPerDay = 20;
constexpr int kBoxesPerBonus = 5;

constexpr int kNoBox = -1;

struct GiftBox {
  UserId user = 0;
  /// The start of the day that it belongs to, and its number on that day.
  Time day = 0;
  // Runs from 1 to 21, where 21 means that all 20 have been taken.
  int number = 1;
  Time readyAt = 0;
  /// Drawn when the box is opened.
  std::optional<Reward> content;

  [[nodiscard]] bool isPastTheLast() const { return number > kBoxesPerDay; }

  SERVER_TABLE("gift_boxes", user);
  SERVER_FIELDS(day, number, readyAt, content);
};

/// A day's first box is ready at once, except for a newcomer.
GiftBox& boxOf(User& user) {
  auto& box = user.store.get<GiftBox>(user.id);
  if (const Time today = user.game.dayStart(); box.day < today) {
    // Replaces the whole record, so the number returns to 1 and content not yet taken is dropped.
    // An account made at 10:00 waits until 10:30; for an older one that moment has passed.
    box = {.user = user.id, .day = today, .readyAt = user.profile.createdAt + kWaitSeconds};
  }
  return box;
}

Reward drawContent(Game& game, const GiftBox& box) {
  // Boxes 5, 10, 15 and 20 draw from the bonus list.
  const Reply odds = game.balance(box.number % kBoxesPerBonus == 0 ? "giftBox.bonusContents" : "giftBox.contents");
  const auto [weight, type, kinds, count] = drawRow(game, odds).as<int, eReward, Reply, int>();
  return {type, drawAny(game, kinds).as<int>(), count};
}

Json::Value contentRow(const GiftBox& box) {
  return box.content ? row(box.content->type, box.content->kind, box.content->amount) : row();
}

Json::Value showBox(User& user, const Args& /*args*/) {
  const GiftBox& box = boxOf(user);
  if (box.isPastTheLast()) return row(row(kBoxesPerDay, true, kNoBox, row()));
  return row(row(box.number, false, user.game.secondsUntil(box.readyAt), contentRow(box)));
}

Json::Value openBox(User& user, const Args& /*args*/) {
  GiftBox& box = boxOf(user);
  require(!box.isPastTheLast(), ResultCode::MaxGiftBoxReceive);
  if (const int wait = user.game.secondsUntil(box.readyAt); wait > 0) {
    refuse(ResultCode::NotEnoughTime, Status::Ok, row(wait));
  }
  // Drawn once: opening the box again shows the same content.
  if (!box.content) box.content = drawContent(user.game, box);
  return row(contentRow(box));
}

Json::Value takeBox(User& user, const Args& /*args*/) {
  GiftBox& box = boxOf(user);
  require(box.content.has_value(), ResultCode::NotFoundGiftBox);
  const Json::Value entry = user.grant(*box.content);

  box.content.reset();
  ++box.number;
  // The wait runs from the taking, not from the opening.
  box.readyAt = user.game.now + kWaitSeconds;
  return row(row(box.isPastTheLast() ? kNoBox : box.number, entry));
}

}  // namespace

void addGiftBoxRules(RuleBook& rules) {
  rules.command(CommandId::GiftBoxInfo, showBox);
  rules.command(CommandId::GiftBoxOpen, openBox);
  rules.command(CommandId::GiftBoxReceive, takeBox);
}

}  // namespace server
