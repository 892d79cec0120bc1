#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Node;
class Slider;
}  // namespace engine
class CGameUI;

/// How many of something the player picks, from 0 to a maximum, with a slider and minus and plus buttons.
///
/// The slider moves in whole percents, so a count is found by rounding: the count whose step the percent lies nearest
/// to. A maximum of 0 keeps the count at 0 and never divides.
class SliderCount {
 public:
  /// `minusFloor` is the least that minus gives: 1 where minus from an untouched 0 picks one, 0 elsewhere.
  explicit SliderCount(int minusFloor = 0) : minusFloor_(minusFloor) {}

  /// Starts again at `count`, kept within 0 and `maximum` (itself at least 0).
  void reset(int count, int maximum);

  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] int maximum() const { return maximum_; }
  /// Where the ball stands for the count: count x 100 / maximum in whole numbers, 0 for a maximum of 0.
  [[nodiscard]] int percent() const;

  /// The ball was moved to `percent`; true when that changed the count.
  bool followPercent(int percent);
  /// One less, but not below the floor; never above the maximum.
  void minus();
  /// One more, but not above the maximum.
  void plus();

 private:
  int minusFloor_;
  int count_ = 0;
  int maximum_ = 0;
};

/// Ties a `SliderCount` to a screen's slider and its minus and plus buttons.
///
/// `show` hears every count the player reaches: while the ball moves (the ball stays where the finger is), and after a
/// release, a minus or a plus (the ball then snaps to the count's place). `reset` shows the count and places the ball.
class SliderCountControl {
 public:
  using Show = std::function<void(int count)>;

  SliderCountControl() = default;
  explicit SliderCountControl(int minusFloor) : count_(minusFloor) {}
  /// The bindings hold this object's address.
  SliderCountControl(const SliderCountControl&) = delete;
  SliderCountControl& operator=(const SliderCountControl&) = delete;

  /// Finds the slider and the two buttons below `parent` (or anywhere on the screen); they must outlive this object.
  void bind(CGameUI& screen, std::string_view slider, std::string_view minus, std::string_view plus, Show show,
            engine::Node* parent = nullptr);
  void reset(int count, int maximum);

  [[nodiscard]] int count() const { return count_.count(); }
  [[nodiscard]] int maximum() const { return count_.maximum(); }
  [[nodiscard]] engine::Slider* slider() const { return slider_; }

 private:
  void settle();

  SliderCount count_;
  engine::Slider* slider_ = nullptr;
  Show show_;
};
