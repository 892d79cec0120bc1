#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

/// The layer that the objects of a map stand on, which keeps their labels from covering one another.
///
/// Before each frame is drawn, the label of the object nearest the viewer, the lowest on the map, stays at home, and
/// each label behind it rises just above the labels that it would meet. In a crowd too thick for that, the labels
/// furthest back are left out until there is room. The player's own school keeps its label at home, ahead of all.
/// Every label on the layer takes part, on the screen or not and hidden under a ring or not, and the stack is worked
/// out in the map's own space: so panning and zooming move no label, and opening a ring moves none of those it
/// leaves. A label that would then lie under what is drawn over the map, such as the HUD's buttons and minimap, hides
/// until the map is moved to show it.
class WorldObjectLayer : public engine::Node {
 public:
  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;

  /// Places the labels now; drawing the layer does so too.
  void stackLabels();
  /// The boxes on the screen of what is drawn over the map, asked for at every frame.
  void setCovers(std::function<std::vector<engine::Rect>()> covers) { covers_ = std::move(covers); }

 private:
  void hideCoveredLabels();

  std::function<std::vector<engine::Rect>()> covers_;
};
