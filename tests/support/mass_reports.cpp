#include "support/mass_reports.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <json/reader.h>

#include <vector>

#include "registry/post_kind.h"
#include "server/account/user.h"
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

std::string cardIds(int first, int count) {
  std::vector<int> ids;
  for (int id = first; id < first + count; ++id) ids.push_back(id);
  return fmt::format("[{}]", fmt::join(ids, ", "));
}

/// One side: the leader has the first five cards, each supporter the next five.
std::string side(UserId leader, const std::string& name, const std::string& guild, int firstId,
                 const std::vector<std::pair<UserId, std::string>>& supporters) {
  std::vector<std::string> helpers;
  std::vector<std::string> squads{fmt::format("[1001, 0, 60, 600, {}]", leader)};
  std::vector<std::string> losses{fmt::format("[1001, 30, {}]", leader)};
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

void file(Player& player, ReportKind kind, const std::string& body, const std::string& detail) {
  player.edit([&](server::User& user) { server::storeReport(user, kind, parse(body), parse(detail)); });
}

}  // namespace

DataId reportFighter(int id) {
  return 10101 + id % kFighterKinds * 100;
}

void fileMassReport(Player& player, const MassReport& report) {
  const PostDetailType type = report.school ? PostDetailType::SchoolAttack : PostDetailType::Gathering;
  const std::string attackers = side(report.viewer, "Ann", "Rooftop Union", 100, {{900001, "Cy"}, {900002, "Dee"}});
  const std::string defenders = side(900003, "Copper Lane", "", 300, {{900004, "Eve"}});
  const std::string detail = fmt::format("[{}, [{}, [12345, 0, 20, 7], [120, 0]], [{}, {}]]", static_cast<int>(type),
                                         report.outcome, attackers, defenders);
  const std::string body = report.school ? fmt::format(R"([1, 0, {}, "1", "Copper Lane"])", report.outcome)
                                         : fmt::format(R"([1, 0, {}, "Copper Lane"])", report.outcome);
  file(player, report.school ? ReportKind::SchoolBattle : ReportKind::GatheringBattle, body, detail);
}

void fileReconReport(Player& player, int level) {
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
