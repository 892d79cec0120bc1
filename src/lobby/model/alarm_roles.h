#pragma once

#include <string_view>

#include "engine/scene/ref.h"

namespace engine {
class Node;
}

/// The scene layer as the notices see it: `BaseLayer`.
class AlarmLayer {
 public:
  /// The passing message box of the status.
  virtual void ShowAlarmMessage(std::string_view text) = 0;
  /// A new box, owned by this layer, from the factory that the lobby registers; null without one.
  [[nodiscard]] virtual engine::Ref<engine::Node> CreateAlarmBox() = 0;
  /// Puts a box in front of the popups.
  virtual void AddAlarmBox(engine::Node& box) = 0;
  /// The same for a box that another layer owned, which this one takes over.
  virtual void AdoptAlarmBox(engine::Node& box) = 0;

 protected:
  ~AlarmLayer() = default;
};

/// One small box of the notices: `GameAlarmUI`.
class AlarmBox {
 public:
  virtual void SetMessage(std::string_view text) = 0;
  /// Slides in, stays for a while and closes.
  virtual void AlarmMoveAction() = 0;

 protected:
  ~AlarmBox() = default;
};
