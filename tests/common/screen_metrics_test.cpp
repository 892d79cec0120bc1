/*
 * Checks how the shared CGameShare derives letter boxing, UI scale, screen anchors and touch
 * points from a window size, and beside that the word filter and the node searches. GetScreenInfo
 * stores the result in the singleton, and getPositionTarvo and GameStatic::ReTouchPoint answer
 * from that state, so the window size has to be set first. The expected points are in a design
 * space 1280 units wide with its origin in the middle.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "common/game_share.h"
#include "common/game_static.h"
#include "common/node_search.h"
#include "common/screen_range.h"

namespace {

using engine::Vec2;

class ScreenMetrics : public testing::Test {
 protected:
  // The reference is bound to the singleton, so this assignment resets it; otherwise one test's
  // window size would leak into the next.
  void TearDown() override { share_ = {}; }

  CGameShare& share_ = *CGameShare::getInstancePtr();
};

TEST_F(ScreenMetrics, OnlyNarrowWindowsAreLetterBoxed) {
  share_.GetScreenInfo({2048, 1536});
  EXPECT_TRUE(share_.m_bLetterBox);
  EXPECT_EQ(share_.m_fLetterBoxHeight, 672);
  EXPECT_EQ(getPositionTarvo(SCREEN_RANGE::InsetLeftTop), (Vec2{-640, 360}));
  for (const engine::Size frame : {engine::Size{1280, 720}, {1920, 1080}, {0, 0}}) {
    share_.GetScreenInfo(frame);
    EXPECT_FALSE(share_.m_bLetterBox);
    EXPECT_EQ(share_.GetLayerUIScale(), 1);
  }
  // Still uses the loop's last frame, {0, 0}, which here acts like 1920x1080: 1920 / 1.5 - 640 =
  // 640 and 0 / 1.5 - 360 = -360.
  EXPECT_EQ(GameStatic::ReTouchPoint({1920, 0}), (Vec2{640, -360}));
}

TEST_F(ScreenMetrics, AWideWindowShrinksTheUiAndMovesTheAnchors) {
  share_.GetScreenInfo({2560, 1080});
  EXPECT_FLOAT_EQ(share_.GetLayerUIScale(), 0.75f);
  EXPECT_EQ(share_.GetLayerBackScale(), 1);
  // The argument 1 gives the same offsets divided by the UI scale: 160 / 0.75 = 213.33 and 67.5 /
  // 0.75 = 90.
  EXPECT_NEAR(share_.GetLayerUIAdd_X_Position(), 160, 0.01);
  EXPECT_NEAR(share_.GetLayerUIAdd_Y_Position(), 67.5, 0.01);
  EXPECT_NEAR(share_.GetLayerUIAdd_X_Position(1), 213.33, 0.01);
  EXPECT_NEAR(share_.GetLayerUIAdd_Y_Position(1), 90, 0.01);

  // 2560 pixels over 1280 units are 2 pixels per unit, so the window is 1080 / 2 = 540 units high
  // and its top lies at 270, not 360. The values 9 and 28 give the origin.
  const std::pair<SCREEN_RANGE, Vec2> anchors[] = {
      {SCREEN_RANGE::CenterTop, {0, 270}},
      {SCREEN_RANGE::RightBottom, {640, -270}},
      {SCREEN_RANGE::InsetLeftMiddle, {-640, 0}},
      {SCREEN_RANGE::InsetRightBottom, {640, -320.625f}},
      {SCREEN_RANGE{9}, {}},
      {SCREEN_RANGE{28}, {}},
  };
  for (const auto& [range, point] : anchors) EXPECT_LT(getPositionTarvo(range).distance(point), 0.01) << toInt(range);
}

// The layers scale by the width alone, so a touch away from 16:9 has to land where they draw: the top of a wide
// window is below the design's top, and that of a square-ish one above it. The tooltips of the top bar sat off.
TEST_F(ScreenMetrics, ATouchLandsWhereTheLayersDrawAtAnyShape) {
  // For 1024x768 the scale is 1024 / 1280 = 0.8, so the window is 768 / 0.8 = 960 units high;
  // pixel (512, 768) becomes (640, 960) less half the window, (640, 480), which is (0, 480).
  const std::tuple<engine::Size, Vec2, Vec2> cases[] = {
      {{1280, 720}, {1280, 720}, {640, 360}},   {{1920, 1080}, {0, 0}, {-640, -360}},
      {{1920, 1080}, {1920, 1080}, {640, 360}}, {{2560, 1080}, {1280, 1080}, {0, 270}},
      {{1024, 768}, {512, 768}, {0, 480}},      {{1024, 768}, {0, 384}, {-640, 0}},
  };
  for (const auto& [frame, pixel, point] : cases) {
    share_.GetScreenInfo(frame);
    EXPECT_LT(GameStatic::ReTouchPoint(pixel).distance(point), 0.01) << frame.width << "x" << frame.height;
  }
}

TEST(SlangWords, ChecksIgnoreCaseAndBlanksButMaskingDoesNot) {
  CGameShare share;
  share.m_listSlang = {"darn"};
  share.m_listSlangNick = {"admin"};
  EXPECT_TRUE(share.HaveSlangGuildMake("Oh DA RN"));
  EXPECT_TRUE(share.HaveSlangNickName("Admin1"));
  EXPECT_FALSE(share.HaveSlangGuildMake("Admin1"));
  EXPECT_EQ(share.ConvertSlang("darn DARN darn"), "*** DARN ***");
  // The empty word must be skipped, and the stars put in must not be searched again, or masking
  // "*" with "***" would never end.
  share.m_listSlang = {"", "*"};
  EXPECT_EQ(share.ConvertSlang("a*"), "a***");
}

TEST(NodeSearch, GoesDepthFirstAndMatchesTheRootOnlyByName) {
  const auto root = engine::make<engine::Node>();
  root->setName("root");
  root->setTag(7);
  // The first twin sits a level deeper than the second, so a breadth-first search would return the
  // wrong one.
  auto* deep = root->add<engine::Node>()->add<engine::Node>();
  deep->setName("twin");
  deep->setTag(7);
  auto* later = root->add<engine::Node>();
  later->setName("twin");
  later->setTag(7);
  EXPECT_EQ(getChildByName_Tarvo("twin", root), deep);
  EXPECT_EQ(getChildByName_Tarvo("root", root), root.get());
  EXPECT_EQ(getChildByName_Tarvo("root", nullptr), nullptr);
  EXPECT_EQ(getChildByName_Tarvo("nowhere", root), nullptr);
  EXPECT_EQ(getChildByTag_Tarvo(7, root), deep);
  EXPECT_EQ(getChildByTag_Tarvo(7, later), nullptr) << "the root is never a match by tag";
}

}  // namespace
