/*
 * Checks text labels by what they draw: the fixture captures a 400 by 200 frame and either takes
 * the box around the lit pixels or compares whole pictures. Line breaking is tested without
 * drawing, on the layout alone. The other tests change a label's text, size, alignment, scale or
 * font and look at its measures, its pixels or both.
 */
#include "engine/text/label.h"

#include "engine/render/drawing_fixture.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Labels : public DrawingTest {
 protected:
  Labels() : DrawingTest({400, 200}) {}

  /// The box around the pixels that are not black, y up.
  Rect ink() {
    const Image image = driver.capture();
    Vec2 low{400, 200};
    Vec2 high;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 400; ++x) {
        // Capture rows run downwards, so y is turned over: y 0 reads row 199.
        if (image.at(x, 199 - y) == kBlack) continue;
        low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
        high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
      }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  std::vector<Color> pixels() {
    const Image image = driver.capture();
    return {image.data(), image.data() + std::ptrdiff_t{400} * 200};
  }
};

std::vector<std::string> linesOf(std::string_view text, std::string_view widestLine) {
  // The width comes from measuring a sample line in the default style, so the cases need no widths
  // in pixels.
  const TextLayout layout{text, {.area = {measureText(widestLine, {}).width, 0}}};
  std::vector<std::string> lines;
  for (const auto& line : layout.lines()) {
    auto& letters = lines.emplace_back();
    for (const auto& letter : layout.lettersOf(line))
      letters += letter.code < 128 ? static_cast<char>(letter.code) : '?';
  }
  return lines;
}

TEST_F(Labels, LinesBreakAtGapsAndOnlyThenWithinWords) {
  EXPECT_THAT(linesOf("one two   three", "one two"), ElementsAre("one two", "three"));
  EXPECT_THAT(linesOf("a\r\n\r\n b\n", "wide"), ElementsAre("a", "", " b", ""));
  EXPECT_THAT(linesOf("a 0123456789", "0000"), ElementsAre("a", "0123", "4567", "89"));
  EXPECT_THAT(linesOf("part-time", "part-ti"), ElementsAre("part-", "time"));
  // The hyphen before a number is not a place to break, unlike the one in "part-time".
  EXPECT_THAT(linesOf("HP -100", "HP -10"), ElementsAre("HP", "-100"));
  // Even when no letter fits, each line takes one.
  EXPECT_THAT(linesOf("WW", "i"), ElementsAre("W", "W"));
  EXPECT_THAT(linesOf("학교 싸움", "학교 싸"), ElementsAre("??", "??"));
  // The literal is split because b would otherwise be read as part of the hex escape. The cut
  // sequence after it counts as a single bad letter.
  EXPECT_THAT(linesOf("a\xff"
                      "b\xed\x95",
                      "wide enough"),
              ElementsAre("a?b?"));
}

TEST_F(Labels, TheSizeIsRightAtOnceAndMatchesTheInk) {
  auto* label = addAt<Label>({200, 100}, "HH");
  const float narrow = label->contentSize().width;
  label->setText("HHHH");
  label->setFontSize(40);
  // Twice the letters at twice the default size of 20.
  EXPECT_NEAR(label->contentSize().width, 4 * narrow, 4);
  EXPECT_EQ(label->contentSize().height, 50);
  EXPECT_NEAR(label->caret().x, label->contentSize().width, 1);
  const Rect drawn = ink();
  EXPECT_NEAR(drawn.width, label->contentSize().width, 8);
  EXPECT_NEAR(drawn.center().x, 200, 1.5);
  EXPECT_NEAR(drawn.center().y, 100, 1.5);

  label->setOutline(kRed, 3);
  EXPECT_NEAR(ink().width, drawn.width + 6, 1);
  const int stem = static_cast<int>(drawn.x);
  EXPECT_TRUE(shows({{stem - 1, 100, kRed}, {stem + 3, 100, kWhite}}));
  EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Labels, AnAreaAlignsClipsOrShrinks) {
  auto* label = addAt<Label>({200, 100}, "H", TextStyle{.area = {200, 60}});
  // The area spans 100 to 300 by 70 to 130, so this box is its upper left corner, one line of 25
  // high.
  EXPECT_TRUE((Rect{100, 105, 20, 25}.contains(ink().center())));
  label->setAlignment(TextAlign::Right, TextVerticalAlign::Bottom);
  EXPECT_TRUE((Rect{280, 70, 20, 25}.contains(ink().center())));

  const Rect area = label->worldBounds();
  label->setText("A text that needs more lines than its area has room for");
  EXPECT_TRUE(label->overflows());
  // Aligned to the bottom, the surplus lines stick out at the top, which is why the upper edge is
  // compared.
  EXPECT_GT(ink().maxY(), area.maxY());
  label->setOverflow(TextOverflow::Clip);
  EXPECT_EQ(ink().maxY(), area.maxY());
  label->setOverflow(TextOverflow::Shrink);
  EXPECT_FALSE(label->overflows());
  EXPECT_LT(ink().maxY(), area.maxY());
  label->setText("Short");
  EXPECT_EQ(label->shownFontSize(), 20);
}

TEST_F(Labels, AScaledLabelComesToRestAsSharpAsOneOfThatSize) {
  const TextStyle style{.fontSize = 20, .align = TextAlign::Left, .area = {200, 40}};
  auto* label = addAt<Label>({200, 100}, "Sharp 한글", style);
  label->setFontSize(30);
  label->setArea({300, 60});
  const auto large = pixels();
  label->setStyle(style);
  driver.step();
  // 1.5 times font size 20 and area 200 by 40 gives the 30 and 300 by 60 drawn above; the steps
  // let the scale come to rest first.
  label->setScale(1.5f);
  driver.step(5);
  EXPECT_TRUE(pixels() == large);
}

TEST_F(Labels, HangulComesFromAnotherFontAndMissesAreReported) {
  auto* label = addAt<Label>({200, 100}, "한");
  const auto first = pixels();
  label->setText("글");
  // If both letters fell back to one placeholder, the pictures would be equal.
  EXPECT_FALSE(pixels() == first);

  label->setFont("Absent.ttf");
  label->setText("A\U0010fffd");
  EXPECT_FALSE(ink().empty());
  EXPECT_THAT(misses(), ElementsAre(HasSubstr("Absent.ttf"), HasSubstr("U+10FFFD")));
}

TEST_F(Labels, ALabelSurvivesTheAtlasStartingAfresh) {
  addAt<Label>({200, 100}, "Still here");
  const auto before = pixels();
  auto* greedy = addAt<Label>({200, 100}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // Twenty sizes of 26 large letters crowd the glyph atlas, so the first label's letters have to
  // be made again.
  for (int size = 230; size < 250; ++size) {
    greedy->setFontSize(static_cast<float>(size));
    driver.step();
  }
  greedy->removeFromParent();
  EXPECT_TRUE(pixels() == before);
}

}  // namespace
}  // namespace engine
