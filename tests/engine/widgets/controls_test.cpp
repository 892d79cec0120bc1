/*
 * Builds one control at a time from layout markup, sends it touches and keys, and checks what it
 * reports and how it looks. A test gets its widget from control(), which shows the markup on the
 * screen, then acts through driver for whole gestures or through input for single touch phases.
 * Results come back through callbacks that append to phases or to locals, so each expected list
 * also fixes the order of calls. Work that a control puts off, such as a page load or the end of a
 * video, needs a driver.step() before it can be checked.
 */
#include <gmock/gmock.h>

#include "engine/core/diagnostics.h"
#include "engine/layout/layout_fixture.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/video_player.h"
#include "engine/widgets/web_view.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// The point that control() lays its element around, so a gesture that starts here lands on the
// element.
constexpr Vec2 kMiddle{640, 360};

class ControlsTest : public LayoutTest {
 protected:
  /// The element named "it", in the middle of the screen.
  template <class T>
  T& control(std::string_view body) {
    // The result of find is dereferenced unchecked, so the body must hold an element named "it"
    // that is a T. Braces in the body do no harm, since fmt parses only the outer string.
    return *show(fmt::format(R"(<layout origin="bottom-left">{}</layout>)", body)).find<T>("it");
  }

  void record(Widget& widget) {
    // Moves are dropped so that an expected list doesn't depend on how many steps a drag is split
    // into.
    widget.setTouchCallback([this](Widget*, TouchPhase phase) {
      if (phase != Moved) phases.push_back(phase);
    });
  }

  Input& input = Director::instance().input();
  // Grows over all gestures of a test; clear it between cases that must not see each other.
  std::vector<TouchPhase> phases;
};

TEST_F(ControlsTest, AButtonEndsInsideAndCancelsOutside) {
  auto& button = control<Button>(R"(<button name="it"/>)");
  int clicks = 0;
  record(button);
  button.setClickCallback([&](Widget*) { ++clicks; });
  // 60 to the right is still on the button, so the touch ends there and clicks; 300 in the next
  // drag is off it, which gives Cancelled and no click.
  driver.drag(kMiddle, kMiddle + Vec2{60, 0});
  EXPECT_EQ(button.touchBeganPosition().distance(button.touchEndPosition()), 60);
  driver.drag(kMiddle, kMiddle + Vec2{300, 0});
  EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Cancelled));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ATouchGoesBehindOnlyWhatDoesNotSwallowIt) {
  // Each cover comes after the button in the markup and so lies over it; the flag tells whether a
  // tap still reaches the button below. In the last row the covering button sits in a clipping
  // panel of size 20 that is set off by 50, so it takes no touch outside that panel.
  const std::pair<const char*, bool> covers[] = {
      {R"(<button/>)", false},
      {R"(<panel size="50" touch="true"/>)", false},
      {R"(<button swallow="false"/>)", true},
      {R"(<button enabled="false"/>)", true},
      {R"(<box visible="false"><button/></box>)", true},
      {R"(<panel size="20" pos="50 0" clip="true"><button/></panel>)", true},
  };
  for (const auto& [cover, reaches] : covers) {
    phases.clear();
    record(control<Button>(fmt::format(R"(<button name="it"/>{})", cover)));
    driver.tapAt(kMiddle);
    EXPECT_EQ(!phases.empty(), reaches) << cover;
    // Without this the covers of earlier rows would stay on the screen and could take the next
    // tap.
    driver.scene().removeAllChildren();
  }
}

TEST_F(ControlsTest, AButtonShowsItsStateAndAChosenTabStaysChosen) {
  auto& button = control<Button>(R"(<button name="it" label="Go"/>)");
  // Visibility in the order normal, pressed, disabled; each check expects exactly one of the
  // three.
  const auto look = [&] {
    return std::array{button.normalImage().isVisible(), button.pressedImage().isVisible(),
                      button.disabledImage().isVisible()};
  };
  // The label and the three images are the button's own parts and don't count as children.
  EXPECT_TRUE(button.children().empty());
  input.touch(Began, kMiddle);
  EXPECT_THAT(look(), ElementsAre(false, true, false));
  input.cancelTouches();
  EXPECT_THAT(look(), ElementsAre(true, false, false));

  button.setChosen(true);
  // The drag ends far off the button, which would bring an ordinary one back to its normal image;
  // a chosen one keeps the pressed image. Being disabled then outranks being chosen.
  driver.drag(kMiddle, {0, 0});
  EXPECT_THAT(look(), ElementsAre(false, true, false));
  button.setEnabled(false);
  EXPECT_THAT(look(), ElementsAre(false, false, true));
}

