/*
 * Builds small node trees and checks what a node takes from its place in them: draw order, search
 * results, world transform, and displayed colour and opacity. Only the drawing test needs a driver
 * to run frames; the others query the nodes directly, so the answers must be current right after a
 * change.
 */
#include "engine/scene/node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine/driver.h"

namespace engine {
namespace {

// Compares x and y only, with a tolerance for the rounding that rotation brings.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

// Writes its letter to a shared page when drawn, so the page spells the draw order. The page is
// held by reference and must outlive the node.
class Letter : public Node {
 public:
  Letter(std::string& page, char letter) : page_(page), letter_(letter) {}
  void draw(DrawList&, const Transform&) override { page_ += letter_; }

 private:
  std::string& page_;
  char letter_;
};

TEST(Node, DrawsByZOrderThenArrivalAndSkipsHiddenSubtrees) {
  std::string page;
  Driver driver;
  auto* parent = driver.add<Letter>(page, 'P');
  const auto add = [&](char letter, int zOrder) {
    auto node = make<Letter>(page, letter);
    parent->addChild(node, zOrder);
    return node;
  };
  const auto drawn = [&] {
    driver.step();
    return std::exchange(page, {});
  };
  const auto a = add('a', 5);
  const auto b = add('b', 0);
  add('c', -1);
  add('d', 0);
  b->add<Letter>(page, 'x');
  // Children below zero come before their parent, the rest after it, and "x" follows "b" directly
  // because a subtree is drawn whole.
  EXPECT_EQ(drawn(), "cPbxda");

  // A changed z-order counts as a new arrival: "a" lands behind "d", and "b", though back at its
  // old value, behind both.
  a->setZOrder(0);
  b->setZOrder(1);
  b->setZOrder(0);
  EXPECT_EQ(drawn(), "cPdabx");

  b->setVisible(false);
  EXPECT_EQ(drawn(), "cPda");
}

TEST(Node, SearchesDepthFirstAndNeverFindsItself) {
  const auto root = make<Node>();
  Node* deep = root->add<Node>()->add<Node>();
  Node* shallow = root->add<Node>();
  for (Node* node : {root.get(), deep, shallow}) {
    node->setName("time/100");
    node->setTag(7);
  }
  EXPECT_EQ(root->findByName("time/100"), deep);
  EXPECT_EQ(root->findByTag(7), deep);
  EXPECT_EQ(root->childByName("time/100"), shallow);
  EXPECT_EQ(deep->findByTag(7), nullptr);

  // "deep" is a grandchild, so removing it from the root does nothing, and the root is refused as
  // a child of its own descendant, which would close a loop.
  root->removeChild(deep);
  deep->addChild(root);
  EXPECT_TRUE(deep->isWithin(root));
  EXPECT_EQ(root->parent(), nullptr);
}

TEST(Node, MapsThroughAnchorScaleAndClockwiseRotation) {
  const auto parent = make<Node>();
  parent->setPosition({100, 100});
  parent->setScale(2);
  Node* node = parent->add<Node>();
  node->setContentSize({40, 20});
  node->setAnchor({0.5f, 0.5f});
  node->setPosition({10, 0});
  // The anchor lies at 100 + 2 * 10 = 120 across and 100 up; the doubled size of 80 by 40 spreads
  // evenly around it.
  EXPECT_EQ(node->worldBounds(), (Rect{80, 80, 80, 40}));

  node->setRotation(90);
  // The middle of the right edge is 20 from the anchor, 40 once scaled, and a clockwise quarter
  // turn points it down: 100 - 40 = 60.
  EXPECT_THAT(node->toWorld({40, 10}), IsAt(120, 60));
  EXPECT_THAT(node->toLocal({120, 60}), IsAt(40, 10));

  // The second angle turns the x axis alone: the corner flips from right to left of the anchor but
  // stays 20 above it.
  node->setRotationSkew({0, 180});
  EXPECT_THAT(node->toWorld({40, 20}), IsAt(80, 120));

  EXPECT_TRUE(node->containsWorldPoint({120, 100}));
  // At scale zero the transform has no inverse, so even the point everything collapses onto is not
  // contained.
  parent->setScale(0);
  EXPECT_FALSE(node->containsWorldPoint({100, 100}));
}

TEST(Node, AChildTiltedBackStandsUprightOnATiltedFloor) {
  const auto floor = make<Node>();
  floor->setRotation3D({-40, 0, 0});
  Node* figure = floor->add<Node>();
  figure->setPosition({0, 100});
  figure->setRotation3D({40, 0, 0});

  const Transform toWorld = figure->worldTransform();
  // The floor's tilt carries the figure's position along: 100 * cos 40° is 76.6 and 100 * sin 40°
  // is 64.3. The opposite tilts cancel only in its axes.
  EXPECT_NEAR(toWorld.origin.y, 76.6, 0.1);
  EXPECT_NEAR(toWorld.origin.z, -64.3, 0.1);
  EXPECT_NEAR(toWorld.yAxis.y, 1, 1e-5);
  EXPECT_NEAR(toWorld.yAxis.z, 0, 1e-5);

  const auto camera = make<Node>();
  camera->addChild(floor);
  camera->setScale(0.5f);
  EXPECT_NEAR(figure->worldTransform().origin.z, -32.1, 0.1) << "a zoom scales depth too";
}

TEST(Node, ColourAndOpacityCascadeAndFollowAChangeOfParent) {
  const auto root = make<Node>();
  Node* middle = root->add<Node>();
  const Ref<Node> leaf = middle->add<Node>();
  root->setOpacity(128);
  root->setColor(kRed);
  leaf->setOpacity(128);
  // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.
  EXPECT_EQ(leaf->displayedColor(), kRed.withAlpha(64));

  // Switching a cascade off in the middle shields the leaf from the root as well.
  middle->setCascadeColor(false);
  EXPECT_EQ(leaf->displayedColor(), kWhite.withAlpha(64));
  middle->setCascadeOpacity(false);
  EXPECT_EQ(leaf->displayedColor(), kWhite.withAlpha(128));

  // Adding the leaf elsewhere also takes it out of its former parent.
  root->addChild(leaf);
  EXPECT_EQ(leaf->displayedColor(), kRed.withAlpha(64));
  EXPECT_TRUE(middle->children().empty());
}

}  // namespace
}  // namespace engine
