/*
 * Stores ready-made reports in a player's account, with no battle behind them. Most are written as
 * JSON text, where small helpers build cards, lines and whole sides, and the text is parsed and
 * stored inside Player::edit. The field reports are nested rows instead, but end in the same
 * server::storeReport. Card ids count up from a fixed start and a card's fighter and other values
 * follow from its id, so a test can work out what a report should show.
 */
#include "support/mass_reports.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <json/reader.h>

#include <vector>

#include "registry/post_kind.h"
#include "server/account/user.h"
#include "server/frame/wire.h"
#include "server/mail/mail.h"

namespace {

constexpr int kFighterKinds = 16;
constexpr int kLines = 3;
constexpr int kLineLength = 10;

Json::Value parse(const std::string& text) {
  Json::Value value;
  Json::Reader{}.parse(text, value);
  return value;
}

/// [id, fighter, attribute, grade, level, exp, reinforce, state, power]; the last two of each line are injured.
std::string lines(int firstId) {
  // With firstId 100 the lines start at 100, 110 and 120, and the first one lists 108 and 109 as
  // injured. Card 100 gets fighter 10501, attribute 1, grade 1 and power 99900. Power falls by one
  // with each id, so the cards are already in order of falling power.
  std::vector<std::string> all;
  for (int line = 0; line < kLines; ++line) {
    std::vector<std::string> cards;
    const int first = firstId + line * kLineLength;
    for (int id = first; id < first + kLineLength; ++id) {
      cards.push_back(
          fmt::format("[{}, {}, {}, {}, 15, 40, 2, 1, {}]", id, reportFighter(id), id % 3, 1 + id % 5, 100000 - id));
    }
    all.push_back(
        fmt::format("[[{}], [{}, {}]]", fmt::join(cards, ", "), first + kLineLength - 2, first + kLineLength - 1));
  }
  return fmt::format("[{}]", fmt::join(all, ", "));
}

// The range excludes its end: first 100 and count 5 give [100, 101, 102, 103, 104].
std::string cardIds(int first, int count) {
  std::vector<int> ids;
  for (int id = first; id < first + count; ++id) ids.push_back(id);
  return fmt::format("[{}]", fmt::join(ids, ", "));
}

/// One side: the leader has the first five cards, each supporter the next five.
std::string side(UserId leader, const std::string& name, const std::string& guild, int firstId,
                 const std::vector<std::pair<UserId, std::string>>& supporters) {
  // The card ids given to people have to exist in the lines, which hold 30 from firstId on. The
  // leader takes 5 and each supporter 5 more, so there is room for five supporters. Names go into
  // the text as they are and must need no JSON escaping.
  std::vector<std::string> helpers;
  std::vector<std::string> squads{fmt::format("[1001, 0, 60, 600, {}]", leader)};
  std::vector<std::string> losses{fmt::format("[1001, 30, {}]", leader)};
  // With firstId 100 the leader has 100 to 104, the first supporter 105 to 109 and the second 110
  // to 114.
  int next = firstId + 5;
  for (const auto& [id, nickname] : supporters) {
    helpers.push_back(fmt::format(R"([{}, "{}", {}])", id, nickname, cardIds(next, 5)));
    squads.push_back(fmt::format("[1001, 0, 40, 400, {}]", id));
    losses.push_back(fmt::format("[1001, 10, {}]", id));
    next += 5;
  }
  return fmt::format(R"([[{}, "{}", "{}", 120, 240, 10101, 1234567, {}], [{}], {}, [], [], [[{}], [{}]]])", leader,
                     name, guild, cardIds(firstId, 5), fmt::join(helpers, ", "), lines(firstId),
                     fmt::join(squads, ", "), fmt::join(losses, ", "));
}

// The two texts are parsed inside the edit, which hands over the server's own user to store the
// report in.
void file(Player& player, ReportKind kind, const std::string& body, const std::string& detail) {
  player.edit([&](server::User& user) { server::storeReport(user, kind, parse(body), parse(detail)); });
}

using server::row;

void fileFieldReport(server::User& user, ReportKind kind) {
  const auto card = row(1, 10101, 0, 3, 12, 40, 0);
  const auto fighter = row(1, 10101, 0, 3, 12, 40, 0, 12, 900);
  // An empty line still needs its two lists, cards and injured, in the same shape that `lines`
  // writes.
  const auto noLine = row(row(), row());
  switch (kind) {
    case ReportKind::Raid:
      server::storeReport(
          user, kind, row(1, 0, "200002"),
          row(PostDetailType::Raid, row(12, 0),
              row(row(200002, 7, 0, 40, 50, 2550), row(fighter), row(), row(), row(row(eReward::Gold, row(0, 500))))));
      break;
    case ReportKind::Monster:
      server::storeReport(
          user, kind, row(2, 0, "300001"),
          row(PostDetailType::Monster, row(9, 0), row(row(300001, 3, 0, 8, 9), row(fighter), row(), row(), row())));
      break;
    case ReportKind::CollectResult:
      server::storeReport(user, kind, row(3, 0, 201),
                          row(PostDetailType::Collect, row(0, row(2, 12345, 0, 0, 30)),
                              row(user.id, row(201, 4, 70, 80), row(card), row())));
      break;
    // The braces give the locals a scope of their own; without them the jump to `default` would
    // cross their initialisation, which does not compile.
    case ReportKind::BackStreetBattle: {
      const auto leader = row(user.id, "Ann", "", 1, 2, 10101, 5000, row(1));
      const auto attackers = row(leader, row(), row(row(row(fighter), row()), noLine, noLine), row(), row(), noLine);
      const auto gang = row(row(900, 10201, 1, 2, 5, 10, 0, 1, 100), row(901, 10301, 2, 2, 5, 10, 0, 1, 100));
      server::storeReport(user, kind, row(4, 0, 0, "400001"),
                          row(PostDetailType::BackStreetAttack, row(0, 25),
                              row(attackers, row(row(400001, 40, 41, 3, row()), row(gang)),
                                  row(row(eReward::Gold, row(201, 3000)), row(eReward::RedStone, row(202, 400))))));
      break;
    }
    // Any kind not named above lands here and is stored under that kind with the contents of a
    // back street recon. The 5000000000 among them is more than 32 bits can hold.
    default:
      server::storeReport(user, kind, row(5, 0, "400001"),
                          row(PostDetailType::BackStreetRecon, row(),
                              row(row(400001, 3, 60, 61, 5000000000), row(row(10101, 100), row(10201, 200)),
                                  row(row(eReward::Gold, 201)))));
      break;
  }
}

/// [user, name, guild, x, y, character, ability, power, cards, injured, bonuses, (unused), soldiers].
std::string duelSide(UserId user, const std::string& name, const std::string& guild, int firstId) {
  // Five cards, of which the last is injured. From 500 they are 500 to 504, with 504 injured and
  // power falling from 8500 to 8496. The side's character is the fighter of its first card, here
  // 10501.
  std::vector<std::string> cards;
  for (int id = firstId; id < firstId + 5; ++id) {
    cards.push_back(
        fmt::format("[{}, {}, {}, {}, 15, 40, 2, 1, {}]", id, reportFighter(id), id % 3, 1 + id % 5, 9000 - id));
  }
  return fmt::format(
      R"([{}, "{}", "{}", 120, 240, {}, 456789, 41000, [{}], [{}], [], [], [[[1001, 0, 60, 600], [3002, 2, 40, 340]], [0, [[1001, 25], [3002, 5]]]]])",
      user, name, guild, reportFighter(firstId), fmt::join(cards, ", "), firstId + 4);
}

}  // namespace

