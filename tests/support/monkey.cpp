/*
 * Plays the game with random input from one seeded generator until the planned actions are done,
 * the game has quit or a fault turns up. `play` goes to the starting place, then loops: count the
 * place, act once, note the popups, and turn diagnostics misses or a recorded problem into a
 * fault. `check` hangs on the director's update hook, so it sees the frames inside an action too,
 * but only writes to `problem_`, which the loop throws once the action has returned. Faults are
 * exceptions that `play` catches and reports as test failures. The crash handlers reach the same
 * report through `running`.
 */
#include "support/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/diagnostics.h"
#include "engine/scene/director.h"
#include "engine/widgets/widget.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_mgr.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "support/campaigner.h"
#include "support/city_map.h"
#include "support/facility_ring.h"
#include "support/monkey_scene.h"
#include "support/net/wire_mangler.h"
#include "support/player.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/game_msg_popup.h"

using namespace engine;
using namespace monkey_scene;

// Set by the sanitizer runtime when there is one.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the runtime's own name, which this only declares.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

constexpr size_t kRememberedActions = 24;
// Seconds of the director's running time, as `check` sums them up, and so is the limit for
// commands.
constexpr double kLockPatience = 10;
constexpr double kCommandPatience = 60;
// Indexed by the result of `whereNow`, and by `Place` for its first three values, so the order of
// these names, of `visits_` and of `Place` must agree.
constexpr std::array kPlaceNames{"lobby", "city map", "battle", "elsewhere"};
/// Back in the lobby, one action in so many is a march into a stage, when the plan asks for battle.
constexpr uint32_t kMarchOdds = 5;
constexpr int kStagesInChapter = 7;
// Counted in frames, one `step` each, not in seconds.
constexpr int kShowPatience = 180;
constexpr int kClosingTries = 3;
constexpr Driver::Seconds kHeldUpWait{0.5};

/// The starts that a HUD button opens: the button, and the popup that must show.
struct HudStart {
  Monkey::Place place;
  const char* name;
  const char* button;
  PopupId popup;
};
// Looked up by `place`, so the order is free. A `Place` after `Battle` needs a row here or its own
// branch in both `goToStart` and `placeName`; without one, `placeName` would index `kPlaceNames`
// with a value it has no name for.
constexpr std::array kHudStarts{
    HudStart{Monkey::Place::Management, "management list", "button_management", PopupId::Management},
    HudStart{Monkey::Place::Shop, "shop", "button_shop", PopupId::Shop},
    HudStart{Monkey::Place::Summons, "summons", "button_summon", PopupId::Summons},
    HudStart{Monkey::Place::Bag, "bag", "button_inventory", PopupId::Consume},
    HudStart{Monkey::Place::Guild, "guild popup", "button_guild", PopupId::Guild},
    HudStart{Monkey::Place::MailBox, "mail box", "button_mailbox", PopupId::Post},
    HudStart{Monkey::Place::Chat, "chat window", "bg_chat", PopupId::Chat},
    HudStart{Monkey::Place::Arena, "arena", "button_arena", PopupId::ArenaRank},
};

// The monkey whose `play` is under way, or null. A global, because a signal handler and the
// sanitizer's callback are given no object to work on.
const Monkey* running = nullptr;

void printRunning() {
  if (running) std::cerr << "\n" << running->report() << std::endl;
}

// Puts the default action back before raising the signal again, so that the process still ends by
// the same signal and the handler does not run twice.
extern "C" void onFatalSignal(int signal) {
  printRunning();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The static's initialiser runs once per process, so that the handlers are installed once however
// many monkeys a test program makes.
void watchForCrashes() {
  static const bool watching = [] {
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, onFatalSignal);
    // The symbol is weak: without a sanitizer runtime its address is null and must not be called.
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(printRunning);
    return true;
  }();
  (void)watching;
}

// A `std::runtime_error`, so that the one handler in `play` takes it together with exceptions from
// the game.
class MonkeyFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Unset and empty both give the fallback. Text that does not begin with a number makes
// `std::stoul` throw.
uint32_t fromEnvironment(const char* name, uint32_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? static_cast<uint32_t>(std::stoul(text)) : fallback;
}

/// Where the back key ends the game without asking, which would end the run too.
bool backEndsTheGame(SceneType scene) {
  using enum SceneType;
  return scene == Loading || scene == Relogin || scene == Test || scene == CardMode || scene == RaidPlay;
}

}  // namespace

