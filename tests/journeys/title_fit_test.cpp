/*
 * Checks that the title picture and the lobby's backdrop suit windows of different shapes. The
 * title test works from node bounds, scaling rows of the picture to window units, while the lobby
 * test reads pixels from a captured frame.
 */
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"

namespace {

/// Of the title picture's 960 rows, the middle 720 are the design's own, with the logo at their top; the hero's feet
/// stand 228 rows below the middle.
constexpr float kPictureRows = 960;
constexpr float kDesignRows = 720;
constexpr float kHeroFeetRows = 228;

class TitleWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(TitleWindow, ShowsTheWholeLogoAndThePromptBelowTheHerosFeet) {
  Player player{Player::Launch{.frameSize = GetParam()}};
  player.install(Account::afterTutorial());
  player.goToTouchToStart();
  player.run(1s);
  const engine::Size window = engine::Director::instance().frameSize();
  const engine::Rect picture = player.get("title_picture").worldBounds();
  // Window units per picture row; y grows upwards. A picture 960 high centred at 360 in a window
  // 720 high gives 1, so the design's rows run from 360 - 360 = 0 to 360 + 360 = 720, and the
  // prompt must end below 360 - 228 = 132.
  const float rows = picture.height / kPictureRows;
  // Allows for rounding where an edge falls exactly on the window's.
  constexpr float kHalfPixel = 0.5f;
  EXPECT_LE(picture.x, kHalfPixel);
  EXPECT_GE(picture.maxX(), window.width - kHalfPixel) << "the picture spans the window";
  EXPECT_LE(picture.center().y + rows * kDesignRows / 2, window.height + kHalfPixel) << "the logo is cut at the top";
  EXPECT_GE(picture.center().y - rows * kDesignRows / 2, -kHalfPixel) << "the crowd is cut at the bottom";
  const engine::Rect prompt = player.get("text_touch").parent()->worldBounds();
  EXPECT_LT(prompt.maxY(), picture.center().y - rows * kHeroFeetRows) << "the prompt covers the hero's legs";
  EXPECT_GE(prompt.y, 0) << "the prompt stands inside the window";
  player.screenshot(fmt::format("title_touch_to_start_{:.0f}x{:.0f}", window.width, window.height));
}

// A window narrower than 16:9 shows bands above and below the game, which the backdrop of its screens fills.
TEST(NarrowWindow, TheBandsAboveAndBelowTheLobbyShowTheBackdrop) {
  Player player{Account::afterTutorial(), kNarrowWindow};
  const engine::Image picture = player.capture();
  const auto isInk = [](engine::Color colour) { return colour.r == 0x1d && colour.g == 0x22 && colour.b == 0x33; };
  // At 1024x768 a 16:9 game is 576 high, which leaves bands of 96, so the rows 4 and 40 from
  // either edge lie within them.
  for (const int row : {4, 40, picture.size().height - 5, picture.size().height - 40}) {
    int ink = 0;
    for (int column = 0; column < picture.size().width; ++column) ink += isInk(picture.at(column, row)) ? 1 : 0;
    // Some dark pixels may belong to the backdrop: a row 1024 wide passes with up to 101 of them,
    // while a plain bar would fill it.
    EXPECT_LT(ink, picture.size().width / 10) << "row " << row << " is a dark bar";
  }
  player.screenshot("lobby_school_1024x768");
}

INSTANTIATE_TEST_SUITE_P(Windows, TitleWindow, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

}  // namespace
