#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// A sprite that shows a share of its picture, as a clock sweep or as a growing bar. It starts at 0 %.
class ProgressSprite : public Sprite {
 public:
  enum class Type { Radial, Bar };

  explicit ProgressSprite(SpriteFramePtr frame = nullptr, Type type = Type::Radial)
      : Sprite(std::move(frame)), type_(type) {}

  void setType(Type type) { type_ = type; }
  /// Clamped to 0..100.
  void setPercentage(float percentage);
  [[nodiscard]] float percentage() const { return percentage_; }
  /// A sweep starts at twelve o'clock and runs clockwise, or anticlockwise when reversed.
  void setReversed(bool reversed) { reversed_ = reversed; }
  /// The centre of the sweep, or the point from which the bar grows; (0, 0) is lower left and (1, 1) upper right.
  void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
  /// How much of the bar's width and height follows the percentage: (1, 0) grows sideways, (0, 1) upright.
  void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }

  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  void drawSweep(DrawList& list, const Transform& toWorld) const;
  void drawBar(DrawList& list, const Transform& toWorld) const;

  Type type_;
  float percentage_ = 0;
  bool reversed_ = false;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
};

}  // namespace engine
