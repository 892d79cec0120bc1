/*
 * Composes battle and raid reports as JSON text, feeds them to the mail as a post followed by its
 * detail, and can run the event that asks for their replay. The text grows from lines of cards to
 * sides to a whole detail, which `file` parses and loads. What ties the steps together is the
 * mail's state: the current post and the replay flag, both set before an event runs.
 */
#include "support/battle_reports.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "battle/flow/replay/battle_mode_manager.h"
#include "data/reply.h"
#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"

namespace {

// The second cell of a card repeats after 16 ids: card 100 gives 10101 + 4 * 100 = 10501, and so
// does card 116.
constexpr int kFighterKinds = 16;
constexpr std::string_view kSoldiers = "[[1001, 0, 60, 600], [3002, 2, 40, 400]]";
constexpr std::string_view kInjuredSoldiers = "[[1001, 30], [3002, 20]]";

/// The cards, whose battle points fall with their ids, and the injured among them.
std::string line(int firstId, int size) {
  std::vector<std::string> cards;
  for (int id = firstId; id < firstId + size; ++id) {
    cards.push_back(
        fmt::format("[{}, {}, {}, 3, 15, 0, 0, 1, {}]", id, 10101 + id % kFighterKinds * 100, id % 3, 1000 - id));
  }
  // Battle points are 1000 - id, so the last two ids are the weakest: `line(100, 5)` holds cards
  // 100 to 104 and names 103 and 104 as injured.
  return fmt::format("[{}], [{}, {}]", fmt::join(cards, ", "), firstId + size - 2, firstId + size - 1);
}

// `firstId` is the player's own id as well as the first card's. A mass battle uses 30 ids from
// there, so Ann's 100 to 129 stay apart from Bob's 203 to 232.
std::string side(std::string_view name, int firstId, bool massBattle) {
  const auto player = fmt::format(R"({}, "{}", "", 1, 1, 10101, 5000)", firstId, name);
  if (!massBattle) {
    return fmt::format("[{}, 5000, {}, [], [], [{}, [0, {}]]]", player, line(firstId, 5), kSoldiers, kInjuredSoldiers);
  }
  return fmt::format("[[{}, []], [], [[{}], [{}], [{}]], [], [], [{}, {}]]", player, line(firstId, 10),
                     line(firstId + 10, 10), line(firstId + 20, 10), kSoldiers, kInjuredSoldiers);
}

/// The texts live only through the call, as a reply's do: the mail keeps copies of what it reads, so a report filed in
/// each round of a long run keeps no more than the game does.
PostId file(ReportKind kind, int result, const std::string& detail) {
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  // Takes the next id and makes it the current post in one step.
  const PostId id = ++mail.m_nCurrentPost;
  const Json::Value post = parseJson(fmt::format(R"([{}, {}, {}, [0, {}, 0, "Bob"], "", 1])", id, ePostTabType::Battle,
                                                 static_cast<int>(kind), result))
                               .value();
  mail.LoadPost(post);
  // Stays set on return: `replayRaid` runs its event with it, while `fileBattleReport` clears it.
  mail.m_bReplay = true;
  const Json::Value report = parseJson(detail).value();
  mail.LoadDetailPost(id, report);
  return id;
}

}  // namespace

PostId fileBattleReport(const ReportRecipe& recipe) {
  // A school battle counts as a mass battle, and `school` wins where both are set.
  const bool massBattle = recipe.massBattle || recipe.school;
  const ReportKind kind = recipe.school ? ReportKind::SchoolBattle
                          : massBattle  ? ReportKind::GatheringBattle
                                        : ReportKind::SingleBattle;
  const PostDetailType detail = recipe.school ? PostDetailType::SchoolAttack
                                : massBattle  ? PostDetailType::Gathering
                                              : PostDetailType::Battle;
  const PostId id = file(kind, recipe.playerAttacks ? 0 : 1,
                         fmt::format("[{}, [{}], [{}, {}]]", static_cast<int>(detail), recipe.outcome,
                                     side("Ann", 100, massBattle), side("Bob", 203, massBattle)));
  GamePostManager::getInstancePtr()->m_bReplay = false;
  return id;
}

PostId replayBattle(const ReportRecipe& recipe) {
  const PostId id = fileBattleReport(recipe);
  GamePostManager::getInstancePtr()->m_bReplay = true;
  // Set before the event, since the recipe does not reach the replay in any other way.
  BattleModeManager::getInstancePtr()->isFiveOnFive = !recipe.massBattle && !recipe.school;
  LayerEventMgr::RunLayerEvent(EventId::GoToBattleReplay);
  return id;
}

void replayRaid(int bossHealth) {
  constexpr std::string_view kRaiders = "[[1, 10701, 0, 2, 9], [2, 10801, 1, 2, 8], [3, 11201, 2, 3, 12]]";
  file(ReportKind::Raid, 0, fmt::format("[4, [0], [[200002, 3, 0, 1, 1, {}], {}]]", bossHealth, kRaiders));
  LayerEventMgr::RunLayerEvent(EventId::GoToRaidReplay);
}
