#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "engine/scene/geometry.h"

class Player;
class WireMangler;

/// Plays the game at random, from a seed: taps buttons that are shown and enabled and points anywhere, drags, presses
/// back, leaves the game and comes back, and jumps the clock. The same seed gives the same actions.
///
///     Player player{Account::afterTutorial()};
///     Monkey{player, {.seed = 7, .actions = 300, .start = Monkey::Place::CityMap}}.play();
///     Monkey{player, {.seed = 8, .actions = 5000, .start = Monkey::Place::Battle, .backToBattle = true}}.play();
///
/// A run fails the test, with its seed and its last actions, on an exception, a diagnostics miss, a touch lock that
/// stays up for 10 s of game time while no command is pending, a command that stays pending for a minute, or a question
/// whether to leave that stays when its cancel button is tapped with nothing in front of it. A crash
/// or a sanitizer report prints the same before the process ends. Over a troubled wire, where a damaged id may name
/// no picture or row, misses are printed instead.
class Monkey {
 public:
  /// Where a run starts. Past `Arena`, it starts in a popup that a HUD button opens, in the work-status board, or in
  /// a facility that a member of staff's ring opens (whose member and button follow from the seed), or in a fight of
  /// the arena, which needs an arena deck and a ticket, or on the mail box's tab of reports.
  enum class Place {
    Lobby,
    CityMap,
    Battle,
    MailBox,
    Chat,
    Guild,
    Arena,
    Management,
    Shop,
    Summons,
    Bag,
    Board,
    Ring,
    ArenaBattle,
    Reports
  };

  struct Plan {
    uint32_t seed = 1;
    int actions = 200;
    Place start = Place::Lobby;
    /// Whether replies and pushes are troubled too; see `WireMangler`.
    bool mangleWire = false;
    /// Whether, found in the lobby, it now and then walks back into a stage through the chapter map, the stage's card
    /// and its start button (from an arena's fight, into the next fight), so that most of a run from a battle is
    /// spent in battle.
    bool backToBattle = false;
  };

  /// The plan with `MONKEY_SEED` and `MONKEY_ACTIONS` from the environment in place of its own numbers, when set, and
  /// with `MONKEY_TROUBLED` (1 or 0) in place of its choice of wire.
  [[nodiscard]] static Plan fromEnvironment(Plan plan);

  Monkey(Player& player, const Plan& plan);
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;
  ~Monkey();

  /// Goes to the starting place and plays the plan's actions, or until the game has been quit.
  void play();
  /// The actions so far.
  [[nodiscard]] int done() const { return done_; }
  /// The seed, the mode and the last actions.
  [[nodiscard]] std::string report() const;

 private:
  void goToStart();
  void openFacilityFromRing();
  /// Notes the popups that show, for the summary.
  void noteScreens();
  void act();
  void tapSomeButton();
  void marchIntoStage();
  /// Whether the node shows within a few seconds; `tapWhenShown` also taps it then.
  bool showsSoon(const std::string& name);
  bool tapWhenShown(const std::string& name);
  void check();
  void printSummary() const;
  void note(std::string action);
  [[nodiscard]] const char* placeName() const;
  [[noreturn]] void fault(const std::string& problem) const;

  uint32_t below(uint32_t bound) { return bound == 0 ? 0 : random_() % bound; }
  float between(float low, float high);
  engine::Vec2 somePoint();

  Player& player_;
  Plan plan_;
  std::mt19937 random_;
  std::unique_ptr<WireMangler> mangler_;
  std::deque<std::string> lastActions_;
  int done_ = 0;
  /// Actions begun in the lobby, on the city map, in battle and elsewhere.
  std::array<int, 4> visits_{};
  /// Game time of the frames for which the lock has stood with nothing pending, and for which a command has pended.
  double lockedIdle_ = 0;
  double pending_ = 0;
  double lastRunningTime_ = 0;
  /// Misses over a troubled wire, where an id that arrived damaged names nothing.
  std::set<std::string> garbledMisses_;
  /// The kinds of popup that have shown.
  std::set<std::string> screens_;
  /// A fault seen in the middle of a frame, for the end of the action.
  std::string problem_;
};
