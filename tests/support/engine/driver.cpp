/*
 * Advances the engine's shared director frame by frame, finds nodes by name in the visible tree
 * and sends touches, keys and text to its input. Waits, gestures and captures all pass time
 * through `frame`, which lets pending work finish, moves the clock, updates the scene and records
 * it into the draw list that captures and checks rasterise. One walk of the visible tree serves
 * lookups by name, texts and the words quoted in failures. The director, clock, files, store and
 * generator are shared by the whole process, so a driver sets them up when it starts and must go
 * before the next one is made.
 */
#include "support/engine/driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/diagnostics.h"
#include "engine/core/game_thread.h"
#include "engine/core/random.h"
#include "engine/net/network_activity.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Driver::Seconds kFrame{Director::kFixedStep};
constexpr uint32_t kSeed = 1;
// Every touch uses this one finger, so a gesture has to be lifted or cancelled before another
// begins.
constexpr int kFinger = 0;
// The spaces belong to the separator: "a>b" is read as a single name.
constexpr std::string_view kBelow = " > ";
/// Real time that a frame gives to background work.
constexpr auto kWorkLimit = 10s;
/// Real time that a wait gives, once its game time is up, to what comes unannounced from other threads.
constexpr auto kGrace = 1s;

Director& director() {
  return Director::instance();
}

Input& input() {
  return director().input();
}

/// Kept from one capture to the next, and never destroyed at exit: it is slow to make, and unloading the graphics
/// driver would turn its caches into leak reports.
std::unique_ptr<OffscreenSurface>& keptSurface() {
  static auto* surface = new std::unique_ptr<OffscreenSurface>;
  return *surface;
}

/// Draws the frames of a checked run; kept as the capture's surface is.
std::unique_ptr<OffscreenSurface>& checkingSurface() {
  static auto* surface = new std::unique_ptr<OffscreenSurface>;
  return *surface;
}

// Rounds to the nearest frame, so a quotient that falls just short of a whole number loses none:
// 0.25 s is 15 frames. Less than half a frame gives 0.
int framesIn(Driver::Seconds duration) {
  return static_cast<int>(std::lround(duration / kFrame));
}

Vec2 middleOf(const Node& node) {
  return node.toWorld(node.contentSize().center());
}

// Only the middle decides: a node that is half outside still counts while its middle is inside.
bool isOnScreen(const Node& node) {
  return Rect::of({}, director().frameSize()).contains(middleOf(node));
}

// A hidden node cuts off its whole subtree. The children are copied because sorting must not
// disturb the node's own list.
void collectVisible(Node& node, std::vector<Node*>& nodes) {
  if (!node.isVisible()) return;
  std::vector<Node*> children(node.children().begin(), node.children().end());
  // Stable, so that siblings of equal order keep their places: orders 0, 1, 0 are visited first,
  // third, second.
  std::ranges::stable_sort(children, {}, &Node::zOrder);
  nodes.push_back(&node);
  for (Node* child : children) collectVisible(*child, nodes);
}

/// Parents before their children, and siblings back to front.
std::vector<Node*> visibleNodes(Node* root) {
  std::vector<Node*> nodes;
  if (root) collectVisible(*root, nodes);
  return nodes;
}

std::vector<std::string> visibleTexts(Node* root) {
  std::vector<std::string> texts;
  for (const Node* node : visibleNodes(root)) {
    if (std::string text = node->displayedText(); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

// Splits at the last separator: for "a > b > c" the node must be named c, and some ancestor must
// match "a > b". Each ancestor is tried in turn, so a nearer b with no a above it does not end the
// search.
bool matches(const Node& node, std::string_view query) {
  const size_t split = query.rfind(kBelow);
  if (split == std::string_view::npos) return node.name() == query;
  if (node.name() != query.substr(split + kBelow.size())) return false;
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (matches(*above, query.substr(0, split))) return true;
  }
  return false;
}

/// The ancestors that may take a touch on a node's behalf, as a button does for its label or a list for its row.
std::vector<const Node*> containersAt(const Node& node, Vec2 point) {
  std::vector<const Node*> containers;
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (above->containsWorldPoint(point)) containers.push_back(above);
  }
  return containers;
}

}  // namespace

