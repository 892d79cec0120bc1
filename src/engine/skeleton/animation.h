#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A named moment of an animation.
struct SkeletonEvent {
  float time = 0;
  std::string name;
  std::string text;  ///< Its string value; often empty.
};

/// Keyed curves over the channels of a pose, and events.
struct SkeletonAnimation {
  /// How a key's value is reached from the key before. Files hold these numbers.
  enum class Ease : uint8_t { Linear = 0, Hold = 1, In = 2, Out = 3, Smooth = 4, Back = 5 };

  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
  };

  /// A run of `keys`, in order of time and never empty, for one channel.
  struct Curve {
    uint32_t channel = 0;
    uint32_t firstKey = 0;
    uint32_t keyCount = 0;
  };

  std::string name;
  float duration = 0;
  /// Whether it starts from the setup pose. If not, the channels that it does not key stay as it finds them.
  bool fromSetup = false;
  std::vector<Curve> curves;
  std::vector<Key> keys;
  std::vector<SkeletonEvent> events;  ///< In order of time.

  /// Writes the values of the keyed channels at `time`. A curve holds its first and last value beyond its keys.
  void apply(float time, std::span<float> channels) const;
};

}  // namespace engine
