/*
 * Opens one widget at a time in a ScreenDriver and judges it by its node tree: which named nodes
 * are visible, how many there are, where they stand and which actions they run. A widget is
 * changed through its own methods. Frames are played only where time matters, as for the numbers
 * that fade from the screen.
 */
#include <gtest/gtest.h>

#include "battle/screens/widgets/game_in_game_dialog.h"
#include "battle/screens/widgets/game_upper_number.h"
#include "battle/screens/widgets/hp_gauge.h"
#include "data/records/skills.h"
#include "support/screen_driver.h"

using namespace std::chrono_literals;
using engine::Node;

namespace {

// Kinds outside 0 to kKindCount - 1 and a value of 0 must make no node at all.
TEST(FloatingNumbers, EveryKindIsCentredOnItsPointAndGoesAway) {
  ScreenDriver driver;
  auto& numbers = driver.open<GameUpperNumberU>();
  for (const auto& [kind, value] : {std::pair{-1, 5}, {GameUpperNumber::kKindCount, 5}, {0, 0}}) {
    numbers.ShowNumber(kind, value, {});
  }
  EXPECT_TRUE(numbers.children().empty());

  for (int kind = 0; kind < GameUpperNumber::kKindCount; ++kind) {
    // The first kEnemyKinds kinds form the upper row at 100 and the rest the lower one at -100.
    // Columns are 155 apart, starting at -540, so that the screenshot shows each number by itself.
    const int column = kind % GameUpperNumber::kEnemyKinds;
    numbers.ShowNumber(kind, -1008, {static_cast<float>(column * 155 - 540), kind == column ? 100.0f : -100.0f});
  }
  driver.run(0.2s);
  driver.screenshot("floating_numbers");
  EXPECT_EQ(driver.findAll("Text_1").size(), 2U);
  EXPECT_EQ(driver.findAll("node_num").size(), 14U);
  for (const Node* digits : driver.findAll("node_num")) {
    ASSERT_EQ(digits->children().size(), 4U) << "the sign has no picture";
    // Centred means that the first and last digits of 1008 stand equally far to either side of 0.
    EXPECT_FLOAT_EQ(digits->children().front()->position().x, -digits->children().back()->position().x);
  }
  driver.run(1s);
  EXPECT_TRUE(numbers.children().empty());
}

TEST(HpGauge, ItKeepsItsLookAtExactlyThirtyPercent) {
  ScreenDriver driver;
  auto& gauge = driver.open<GamePlayerHPGaugeUI>();
  // The order of the steps is the point: 30 keeps the plain bar when coming from above, and keeps
  // the warning when coming from 29.9.
  for (const auto& [percent, warns] : {std::pair{30.0f, false}, {29.9f, true}, {30.0f, true}, {30.1f, false}}) {
    gauge.setPercent(percent);
    EXPECT_EQ(driver.sees("hp_progess_bar_warning"), warns) << percent;
    EXPECT_NE(driver.sees("hp_progess_bar"), warns) << percent;
  }
  gauge.setAttribute(Attribute{3});
  EXPECT_TRUE(driver.get("node_type_icon").children().empty());
}

TEST(HpGauge, BuffIconsQueueForTheSlots) {
  ScreenDriver driver;
  auto& gauge = driver.open<GameEnemyHPGaugeUI>();
  const auto add = [&](int id) {
    DataSkillBuff buff;
    buff.id = id;
    buff.buffIcon = "buff_burn.png";
    gauge.AddBuff(buff);
  };
  // Gives null for an empty slot and also for one with two icons. All the buffs share one picture,
  // so only the identity of the node and its actions tell them apart.
  const auto iconIn = [&](int slot) -> Node* {
    const auto& icons = driver.get("node_buff_icon_" + std::to_string(slot)).children();
    return icons.size() == 1 ? icons.front().get() : nullptr;
  };
  for (int id = 1; id <= 5; ++id) add(id);
  const Node* second = iconIn(2);
  // Buffs 2 to 5 each move up a slot. The icon of buff 2 must be the same node as before, not a
  // new one.
  gauge.RemoveBuff(1);
  EXPECT_EQ(iconIn(1), second);

  gauge.Blink(5);
  // Blinking twice must leave a single action running, not two on top of each other.
  gauge.Blink(5);
  ASSERT_TRUE(iconIn(4));
  EXPECT_EQ(iconIn(4)->runningActionCount(), 1);
  // Buff 2 is there already, so the order turns from 2, 3, 4, 5 into 3, 4, 5, 2. Buff 5 is now in
  // slot 3 and still blinks.
  add(2);
  EXPECT_EQ(iconIn(3)->runningActionCount(), 1) << "the renewed buff has moved to the end";
}

// No frame is played between setting the text and measuring, so the bubble has to fit at once.
TEST(SpeechBubble, ItFitsAroundItsText) {
  ScreenDriver driver;
  driver.open<GameInGameDialog>().setDlgText("This is our hallway!");
  const engine::Rect words = driver.get("Text").worldBounds();
  const engine::Rect bubble = driver.get("speech_bubble").worldBounds();
  EXPECT_NEAR(bubble.width, words.width + 20, 1);
  EXPECT_NEAR(driver.get("arrow").worldBounds().center().x, words.center().x, 1);
}

}  // namespace
