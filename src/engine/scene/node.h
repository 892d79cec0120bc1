#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Action;
class DrawList;
class InputListener;
class NodeTasks;

/// An element of the scene tree. Game thread only.
///
/// A node's own space has its origin at the bottom left of its content; the anchor is the point of the content that
/// stands at `position()` in the parent's space. World space is frame pixels, y up. Updates, timers, actions and
/// listeners work only while the node is in the running scene, and wait while it is not. Any of them may remove any
/// node, or replace the scene.
class Node : public Object {
 public:
  static constexpr int kNoTag = -1;

  Node();
  ~Node() override;

  /// Second step of construction, run by `engine::create`; false rejects the node.
  virtual bool init() { return true; }

  // Identity

  [[nodiscard]] const std::string& name() const { return name_; }
  virtual void setName(std::string_view name) { name_ = name; }
  [[nodiscard]] int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  /// The names from the root down, for messages.
  [[nodiscard]] std::string path() const;

  // Tree

  [[nodiscard]] Node* parent() const { return parent_; }
  /// In the order of adding until the node is next drawn, then in z-order. Copy it before removing in a loop.
  [[nodiscard]] const std::vector<Ref<Node>>& children() const {
    closeLeftPlaces();
    return children_;
  }
  /// A child that has a parent already moves over, keeping its actions. Null is ignored.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  /// Makes a `T` and adds it.
  template <class T, class... Args>
  T* add(Args&&... args) {
    const Ref<T> child = make<T>(std::forward<Args>(args)...);
    addChild(child);
    return child;
  }

  /// Removal with clean-up: the subtree's actions and timers stop and its `teardown` steps run, at once.
  void removeFromParent();
  /// The same for a direct child; any other node is left alone.
  void removeChild(Node* child);
  /// Removes the children from the first to the last, as if one by one: each that leaves sees those still to go.
  void removeAllChildren();
  /// Removal without clean-up, for a node that will be used again: its actions and timers go on under the next parent.
  void detach();

  /// Direct children; null when there is none.
  [[nodiscard]] Node* childByName(std::string_view name) const;
  [[nodiscard]] Node* childByTag(int tag) const;
  /// Descendants, depth first in child order, never the node itself; null when there is none.
  [[nodiscard]] Node* findByName(std::string_view name) const;
  [[nodiscard]] Node* findByTag(int tag) const;
  /// The first descendant of that name, when it is a `T`.
  template <class T>
  [[nodiscard]] T* find(std::string_view name) const {
    return dynamic_cast<T*>(findByName(name));
  }
  /// Whether this is `ancestor` or lies below it.
  [[nodiscard]] bool isWithin(const Node* ancestor) const;
  /// Whether the node is in the running scene.
  [[nodiscard]] bool isRunning() const { return running_; }
  [[nodiscard]] bool isTornDown() const { return isRetired(); }

  /// Siblings are drawn by rising z-order, equals in order of arrival; negative ones go behind their parent.
  [[nodiscard]] int zOrder() const { return zOrder_; }
  /// A node whose z-order changes arrives anew: it goes in front of its new equals.
  void setZOrder(int zOrder);
  /// Puts `children()` into drawing order now.
  void sortChildren();

  // Placement

  [[nodiscard]] virtual Vec2 position() const { return position_.xy(); }
  virtual void setPosition(Vec2 position);
  [[nodiscard]] virtual Vec3 position3D() const { return position_; }
  /// Goes through `setPosition` for x and y.
  virtual void setPosition3D(Vec3 position);
  void setPositionX(float x) { setPosition({x, position().y}); }
  void setPositionY(float y) { setPosition({position().x, y}); }

  [[nodiscard]] float scaleX() const { return scale_.x; }
  [[nodiscard]] float scaleY() const { return scale_.y; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float x, float y);
  void setScaleX(float x) { setScale(x, scale_.y); }
  void setScaleY(float y) { setScale(scale_.x, y); }

  /// Degrees, clockwise on the screen.
  [[nodiscard]] float rotation() const { return rotationSkew_.x; }
  void setRotation(float degrees) { setRotationSkew({degrees, degrees}); }
  /// Turns the axes apart: x turns the upright axis and y the level one, so (0, 180) is a mirror.
  [[nodiscard]] Vec2 rotationSkew() const { return rotationSkew_; }
  void setRotationSkew(Vec2 degrees);
  /// Degrees about x, then y, then z, where z is `rotation()`. A negative x leans the top away from the viewer.
  [[nodiscard]] Vec3 rotation3D() const { return Vec3{tilt_, rotation()}; }
  void setRotation3D(Vec3 degrees);

