/*
 * Creates the facility's screen when the frame starts, holds it as a child and passes every change
 * of visibility on to it.
 */
#pragma once

#include "school/facilities/game_school_popup.h"

/// The frame of a combining facility, which shows its screen inside itself.
template <class Screen>
class GameCombineShell : public GameSchoolPopup {
 public:
  void Start() override {
    GameSchoolPopup::Start();
    const engine::Ref<Screen> screen = CreateUI<Screen>(ownerLayer());
    if (!screen) return;
    static_cast<CGameUI&>(*screen).Start();
    // A `setVisible` that came before the screen existed did not reach it, so the frame's present
    // state is copied here.
    screen->setVisible(isVisible());
    addChild(screen, 100);
    screen_ = screen.get();
  }

  void setVisible(bool visible) override {
    GameSchoolPopup::setVisible(visible);
    if (Screen* screen = screen_.get()) screen->setVisible(visible);
  }

  [[nodiscard]] Screen* combine() const { return screen_.get(); }

 private:
  // Weak because `combine()` and `setVisible` must get null once the screen is gone.
  engine::Weak<Screen> screen_;
};

class GameFoodTuvelinCombine;
class GameJewelSorennaCombine;

/// The cafeteria's frame.
class GameFoodTuvelin final : public GameCombineShell<GameFoodTuvelinCombine> {};
/// The jeweller's frame.
class GameJewelSorenna final : public GameCombineShell<GameJewelSorennaCombine> {};