TEST_F(ControlsTest, ACloneActsAsItsOriginalAndMayRemoveItself) {
  auto& button = control<Button>(R"(<button name="it" label="Go" tag="4"/>)");
  // Works on sender because the clone takes this callback over: naming button here would remove
  // the original. The callback clears itself while it runs and then removes the widget that is
  // still handling the touch, and both must survive that.
  button.setTouchCallback([](Widget* sender, TouchPhase phase) {
    if (phase != Ended) return;
    sender->setTouchCallback(nullptr);
    sender->removeFromParent();
  });
  Ref<Widget> copy = button.clone();
  // Added last at the same place, the copy lies over the original and takes the tap.
  driver.scene().addChild(copy);
  EXPECT_EQ(copy->worldBounds(), button.worldBounds());
  EXPECT_EQ(copy->displayedText(), "Go");
  EXPECT_EQ(copy->tag(), 4);
  // Gives up the test's own reference, which leaves the scene as the owner, so watched turns false
  // once the copy has removed itself.
  const Weak<Widget> watched = std::exchange(copy, nullptr);
  driver.tapAt(kMiddle);
  EXPECT_FALSE(watched);
  EXPECT_TRUE(button.isRunning());
}

TEST_F(ControlsTest, ACheckBoxTogglesAfterItsTouchCallback) {
  auto& box = control<CheckBox>(R"(<checkbox name="it" checked="true"/>)");
  std::vector<bool> changes;
  box.setChangeCallback([&](CheckBox*, bool selected) { changes.push_back(selected); });
  driver.tap(&box);
  // Unchecks the box before the toggle. The third tap finds it checked, the callback unchecks it,
  // and the toggle checks it again, hence a second true. The setSelected call itself adds nothing
  // to changes.
  box.setTouchCallback([&](Widget*, TouchPhase) { box.setSelected(false); });
  driver.tap(&box);
  driver.tap(&box);
  EXPECT_THAT(changes, ElementsAre(false, true, true));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndStopsAtItsEnds) {
  auto& slider = control<Slider>(R"(<slider name="it" w="200"/>)");
  std::vector<std::pair<SliderEvent, int>> events;
  slider.setCallback([&](Slider*, SliderEvent event) { events.emplace_back(event, slider.percent()); });
  // The slider is 200 wide around x 640, so it spans 540 to 740, and x 590 is 50 / 200 = 25
  // percent. The move to 1200 is past the right end and stops at 100, although the finger is far
  // below the bar too.
  input.touch(Began, kMiddle - Vec2{50, 0});
  input.touch(Moved, {1200, 0});
  input.touch(Ended, {1200, 0});
  slider.setPercent(-5);
  using enum SliderEvent;
  // The press is reported before the ball jumps, hence 0 with BallPressed. The list has no entry
  // for setPercent(-5), which stops at 0 and raises no event.
  EXPECT_EQ(events,
            (decltype(events){{BallPressed, 0}, {PercentChanged, 25}, {PercentChanged, 100}, {BallReleased, 100}}));
  EXPECT_EQ(slider.percent(), 0);
}

