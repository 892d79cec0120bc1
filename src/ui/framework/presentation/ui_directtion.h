#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

class ReSkeletonAnimation;

/// One step of a presentation: a UI effect, and what happens while it plays. Any callback may be empty.
struct sUiDirect {
  int value = 0;
  engine::Weak<engine::Node> parent;
  engine::Vec2 position;
  std::string effectName;
  /// The effect's event that runs `onEvent` and then `onValue`. Events are matched up to their first comma.
  std::string eventKey;
  /// Runs once, when the effect has played through or cannot be made.
  std::function<void()> onEnd;
  std::function<void()> onEvent;
  std::function<void(int value)> onValue;
  /// Handlers by event. When there are any, `eventKey` does not count.
  std::vector<std::pair<std::string, std::function<void()>>> eventHandlers;
};

/// Plays a chain of effects, such as the stars of a cleared stage: `Reset`, `addStep` for each, `Run`.
class UIDirecttion : public engine::Node {
 public:
  void addStep(sUiDirect step) { steps_.push_back({std::move(step), nullptr}); }
  [[nodiscard]] int stepCount() const { return static_cast<int>(steps_.size()); }
  /// Whether the end of a step starts the next, as it does at first.
  void setAutoAdvance(bool advances) { autoAdvance_ = advances; }

  /// Plays the next step. The chain stops at a step whose effect cannot be made.
  void Run();
  /// From `Run` until the chain is past its last step.
  [[nodiscard]] bool isPlaying() const { return playing_; }
  /// -1 before the first step.
  [[nodiscard]] int currentStep() const { return current_; }
  /// Null until that step has been played.
  [[nodiscard]] ReSkeletonAnimation* effectOf(int step) const;
  void Show(bool visible);
  /// Removes all effects and steps.
  void Reset();

 protected:
  void teardown() override { Reset(); }

 private:
  struct Entry {
    sUiDirect step;
    engine::Weak<ReSkeletonAnimation> effect;
  };

  /// Null before the first step and past the last.
  [[nodiscard]] Entry* currentEntry();
  void EffectEvent(std::string_view event);
  void EffectComplete();

  std::vector<Entry> steps_;
  int current_ = -1;
  bool playing_ = false;
  bool autoAdvance_ = true;
};