Driver::Driver(Size frameSize)
    : searchPaths_(Files::instance().searchPaths()), drawList_(std::make_unique<DrawList>()) {
  director().reset();
  (void)diagnostics::take();
  Files::instance().setWritablePath(dataDir_.path());
  KeyValueStore::instance().open(dataDir_.file(KeyValueStore::kFileName));
  Clock::instance().freezeAt(kStartTime);
  Clock::instance().setUtcOffset(0s);
  Random::instance().seed(kSeed);
  director().setFrameSize(frameSize);
  director().runScene(make<Scene>());
}

Driver::~Driver() {
  director().reset();
  // Turns the store away from the file in the data directory while `dataDir_` still exists;
  // members are destroyed only after this body.
  KeyValueStore::instance().open({});
  Files::instance().setSearchPaths(searchPaths_);
  Clock::instance().reset();
  // Taken after the resets above, so that misses recorded while the scene is torn down count too.
  for (const diagnostics::Miss& miss : diagnostics::take()) ADD_FAILURE() << miss.describe();
  if (framesChecked_ != 0) {
    std::cout << fmt::format("{} frames checked, {} of them over a copied still bottom\n", framesChecked_,
                             framesCopied_);
  }
  // Up to three differing frames have each been reported by `checkFrame`; the total is told only
  // from the fourth on.
  if (framesUnlike_ > 3) ADD_FAILURE() << framesUnlike_ << " frames in all differed with the renderer's shortcuts";
}

Scene& Driver::scene() const {
  if (!director().runningScene()) fail("no scene is running");
  return *director().runningScene();
}

// Uses `texts`, which copes with having no running scene; `scene` would call back into here.
void Driver::fail(const std::string& problem) const {
  throw DriverError(fmt::format("{}\nThe screen says: {}", problem, fmt::join(texts(), " | ")));
}

// Time

void Driver::frame(Seconds elapsed) {
  // Both waits come before the clock moves, so that real time spent on background work does not
  // pass as game time, and before `start`, so that it stays out of `lastFrameWork_`.
  settleNetwork(kWorkLimit);
  game_thread::waitForPendingWork(kWorkLimit);
  moveClock(elapsed);
  const auto start = std::chrono::steady_clock::now();
  director().update(static_cast<float>(elapsed.count()));
  drawList_->begin(director().frameSize());
  director().draw(*drawList_);
  director().endFrame();
  lastFrameWork_ = std::chrono::steady_clock::now() - start;
  ++frames_;
  if (checksEvery() != 0 && frames_ % checksEvery() == 0) checkFrame();
}

// The variable is read once, at the first call. Unset means no checks; a value below 1, or one
// that is no number, is raised to 1 and checks each frame.
int Driver::checksEvery() {
  static const int every = [] {
    const char* value = std::getenv("CORVANE_CHECK_FRAMES");
    return value ? std::max(1, std::atoi(value)) : 0;
  }();
  return every;
}

void Driver::checkFrame() {
  auto& surface = checkingSurface();
  if (!surface) {
    surface = std::make_unique<OffscreenSurface>(RendererOptions{.stillBottom = Shortcut::On,
                                                                 .handOverInParts = Shortcut::On,
                                                                 .canvasWaits = Shortcut::On,
                                                                 .checksShortcuts = true});
  }
  // The surface outlives the driver and its count runs on, so only a rise during this draw speaks
  // of this frame.
  const uint64_t unlike = surface->framesUnlike();
  surface->draw(*drawList_);
  ++framesChecked_;
  if (surface->copiedIndices() != 0) ++framesCopied_;
  // The first few are told; the rest are counted as the driver goes.
  if (surface->framesUnlike() != unlike && ++framesUnlike_ <= 3) {
    ADD_FAILURE() << fmt::format(
        "frame {} of the driver, drawn with the renderer's shortcuts ({} indices copied, {} "
        "parts), differs from the same drawn without them; the screen says: {}",
        framesChecked_, surface->copiedIndices(), surface->partsHandedOver(), fmt::join(texts(), " | "));
  }
}

