#pragma once

#include <array>
#include <optional>

#include "ui/framework/actions/timed_action.h"

/// Flies a node along a cubic curve and then removes it: with `removeOnArrival` in its last step, else just after.
class MoveToBezie : public TimedAction<MoveToBezie> {
 public:
  /// The two control points, then the end.
  using Points = std::array<engine::Vec2, 3>;

  MoveToBezie(float duration, const Points& points, bool removeOnArrival)
      : TimedAction(duration), points_(points), removeOnArrival_(removeOnArrival) {}

 private:
  void begin(engine::Node& node) override { start_ = node.position(); }
  void show(engine::Node& node, float t) override;
  void finish(engine::Node& node) override { node.removeFromParent(); }

  engine::Vec2 start_;
  Points points_;
  bool removeOnArrival_;
};

/// Scales along the sine between two angles, to end at `baseScale`. From 0 to 110 degrees it pops a node open.
class ScaleToSin : public TimedAction<ScaleToSin> {
 public:
  ScaleToSin(float duration, float fromDegrees, float toDegrees, float baseScale)
      : TimedAction(duration), from_(fromDegrees), to_(toDegrees), baseScale_(baseScale) {}

 private:
  void begin(engine::Node& node) override { show(node, 0); }
  void show(engine::Node& node, float t) override;

  float from_;
  float to_;
  float baseScale_;
};

/// A fling that slows down inside a box. `direction` is the way covered in one frame at the start.
class WorldFadeMove : public TimedAction<WorldFadeMove> {
 public:
  struct Limits {
    float top = 0;
    float bottom = 0;
    float right = 0;
    float left = 0;
  };

  WorldFadeMove(float duration, engine::Vec2 direction) : TimedAction(duration), direction_(direction) {}

  /// Set it before the action runs.
  Limits limits;
  /// Moves a point into the box.
  void Repoint(engine::Vec2& point) const;

 private:
  void begin(engine::Node& /*node*/) override { kink_.reset(); }
  void show(engine::Node& node, float t) override;

  engine::Vec2 direction_;
  /// The fraction at which the fling began to ease out.
  std::optional<float> kink_;
};

/// Jumps `count` times between the two sides of where the node stands, and puts it back.
class ShakeAction : public TimedAction<ShakeAction> {
 public:
  ShakeAction(float duration, engine::Vec2 offset, int count) : TimedAction(duration), offset_(offset), count_(count) {}

 private:
  void begin(engine::Node& node) override { origin_ = node.position(); }
  void show(engine::Node& node, float t) override;
  void finish(engine::Node& node) override { node.setPosition(origin_); }

  engine::Vec2 origin_;
  engine::Vec2 offset_;
  int count_;
};

/// Climbs from one scale towards another `count` times, and ends at the first.
class ScaleAction : public TimedAction<ScaleAction> {
 public:
  ScaleAction(float duration, float from, float to, int count)
      : TimedAction(duration), from_(from), to_(to), count_(count) {}

 private:
  void show(engine::Node& node, float t) override;
  void finish(engine::Node& node) override { node.setScale(from_); }

  float from_;
  float to_;
  int count_;
};

class ContentSizeAction : public TimedAction<ContentSizeAction> {
 public:
  ContentSizeAction(float duration, engine::Size from, engine::Size to) : TimedAction(duration), from_(from), to_(to) {}

 private:
  void show(engine::Node& node, float t) override { node.setContentSize(engine::lerp(from_, to_, t)); }

  engine::Size from_;
  engine::Size to_;
};
