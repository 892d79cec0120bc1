/*
 * Tests the console through the texts that the driver finds in the scene, and its line splitter
 * through plain calls.
 */
#include "app/console.h"

#include <gmock/gmock.h>

#include "support/engine/driver.h"

TEST(Console, ShowsTheNewestLinesAndNamesUnknownCommandsAsTyped) {
  Driver driver;
  const auto console = engine::create<NConsole>();
  driver.scene().addChild(console);
  EXPECT_THAT(driver.texts(), testing::IsEmpty());

  console->ShowConsole(true);
  for (int line = 1; line <= 24; ++line) console->Output("line {}", line);
  console->Enter("reset now");
  console->Enter("Fly high");
  const std::vector<std::string> shown = driver.texts();
  ASSERT_EQ(shown.size(), NConsole::kVisibleLines);
  EXPECT_EQ(shown.front(), "Unknow command : Fly");
  EXPECT_EQ(shown.back(), "line 6");
}

// The index counts words from 1: 2 gives "b", 0 gives the whole line, and 4 is past the end and
// gives an empty text. Without an index, all after the first word comes back.
TEST(Console, SplitsALine) {
  EXPECT_EQ(NConsole::getParameter("a b c"), "b c");
  EXPECT_EQ(NConsole::getParameter("a"), "");
  EXPECT_EQ(NConsole::getParameter("a b c", 0), "a b c");
  EXPECT_EQ(NConsole::getParameter("a b c", 2), "b");
  EXPECT_EQ(NConsole::getParameter("a b c", 4), "");
}