TEST_F(ControlsTest, AFieldEditsAndLimitsByCharacters) {
  auto& field = control<TextField>(R"(<field name="it" limit="5"/>)");
  // The newline is dropped in a field of one line, and the limit counts characters, not bytes:
  // three Hangul syllables and "ab" make five, so "c" is refused.
  driver.type(&field, "가\n나다abc");
  EXPECT_EQ(field.text(), "가나다ab");
  // From the end, two steps left put the cursor behind the third syllable, which Backspace
  // removes; Home and Delete then take the first, leaving "나ab" with the cursor in front.
  for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete}) driver.press(key);
  driver.type("x");
  EXPECT_EQ(field.text(), "x나ab");

  bool submitted = false;
  // Every event overwrites the flag, so Submitted has to be the last one that Enter raises.
  field.setCallback([&](TextField*, TextFieldEvent event) { submitted = event == TextFieldEvent::Submitted; });
  driver.press(Key::Enter);
  EXPECT_TRUE(submitted);
  EXPECT_FALSE(field.isFocused());
}

TEST_F(ControlsTest, AFieldTakesLinesAndLosesTheKeyboardWhenLeftOrHidden) {
  auto& field = control<TextField>(R"(<field name="it" multiline="true" h="120"/>)");
  driver.type(&field, "a");
  driver.press(Key::Enter);
  driver.type("b");
  EXPECT_EQ(field.text(), "a\nb");
  driver.tapAt({10, 10});
  EXPECT_FALSE(field.isFocused());
  driver.tap(&field);
  // Hides the parent, not the field itself; the focus is given up in the next step.
  field.parent()->setVisible(false);
  driver.step();
  EXPECT_FALSE(field.isFocused());
}

TEST_F(ControlsTest, RichTextWrapsAndReportsItsLinks) {
  auto& text = control<RichText>(R"(<rich name="it" w="150"/>)");
  ASSERT_TRUE(text.setMarkup(R"(<a href="home">Go home</a> and <font color="#ff0000">stay there all day</font>)"));
  // Markup that can't be parsed is refused and leaves the earlier three elements in place.
  EXPECT_FALSE(text.setMarkup("<a>unclosed"));
  ASSERT_EQ(text.elements().size(), 3u);
  EXPECT_EQ(text.elements()[2].style.color, kRed);
  EXPECT_EQ(text.contentSize().width, 150);
  EXPECT_GT(text.contentSize().height, 45);

  std::vector<std::string> links;
  text.setLinkCallback([&](const std::string& link) { links.push_back(link); });
  // y points up, so this is the first line, where the link is; the next tap hits the last line,
  // which has none.
  driver.tapAt(text.toWorld({10, text.contentSize().height - 10}));
  driver.tapAt(text.toWorld({10, 10}));
  EXPECT_THAT(links, ElementsAre("home"));
}

TEST_F(ControlsTest, AWebViewShowsAPagesTextOrFails) {
  // Covers what the reader must skip (head, style, comment, a tag cut off at the end), tags in
  // capitals, runs of white space that become one space, an entity, and paragraphs that are never
  // closed.
  driver.dataDir().write("page.html",
                         "<head><title>No</title><style>p{}</style></head><!-- <p>no --><H1>Terms</H1>"
                         "<p>Be\n  <b>kind</b> &amp; fair<br>always<ul><li>One</ul><p");
  auto* view = driver.add<WebView>(Size{400, 300});
  std::string outcomes;
  view->setFinishedCallback([&](WebView*) { outcomes += "finished "; });
  view->setFailedCallback([&](WebView*) { outcomes += "failed "; });
  view->loadFile("page.html");
  driver.step();
  EXPECT_THAT(driver.texts(), ElementsAre("Terms", "Be kind & fair\nalways", "• One"));
  view->loadFile("page.html");
  // Stopped before a step could finish it, this load calls neither callback, so outcomes holds
  // only the first and the last load.
  view->stopLoading();
  driver.step();
  view->loadFile("absent.html");
  driver.step();
  EXPECT_EQ(outcomes, "finished failed ");
  EXPECT_EQ(diagnostics::take().size(), 1u);
}

TEST_F(ControlsTest, AVideoEndsAfterThePlayCallHasReturned) {
  auto* video = driver.add<VideoPlayer>();
  int ends = 0;
  video->setEndCallback([&](VideoPlayer*) { ++ends; });
  video->play("logo.mp4");
  // The end is reported from a later step, so a caller can finish its own work after play() first.
  EXPECT_EQ(ends, 0);
  driver.step(3);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace engine
