/*
 * Flattens a tree of arranged boxes into a list of steps, then replays that list to build nodes as
 * often as asked. The constructor walks the tree depth first, so a parent's step comes before
 * those of its children, and `instantiate` relies on that order to find parents by index. Motions
 * are collected in the same walk, in the order of the animated steps.
 */
#include "engine/layout/blueprint.h"

#include <algorithm>

namespace engine::layout {
namespace {

Ref<Node> makePlainNode(Size size, Layouts::Samples /*samples*/) {
  auto node = make<Node>();
  node->setContentSize(size);
  return node;
}

void apply(const NodeSettings& settings, Node& node) {
  node.setName(settings.name);
  node.setTag(settings.tag);
  node.setZOrder(settings.zOrder);
  node.setVisible(settings.visible);
  node.setScale(settings.scale.x, settings.scale.y);
  node.setRotation(settings.rotation);
  node.setColor(settings.color);
  node.setOpacity(settings.color.a);
}

}  // namespace

Blueprint::Blueprint(const Box& root, std::optional<int> lastFrame)
    : bounds_(root.rect), contentSize_(root.width || root.height ? root.rect.size() : Size{}) {
  addChildren(root, 0);
  // Must follow the walk, which raises the last frame to that of the latest key; a given value
  // replaces that result, and a negative one becomes 0.
  if (lastFrame) animation_->lastFrame = std::max(*lastFrame, 0);
}

void Blueprint::addChildren(const Box& box, size_t parent) {
  for (const Box& child : box.children) {
    if (!child.isNode) {
      // A box without a node passes its children on to the nearest node above it.
      addChildren(child, parent);
      continue;
    }
    const Vec2 position = child.position - box.origin;
    // A plain node keeps the anchor (0, 0), so that what the code adds to it appears at its position.
    const Vec2 anchor = child.recipe ? child.anchor.value_or(kCenter) : Vec2{};
    steps_.push_back({parent, child.recipe.value_or(Recipe{.make = makePlainNode}), child.settings, child.rect.size(),
                      position, anchor, !child.tracks.empty()});
    if (!child.tracks.empty()) addMotion(child, position);
    // The step was just added, so the size of the list is the index of its node: the first step
    // gives 1, as 0 is the root.
    addChildren(child, steps_.size());
  }
}

void Blueprint::addMotion(const Box& box, Vec2 position) {
  animation_->motions.push_back({box.tracks, position, box.settings.scale, box.settings.rotation});
  for (const Track& track : box.tracks)
    animation_->lastFrame = std::max(animation_->lastFrame, track.keys.back().frame);
}

Ref<Node> Blueprint::instantiate(Layouts::Samples samples) const {
  const auto root = make<RootNode>();
  root->setContentSize(contentSize_);
  std::vector<Node*> nodes{root};
  nodes.reserve(steps_.size() + 1);
  for (const Step& step : steps_) {
    const Ref<Node> node = step.recipe.make(step.size, samples);
    apply(step.settings, *node);
    node->setAnchor(step.anchor);
    node->setPosition(step.position);
    // With a parent of 3, the node is `nodes[3]` and its recipe is in `steps_[2]`. The parent's
    // recipe, not the child's, decides how the child is attached.
    if (const auto adopt = step.parent > 0 ? steps_[step.parent - 1].recipe.adopt : nullptr) {
      adopt(*nodes[step.parent], node);
    } else {
      nodes[step.parent]->addChild(node);
    }
    // Appended in step order, so the n-th animated node belongs to the n-th entry of the
    // animation's motions.
    if (step.isAnimated) root->animated.emplace_back(node);
    nodes.push_back(node);
  }
  return root;
}

}  // namespace engine::layout
