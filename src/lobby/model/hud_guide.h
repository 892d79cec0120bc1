#pragma once

#include <string_view>

#include "registry/ids.h"

class GameMode;

/// What the HUD asks of `GuideManager`, the `LayerGuide` of `layerHooks()`.
class HudGuide {
 public:
  /// The buttons that stay locked until the player has reached a certain guide.
  enum class Feature { Summons, Stages, World };

  /// Null when there is no guide.
  [[nodiscard]] static HudGuide* current();
  /// Without a guide, everything is open.
  [[nodiscard]] static bool isOpen(Feature feature);

  /// Whether the present guide's number is at least that which opens the feature.
  [[nodiscard]] virtual bool hasReached(Feature feature) const = 0;
  /// Whether the present guide asks for this stage, and it is cleared.
  [[nodiscard]] virtual bool IsStageClearGuide(StageId stage) const = 0;

  /// Whether a step that would point at the tag may run its action at once. If so, the guide has asked for that.
  virtual bool isCheckGuideProcessPass(int tag, std::string_view action) = 0;
  /// Whether more steps are to run, the present guide has a script, and a step has failed or is still left in it.
  [[nodiscard]] virtual bool hasStepToRun() const = 0;
  virtual bool RunGuideProcess(GameMode* mode) = 0;

 protected:
  ~HudGuide() = default;
};
