#pragma once

#include "engine/widgets/image_view.h"
#include "engine/widgets/widget.h"

namespace engine {

enum class SliderEvent { PercentChanged, BallPressed, BallReleased };

/// A ball that the finger moves along a track, from 0 to 100. A touch anywhere on the track fetches the ball.
class Slider : public Widget {
 public:
  using Callback = std::function<void(Slider* sender, SliderEvent event)>;

  struct Look {
    SpriteFramePtr track;
    SliceBorders trackBorders;
    SpriteFramePtr fill;
    SliceBorders fillBorders;
    SpriteFramePtr ball;
  };

  explicit Slider(const Look& look);

  /// Kept within 0 and 100. Does not call the callback.
  void setPercent(int percent);
  [[nodiscard]] int percent() const { return percent_; }
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  void draw(DrawList& list, const Transform& toWorld) override;

 protected:
  void onTouch(TouchPhase phase, const Touch& touch) override;
  [[nodiscard]] Rect touchArea() const override;

 private:
  void follow(const Touch& touch);

  Ref<ImageView> track_;
  Ref<ImageView> fill_;
  Ref<Sprite> ball_;
  Callback callback_;
  int percent_ = 0;
  int touchedPercent_ = 0;  ///< Where the finger last put it, whatever the callback then set.
};

}  // namespace engine
