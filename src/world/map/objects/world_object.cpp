/*
 * Gives map objects their shared behaviour: a skeleton as a child, and a label and ground
 * highlight that stand on other nodes. `placeOn` attaches an object the first time and only moves
 * it after that. Three flags decide together whether the label is visible, and each setter applies
 * them again through `labelWanted`.
 */
#include "world/map/objects/world_object.h"

#include <fmt/format.h>

#include "common/game_static.h"
#include "engine/render/sprite.h"
#include "engine/render/surface_node.h"
#include "engine/tilemap/tile_map.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "world/map/objects/parts_skeleton_animation.h"

namespace {

// Up is positive, so an object at (200, 300) has its label's home at (200, 265).
constexpr engine::Vec2 kLabelOffset{0, -35};
/// Over the map's own layers, and under the objects.
constexpr int kGroundHighlightZ = 3;

}  // namespace

void WorldObject::DetachChild() {
  if (label_) label_->removeFromParent();
}

void WorldObject::placeOn(engine::TileMap& map, const WorldLayers& layers) {
  const engine::Vec2 tile = GetWorldPosition();
  // The position comes before `AttachChild`, because `setLabel` derives the label's home from it.
  // On a later move the label follows when `placeLabel` next runs.
  setPosition(tilePosition(map, tile));
  if (parent() || !layers.objects) return;
  AttachChild(map, layers);
  // The tile's row is the z order, so objects on higher rows are drawn over those on lower ones.
  layers.objects->addChild(this, static_cast<int>(tile.y));
}

void WorldObject::clear() {
  // The label and the highlight are not children of this node, so removing the node alone would
  // leave them on the map.
  removeAttachments();
  removeFromParent();
}

void WorldObject::removeAttachments() {
  DetachChild();
  if (groundHighlight_) groundHighlight_->removeFromParent();
}

void WorldObject::AddButtomSprite(engine::TileMap& map) {
  if (groundHighlight_) return;
  const auto highlight = engine::Sprite::create("Ready/citymap/day_tilechange_0.png");
  if (!highlight) return;
  highlight->setPosition(tilePosition(map, GetWorldPosition()));
  map.addChild(highlight, kGroundHighlightZ);
  groundHighlight_ = highlight;
}

bool WorldObject::IsScreen() const {
  return GameStatic::IsNodeScreenIn(this);
}

PartsSkeletonAnimation* WorldObject::skeleton() const {
  return skeleton_;
}

void WorldObject::visit(engine::DrawList& list, const engine::Transform& parentToWorld) {
  // Skips the skeleton and its effects too while off the view; the label is drawn by the overlay
  // and is not affected.
  if (IsScreen()) Node::visit(list, parentToWorld);
}

PartsSkeletonAnimation* WorldObject::setSkeleton(std::string_view key) {
  removeSkeleton();
  const auto loaded = PartsSkeletonAnimation::load(key);
  addChild(loaded);
  skeleton_ = loaded;
  return loaded;
}

void WorldObject::removeSkeleton() {
  if (skeleton_) skeleton_->removeFromParent();
}

void WorldObject::play(std::string_view animation) {
  if (skeleton_) skeleton_->setAnimation(0, animation, true);
}

void WorldObject::playHit(std::string_view prefix, int times) {
  const std::string damage = fmt::format("{}damage", prefix);
  // If the first hit cannot start, nothing is queued and the current animation goes on. With
  // `times` at 3, one hit starts here, two are queued, and the idle loop follows them.
  if (!skeleton_ || !skeleton_->setAnimation(0, damage, false)) return;
  for (int played = 1; played < times; ++played) skeleton_->addAnimation(0, damage, false);
  skeleton_->addAnimation(0, fmt::format("{}idle", prefix), true);
}

void WorldObject::setEffect(engine::Weak<engine::Node>& slot, std::string_view effect, engine::Vec2 offset) {
  // The old effect goes even when there is no skeleton to carry a new one.
  if (slot) slot->removeFromParent();
  if (skeleton_ && !effect.empty()) slot = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(effect, skeleton_, offset);
}

void WorldObject::setLabel(engine::Node* label, engine::Node* overlay) {
  // A missing label or overlay leaves the present label in place.
  if (!label || !overlay) return;
  // Must come before `label_` is overwritten, or the old label would stay on the overlay with
  // nothing here to remove it.
  DetachChild();
  label->setPosition(labelHome());
  overlay->addChild(label, WorldLayers::kLabelZ);
  label->setVisible(labelWanted());
  label_ = label;
}

void WorldObject::showLabel(bool shown) {
  labelShown_ = shown;
  if (label_) label_->setVisible(labelWanted());
}

engine::Vec2 WorldObject::labelHome() const {
  return position() + kLabelOffset;
}

engine::Rect WorldObject::labelContent() const {
  return label_ ? engine::drawnBox(*label_) : engine::Rect{};
}

engine::Rect WorldObject::labelBox() const {
  const engine::Rect content = labelContent();
  if (!label_ || content.empty()) return {};
  engine::Rect box = label_->localTransform().bounds(content);
  // Takes the current lift back out, so that stacking does not feed on its own last result. With
  // home at y 100 and the label lifted to 130, a box at 135 comes back to 105.
  const engine::Vec2 fromHome = labelHome() - label_->position();
  box.x += fromHome.x;
  box.y += fromHome.y;
  return box;
}

void WorldObject::placeLabel(std::optional<float> lift) {
  if (!label_) return;
  label_->setPosition(labelHome() + engine::Vec2{0, lift.value_or(0)});
  // A lift of 0 still counts as a lift and shows the label; only an empty optional leaves it out.
  if (labelCrowdedOut_ == !lift) return;
  labelCrowdedOut_ = !lift;
  label_->setVisible(labelWanted());
}

void WorldObject::coverLabel(bool covered) {
  if (labelCovered_ == covered) return;
  labelCovered_ = covered;
  if (label_) label_->setVisible(labelWanted());
}

bool WorldObject::playDeath(std::string_view prefix, std::function<void()> then) {
  if (!skeleton_) return false;
  play(fmt::format("{}lose", prefix));
  // `play` loops, so the listener ends the death after its first pass by removing the skeleton.
  // The true returned below means that the death has started, not that it is over.
  skeleton_->setCompleteListener([this, then = std::move(then)](const engine::TrackEntry&) {
    removeSkeleton();
    DetachChild();
    then();
  });
  return true;
}