  /// As a fraction of the content size; (0, 0) for a plain node.
  [[nodiscard]] Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor);
  [[nodiscard]] Vec2 anchorInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  }
  [[nodiscard]] Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size size);

  /// From the node's space to its parent's, and to the world.
  [[nodiscard]] const Transform& localTransform() const;
  [[nodiscard]] Transform worldTransform() const;
  [[nodiscard]] Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local).xy(); }
  [[nodiscard]] Vec2 toLocal(Vec2 world) const { return worldTransform().unapply(world); }
  /// The box around the content, in the parent's space and in the world.
  [[nodiscard]] Rect boundingBox() const { return localTransform().bounds(Rect::of({}, contentSize_)); }
  [[nodiscard]] Rect worldBounds() const { return worldTransform().bounds(Rect::of({}, contentSize_)); }
  [[nodiscard]] bool containsWorldPoint(Vec2 world) const {
    return Rect::of({}, contentSize_).contains(toLocal(world));
  }

  // Look

  [[nodiscard]] bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  /// Whether the node and all its ancestors are visible.
  [[nodiscard]] bool isVisibleInTree() const;

  [[nodiscard]] uint8_t opacity() const { return color_.a; }
  virtual void setOpacity(uint8_t opacity);
  /// The tint; its alpha is the opacity, which `setColor` leaves alone.
  [[nodiscard]] Color color() const { return color_; }
  virtual void setColor(Color color);
  /// What to draw with: the tint and opacity, multiplied by what the ancestors pass down.
  [[nodiscard]] Color displayedColor() const { return displayedColor_; }
  /// Whether the children inherit the opacity, and the tint. Both are on at first.
  void setCascadeOpacity(bool cascade);
  void setCascadeColor(bool cascade);

  /// Draws a visible node with its subtree. Runs every frame, also when nothing is rasterised.
  virtual void visit(DrawList& list, const Transform& parentToWorld);
  /// Adds the node's own picture to the list.
  virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/) {}

  /// The words that the node shows, if any: how tools and tests read a screen.
  [[nodiscard]] virtual std::string displayedText() const { return {}; }

  // Time. All of it is scaled by the scheduler's time scale.

  /// Called every step after `scheduleUpdate`; nodes take their turns in the order in which they asked.
  virtual void update(float /*dt*/) {}
  void scheduleUpdate();
  void unscheduleUpdate();

  /// Gets the seconds since it last ran.
  using TimerCallback = std::function<void(float)>;
  /// Calls back every `interval` seconds, at most once a step. Scheduling a key again replaces the callback and the
  /// interval but keeps the time already waited.
  void schedule(std::string_view key, float interval, TimerCallback callback);
  void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
  void unschedule(std::string_view key);
  void unscheduleAllTimers();
  [[nodiscard]] bool isScheduled(std::string_view key) const;

  /// Starts the action now; it takes its first step, with t = 0, in the next pass of the scheduler.
  void runAction(Action* action);
  /// A stopped action gets no `stop` step.
  void stopAction(Action* action);
  void stopAllActions();
  [[nodiscard]] int runningActionCount() const;

  /// Holds and releases the update, timers and actions of this node alone.
  void setPaused(bool paused) { paused_ = paused; }
  [[nodiscard]] bool isPaused() const { return paused_; }

  // Input

  /// The node owns the listener, which hears input in front-to-back order of the scene, even while the node is hidden.
  void addListener(InputListener* listener);
  /// Makes a listener of kind `T` and adds it.
  template <class T>
  T* listen() {
    const Ref<T> listener = make<T>();
    addListener(listener);
    return listener;
  }
  void removeListener(InputListener* listener);

 protected:
  /// The node has joined, or left, the running scene. Parents hear of both before their children.
  virtual void onEnter() {}
  virtual void onExit() {}
  /// The end of the node's life, in place of a destructor: runs at once on removal with clean-up, parents first, or
  /// else just before the node is freed. It runs once, unless the node is added to a parent again.
  virtual void teardown() {}

  /// The body of `visit`, for overrides that wrap it: the children behind, `draw`, then the children in front.
  void drawSubtree(DrawList& list, const Transform& toWorld);

 private:
  friend class Director;
  friend class Input;
  friend class Scheduler;

  void beforeFree() final;
  /// The rest of leaving, once the parent no longer lists the node.
  void leaveParent();
  /// Drops the places at the front that children leaving all together have emptied.
  void closeLeftPlaces() const;
  void setRunning(bool running);
  void cleanUp();
  void revive();
  void refreshDisplayedColor();
  template <class Visitor>
  void forEachChild(Visitor visitor);
  NodeTasks& tasks();

  mutable Transform localTransform_;
  Vec3 position_;
  Vec2 scale_{1, 1};
  Vec2 rotationSkew_;
  Vec2 tilt_;
  Vec2 anchor_;
  Size contentSize_;
  Color color_;
  Color displayedColor_;
  int zOrder_ = 0;
  int tag_ = kNoTag;
  uint32_t updateSlot_ = 0;
  mutable bool transformStale_ = false;
  bool childrenUnsorted_ = false;
  bool visible_ = true;
  bool running_ = false;
  bool paused_ = false;
  bool cascadeOpacity_ = true;
  bool cascadeColor_ = true;
  uint64_t arrival_ = 0;
  Node* parent_ = nullptr;
  mutable std::vector<Ref<Node>> children_;
  /// How many places at the front of `children_` hold no node, while the children leave all together.
  mutable size_t leftPlaces_ = 0;
  std::vector<Ref<InputListener>> listeners_;
  std::unique_ptr<NodeTasks> tasks_;
  std::string name_;
};

}  // namespace engine
