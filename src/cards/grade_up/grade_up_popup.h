#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "ui/framework/popups/game_popup.h"

class GameItem;
class UIDirecttion;

/// What the two grade-up results share: the page with its old stars and its title, the rows of values before and
/// after, and the presentation of effects whose star step shows OK.
///
/// The page plays frames 1 to 20 of its timeline, then 20 to 40 while the effects play one after another: the opening
/// burst, the card's flash, the new star and the closing sparkle. OK closes the popup.
class GradeUpPopup : public GamePopup {
 public:
  ~GradeUpPopup() override;

  void Start() override;
  void TimelineAniEnd() override;
  void clear() override;

  /// The grade that the card has reached.
  [[nodiscard]] int grade() const { return grade_; }
  [[nodiscard]] UIDirecttion* presentation() const;

 protected:
  /// Loads the page, hides the titles and OK.
  void buildPage(std::string_view layout);
  /// Opens the page for the card's new grade: the timeline, the name, the old stars and the title.
  void openFor(const GameItem& card);
  /// Where the second step's effect plays, and what its end does.
  struct CardFlash {
    engine::Node* parent = nullptr;
    engine::Vec2 position;
    std::function<void()> onEnd;
  };
  /// Appends the four steps; a step whose node is missing is left out.
  void buildPresentation(const CardFlash& flash);
  /// Writes "num_1", the arrow and "num_2" under a row's label, from left to right.
  static void layRow(engine::Node& label);

  [[nodiscard]] engine::Node* page() const { return page_; }
  /// The node under which the backlight plays when the opening has ended.
  virtual std::string_view backlightHolder() const = 0;
  /// The first steps of the opening's end, before the backlight and the presentation start.
  virtual void onOpened() {}

  void OnShowOkButton();

 private:
  void onClickOk();
  void showStars();
  void addStep(std::string_view effect, engine::Node* parent, engine::Vec2 position, std::function<void()> onEnd);

  engine::Node* page_ = nullptr;
  engine::Node* okButton_ = nullptr;
  engine::Weak<UIDirecttion> presentation_;
  int grade_ = 0;
  bool opened_ = false;
};
