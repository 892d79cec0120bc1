#pragma once

#include <vector>

#include "world/map/quads/fast_texture.h"

/// Whose road it is, which gives it its colour: blue, green or red.
enum class RoadType { Own = 0, GuildMate = 1, Stranger = 2, FarStranger = 3 };

/// A straight road of arrows that glide towards its end. Drawing costs what the part in view costs.
///
/// The picture holds the arrow twice, pointing up, and a segment of the road is half as long as the picture is high.
class ArrowFast : public CFastTexture {
 public:
  void SetArrowType(RoadType type);
  /// Call it after `SetArrowType`. The ends are in the parent's space, and the speed in its units a second.
  /// Of a long `FarStranger` road only the last segment shows.
  void CreateArrow(engine::Vec2 start, engine::Vec2 end, float speed);

  [[nodiscard]] RoadType type() const { return type_; }
  /// The last segment may be shorter than the others.
  [[nodiscard]] int segmentCount() const { return static_cast<int>(quads_.size()); }
  /// Its corners: front right, back right, front left, back left, with the pattern where it is now.
  [[nodiscard]] engine::Quad segment(int index);

  void update(float dt) override;
  /// The segments in view, as one command.
  void draw(engine::DrawList& list, const engine::Transform& toWorld) override;

 private:
  [[nodiscard]] float segmentLength() const { return pictureSize().height / 2; }
  /// The quads of the road from `start_`, once: a whole segment after another, and the rest.
  void ArrowMake();
  /// The short form: the one segment that ends the road.
  void ArrowOtherMiniMake();
  void addSegment(float from, float to);
  /// Moves the pattern of the segments from `first` to `last` to where the scroll has taken it.
  void updateQuadpos(int first, int last);

  RoadType type_ = RoadType::Own;
  engine::Vec2 start_;
  engine::Vec2 direction_;
  float length_ = 0;
  float scrollSpeed_ = 0;  ///< Picture heights a second.
  float scroll_ = 0;
  std::vector<engine::Quad> quads_;
  std::vector<float> spans_;  ///< Of each segment, as a share of the picture's height.
};
