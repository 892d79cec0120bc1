/*
 * Checks when scene nodes are torn down and when their memory goes, by having nodes write both
 * moments into a shared journal that is compared with the expected order. Removing or dropping a
 * node tears it down, and a later driver step frees it. Parameterized cases remove a node, its
 * parent or the scene from inside an engine callback; further tests cover detaching, removing all
 * children together and teardown at process exit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <thread>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "support/engine/driver.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes down the end of its life, and runs a callback in its update and its drawing.
class Witness : public Node {
 public:
  Witness(Journal& journal, std::string_view name) : journal_(journal) { setName(name); }
  ~Witness() override { journal_.push_back("free " + name()); }

  void update(float) override { onUpdate(); }
  void draw(DrawList&, const Transform&) override { onDraw(); }

  std::function<void()> onUpdate = [] {};
  std::function<void()> onDraw = [] {};

 private:
  void teardown() override { journal_.push_back("teardown " + name()); }

  Journal& journal_;
};

class Ownership : public ::testing::Test {
 protected:
  // Declared before the driver and so destroyed after it, which lets witnesses freed along with
  // the driver still write here.
  Journal journal;
  Driver driver;
};

TEST_F(Ownership, TeardownIsImmediateAndMemoryLastsTheFrame) {
  auto* parent = driver.add<Witness>(journal, "parent");
  const Weak<Witness> child = parent->add<Witness>(journal, "child");

  parent->removeFromParent();
  EXPECT_THAT(journal, ElementsAre("teardown parent", "teardown child"));
  // Teardown already empties weak pointers, while the raw pointer below stays readable until the
  // step frees the node.
  EXPECT_EQ(child, nullptr);
  EXPECT_EQ(parent->name(), "parent");

  driver.step();
  EXPECT_THAT(journal, ElementsAre("teardown parent", "teardown child", "free parent", "free child"));
}

TEST_F(Ownership, ADroppedTreeIsTornDownExceptForWhatIsStillHeld) {
  auto root = make<Witness>(journal, "root");
  root->add<Witness>(journal, "lost");
  // The extra reference keeps this child out of the teardown: the journal has no line for it, and
  // it merely loses its parent.
  const Ref<Witness> kept = root->add<Witness>(journal, "kept");
  root.reset();
  driver.step();
  EXPECT_THAT(journal, ElementsAre("teardown root", "teardown lost", "free root", "free lost"));
  EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(Ownership, ABorrowedNodeCanBeAdoptedBeforeTheFrameEnds) {
  Node* node = driver.add<Witness>(journal, "node");
  const Weak<Node> weak = node;
  node->removeFromParent();
  driver.scene().addChild(node);
  driver.step();
  // The weak pointer was taken before the removal and finds the node now that it has a parent
  // again.
  EXPECT_EQ(weak, node);
  EXPECT_THAT(journal, ElementsAre("teardown node"));
}

TEST_F(Ownership, AWeakNeverSeesTheNextUserOfItsSlot) {
  auto first = make<Object>();
  const Weak<Object> stale = first;
  first.reset();
  EXPECT_EQ(stale, nullptr);
  driver.step();

  const auto second = make<Object>();
  const Weak<Object> fresh = second;
  EXPECT_EQ(stale, nullptr);
  EXPECT_EQ(fresh, second.get());
}

TEST_F(Ownership, AWorkerMayDropTheLastReference) {
  // The capture owns the sole reference, and mutable lets the thread reset it. Teardown and
  // freeing both wait for the step, so the worker does not write to the journal.
  std::thread([object = make<Witness>(journal, "shared")]() mutable { object.reset(); }).join();
  EXPECT_THAT(journal, IsEmpty());
  driver.step();
  EXPECT_THAT(journal, ElementsAre("teardown shared", "free shared"));
}

enum class Inside { Update, Touch, Key, Timer, Action, Draw };
enum class Victim { Itself, Parent, Scene };

/// Arranges for `callback` to run from inside the engine, again and again.
void hook(Witness& node, Inside inside, const std::function<void()>& callback) {
  switch (inside) {
    case Inside::Update:
      node.onUpdate = callback;
      node.scheduleUpdate();
      break;
    case Inside::Touch:
      // Copies the callback: the parameter is only a reference, to a temporary that is gone once
      // hook() returns.
      node.listen<TouchListener>()->onBegan = [=](const Touch&) {
        callback();
        return true;
      };
      break;
    case Inside::Key: node.listen<KeyListener>()->onReleased = [=](Key) { callback(); }; break;
    case Inside::Timer: node.schedule("timer", 0, [=](float) { callback(); }); break;
    case Inside::Action: node.runAction(act::forever(act::call(callback))); break;
    case Inside::Draw: node.onDraw = callback; break;
  }
}

class RemovalInCallback : public Ownership, public ::testing::WithParamInterface<std::tuple<Inside, Victim>> {};

TEST_P(RemovalInCallback, SilencesWhatWasRemovedAndSparesTheRest) {
  const auto [inside, victim] = GetParam();
  Node* parent = driver.add<Node>();
  auto* first = parent->add<Witness>(journal, "first");
  auto* second = parent->add<Witness>(journal, "second");
  // Input goes front to back, and all else back to front.
  const bool isInput = inside == Inside::Touch || inside == Inside::Key;
  // The actor has to be the one called first; otherwise the sibling would run before the removal
  // and its count would prove nothing.
  Witness* actor = isInput ? second : first;
  Witness* sibling = isInput ? first : second;

  int actorCalls = 0;
  int siblingCalls = 0;
  hook(*actor, inside, [&, whom = victim] {
    ++actorCalls;
    if (whom == Victim::Itself) actor->removeFromParent();
    if (whom == Victim::Parent) parent->removeFromParent();
    if (whom == Victim::Scene) Director::instance().runScene(make<Scene>());
    // The removal takes effect within the callback, and the actor can still be asked because its
    // memory lasts until the frame ends.
    EXPECT_TRUE(actor->isTornDown());
  });
  hook(*sibling, inside, [&] { ++siblingCalls; });

  for (int round = 0; round < 2; ++round) {
    Input& input = Director::instance().input();
    input.touch(TouchPhase::Began, {1, 1});
    input.touch(TouchPhase::Ended, {1, 1});
    driver.back();
  }
  EXPECT_EQ(actorCalls, 1);
  // Losing only the actor leaves the sibling one call in each of the two rounds; losing the parent
  // or the scene silences it even in the round already under way.
  EXPECT_EQ(siblingCalls, victim == Victim::Itself ? 2 : 0);
  // A witness that goes writes a teardown and a free line, so one gives 2 and both give 4; the
  // parent is a plain node and writes nothing.
  EXPECT_EQ(journal.size(), victim == Victim::Itself ? 2U : 4U);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, RemovalInCallback,
                         ::testing::Combine(::testing::Values(Inside::Update, Inside::Touch, Inside::Key, Inside::Timer,
                                                              Inside::Action, Inside::Draw),
                                            ::testing::Values(Victim::Itself, Victim::Parent, Victim::Scene)));

TEST_F(Ownership, ActionsAndTimersWaitWhileDetachedAndGoOnInAnotherScene) {
  const Ref<Node> node = driver.add<Witness>(journal, "node");
  int ticks = 0;
  node->runAction(act::moveTo(2, {200, 0}));
  node->schedule("tick", 1.5f, [&](float) { ++ticks; });
  driver.frame(0s);
  driver.frame(1s);

  // One of the two seconds of movement has passed, so x is 100 and stays there through the 5
  // seconds outside a scene. After another 0.5 s it is 150, and the timer reaches its 1.5 s.
  node->detach();
  Director::instance().runScene(make<Scene>());
  driver.frame(5s);
  EXPECT_EQ(node->position().x, 100);
  EXPECT_EQ(ticks, 0);

  driver.scene().addChild(node);
  driver.frame(0.5s);
  EXPECT_EQ(node->position().x, 150);
  EXPECT_EQ(ticks, 1);
  EXPECT_THAT(journal, IsEmpty());

  // Unlike detach(), this tears the node down, which drops its actions and timers although the
  // reference keeps the node itself.
  node->removeFromParent();
  EXPECT_EQ(node->runningActionCount(), 0);
  EXPECT_FALSE(node->isScheduled("tick"));
}

/// Writes down, as it leaves, what it can still see of the node that it left.
class Leaver : public Node {
 public:
  Leaver(Journal& journal, std::string_view name, Node& home) : journal_(journal), home_(home) { setName(name); }

  std::function<void()> onTeardown = [] {};

 private:
  void onExit() override { note("exit"); }
  void teardown() override {
    note("teardown");
    onTeardown();
  }
  void note(std::string_view step) {
    // parent() is already null in both steps, so " inside" is absent from the expected lines;
    // home_ is what still leads to the siblings.
    std::string seen = fmt::format("{} {}{}:", step, name(), parent() ? " inside" : "");
    for (const Node* sibling : home_.children()) seen += " " + sibling->name();
    journal_.push_back(seen);
  }

  Journal& journal_;
  Node& home_;
};

TEST_F(Ownership, ChildrenRemovedAllTogetherLeaveFirstToLastAndEachSeesThoseStillToGo) {
  Node* parent = driver.add<Node>();
  for (const char* name : {"a", "b", "c", "d"}) parent->add<Leaver>(journal, name, *parent);
  auto& b = static_cast<Leaver&>(*parent->childByName("b"));
  const Weak<Node> c = parent->childByName("c");
  // One that leaves may change the family: here it takes a later sibling along and brings in a newcomer, who stays.
  b.onTeardown = [&] {
    // c leaves in the midst of b's teardown, so its lines come before those of d, and
    // removeAllChildren() must not take it a second time.
    parent->removeChild(c.get());
    parent->add<Node>()->setName("new");
  };

  parent->removeAllChildren();
  EXPECT_THAT(journal, ElementsAre("exit a: b c d", "teardown a: b c d", "exit b: c d", "teardown b: c d", "exit c: d",
                                   "teardown c: d", "exit d: new", "teardown d: new"));
  ASSERT_EQ(parent->children().size(), 1U);
  EXPECT_EQ(parent->children()[0]->name(), "new");
  EXPECT_TRUE(parent->children()[0]->isRunning());
}

/// A tree held by a static owner is torn down at exit, after the statics made later are gone: the owner here is
/// made before the first walk of children, so its teardown is the last walk of the process.
TEST(OwnershipAtExit, AStaticOwnerTearsItsTreeDownAtExit) {
  // This style runs the test program afresh for the death test, so statics made by earlier tests
  // do not exist yet when the owner is made.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static struct Owner {
          Ref<Node> root = make<Node>();
          ~Owner() {
            root.reset();
            Object::freeUnreferenced();
          }
        } owner;
        owner.root->add<Node>()->add<Node>();
        auto walked = make<Node>();
        walked->add<Node>();
        walked.reset();
        Object::freeUnreferenced();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
