/*
 * Checks the misfit finder itself. Window is a layout without faults; each case opens a new one,
 * confirms that nothing is reported, spoils it in one way and expects either a certain fault or,
 * for things that only look wrong, none. The second test covers what a list has scrolled out of
 * sight and the rule for full screens.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "support/engine/screen_fit.h"
#include "support/screen_driver.h"

namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A window in the middle of the frame, with a title, two buttons side by side and a list. The screen stands in the
/// middle of the frame, as a popup does.
class Window : public CGameUI {
 public:
  bool init() override {
    // The screen's origin is the middle of the frame, so positions run both ways from zero.
    const Vec2 middle{};
    window = place(add<engine::ImageView>(picture()), "window", middle, {600, 400});
    title = place(add<engine::Text>(), "title", middle + Vec2{0, 150}, {});
    title->setText("Gift Box");
    // The buttons are 200 wide and centred at -120 and 120, which leaves a gap of 40 between them.
    for (const float x : {-120.f, 120.f}) {
      auto* button =
          place(add<engine::Button>(picture()), x < 0 ? "button_cancel" : "button_ok", middle + Vec2{x, -120}, {});
      button->setContentSize({200, 60});
      button->setTitle(x < 0 ? "Cancel" : "OK");
      buttons.push_back(button);
    }
    list = place(add<engine::ScrollView>(), "listview", middle, {400, 120});
    // Positions inside the list count from its corner: 200, 60 is the middle of its 400 by 120.
    row = place(list->add<engine::Button>(picture()), "button_row", {200, 60}, {380, 50});
    return true;
  }

  static engine::SpriteFramePtr picture() { return engine::SpriteFrameCache::instance().frame("theme_window.png"); }

  template <class Node>
  static Node* place(Node* node, const char* name, Vec2 at, engine::Size size) {
    node->setName(name);
    node->setAnchor({0.5f, 0.5f});
    node->setPosition(at);
    // Texts are placed with an empty size and keep the one their own words give them.
    if (!size.empty()) node->setContentSize(size);
    return node;
  }

  engine::ImageView* window = nullptr;
  engine::Text* title = nullptr;
  std::vector<engine::Button*> buttons;
  engine::ScrollView* list = nullptr;
  engine::Button* row = nullptr;
};

struct Spoilt {
  const char* what;
  std::function<void(Window&)> spoil;
  // Part of the message to look for, or null when the change must not be reported.
  const char* fault;
};

TEST(ScreenFit, FindsEachWayThatAScreenSpillsAndPassesOneThatFits) {
  const Spoilt cases[] = {
      {"the window stands to one side", [](Window& ui) { ui.window->setPositionX(ui.window->position().x + 40); },
       "off the middle"},
      {"the popup leaves the frame", [](Window& ui) { ui.setPositionY(ui.position().y - 330); }, "leaves the frame"},
      {"a button lies on the other",
       [](Window& ui) {
         // Both are 200 wide and now only 100 apart, so half of one covers the other.
         ui.buttons[1]->setPosition(ui.buttons[0]->position() + Vec2{100, 0});
       },
       "lie one under the other"},
      {"a button leaves the frame", [](Window& ui) { ui.buttons[1]->setPositionX(600); }, "leaves the frame"},
      {"a title does not fit its button",
       [](Window& ui) { ui.buttons[0]->setTitle("Cancel the whole of the order and go back"); }, "larger than its box"},
      {"a text is larger than its box",
       [](Window& ui) {
         // The area is set before the longer words, which then have to fit in 80 by 30.
         ui.title->setArea({80, 30});
         ui.title->setText("Gifts for every day of the week");
       },
       "larger than its box"},
      {"a button that shows nothing lies on another, as over a card, and stops nothing",
       [](Window& ui) {
         // It has neither picture nor title, so there is nothing to be seen overlapping even
         // though it covers the whole window.
         ui.add<engine::Button>()->setContentSize({600, 400});
       },
       nullptr},
      {"a title runs out of its button",
       [](Window& ui) {
         // Only the height shrinks. The title still fits across the button but is taller than 12.
         ui.buttons[0]->setContentSize({200, 12});
       },
       "runs out of its button"},
      {"a caption under a button is wider than the button, and no fault",
       [](Window& ui) {
         auto* caption = ui.buttons[0]->add<engine::Text>();
         caption->setText("Cancel the whole of the order");
         // Below the button's lower edge, which makes it a caption and not a title that has to fit
         // inside.
         caption->setPosition({100, -20});
       },
       nullptr},
      {"a text runs off the screen", [](Window& ui) { ui.title->setPositionY(375); }, "runs off the screen"},
      {"a rich text runs off the screen",
       [](Window& ui) {
         auto* rich = ui.add<engine::RichText>();
         // The assertion leaves only this lambda, so the check for the fault still runs after it.
         ASSERT_TRUE(rich->setMarkup("Gifts for <font color=\"#c22f2a\">every</font> day"));
         rich->setPosition({560, 0});
       },
       "runs off the screen"},
      {"a button in a panel that does not clip leaves the frame",
       [](Window& ui) {
         // Unlike a scrolling list, this panel hides nothing that lies outside it, so the button
         // counts as visible wherever it is.
         auto* panel = ui.add<engine::Panel>();
         panel->setContentSize({100, 100});
         auto* button = panel->add<engine::Button>(Window::picture());
         button->setContentSize({100, 60});
         button->setPositionX(700);
       },
       "leaves the frame"},
  };
  for (const auto& [what, spoil, fault] : cases) {
    ScreenDriver driver;
    Window& ui = driver.open<Window>();
    driver.run(0.1s);
    // Without this check, a fault already present in the window could pass for the one that the
    // case brings about.
    EXPECT_THAT(misfits(ui, Placement::Centred), IsEmpty()) << "before " << what;
    spoil(ui);
    if (fault) {
      EXPECT_THAT(misfits(ui, Placement::Centred), Contains(HasSubstr(fault))) << what;
    } else {
      EXPECT_THAT(misfits(ui, Placement::Centred), IsEmpty()) << what;
    }
  }
}

TEST(ScreenFit, WhatAListHasScrolledAwayIsNoFault) {
  ScreenDriver driver;
  Window& ui = driver.open<Window>();
  driver.run(0.1s);
  // Below the list's bottom edge, over the two buttons.
  ui.row->setPositionY(-60);
  // The list reaches from -60 to 60 on the screen, so the row's middle is now at -120, exactly the
  // height of the buttons. It overlaps them in position only, because the list clips it.
  EXPECT_THAT(misfits(ui, Placement::Centred), IsEmpty());
  // A full screen spans the window; this one does not.
  EXPECT_THAT(misfits(ui, Placement::Spans), ElementsAre(HasSubstr("spans")));
}

}  // namespace
