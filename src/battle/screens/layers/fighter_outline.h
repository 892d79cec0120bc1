#pragma once

#include "battle/actors/fighter/fighter_types.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

/// The rim around the fighter that the player has picked: a snapshot of its skeleton, drawn with the outline shader.
class FighterOutline {
 public:
  explicit FighterOutline(InstanceId fighter) : fighter_{fighter} {}

  /// Nothing is drawn before this. Only the first call counts.
  void CreateRenderTexture(engine::Node& tier);
  /// Lifts that fighter above the others, in place of the one before. 0 is nobody.
  void SetOutLinePlayer(InstanceId fighter);
  void OutLineClear(bool hide);
  /// Takes this frame's snapshot.
  void DrawOutLine();

 private:
  InstanceId fighter_;
  engine::Weak<engine::RenderTexture> texture_;
  bool hidden_ = false;
};
