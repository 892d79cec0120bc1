#pragma once

#include <string_view>

#include "engine/scene/ref.h"

class Character;
class ReSkeletonAnimation;

/// An effect that plays on a fighter's skeleton. Its node is pooled, and may end or be taken for another effect at any
/// time; from then on this leaves it alone.
class WornEffect {
 public:
  explicit WornEffect(const Character& wearer) : wearer_{wearer} {}

  /// Starts an effect at the bone that its row names. One that was playing runs on by itself.
  void play(std::string_view name);
  /// Moves it to the skeleton's "buff" bone.
  void followBuffBone();
  void stop();

 private:
  [[nodiscard]] ReSkeletonAnimation* playing() const;

  const Character& wearer_;
  engine::Weak<ReSkeletonAnimation> node_;
};
