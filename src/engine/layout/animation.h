#pragma once

#include <vector>

#include "engine/actions/easing.h"
#include "engine/scene/node.h"

namespace engine::layout {

class Attributes;

/// How one property of one node changes over the frames.
struct Track {
  enum class Property { Position, Scale, Rotation, Opacity, Color, Visible };
  using Value = Vec3;  ///< A property uses as many of the three numbers as it needs.

  struct Key {
    int frame = 0;
    Value value;
    ease::Curve curve = ease::linear;  ///< The way to this key.
  };

  Property property;
  std::vector<Key> keys;  ///< In order of their frames; never empty.

  [[nodiscard]] Value valueAt(float frame) const;
};

/// Adds the values of a `<key>` to the tracks of its element.
void readKey(Attributes& key, std::vector<Track>& tracks);

/// The tracks of one node, and the state that their values are relative to.
struct Motion {
  std::vector<Track> tracks;
  Vec2 position;
  Vec2 scale;
  float rotation = 0;

  void apply(Node& node, float frame) const;
};

/// All the keys of a layout.
struct Animation {
  std::vector<Motion> motions;
  int lastFrame = 0;
};

/// The root of a copy of a layout.
class RootNode : public Node {
 public:
  /// The node of each of the animation's motions.
  std::vector<Weak<Node>> animated;
};

}  // namespace engine::layout
