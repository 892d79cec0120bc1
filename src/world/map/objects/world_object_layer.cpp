#include "world/map/objects/world_object_layer.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/scene/stacking.h"
#include "world/map/objects/world_object.h"

namespace {

/// Between a lifted label and the one below it, in map units.
constexpr float kStackGap = 2;
/// A label that would have to rise further, some two rows of tiles, is left out while the crowd stays.
constexpr float kHighestLift = 128;

}  // namespace

void WorldObjectLayer::visit(engine::DrawList& list, const engine::Transform& parentToWorld) {
  if (isVisible()) {
    stackLabels();
    hideCoveredLabels();
  }
  engine::Node::visit(list, parentToWorld);
}

void WorldObjectLayer::hideCoveredLabels() {
  const std::vector<engine::Rect> covers = covers_ ? covers_() : std::vector<engine::Rect>{};
  const auto meets = [](const engine::Rect& one, const engine::Rect& other) {
    const engine::Rect both = one.intersection(other);
    return both.width > 1 && both.height > 1;
  };
  for (engine::Node* child : children()) {
    auto* object = dynamic_cast<WorldObject*>(child);
    const engine::Node* label = object ? object->label() : nullptr;
    if (!label) continue;
    const engine::Rect content = object->labelContent();
    const engine::Rect box = content.empty() ? engine::Rect{} : label->worldTransform().bounds(content);
    object->coverLabel(!box.empty() &&
                       std::ranges::any_of(covers, [&](const engine::Rect& cover) { return meets(box, cover); }));
  }
}

void WorldObjectLayer::stackLabels() {
  struct Entry {
    WorldObject* object;
    engine::Rect box;
  };
  std::vector<Entry> labelled;
  for (engine::Node* child : children()) {
    auto* object = dynamic_cast<WorldObject*>(child);
    if (object && object->label()) labelled.push_back({object, object->labelBox()});
  }
  // The order rests on where the labels stand at home alone, so that it holds from frame to frame.
  const auto order = [](const Entry& each) {
    const engine::Vec2 home = each.object->labelHome();
    return std::tuple{!each.object->keepsLabelInPlace(), home.y, home.x};
  };
  std::ranges::stable_sort(labelled, std::ranges::less{}, order);
  std::vector<engine::Rect> boxes;
  boxes.reserve(labelled.size());
  for (const Entry& each : labelled) boxes.push_back(each.box);
  const auto lifts = engine::stackUpwards(boxes, kStackGap, kHighestLift);
  for (std::size_t index = 0; index < labelled.size(); ++index) labelled[index].object->placeLabel(lifts[index]);
}