void Driver::step(int frames) {
  for (int count = 0; count < frames; ++count) frame(kFrame);
}

void Driver::run(Seconds duration) {
  step(framesIn(duration));
}

// The clock takes whole microseconds: a frame of 1/60 s moves it by 16667, so 60 frames make
// 1.00002 s.
void Driver::moveClock(Seconds amount) {
  Clock::instance().advance(std::chrono::round<std::chrono::microseconds>(amount));
}

// The condition is tested before each frame, so one that already holds costs no time. The default
// 10 s allow 600 frames.
void Driver::waitUntil(const std::function<bool()>& condition, Seconds limit, std::string_view what) {
  for (int left = framesIn(limit); left > 0; --left) {
    if (condition()) return;
    step();
  }
  // Game time is used up by now, so these frames have no length; they only let results from other
  // threads arrive.
  const auto deadline = std::chrono::steady_clock::now() + kGrace;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) fail(fmt::format("waited {} s for {}", limit.count(), what));
    std::this_thread::sleep_for(5ms);
    frame(0s);
  }
}

Node& Driver::waitFor(std::string_view name, Seconds limit) {
  waitUntil([&] { return sees(name); }, limit, fmt::format("\"{}\"", name));
  // No frame runs between the condition holding and this lookup, so it finds the node again.
  return *find(name);
}

// A node that has merely moved off the screen is still seen; it has to be hidden or removed.
void Driver::waitUntilGone(std::string_view name, Seconds limit) {
  waitUntil([&] { return !sees(name); }, limit, fmt::format("\"{}\" to go", name));
}

void Driver::waitForText(std::string_view words, Seconds limit) {
  waitUntil([&] { return seesText(words); }, limit, fmt::format("the words \"{}\"", words));
}

// Looking

std::vector<Node*> Driver::findAll(std::string_view name) const {
  std::vector<Node*> nodes = visibleNodes(director().runningScene());
  std::erase_if(nodes, [&](const Node* node) { return !matches(*node, name); });
  return nodes;
}

Node* Driver::find(std::string_view name) const {
  const std::vector<Node*> nodes = findAll(name);
  if (nodes.empty()) return nullptr;
  // Searches from the front. If no match is on the screen, the frontmost of all is returned, which
  // lets `pointOn` say that it is off the screen rather than missing.
  const auto front = std::find_if(nodes.rbegin(), nodes.rend(), [](const Node* node) { return isOnScreen(*node); });
  return front != nodes.rend() ? *front : nodes.back();
}

Node& Driver::resolve(const Target& target) const {
  if (target.node) return *target.node;
  if (target.name.empty()) fail("the target is a null node");
  if (Node* node = find(target.name)) return *node;
  // Looked up only to word the failure, telling a hidden node from an absent one.
  const Node* hidden = scene().findByName(target.name);
  fail(hidden ? fmt::format("\"{}\" is hidden", hidden->path()) : fmt::format("no \"{}\" is shown", target.name));
}

// The walk starts at the node, so its own words come first. A hidden node passed by pointer gives
// an empty string.
std::string Driver::text(const Target& target) const {
  const std::vector<std::string> found = visibleTexts(&resolve(target));
  return found.empty() ? std::string() : found.front();
}

std::vector<std::string> Driver::texts() const {
  return visibleTexts(director().runningScene());
}

// The words must lie within one node's text; texts of neighbouring nodes are not joined.
bool Driver::seesText(std::string_view words) const {
  return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(words) != std::string::npos; });
}

Image Driver::capture() {
  // Brings changes made since the last frame into the draw list without passing game time.
  frame(0s);
  auto& surface = keptSurface();
  if (!surface) surface = std::make_unique<OffscreenSurface>();
  return surface->render(*drawList_);
}

void Driver::releaseSurface() {
  keptSurface().reset();
  checkingSurface().reset();
}

std::filesystem::path Driver::shotsDir() {
  // Two levels up from the running program: build/tests/program gives build.
  const auto buildDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return checksEvery() != 0 ? buildDir / "shots" / "checked" : buildDir / "shots";
}

