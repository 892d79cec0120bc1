/*
 * Types on the number pad through an order form and checks what comes back: the text in the field
 * and the value and name handed to the form. A tap on the field opens the pad with the form's
 * present limits, digit keys build up the number, and completing it writes the field and calls the
 * form. The last test opens the same pad in a lobby at three window shapes and checks that it
 * fits.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "common/scene_control.h"
#include "engine/widgets/button.h"
#include "support/engine/screen_fit.h"
#include "support/lobby_driver.h"
#include "support/screen_driver.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "ui/framework/popups/base_popup.h"
#include "ui/framework/popups/game_input_num_popup.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A screen with one number field, which opens the pad when it is tapped.
class OrderForm : public BasePopup {
 public:
  bool init() override {
    if (!BasePopup::init()) return false;
    auto* row = add<Node>();
    // The field's parent carries the name that comes back with the answer, so one handler could
    // serve several rows.
    row->setName("soldiers");
    row->setPosition({-400, 0});
    auto* field = row->add<engine::Button>();
    field->setName("field");
    field->setContentSize({120, 60});
    field->add<engine::Text>()->setName("num_input");
    addBtnFunc("field", &OrderForm::onField);
    return true;
  }

  // Read at each tap on the field, so a test can change them between two openings.
  int minimum = 0;
  int maximum = 9'999'999;
  bool moneyFormat = false;
  std::vector<std::pair<int, std::string>> answers;

 private:
  void onField(engine::Widget* field) {
    const auto onNumber = [this](int value, const std::string& name) { answers.emplace_back(value, name); };
    ShowNumberPad(field, onNumber, moneyFormat, minimum, maximum);
  }
};

class NumberPad : public testing::Test {
 protected:
  // Each character picks its key by name: "42" taps button_4 and then button_2.
  void key(std::string_view digits) {
    for (const char digit : digits) driver.tap(fmt::format("button_{}", digit));
  }
  void enter(std::string_view digits) {
    driver.tap("field");
    key(digits);
    driver.tap("button_complete");
  }

  ScreenDriver driver;
  OrderForm& form = driver.open<OrderForm>();
};

TEST_F(NumberPad, DigitsReplaceTheZeroAndBackspaceBringsItBack) {
  driver.tap("field");
  // Zeros in front are swallowed: the display goes 0, 0, 1, 12, 120. Deleting the last digit
  // leaves 0, and one more backspace changes nothing.
  key("00120");
  EXPECT_EQ(driver.text("num"), "120");
  for (const char* left : {"12", "1", "0", "0"}) {
    driver.tap("button_backspace");
    EXPECT_EQ(driver.text("num"), left);
  }
}

TEST_F(NumberPad, CompletingWritesTheFieldTellsTheScreenAndStartsAfresh) {
  form.moneyFormat = true;
  enter("1234567");
  EXPECT_FALSE(driver.sees("button_complete"));
  EXPECT_EQ(driver.text("num_input"), "1,234,567");
  // The separators are only for the field; the form gets the plain number.
  EXPECT_THAT(form.answers, ElementsAre(Pair(1234567, "soldiers")));

  driver.tap("field");
  EXPECT_EQ(driver.text("num"), "0");
}

TEST_F(NumberPad, KeepsTheLimitsOfEachOpening) {
  const struct {
    const char* typed;
    // A number is brought into its limits on completion: 123 becomes 50 and 0 becomes 1. If the
    // limits cross, as 10 and 5 do, the minimum wins. Eleven nines are more than an int holds and
    // must end at the maximum, not wrap round.
    int minimum, maximum, expected;
  } cases[] = {{"123", 1, 50, 50}, {"0", 1, 50, 1}, {"89", 1, 99, 89}, {"7", 10, 5, 10}, {"99999999999", 0, 70, 70}};
  for (const auto& [typed, minimum, maximum, expected] : cases) {
    form.minimum = minimum;
    form.maximum = maximum;
    enter(typed);
    EXPECT_EQ(driver.text("num_input"), std::to_string(expected)) << typed;
  }
}

TEST_F(NumberPad, CoversTheScreenUntilItIsClosedWithoutAnAnswer) {
  driver.tap("field");
  key("42");
  // The open pad lies over the form, so the field cannot be reached.
  EXPECT_THROW(driver.tap("field"), DriverError);
  driver.tap("button_exit");
  EXPECT_FALSE(driver.sees("num"));
  EXPECT_THAT(form.answers, IsEmpty());

  driver.tap("field");
  // Leaving by the exit keeps the digits for the next opening, while completing starts again from
  // 0.
  EXPECT_EQ(driver.text("num"), "42");
}

TEST(NumberPadLook, FitsEveryShapeOfScreen) {
  for (const engine::Size size : {engine::Size{1280, 720}, {2340, 1080}, {1024, 768}}) {
    // In the lobby, under its top bar and between the bars of a screen of another shape.
    SceneControl::m_CurrSceneType = SceneType::Lobby;
    // The ordinary screens are registered first, then the form is added under the Market id so
    // that the lobby can open it.
    LobbyDriver driver{size, [] {
                         registerScreens();
                         lobbyScreens().addPopup<OrderForm>(PopupId::Market);
                       }};
    expectFits(driver, driver.open<OrderForm>(PopupId::Market), Placement::Free, "popup_frame");
    for (const char* button : {"field", "button_2", "button_5", "button_0"}) driver.tap(button);
    driver.run(0.5s);
    // The pad is not at hand directly, so it is found by climbing from one of its keys to the
    // first parent of its type.
    const engine::Node* pad = &driver.get("button_complete");
    while (pad && !dynamic_cast<const GameInputNumPopup*>(pad)) pad = pad->parent();
    ASSERT_NE(pad, nullptr);
    expectFits(driver, *pad, Placement::Centred, "number_pad");
    driver.tap("button_exit");
  }
}

}  // namespace
