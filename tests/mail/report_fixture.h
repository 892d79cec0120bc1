/*
 * Builds report details as JSON text and loads them into the mail manager, so that a popup can be
 * tested on known numbers. The smaller builders make decks and sides, which duel, raid and
 * backStreetBattle wrap into whole details, and fileReport parses the result and makes it the
 * current post. A test files its report first and then calls reopen, because the popup takes its
 * content from the current post when it is shown.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/normal_data_mgr.h"
#include "engine/widgets/text.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/net_user_info.h"
#include "support/json.h"
#include "support/lobby_driver.h"

// Reports in the wire's form for the report popups' tests, and the fixture that files them.

constexpr UserId kAnn = 100;
constexpr UserId kBob = 203;

/// Files a report with its detail and makes it the current post.
inline PostId fileReport(ReportKind kind, int viewerRole, const std::string& detail) {
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  // Static, so ids run 501, 502 and on through the whole process and no two reports share one.
  static PostId last = 500;
  const PostId id = ++last;
  mail.m_nCurrentPost = id;
  mail.LoadPost(json(
      fmt::format(R"([{}, 1, {}, [0, {}, 0, "Bob"], "2025-06-04 12:00", 1])", id, static_cast<int>(kind), viewerRole)));
  // Raised only while the detail loads and lowered before returning, so popups opened afterwards
  // find it false.
  mail.m_bReplay = true;
  mail.LoadDetailPost(id, json(detail));
  mail.m_bReplay = false;
  return id;
}

/// [user, name, guild, x, y, face, ability, battle point, deck, injured, [], [], soldiers].
inline std::string duelSide(UserId user, std::string_view name, int64_t ability, int cards, std::string_view soldiers) {
  // Card ids are user * 10 + i, so Ann's run from 1000 and Bob's from 2030. The injured list names
  // user * 10 + 1, the second card, whatever the size of the deck.
  std::string deck;
  for (int i = 0; i < cards; ++i) {
    deck += fmt::format("{}[{}, 10101, {}, 3, {}, 40, 0, 1, 100]", i ? ", " : "", user * 10 + i, i % 3, 10 + i);
  }
  return fmt::format(R"([{}, "{}", "Blue Ties", 12, 34, 10101, {}, 1000, [{}], [{}], [], [], {}])", user, name, ability,
                     deck, user * 10 + 1, soldiers);
}

// In all 60 + 40 = 100 soldiers, 30 + 5 = 35 of them lost, worth 200 + 34 = 234 points. The battle
// report's tests expect these sums.
constexpr std::string_view kSoldiers = "[[[1001, 0, 60, 200], [3002, 2, 40, 34]], [0, [[1001, 30], [3002, 5]]]]";
constexpr std::string_view kNoSoldiers = "[[], [0, []]]";

inline std::string duel(int64_t ability = 5000, int attackerCards = 5, std::string_view defenderSoldiers = kSoldiers) {
  return fmt::format("[1, [0, [1200, 0, 34, 5000000000], [55, 7]], [{}, {}]]",
                     duelSide(kAnn, "Ann", ability, attackerCards, kSoldiers),
                     duelSide(kBob, "Bob", 777, 5, defenderSoldiers));
}

inline std::string huntDeck(int cards, int maxLevel) {
  std::string deck;
  for (int i = 0; i < cards; ++i) {
    // The first card stands at the top level of its grade.
    deck += fmt::format("{}[{}, 10101, 0, 3, {}, 40, 0, 12, 900]", i ? ", " : "", 500 + i, i == 0 ? maxLevel : 2);
  }
  return "[" + deck + "]";
}

inline std::string raid(DataId boss, int health, int cards) {
  // Read from the tables rather than written out, so the first card stays at its cap when they
  // change. The 3 goes with the 3 in each huntDeck card.
  const int maxLevel = gameTables().gradeLevels(3).maxLevel;
  return fmt::format("[4, [12, 0], [[{}, 7, 0, 40, 50, {}], {}, [], [], [[2, [0, 500]], [1, [0, 20]]]]]", boss, health,
                     huntDeck(cards, maxLevel));
}

inline std::string collect(int kind, int64_t amount, int cards) {
  std::string deck;
  for (int i = 0; i < cards; ++i) deck += fmt::format("{}[{}, 10101, 1, 2, 5, 10, 0]", i ? ", " : "", 600 + i);
  return fmt::format("[5, [0, [{}, {}, 0, 0, 30]], [100, [{}01, 4, 70, 80], [{}], []]]", kind, amount, kind, deck);
}

/// Cards of 10101 (rock), 10201 (scissors) and 10301 (paper) by turns, with ids from `first`.
inline std::string alleyCards(int first, int count) {
  std::string cards;
  for (int i = 0; i < count; ++i) {
    // With first = 900 the ids run 900, 901, 902 and the cards 10101, 10201, 10301, then 10101
    // again.
    cards += fmt::format("{}[{}, {}, {}, 2, 5, 10, 0, 1, 100]", i ? ", " : "", first + i, 10101 + i % 3 * 100, i % 3);
  }
  return "[" + cards + "]";
}

inline std::string backStreetBattle(int gangCards, std::string_view rewards) {
  const std::string attackers = fmt::format(
      R"([[100, "Ann", "Blue Ties", 1, 2, 10101, 5000000000, [1, 2]], [[300, "Cy", [3, 4, 5]]],
          [[{}, [2]], [[], []], [[], []]], [], [], [[], []]])",
      alleyCards(1, 5));
  return fmt::format("[9, [0, 25], [{}, [[7, 40, 41, 3, []], [{}]], {}]]", attackers, alleyCards(900, gangCards),
                     rewards);
}

inline std::string backStreetRecon(int level, std::string_view defenders, std::string_view rewards) {
  return fmt::format("[10, [], [[7, {}, 60, 61, 5000000000], {}, {}]]", level, defenders, rewards);
}

class ReportPopups : public ::testing::Test {
 protected:
  // The driver member is built before this runs. Setting the viewer here also undoes a switch to
  // Bob made by an earlier test.
  void SetUp() override { userInfo().userId = kAnn; }

  /// Opens the popup again, as the lobby does for the next report.
  template <class Popup>
  Popup& reopen(PopupId id) {
    auto& popup = driver.open<Popup>(id);
    popup.setVisible(false);
    popup.setVisible(true);
    driver.step();
    return popup;
  }

  std::string text(std::string_view name) { return driver.get<engine::Text>(std::string(name)).text(); }

  LobbyDriver driver;
};