Monkey::Plan Monkey::fromEnvironment(Plan plan) {
  // The leading colons pick the free function above; the bare name would find this member.
  plan.seed = ::fromEnvironment("MONKEY_SEED", plan.seed);
  plan.actions = static_cast<int>(::fromEnvironment("MONKEY_ACTIONS", static_cast<uint32_t>(plan.actions)));
  // The plan's own choice goes in as 1 or 0, and any number but 0 turns the trouble on.
  plan.mangleWire = ::fromEnvironment("MONKEY_TROUBLED", plan.mangleWire ? 1 : 0) != 0;
  return plan;
}

Monkey::Monkey(Player& player, const Plan& plan) : player_{player}, plan_{plan}, random_{plan.seed} {
  watchForCrashes();
  // A link would open the browser.
  player_.muteHost("openWebURL");
}

Monkey::~Monkey() {
  // The hook captures `this`, so it must not outlive the monkey.
  Director::instance().afterUpdate = nullptr;
  if (running == this) running = nullptr;
}

void Monkey::play() {
  // Set before the way to the start, so that a crash there is reported too.
  running = this;
  try {
    goToStart();
    noteScreens();
    // Taken after the way to the start, so that the first `check` does not count that time as
    // waiting.
    lastRunningTime_ = Director::instance().runningTime();
    // Made only now, so that the way to the start is not troubled.
    if (plan_.mangleWire) mangler_ = std::make_unique<WireMangler>(plan_.seed);
    Director::instance().afterUpdate = [this] { check(); };
    for (; done_ < plan_.actions && !player_.hasQuit(); ++done_) {
      ++visits_[whereNow(player_)];
      act();
      noteScreens();
      for (const diagnostics::Miss& miss : diagnostics::take()) {
        // `fault` throws, so the next line is reached only over a troubled wire. There the set
        // lets each distinct miss be printed once.
        if (!plan_.mangleWire) fault(miss.describe());
        if (garbledMisses_.insert(miss.describe()).second) fmt::print("Of a troubled message: {}\n", miss.describe());
      }
      if (!problem_.empty()) fault(problem_);
    }
  } catch (const std::exception& error) {
    // Off before the failure is written, so that `check` does not run on during the screenshot.
    Director::instance().afterUpdate = nullptr;
    ADD_FAILURE() << error.what() << "\n" << report();
    try {
      fmt::print("The screen: {}\n", player_.screenshot(fmt::format("monkey_{}", plan_.seed)).string());
    } catch (const std::exception&) {
      // Not every fault leaves a screen to take.
    }
  }
  Director::instance().afterUpdate = nullptr;
  running = nullptr;
  printSummary();
  // Last, because both the report and the summary read the mangler's counts or last change.
  mangler_.reset();
}

void Monkey::printSummary() const {
  fmt::print(
      "Monkey seed {} from the {}: {} actions{}; {} in the lobby, {} on the city map, {} in battle, {} elsewhere\n",
      plan_.seed, placeName(), done_, player_.hasQuit() ? " until the game was quit" : "", visits_[0], visits_[1],
      visits_[2], visits_[3]);
  fmt::print("  {} kinds of popup shown{}{}\n", screens_.size(), std::getenv("MONKEY_SCREENS") ? ": " : "",
             std::getenv("MONKEY_SCREENS") ? fmt::format("{}", fmt::join(screens_, ", ")) : "");
  if (!mangler_) return;
  const WireMangler::Counts& counts = mangler_->counts();
  fmt::print("  of {} replies and {} pushes, {} lost, {} held back, {} cut short, {} retyped\n", counts.replies,
             counts.pushes, counts.dropped, counts.delayed, counts.truncated, counts.retyped);
}

const char* Monkey::placeName() const {
  if (plan_.start == Place::Board) return "work-status board";
  if (plan_.start == Place::Ring) return "staff's ring";
  if (plan_.start == Place::ArenaBattle) return "arena's fight";
  if (plan_.start == Place::Reports) return "mail box's reports";
  for (const HudStart& start : kHudStarts) {
    if (start.place == plan_.start) return start.name;
  }
  return kPlaceNames[static_cast<size_t>(plan_.start)];
}

