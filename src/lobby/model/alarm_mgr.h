#pragma once

#include <string_view>
#include <vector>

#include "data/reply.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}
class AlarmLayer;
enum class PushType;

/// Shows the notices that belong to no screen, on whichever layer is running. Without one they are dropped.
class NAlarmMgr {
 public:
  static NAlarmMgr* getInstancePtr();

  /// Shows the passing message that the alarm table has for this kind of push, unless another is showing.
  void MsgResultParsing(PushType type, Reply arguments);
  /// Slides a small box in, above those that are there.
  void MsgShow(std::string_view text);

  // For the scene layers: when they start, each frame, and when they are cleared. Boxes outlive a change of scene.

  /// The layer is an `AlarmLayer`.
  void SetBaseLayer(engine::Node* layer);
  /// Drops the boxes that have closed, and has the others close up.
  void AlarmRemove();
  void DetachBaseLayer();

 private:
  NAlarmMgr() = default;

  [[nodiscard]] AlarmLayer* layer() const;
  void AlarmAddLayer(engine::Node& box);

  engine::Weak<engine::Node> layer_;
  /// `AlarmBox`es, oldest, and lowest, first.
  std::vector<engine::Ref<engine::Node>> boxes_;
};
