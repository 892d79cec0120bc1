#include "data/records/events.h"
#include "data/table_set.h"
#include "registry/shop_page.h"
#include "server/events/events.h"
#include "server/mail/mail.h"
#include "server/rules.h"

namespace server {
namespace {

using enum AttendEventType;

/// A user's place on one attendance sheet.
struct Sheet {
  UserId user = 0;
  AttendEventType type{};
  /// How often the sheet has been filled and started anew.
  int round = 0;
  int daysTaken = 0;
  Time lastTaken = 0;

  SERVER_TABLE("attendance_sheets", user, type);
  SERVER_FIELDS(round, daysTaken, lastTaken);
};

using Days = std::vector<const DataAttendEvent*>;

/// The groups of a table take turns, one for each round.
template <class Row>
Days daysOfRound(const Game& game, int round) {
  std::map<int, Days> groups;
  for (const Row& day : game.tables.all<Row>()) groups[day.group].push_back(&day);
  return groups.empty() ? Days{} : std::next(groups.begin(), round % std::ssize(groups))->second;
}

/// The client knows of groups on the weekly sheet only.
Days daysOf(const Game& game, const Sheet& sheet) {
  if (sheet.type == WeeklyReward) return daysOfRound<DataWeeklyReward>(game, sheet.round);
  return sheet.type == MonthAttend ? daysOfRound<DataMonthAttend>(game, 0) : daysOfRound<DataWeeklyAttend>(game, 0);
}

const DataAttendEvent* nextDay(const Game& game, const Sheet& sheet) {
  const Days days = daysOf(game, sheet);
  const auto next = std::ranges::find(days, sheet.daysTaken + 1, &DataAttendEvent::day);
  return next == days.end() ? nullptr : *next;
}

/// A full sheet starts anew on the next day, except for the event's, which is filled once.
Sheet& sheetOf(User& user, AttendEventType type) {
  auto& sheet = user.store.get<Sheet>(user.id, type);
  if (type != WeeklyAttend && sheet.lastTaken < user.game.dayStart() && !nextDay(user.game, sheet)) {
    ++sheet.round;
    sheet.daysTaken = 0;
  }
  return sheet;
}

Json::Value listSheets(User& user, const Args& /*args*/) {
  const Game& game = user.game;
  const Days week = daysOf(game, sheetOf(user, WeeklyReward));
  // The client offers a reward whenever the last one was on an earlier day, so a finished sheet is always dated today.
  const auto sheetRow = [&](AttendEventType type) {
    const Sheet& sheet = sheetOf(user, type);
    return row(type, sheet.daysTaken, nextDay(game, sheet) ? sheet.lastTaken : game.now);
  };
  return row(
      row(week.empty() ? 0 : week.front()->group, rows(std::array{MonthAttend, WeeklyReward, WeeklyAttend}, sheetRow)));
}

Json::Value attend(AttendEventType type, User& user, const Args& /*args*/) {
  Sheet& sheet = sheetOf(user, type);
  require(sheet.lastTaken < user.game.dayStart(), ResultCode::AlreadyAttendReward);
  const DataAttendEvent& day = require(nextDay(user.game, sheet), ResultCode::NotFoundAttendReward);

  sheet.daysTaken = day.day;
  sheet.lastTaken = user.game.now;
  return row(row(day.day, storeGift(user, {GiftKind::Attendance, {Reward::fromRow(day)}, toInt(type), day.day})));
}

}  // namespace

void addAttendanceRules(RuleBook& rules) {
  rules.command(CommandId::AttendList, listSheets);
  rules.command(CommandId::AttendMonthlyReward, std::bind_front(attend, MonthAttend));
  rules.command(CommandId::AttendWeeklyReward, std::bind_front(attend, WeeklyReward));
  rules.command(CommandId::AttendEventReward, std::bind_front(attend, WeeklyAttend));
}

}  // namespace server