void Monkey::goToStart() {
  switch (plan_.start) {
    case Place::Lobby: break;
    case Place::CityMap: openCityMap(player_); break;
    case Place::Battle: startTheSecondStage(player_); break;
    case Place::Board:
      player_.tap("button_arrow");
      player_.run(1s);
      break;
    case Place::Ring: openFacilityFromRing(); break;
    case Place::Reports:
      player_.tap("button_mailbox");
      player_.waitFor("button_battle");
      player_.run(0.5s);
      player_.tap("button_battle");
      player_.run(0.5s);
      break;
    case Place::ArenaBattle:
      player_.tap("button_arena");
      player_.waitFor("button_battle_start");
      player_.run(0.5s);
      player_.tap("button_battle_start");
      player_.waitForScene(SceneType::ArenaPlay, 60s);
      break;
    default:
      // The popup is looked up afresh on each try and must be visible, not merely present; the
      // half second after it lets it settle before the first action.
      for (const HudStart& start : kHudStarts) {
        if (start.place != plan_.start) continue;
        player_.tap(start.button);
        player_.waitUntil([&start] {
          Scene* scene = Director::instance().runningScene();
          BaseLayer* layer = scene ? findLayer(*scene) : nullptr;
          const CGameUI* popup = layer ? layer->FindPopupUI(start.popup) : nullptr;
          return popup && popup->isVisible();
        });
        player_.run(0.5s);
      }
      break;
  }
}

void Monkey::openFacilityFromRing() {
  // The remainder picks the member and the quotient picks the button, so neighbouring seeds go
  // through the members first. With 10 members and 4 buttons, seed 27 would give member 7 and,
  // from 2 % 4 + 1, button 3.
  GameSchoolNpcButtonPopup& ring = openRing(player_, SchoolNpc{static_cast<int>(plan_.seed % kSchoolNpcCount)});
  const auto buttons = static_cast<uint32_t>(ring.ring().size());
  if (buttons == 0) throw MonkeyFault{"the ring has no buttons"};
  press(player_, ring, static_cast<int>(plan_.seed / kSchoolNpcCount % buttons) + 1);
}

void Monkey::noteScreens() {
  Scene* scene = Director::instance().runningScene();
  BaseLayer* layer = scene ? findLayer(*scene) : nullptr;
  if (!layer) return;
  // The screens, popups and boxes that show, with the pages and panels they hold.
  const std::function<void(const Node&)> visit = [this, &visit](const Node& node) {
    // A hidden node hides what it holds, so its whole branch is left out.
    if (!node.isVisible()) return;
    if (dynamic_cast<const CGameUI*>(&node)) screens_.insert(kindOf(node));
    for (const Node* child : node.children()) visit(*child);
  };
  for (const LayerTier tier : {LayerTier::Ui, LayerTier::Popup, LayerTier::MsgPopup}) {
    if (const Node* nodes = layer->tier(tier)) visit(*nodes);
  }
}

void Monkey::act() {
  // Asked whether to quit, the monkey stays: the run would end there. A box that opened over the question is dealt
  // with first, as a player would.
  if (Scene* scene = Director::instance().runningScene()) {
    const BaseLayer* layer = findLayer(*scene);
    const GameMsgPopup* box = layer ? layer->IsOpenMsgPopup(MessageId::AskExit) : nullptr;
    // The button is found by name alone and could belong to another box, hence the `isWithin` test
    // below.
    const Node* stay = box && box->isVisible() && isFrontBox(*layer, *box) ? player_.find("Button_close") : nullptr;
    if (stay && stay->isWithin(box)) {
      note("stay in the game");
      // Buttons wait while a lock stands or a screen slides.
      const bool heldUp = isLocked() || LayerEventMgr::IsCheckRunningAction();
      player_.tapAt(middleOf(*stay));
      if (!heldUp && isAsked()) fault("the question whether to leave stays after its cancel button is tapped");
      // Held up, it gives the screen time, so that a lock that never lifts is seen soon.
      if (heldUp) player_.run(kHeldUpWait);
      return;
    }
  }
  // The odds are drawn only when the other two conditions hold, so a plan without `backToBattle`
  // uses up no number here.
  if (plan_.backToBattle && whereNow(player_) == 0 && below(kMarchOdds) == 0) return marchIntoStage();
  // Out of 100: 40 tap a button, 12 tap a point, 10 drag, 7 go back, 11 wait, 4 turn the wheel, 4
  // type, 5 leave the game and 7 jump the clock. The limits below are running sums, so changing
  // one also shifts the share of its neighbour.
  const uint32_t roll = below(100);
  if (roll < 40) return tapSomeButton();
  if (roll < 52) {
    const Vec2 point = somePoint();
    note(fmt::format("tap at ({:.0f}, {:.0f})", point.x, point.y));
    return player_.tapAt(point);
  }
  if (roll < 62) {
    const Vec2 from = somePoint();
    const Vec2 to = somePoint();
    const float seconds = between(0.05F, 1.0F);
    note(
        fmt::format("drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {:.2f} s", from.x, from.y, to.x, to.y, seconds));
    return player_.drag(from, to, Driver::Seconds{seconds});
  }
  if (roll < 69) {
    if (backEndsTheGame(player_.sceneType())) {
      note("wait a frame, where back would end the game");
      return player_.step();
    }
    note("back");
    return player_.back();
  }
  if (roll < 80) {
    const float seconds = between(0.1F, 3.0F);
    note(fmt::format("wait {:.2f} s", seconds));
    return player_.run(Driver::Seconds{seconds});
  }
  if (roll < 84) {
    const Vec2 point = somePoint();
    const float notches = between(-3.0F, 3.0F);
    note(fmt::format("wheel {:.1f} at ({:.0f}, {:.0f})", notches, point.x, point.y));
    return player_.wheelAt(point, notches);
  }
  // Without a focused text field, rolls 84 to 87 fall through to leaving the game, which then has
  // 9 in 100.
  if (roll < 88 && Director::instance().input().textFocus()) {
    note("type \"Monkey 7\"");
    return player_.type("Monkey 7");
  }
  if (roll < 93) {
    const auto away = Driver::Seconds{between(1.0F, 3600.0F)};
    note(fmt::format("leave the game for {:.0f} s", away.count()));
    player_.stayAway(away);
    return player_.step();
  }
  const auto jump = Driver::Seconds{between(1.0F, 7200.0F)};
  note(fmt::format("jump the clock by {:.0f} s", jump.count()));
  player_.moveClock(jump);
  player_.step();
}