// The remainder is taken before the multiplication, so the results run from 10101 to 11601 in
// steps of 100 and repeat every 16 ids: 100 and 116 both give 10501.
DataId reportFighter(int id) {
  return 10101 + id % kFighterKinds * 100;
}

void fileMassReport(Player& player, const MassReport& report) {
  const PostDetailType type = report.school ? PostDetailType::SchoolAttack : PostDetailType::Gathering;
  // The sides start at 100 and 300, far enough apart that their 30 cards each never share an id.
  const std::string attackers = side(report.viewer, "Ann", "Rooftop Union", 100, {{900001, "Cy"}, {900002, "Dee"}});
  const std::string defenders = side(900003, "Copper Lane", "", 300, {{900004, "Eve"}});
  const std::string detail = fmt::format("[{}, [{}, [12345, 0, 20, 7], [120, 0]], [{}, {}]]", static_cast<int>(type),
                                         report.outcome, attackers, defenders);
  // A school battle's body has one more element before the name than a gathering's. The outcome
  // stands in both the body and the detail, so the two have to agree.
  const std::string body = report.school ? fmt::format(R"([1, 0, {}, "1", "Copper Lane"])", report.outcome)
                                         : fmt::format(R"([1, 0, {}, "Copper Lane"])", report.outcome);
  file(player, report.school ? ReportKind::SchoolBattle : ReportKind::GatheringBattle, body, detail);
}