std::filesystem::path Driver::screenshot(std::string_view name) {
  auto path = shotsDir() / fmt::format("{}.png", name);
  if (!capture().savePng(path)) fail("cannot write " + path.string());
  return path;
}

// Acting

Vec2 Driver::pointOn(const Node& node) const {
  // A node passed by pointer has not been through the visible walk, so its ancestors' visibility
  // is checked here.
  if (!node.isRunning() || !node.isVisibleInTree()) fail(fmt::format("\"{}\" is hidden", node.path()));
  const Vec2 point = middleOf(node);
  if (!isOnScreen(node)) fail(fmt::format("\"{}\" is off the screen, at ({}, {})", node.path(), point.x, point.y));
  return point;
}

Vec2 Driver::touchDown(const Target& target) {
  const Node& node = resolve(target);
  const Vec2 point = pointOn(node);
  // Gathered before the touch is sent, as handling it may change the tree.
  const std::vector<const Node*> containers = containersAt(node, point);

  input().touch(TouchPhase::Began, point, kFinger);
  const std::vector<Node*> claimants = input().claimants(kFinger);
  const bool reached = std::ranges::any_of(claimants, [&](const Node* claimant) {
    return claimant->isWithin(&node) || std::ranges::count(containers, claimant) > 0;
  });
  if (reached) return point;

  // Requiring a claimant here also keeps `claimants.back()` below valid.
  const bool covered = input().isSwallowed(kFinger) && !claimants.empty();
  const std::string problem = covered ? fmt::format("\"{}\" is covered or disabled: the touch went to \"{}\"",
                                                    node.path(), claimants.back()->path())
                                      : fmt::format("\"{}\" takes no touch", node.path());
  // Takes the finger off again before throwing, so that a test that catches the error can go on.
  input().cancelTouches();
  fail(problem);
}

// Runs a frame before each move, so the touch rests for one frame first. With 15 frames the moves
// go to 1/15, 2/15 and so on, the last exactly to the end; even a zero duration makes one move.
void Driver::slide(Vec2 from, Vec2 to, Seconds duration) {
  const int frames = std::max(1, framesIn(duration));
  for (int done = 1; done <= frames; ++done) {
    step();
    input().touch(TouchPhase::Moved, lerp(from, to, static_cast<float>(done) / static_cast<float>(frames)), kFinger);
  }
  lift(to);
}

void Driver::lift(Vec2 point) {
  input().touch(TouchPhase::Ended, point, kFinger);
  step();
}

void Driver::tap(const Target& target) {
  hold(target, kFrame);
}

void Driver::hold(const Target& target, Seconds duration) {
  hold(target, duration, [] {});
}

void Driver::hold(const Target& target, Seconds duration, const std::function<void()>& whileHeld) {
  const Vec2 point = touchDown(target);
  run(duration);
  whileHeld();
  // Lifts where the finger went down, even if the node has moved meanwhile.
  lift(point);
}

void Driver::dragBy(const Target& target, Vec2 offset, Seconds duration) {
  const Vec2 from = touchDown(target);
  slide(from, from + offset, duration);
}

void Driver::tapAt(Vec2 point) {
  input().touch(TouchPhase::Began, point, kFinger);
  step();
  lift(point);
}

void Driver::drag(Vec2 from, Vec2 to, Seconds duration) {
  input().touch(TouchPhase::Began, from, kFinger);
  slide(from, to, duration);
}

// Checks that the node is shown and on the screen, but not that it takes the wheel.
void Driver::wheel(const Target& target, float notches) {
  wheelAt(pointOn(resolve(target)), notches);
}

void Driver::wheelAt(Vec2 point, float notches) {
  input().wheel(point, {0, notches});
  step();
}

// Both events are sent before the frame, so the key is not held during an update.
void Driver::press(Key key) {
  input().keyPressed(key);
  input().keyReleased(key);
  step();
}

void Driver::type(std::string_view utf8) {
  if (!input().textFocus()) fail("no text field has the focus");
  input().text(utf8);
  step();
}

void Driver::type(const Target& field, std::string_view utf8) {
  // The tap runs its frames to the end before the focus is checked, so the field has had time to
  // take it.
  tap(field);
  type(utf8);
}
