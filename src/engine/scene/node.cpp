/*
 * Builds and walks the scene tree: who holds whom, placement, inherited colour, drawing, and
 * timers, actions and listeners. A parent holds its children by `Ref`, while `parent_` is a plain
 * pointer that must change together with the list. Removal runs `detach`, whose `leaveParent`
 * stops the subtree running, then `cleanUp`, which tears it down; `addChild` reverses that with
 * `revive` and `setRunning`. The hooks along the way may change the tree, so these walks use
 * `forEachChild`. Transforms are computed when asked for, colours pushed down when they change.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/log.h"
#include "engine/input/listeners.h"
#include "engine/scene/director.h"
#include "engine/scene/node_tasks.h"
#include "engine/scene/snapshot.h"

namespace engine {
namespace {

// One counter serves all nodes, so a later arrival has the higher number and two siblings never
// tie.
uint64_t nextArrival() {
  static uint64_t count = 0;
  return ++count;
}

template <class Predicate>
Node* findChild(const Node& parent, Predicate matches) {
  for (Node* child : parent.children()) {
    if (matches(*child)) return child;
  }
  return nullptr;
}

// Tests a child before its subtree: with A holding A1, then B, the order is A, A1, B. The
// predicate must not change the tree, as the live lists are walked.
template <class Predicate>
Node* findDescendant(const Node& root, Predicate matches) {
  for (Node* child : root.children()) {
    if (matches(*child)) return child;
    if (Node* found = findDescendant(*child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

Node::Node() = default;

// Children and listeners held elsewhere outlive the node, so their back pointers are cleared.
// Emptied places must go first, as the loop follows each entry.
Node::~Node() {
  unscheduleUpdate();
  closeLeftPlaces();
  for (Node* child : children_) child->parent_ = nullptr;
  for (InputListener* listener : listeners_) listener->owner_ = nullptr;
}

std::string Node::path() const {
  const std::string above = parent_ ? parent_->path() : std::string();
  if (above.empty() || name_.empty()) return above + name_;
  return above + " > " + name_;
}

// Tree

/// Visits the present children that are still children when their turn comes.
template <class Visitor>
void Node::forEachChild(Visitor visitor) {
  closeLeftPlaces();
  if (children_.empty()) return;
  forEachInSnapshot(children_, [&](Node& child) {
    if (child.parent_ == this) visitor(child);
  });
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder) {
  if (!child) return;
  if (isWithin(child)) {
    log::error("node \"{}\" cannot be added below itself", child->path());
    return;
  }
  // The old parent may hold the last `Ref`. The child survives the gap, since `freeUnreferenced`
  // passes over objects that are held again.
  child->detach();
  closeLeftPlaces();
  // A newcomer has the latest arrival, so it breaks the order only below the last z-order: after
  // 0, 5 another 5 fits and a 3 does not.
  if (!children_.empty() && zOrder < children_.back()->zOrder_) childrenUnsorted_ = true;
  children_.emplace_back(child);
  child->parent_ = this;
  child->zOrder_ = zOrder;
  child->arrival_ = nextArrival();
  // Revived and coloured first, so that `onEnter` finds a live node with its inherited colour.
  child->revive();
  child->refreshDisplayedColor();
  child->setRunning(running_);
}

void Node::detach() {
  if (!parent_) return;
  // Keeps weak handles to the node readable through `onExit` when the parent's `Ref` was the last
  // other one.
  const Ref<Node> alive(this);
  parent_->closeLeftPlaces();
  std::erase(parent_->children_, this);
  leaveParent();
}

void Node::leaveParent() {
  parent_ = nullptr;
  refreshDisplayedColor();
  setRunning(false);
}

void Node::removeFromParent() {
  if (!parent_) return;
  detach();
  cleanUp();
}

void Node::removeChild(Node* child) {
  if (child && child->parent_ == this) child->removeFromParent();
}

void Node::removeAllChildren() {
  // Taking each child out of the front of the list would move all the others each time. So a child that leaves from
  // the front only empties its place, and the empty places go all at once: at the end, or as soon as anyone looks.
  forEachChild([this](Node& child) {
    // Once A of A, B, C has left, B is at place 1; if a hook looked at the list meanwhile, the gap
    // closed and B is at 0. A child found elsewhere leaves the ordinary way.
    if (leftPlaces_ == children_.size() || children_[leftPlaces_] != &child) return child.removeFromParent();
    const Ref<Node> alive(&child);
    children_[leftPlaces_++].reset();
    child.leaveParent();
    child.cleanUp();
  });
  closeLeftPlaces();
}

void Node::closeLeftPlaces() const {
  if (leftPlaces_ == 0) return;
  children_.erase(children_.begin(), children_.begin() + static_cast<std::ptrdiff_t>(std::exchange(leftPlaces_, 0)));
}

void Node::setRunning(bool running) {
  if (running_ == running) return;
  running_ = running;
  if (running) {
    onEnter();
  } else {
    onExit();
  }
  // Passes `running_`, not the argument, as a hook may have switched it again.
  forEachChild([this](Node& child) { child.setRunning(running_); });
}

void Node::cleanUp() {
  stopAllActions();
  unscheduleAllTimers();
  // The flag is set before `teardown`, so a removal from inside it cannot run it twice, and weak
  // handles already read null.
  if (!isRetired()) {
    setRetired(true);
    teardown();
  }
  forEachChild([](Node& child) { child.cleanUp(); });
}

void Node::revive() {
  if (!isRetired()) return;
  setRetired(false);
  for (Node* child : children()) child->revive();
}

// Serves nodes that lose their last `Ref` without `cleanUp`; after `cleanUp` the flag is set and
// nothing is left to do.
void Node::beforeFree() {
  if (isRetired()) return;
  setRetired(true);
  teardown();
  // Children that go with this node have their turn while it is still there; one that is held elsewhere lives on.
  forEachChild([](Node& child) {
    if (child.refCount() == 1) child.beforeFree();
  });
}

Node* Node::childByName(std::string_view name) const {
  return findChild(*this, [name](const Node& node) { return node.name_ == name; });
}

Node* Node::childByTag(int tag) const {
  return findChild(*this, [tag](const Node& node) { return node.tag_ == tag; });
}

Node* Node::findByName(std::string_view name) const {
  return findDescendant(*this, [name](const Node& node) { return node.name_ == name; });
}

Node* Node::findByTag(int tag) const {
  return findDescendant(*this, [tag](const Node& node) { return node.tag_ == tag; });
}

bool Node::isWithin(const Node* ancestor) const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node == ancestor) return true;
  }
  return false;
}

void Node::setZOrder(int zOrder) {
  if (zOrder_ == zOrder) return;
  zOrder_ = zOrder;
  arrival_ = nextArrival();
  if (parent_) parent_->childrenUnsorted_ = true;
}

void Node::sortChildren() {
  if (!childrenUnsorted_) return;
  childrenUnsorted_ = false;
  closeLeftPlaces();
  // Arrival numbers settle equal z-orders, so the unstable `std::sort` still gives one fixed
  // order.
  std::sort(children_.begin(), children_.end(), [](const Ref<Node>& left, const Ref<Node>& right) {
    return std::tie(left->zOrder_, left->arrival_) < std::tie(right->zOrder_, right->arrival_);
  });
}

// Placement

void Node::setPosition(Vec2 position) {
  position_ = Vec3{position, position_.z};
  transformStale_ = true;
}

void Node::setPosition3D(Vec3 position) {
  // Depth goes in first because `setPosition` keeps the z it finds. The flag is set here too, in
  // case an override does not reach the base.
  position_.z = position.z;
  transformStale_ = true;
  setPosition(position.xy());
}

void Node::setScale(float x, float y) {
  scale_ = {x, y};
  transformStale_ = true;
}

void Node::setRotationSkew(Vec2 degrees) {
  rotationSkew_ = degrees;
  transformStale_ = true;
}

void Node::setRotation3D(Vec3 degrees) {
  tilt_ = degrees.xy();
  setRotation(degrees.z);
}

void Node::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  transformStale_ = true;
}

void Node::setContentSize(Size size) {
  contentSize_ = size;
  transformStale_ = true;
}

const Transform& Node::localTransform() const {
  if (!transformStale_) return localTransform_;
  transformStale_ = false;

  Transform& local = localTransform_;
  local = Transform::scaling(scale_.x, scale_.y);
  // Depth shrinks with height, or a tilted field would loom the more the further it is zoomed out.
  local.zAxis.z = std::abs(scale_.y);
  if (tilt_ != Vec2{}) {
    local = Transform::rotationY(toRadians(tilt_.y)) * Transform::rotationX(toRadians(tilt_.x)) * local;
  }
  if (rotationSkew_ != Vec2{}) {
    Transform turn = Transform::rotationZ(-toRadians(rotationSkew_.y));
    // Skew (0, 180) turns the level axis to (-1, 0) and leaves the upright one at (0, 1).
    if (rotationSkew_.x != rotationSkew_.y) turn.yAxis = Transform::rotationZ(-toRadians(rotationSkew_.x)).yAxis;
    local = turn * local;
  }
  // Puts the anchor at `position_`: content 100 x 50, anchor (0.5, 0.5) and scale 2 give an offset
  // of (100, 50), so an unturned node at (300, 200) has its origin at (200, 150).
  local.origin = position_ - local.applyToDirection(Vec3{anchorInPoints()});
  return local;
}

Transform Node::worldTransform() const {
  return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

// Look

bool Node::isVisibleInTree() const {
  return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setOpacity(uint8_t opacity) {
  color_.a = opacity;
  refreshDisplayedColor();
}

void Node::setColor(Color color) {
  color_ = color.withAlpha(color_.a);
  refreshDisplayedColor();
}

void Node::setCascadeOpacity(bool cascade) {
  cascadeOpacity_ = cascade;
  for (Node* child : children()) child->refreshDisplayedColor();
}

void Node::setCascadeColor(bool cascade) {
  cascadeColor_ = cascade;
  for (Node* child : children()) child->refreshDisplayedColor();
}

void Node::refreshDisplayedColor() {
  Color inherited = kWhite;
  if (parent_) {
    if (parent_->cascadeColor_) inherited = parent_->displayedColor_;
    inherited.a = parent_->cascadeOpacity_ ? parent_->displayedColor_.a : kWhite.a;
  }
  const Color displayed = color_ * inherited;
  // Children depend only on this value and the cascade flags, so an unchanged value ends the walk.
  // The cascade setters therefore call the children directly.
  if (displayed == displayedColor_) return;
  displayedColor_ = displayed;
  for (Node* child : children()) child->refreshDisplayedColor();
}

void Node::visit(DrawList& list, const Transform& parentToWorld) {
  if (visible_) drawSubtree(list, parentToWorld * localTransform());
}

void Node::drawSubtree(DrawList& list, const Transform& toWorld) {
  // Any step of the walk may tear down what is still to come.
  bool drawn = false;
  const auto drawOnce = [&] {
    if (!std::exchange(drawn, true) && !isTornDown()) draw(list, toWorld);
  };
  sortChildren();
  // With z-orders -1, 0, 2 the node draws itself between -1 and 0; the call after the loop serves
  // a node without children at 0 or above.
  forEachChild([&](Node& child) {
    if (child.zOrder_ >= 0) drawOnce();
    if (child.parent_ == this && !child.isTornDown()) child.visit(list, toWorld);
  });
  drawOnce();
}

// Time

NodeTasks& Node::tasks() {
  if (!tasks_) tasks_ = std::make_unique<NodeTasks>(*this);
  return *tasks_;
}

void Node::scheduleUpdate() {
  Director::instance().scheduler().addUpdate(*this);
}

void Node::unscheduleUpdate() {
  Director::instance().scheduler().removeUpdate(*this);
}

void Node::schedule(std::string_view key, float interval, TimerCallback callback) {
  tasks().schedule(key, interval, NodeTasks::Repeat::Forever, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
  tasks().schedule(key, delay, NodeTasks::Repeat::Once, std::move(callback));
}

void Node::unschedule(std::string_view key) {
  if (tasks_) tasks_->unschedule(key);
}

void Node::unscheduleAllTimers() {
  if (tasks_) tasks_->unscheduleAll();
}

bool Node::isScheduled(std::string_view key) const {
  return tasks_ && tasks_->isScheduled(key);
}

void Node::runAction(Action* action) {
  if (action) tasks().runAction(*action);
}

void Node::stopAction(Action* action) {
  if (tasks_) tasks_->stopAction(action);
}

void Node::stopAllActions() {
  if (tasks_) tasks_->stopAllActions();
}

int Node::runningActionCount() const {
  return tasks_ ? tasks_->actionCount() : 0;
}

// Input

void Node::addListener(InputListener* listener) {
  if (!listener) return;
  // Leaving the old owner first keeps a listener in one list; adding it to the same node again
  // moves it to the end.
  if (listener->owner_) listener->owner_->removeListener(listener);
  listeners_.emplace_back(listener);
  listener->owner_ = this;
}

void Node::removeListener(InputListener* listener) {
  // Null or another node's listener is not in the list and stays untouched. Dropping the last
  // `Ref` here still leaves the pointer valid until the frame ends.
  if (std::erase(listeners_, listener) > 0) listener->owner_ = nullptr;
}

}  // namespace engine
