#pragma once

namespace engine {
class Node;
}

/// The guide that leads a new player from button to button: `GuideManager`.
class LayerGuide {
 public:
  /// Whether the player is following the guide.
  [[nodiscard]] virtual bool isGuideRunning() const = 0;
  [[nodiscard]] virtual bool isGuideDone() const = 0;
  /// Whether the present guide has no step left.
  [[nodiscard]] virtual bool areStepsUsedUp() const = 0;

  /// Notes that the present step could not point at its target. The layer has it tried again until that is cleared.
  virtual void setErrorProcess() = 0;
  virtual void clearErrorProcess() = 0;
  [[nodiscard]] virtual bool hasErrorProcess() const = 0;

  /// Lets a click on the target end the present step.
  virtual void setGuideClickEvent(engine::Node* target) = 0;
  /// `checkGuideProcess` for the present guide and step.
  virtual void checkCurrentStep() = 0;
  /// Resets the steps: the player has touched something else.
  virtual void initGuideProcess() = 0;
  /// The player has pressed the overlay's copy of the target.
  virtual void onAttachGuideButton(engine::Node* button) = 0;

 protected:
  ~LayerGuide() = default;
};
