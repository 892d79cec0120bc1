/*
 * Regroups a layer's tiers under new nodes, so that moving or scaling one node carries a whole
 * group. `GameLayer` calls `addCameraNode` first and gives its result to `gatherFieldTiers` as the
 * parent, which nests the field inside the camera.
 */
#include "battle/screens/layers/field_parts.h"

#include <algorithm>

#include "ui/framework/layer/base_layer.h"

using engine::Node;

namespace {

// A tier that is not listed here moves with the field, and so does any tier added to the enum
// later.
constexpr std::array kOffFieldTiers{LayerTier::Back, LayerTier::Ui, LayerTier::Popup, LayerTier::MsgPopup,
                                    LayerTier::Stage};
constexpr int kOverBackground = 1;

}  // namespace

Node* gatherFieldTiers(BaseLayer& layer, Node& parent) {
  Node* field = parent.add<Node>();
  field->setZOrder(kOverBackground);
  for (size_t index = 0; index < kLayerTierCount; ++index) {
    const auto which = static_cast<LayerTier>(index);
    if (std::ranges::count(kOffFieldTiers, which) == 0) field->addChild(layer.tier(which));
  }
  return field;
}

Node* addCameraNode(BaseLayer& layer) {
  Node* camera = layer.add<Node>();
  camera->addChild(layer.tier(LayerTier::Back));
  return camera;
}