void fileReconReport(Player& player, int level) {
  // A part above the level becomes an empty list and keeps its place, so the detail has six parts
  // at each level. They do not open in order: level 2 fills the first, second and sixth. The
  // second changes shape as well, from bare ids at level 1 to rows of four numbers from level 2
  // on.
  const auto upTo = [&](int needed, const std::string& part) { return level >= needed ? part : std::string{"[]"}; };
  const std::string detail = fmt::format(
      R"([8, [0], [{}, {}, {}, {}, {}, {}]])", upTo(1, R"(["Northgate Tech", 10201, "Alpha", 12, 345, 3000000000])"),
      upTo(1, level >= 2 ? "[[10301, 6, 20, 3], [10401, 2, 9, 0], [99999, 4, 7, 1]]" : "[[10301], [10401], [99999]]"),
      upTo(3, "[1500, 0, 20, 1000000]"), upTo(4, "[150, 0, 2, 100000]"), upTo(5, "[[1, 5]]"),
      upTo(2, "[100, 200, 300]"));
  file(player, ReportKind::Recon, R"([0, 0, "Northgate Tech"])", detail);
}

void fileSchoolReconReport(Player& player) {
  file(player, ReportKind::SchoolRecon, R"([0, 0, 101])",
       R"([12, [0], [[101, 128, 256, "Night Study Club", "Copper Lane"],
                     [[10101, 1000], [10201, 2000], [10301, 3000], [10401, 4000], [10501, 5000], [10601, 6000],
                      [10701, 7000]],
                     [[1001, 100, 10], [2001, 200, 20], [3001, 300, 30]]]])");
}

void fileTransportReport(Player& player) {
  file(player, ReportKind::Transport, R"([1, 1, "Copper Lane"])",
       R"([3, [1500, 0, 20, 1000000], [["Copper Lane", "", 3000000000, 10201, 12, 345],
                                      ["Ann", "Rooftop Union", 5000, 10101, 120, 240]]])");
}

void fileDuelReport(Player& player, bool atField) {
  // Both duels share one body and one layout of the detail; only the kind and the type number at
  // its head differ. The player is the first side, under their real id but with the fixed name
  // "Ann".
  const ReportKind kind = atField ? ReportKind::CollectBattle : ReportKind::SingleBattle;
  const PostDetailType type = atField ? PostDetailType::CollectBattle : PostDetailType::Battle;
  const std::string detail =
      fmt::format("[{}, [1, [2400, 300, 45, 1200000], [60, 0]], [{}, {}]]", static_cast<int>(type),
                  duelSide(player.id(), "Ann", "Rooftop Union", 500), duelSide(900003, "Copper Lane", "", 600));
  file(player, kind, R"([7, 0, 1, "Copper Lane"])", detail);
}

void fileFieldReport(Player& player, ReportKind kind) {
  // The call inside picks the overload for server::User, which does the storing; this one only
  // opens the edit.
  player.edit([&](server::User& user) { fileFieldReport(user, kind); });
}