void Monkey::tapSomeButton() {
  std::vector<Widget*> touchable;
  // Mostly a button of the popup in front, as a player would, so that runs go deep into popups and their sub-popups.
  Node* front = frontPopup();
  // Three times in four the search stays within the front popup. Otherwise, or when that popup
  // offers nothing, the list is still empty and the whole scene is searched.
  if (front && below(4) != 0) collectTouchable(*front, touchable);
  if (touchable.empty()) {
    if (Scene* scene = Director::instance().runningScene()) collectTouchable(*scene, touchable);
  }
  if (touchable.empty()) {
    note("wait a frame, with nothing to tap");
    return player_.step();
  }
  const Widget& widget = *touchable[below(static_cast<uint32_t>(touchable.size()))];
  // The point and the path are read before any input, and noted first, so that the report names
  // the button even if the tap crashes the game.
  const Vec2 point = middleOf(widget);
  // One in eight is held for a second, to reach what answers a long press.
  const bool held = below(8) == 0;
  note(fmt::format("{} \"{}\" at ({:.0f}, {:.0f})", held ? "hold" : "tap", widget.path(), point.x, point.y));
  if (held) {
    Director::instance().input().touch(TouchPhase::Began, point, 0);
    player_.run(1s);
    Director::instance().input().touch(TouchPhase::Ended, point, 0);
    return player_.step();
  }
  player_.tapAt(point);
}

void Monkey::marchIntoStage() {
  note("march into a stage");
  // Back closes what the monkey left open, as a player would; from the chapter map itself the first step is done.
  // Whatever else stands in the way ends the march, and the monkey plays on from there.
  for (int tries = 0; tries < kClosingTries && (shows(LayerTier::Popup) || shows(LayerTier::MsgPopup)); ++tries) {
    player_.back();
    player_.run(0.5s);
  }
  if (plan_.start == Place::ArenaBattle) {
    // The arena's fight in place of a stage.
    if (!player_.sees("button_battle_start") && !tapWhenShown("button_arena")) return note("  which ends: no arena");
    if (!tapWhenShown("button_battle_start")) note("  which ends: no fight to start");
    return;
  }
  // With the chapter map already open there is no need for the lobby's button.
  if (!player_.sees("name_chapter") && !tapWhenShown("button_stage")) return note("  which ends: no way to the stages");
  if (!showsSoon("name_chapter")) return note("  which ends: no chapter map");
  std::vector<std::string> open;
  for (int stage = 1; stage <= kStagesInChapter; ++stage) {
    // A stage counts as open when its `bg_on` shows. Only those are drawn from, so the choice is
    // never a stage without it.
    if (player_.sees(fmt::format("stage_{} > bg_on", stage))) open.push_back(fmt::format("stage_{}", stage));
  }
  if (open.empty()) return note("  which ends: no stage is open");
  const std::string& stage = open[below(static_cast<uint32_t>(open.size()))];
  note(fmt::format("  to {}", stage));
  if (!tapWhenShown(stage + " > button_select")) return note("  which ends: the stage cannot be chosen");
  if (!tapWhenShown("button_start")) note("  which ends: no start button");
}

