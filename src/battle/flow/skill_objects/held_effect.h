#pragma once

#include "engine/scene/ref.h"

namespace engine {
class Node;
}
class ReSkeletonAnimation;

/// A claim on a pooled effect. The effect may end, or be taken for another use, at any time; from then on this reads
/// null and leaves the node alone.
class HeldEffect {
 public:
  HeldEffect() = default;
  /// The effect may be null.
  explicit HeldEffect(ReSkeletonAnimation* effect);

  [[nodiscard]] ReSkeletonAnimation* get() const;
  /// Silences its listeners and gives it back to its pool.
  void release();

 private:
  /// A child of the effect. The pool removes those when it hands a node out again.
  engine::Weak<engine::Node> claim_;
};
