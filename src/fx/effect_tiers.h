#pragma once

namespace engine {
class Node;
}

/// The scene layer as the effects see it: `BaseLayer`, on whose tiers they are placed.
class EffectTiers {
 public:
  virtual void AddEffect(engine::Node* node, bool front) = 0;
  virtual void AddEffectGame(engine::Node* node) = 0;
  virtual void AddEffectUI(engine::Node* node) = 0;
  virtual void AddUI(engine::Node* node) = 0;
  /// The tier of outlines; null before the layer has started and after it has been cleared.
  [[nodiscard]] virtual engine::Node* outLineTier() const = 0;

 protected:
  ~EffectTiers() = default;
};
