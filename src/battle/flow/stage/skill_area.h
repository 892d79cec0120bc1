#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}
class Character;
struct DataSkill;

/// The patch of ground that a skill will hit, drawn while the player aims it.
class SkillArea {
 public:
  /// Shows it in front of the fighter.
  void attach(engine::Node* parent, const Character& fighter, const DataSkill& skill);
  void detach();
  [[nodiscard]] bool isAttached() const;
  /// Shows it as if the fighter stood at the point.
  void moveTo(engine::Vec2 point);

  /// The middle of the area for a fighter at the point.
  [[nodiscard]] engine::Vec2 centre(engine::Vec2 point) const { return {point.x + offset_, point.y}; }
  /// How the fighter stood when the aiming began.
  [[nodiscard]] bool facesLeft() const { return facesLeft_; }

 private:
  engine::Weak<engine::Node> effect_;
  bool round_ = false;
  bool facesLeft_ = false;
  float offset_ = 0;
};