// Steps until the node shows or the frames run out. It looks again after the pause, because a node
// can vanish while its screen is still moving.
bool Monkey::showsSoon(const std::string& name) {
  for (int frame = 0; frame < kShowPatience && !player_.sees(name); ++frame) player_.step();
  if (!player_.sees(name)) return false;
  // Let it slide or fade in first.
  player_.run(0.5s);
  return player_.sees(name);
}

bool Monkey::tapWhenShown(const std::string& name) {
  if (!showsSoon(name)) return false;
  // `find` is used without a null test because `showsSoon` has just seen the same name and no
  // frame has run since.
  player_.tapAt(middleOf(*player_.find(name)));
  return true;
}

void Monkey::check() {
  // Comes before the early return below, so that held messages still arrive after a problem has
  // been recorded.
  if (mangler_) mangler_->deliverDue();
  const double now = Director::instance().runningTime();
  // Stores the new time and yields the old one: from 12.0 to 12.5 gives 0.5.
  const double elapsed = now - std::exchange(lastRunningTime_, now);
  const bool idle = NNetworkMgr::getInstancePtr()->isIdle();
  // One frame without the lock, or with a command pending, starts the count again, so only an
  // unbroken stand reaches the limit.
  lockedIdle_ = idle && isLocked() ? lockedIdle_ + elapsed : 0;
  // Falls back to 0 only on an idle frame, so commands that follow each other without one are
  // counted as a single wait.
  pending_ = idle ? 0 : pending_ + elapsed;
  // Keeps the first problem, which is the one the action ends with. Throwing here would unwind
  // through the game's own update.
  if (!problem_.empty()) return;
  if (lockedIdle_ > kLockPatience) {
    problem_ = fmt::format("the touch lock has stood for {:.0f} s with no command pending, at game speed {}",
                           kLockPatience, Director::instance().scheduler().timeScale());
  } else if (pending_ > kCommandPatience) {
    problem_ = fmt::format("a command has been pending for {:.0f} s", kCommandPatience);
  }
}

void Monkey::note(std::string action) {
  static const bool verbose = std::getenv("MONKEY_VERBOSE") != nullptr;
  // `done_` rises only after an action has ended, so the one under way has number `done_ + 1`.
  // Several notes of one march share their number.
  lastActions_.push_back(fmt::format("{:>6}  {}", done_ + 1, std::move(action)));
  if (verbose) fmt::print("{}\n", lastActions_.back());
  // Adds first and trims after, so the 25th note pushes out the first.
  if (lastActions_.size() > kRememberedActions) lastActions_.pop_front();
}

void Monkey::fault(const std::string& problem) const {
  throw MonkeyFault{problem};
}

std::string Monkey::report() const {
  std::string text =
      fmt::format("Monkey seed {}, from the {}{}, after {} of {} actions. The last actions:\n", plan_.seed, placeName(),
                  plan_.mangleWire ? ", with a troubled wire" : "", done_, plan_.actions);
  for (const std::string& action : lastActions_) text += action + "\n";
  if (mangler_) text += "The last message: " + mangler_->lastChange() + "\n";
  // The action that failed is not in `done_` yet: a fault in the 13th leaves 12 there, and 13
  // actions are needed to meet it again.
  text += fmt::format("Again: MONKEY_SEED={} MONKEY_ACTIONS={}", plan_.seed, done_ + 1);
  return text;
}

// Both ends can come up, in steps of a ten-thousandth of the range. A draw of 2500 between 0.1 and
// 3.0 gives 0.1 + 2.9 * 0.25 = 0.825.
float Monkey::between(float low, float high) {
  return low + (high - low) * static_cast<float>(random_() % 10001) / 10000.0F;
}

Vec2 Monkey::somePoint() {
  const Size frame = Director::instance().frameSize();
  // Braces evaluate from left to right, so x always takes the earlier number and a seed gives the
  // same point with every compiler.
  return {between(0, frame.width - 1), between(0, frame.height - 1)};
}
