/*
 * Tests the driver that stands in for a player: it finds nodes by name, taps them, waits in game
 * time and takes screenshots. Pad is the node that most cases act on; it claims touches inside its
 * box while visible and counts those that end, so a tap that was refused leaves its count
 * unchanged.
 */
#include "support/engine/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/diagnostics.h"
#include "engine/render/color_layer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// The least that counts as a button.
class Pad : public Node {
 public:
  Pad(std::string_view name, Rect box) {
    setName(name);
    setPosition(box.origin());
    setContentSize(box.size());
    auto* listener = listen<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [this](const Touch& touch) { return isVisibleInTree() && containsWorldPoint(touch.location); };
    listener->onEnded = [this](const Touch&) { ++taps; };
  }
  std::string displayedText() const override { return fmt::format("{} taps", taps); }

  int taps = 0;
};

TEST(Driver, ATapFailsUnlessAPersonCouldMakeIt) {
  Driver driver({800, 600});
  auto* button = driver.add<Pad>("button", Rect{100, 100, 50, 50});
  const auto tap = [&] { driver.tap("button"); };
  tap();

  // Added after the button and as large as the screen, the veil lies in front and would get the
  // touch. Its count stays 0 because the driver refuses before it sends anything.
  auto* veil = driver.add<Pad>("veil", Rect{0, 0, 800, 600});
  EXPECT_THAT(tap, ThrowsMessage<DriverError>(HasSubstr("went to \"veil\"")));
  EXPECT_EQ(veil->taps, 0);
  veil->removeFromParent();

  button->setVisible(false);
  EXPECT_THAT(tap, ThrowsMessage<DriverError>(HasSubstr("hidden")));
  button->setVisible(true);
  button->setPositionX(900);
  EXPECT_THAT(tap, ThrowsMessage<DriverError>(HasSubstr("off the screen")));
  // Only the very first tap arrived; the three refused ones did not count.
  EXPECT_EQ(driver.text("button"), "1 taps");
}

TEST(Driver, ANameMeansTheFrontmostNodeUnlessQualified) {
  Driver driver;
  Node* shop = driver.add<Node>();
  shop->setName("shop");
  auto* behind = shop->add<Node>()->add<Pad>("ok", Rect{0, 0, 50, 50});
  auto* front = driver.add<Pad>("ok", Rect{100, 0, 50, 50});
  // Added last, so it would be the frontmost, but it spans x from -500 to -450 and is passed over
  // as off the screen.
  driver.add<Pad>("ok", Rect{-500, 0, 50, 50});
  EXPECT_EQ(driver.find("ok"), front);
  EXPECT_EQ(driver.find("shop > ok"), behind);
}

TEST(Driver, WaitsInGameTimeWithTheWallClockInStep) {
  Driver driver;
  driver.scene().scheduleOnce("late", 5.5f, [&](float) { driver.add<Pad>("popup", Rect{}); });
  // The failed wait uses up 2 s of game time, and the next one goes on to 5.5 s, which the clock
  // shows as 5 whole seconds.
  EXPECT_THROW(driver.waitFor("popup", 2s), DriverError);
  driver.waitFor("popup");
  EXPECT_EQ(Clock::instance().now(), Driver::kStartTime + 5);
}

TEST(Driver, AMissFailsTheTestOnce) {
  const auto missTwice = [] {
    const Driver driver;
    diagnostics::report(diagnostics::Kind::Picture, "coin.png");
    diagnostics::report(diagnostics::Kind::Picture, "coin.png");
  };
  // The macro accepts exactly one failure, so the two equal reports have to be merged. The driver
  // lives inside the lambda so that its end falls within the statement being watched.
  EXPECT_NONFATAL_FAILURE(missTwice(), "coin.png");
}

TEST(Driver, AScreenshotShowsTheSceneAtTheChosenSize) {
  Driver driver({64, 32});
  driver.add<ColorLayer>(kRed, Size{64, 16});
  const auto shot = Image::load(driver.screenshot("driver"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->size(), (PixelSize{64, 32}));
  // Image rows count from the top, while the layer fills the bottom 16 of 32 rows: row 5 is bare
  // and row 25 is red.
  EXPECT_EQ(shot->at(5, 5), kBlack);
  EXPECT_EQ(shot->at(5, 25), kRed);
}

}  // namespace
}  // namespace engine
