/*
 * Checks which outlined texts hollowTexts() picks out: those whose visible letters have a fill too
 * close to what lies behind them. Each case starts from a fresh Panel, changes the figure or what
 * is around it, and then expects either that one text or nothing. The figure's colour must also be
 * the same after the search as before it.
 */
#include "support/engine/hollow_texts.h"

#include <functional>

#include <gmock/gmock.h>

#include "engine/render/color_layer.h"
#include "engine/text/label.h"
#include "support/engine/driver.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr Color kPaper = Color::rgb(0xf7f1e1);
constexpr Color kInk = Color::rgb(0x1d2233);
constexpr Color kNavy = Color::rgb(0x27386b);

/// A paper panel with a white, outlined figure on it, and whatever a case adds over it.
struct Panel {
  explicit Panel(Driver& driver) {
    panel = driver.add<ColorLayer>(kPaper, Size{400, 200});
    panel->setPosition({200, 200});
    figure = panel->add<Label>("12,345", TextStyle{.fontSize = 28, .outlineColor = kInk, .outlineWidth = 2});
    figure->setName("num_power");
    figure->setPosition({40, 80});
    driver.step();
  }

  /// A navy plate behind the figure, across this share of its box.
  void plate(float from, float to) const {
    // The box is in world coordinates, and the plate is 4 taller than it at top and bottom. With
    // from 0.5 and to 1 it starts at the middle of the figure and runs 8 past its right end.
    const Rect box = figure->worldBounds();
    auto* plate = panel->add<ColorLayer>(kNavy, Size{box.width * (to - from) + 8, box.height + 8});
    // The plate is a child of the panel, so its world position has to be converted.
    plate->setPosition(panel->toLocal({box.x + box.width * from, box.y - 4}));
    // The plate was added after the figure and would hide it; a higher order lifts the figure back
    // on top.
    figure->setZOrder(1);
  }
  /// A paper popup over the left half of the figure.
  void coverLeft(Driver& driver) const {
    const Rect box = figure->worldBounds();
    // Added to the scene after the panel, so it is drawn over it. It reaches from 4 left of the
    // figure to 4 short of its middle.
    driver.add<ColorLayer>(kPaper, Size{box.width / 2, 300})->setPosition({box.x - 4, 150});
  }

  ColorLayer* panel;
  Label* figure;
};

TEST(HollowTexts, JudgeOnlyTheLettersThatAreSeen) {
  struct Case {
    const char* what;
    std::function<void(Driver&, Panel&)> change;
    bool hollow;
  };
  const Case cases[] = {
      {"white on paper", [](Driver&, Panel&) {}, true},
      {"in ink", [](Driver&, Panel& panel) { panel.figure->setColor(kInk); }, false},
      {"on a navy plate", [](Driver&, Panel& panel) { panel.plate(0, 1); }, false},
      {"under a paper popup drawn after it",
       [](Driver& driver, Panel&) {
         // Spans 150 to 650 by 150 to 450, which takes in the whole panel at 200 to 600 by 200 to
         // 400.
         driver.add<ColorLayer>(kPaper, Size{500, 300})->setPosition({150, 150});
       },
       false},
      {"half under a paper popup, the rest on paper", [](Driver& driver, Panel& panel) { panel.coverLeft(driver); },
       true},
      {"half under a paper popup, the rest on a navy plate",
       [](Driver& driver, Panel& panel) {
         panel.plate(0.5f, 1);
         panel.coverLeft(driver);
       },
       false},
      {"scrolled out of the frame",
       [](Driver&, Panel& panel) {
         // With the panel at 200 this puts the figure at a height of 1100, above a screen of 600.
         panel.figure->setPosition({40, 900});
       },
       false},
      {"hidden", [](Driver&, Panel& panel) { panel.figure->setVisible(false); }, false},
  };
  for (const auto& [what, change, hollow] : cases) {
    SCOPED_TRACE(what);
    Driver driver({800, 600});
    Panel panel{driver};
    change(driver, panel);
    // Read after the change, since one case recolours the figure itself.
    const Color color = panel.figure->color();
    const auto found = hollowTexts(driver, driver.scene());
    EXPECT_EQ(panel.figure->color(), color) << "the text is left as it was";
    if (hollow) {
      EXPECT_THAT(found, ElementsAre(HasSubstr("12,345")));
    } else {
      EXPECT_THAT(found, IsEmpty());
    }
  }
}

}  // namespace
}  // namespace engine
