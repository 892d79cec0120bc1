#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/node.h"
#include "world/map/model/world_layers.h"

class PartsSkeletonAnimation;

enum class WorldObjectType { March = 0, School = 1, Boss = 2, Resource = 3, Monster = 4, Fort = 5, BackStreet = 6 };

/// Something on the world map. It takes no touches: the screen picks a tile and asks NWorldObjMgr what stands there.
///
/// Make one with its record, call `CreateSpine`, then `placeOn`. Without a skeleton it still works, and shows nothing.
class WorldObject : public engine::Node {
 public:
  [[nodiscard]] virtual WorldObjectType GetObjectType() const = 0;
  /// Its tile.
  [[nodiscard]] virtual engine::Vec2 GetWorldPosition() const { return {}; }

  /// Builds its look.
  virtual void CreateSpine() {}
  /// Puts what goes with it, such as its label, on the layers.
  virtual void AttachChild(engine::TileMap& /*map*/, const WorldLayers& /*layers*/) {}
  /// Removes its label.
  void DetachChild();
  /// Moves it to its tile and, unless it is there already, attaches it and adds it to the object layer.
  void placeOn(engine::TileMap& map, const WorldLayers& layers);
  /// Takes it off the screen for good, with all that it has put there.
  void clear();

  /// Flinches under an attack.
  virtual void SetDmgAnimation() {}
  /// Starts to die; false when it cannot.
  virtual bool RunDeadAni() { return false; }
  /// Whether it has finished dying.
  [[nodiscard]] virtual bool IsRunDeadAni() const { return false; }

  /// Highlights its tile on the map's ground.
  void AddButtomSprite(engine::TileMap& map);
  /// Whether it is in or near the view; it is drawn only then.
  [[nodiscard]] bool IsScreen() const;

  /// Each may be null.
  [[nodiscard]] PartsSkeletonAnimation* skeleton() const;
  [[nodiscard]] engine::Node* label() const { return label_; }
  /// Hides its label, and the labels it is given later, until it is shown again; a ring of commands over the object
  /// hides it, since its own panel names the object. A hidden label keeps its room on the map.
  void showLabel(bool shown);
  [[nodiscard]] bool labelShown() const { return labelShown_; }

  /// Where its label stands when no other label is in the way, in the space of the layers.
  [[nodiscard]] engine::Vec2 labelHome() const;
  /// The box around what its label shows, in the label's own space; empty without a label.
  [[nodiscard]] virtual engine::Rect labelContent() const;
  /// The same box as the label stands at home, in the space of the layers; empty without a label.
  [[nodiscard]] engine::Rect labelBox() const;
  /// Raises its label above its home by the lift, or leaves it out, with no lift, while labels nearer the viewer
  /// crowd it; see `WorldObjectLayer`.
  void placeLabel(std::optional<float> lift);
  /// Left out by a crowd of labels.
  [[nodiscard]] bool labelCrowdedOut() const { return labelCrowdedOut_; }
  /// Hides its label while it would lie under what is drawn over the map, such as the HUD's buttons; unlike a crowd,
  /// this moves no other label.
  void coverLabel(bool covered);
  /// Its label always shows at home, whatever stands nearby.
  [[nodiscard]] virtual bool keepsLabelInPlace() const { return false; }

  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;

 protected:
  /// Holds the bosses, the monsters and the fields.
  static constexpr std::string_view kSharedSkeleton = "avata/worldmap_obj";

  /// Replaces the skeleton, and so the effects on it. Null when the file cannot be read.
  PartsSkeletonAnimation* setSkeleton(std::string_view key);
  void removeSkeleton();
  /// Loops an animation.
  void play(std::string_view animation);
  /// Plays `prefix` + "damage" some times, then loops `prefix` + "idle".
  void playHit(std::string_view prefix, int times);
  /// Plays `prefix` + "lose", then vanishes with its label and calls back. False without a skeleton.
  bool playDeath(std::string_view prefix, std::function<void()> then);
  /// Replaces the effect in a slot by a new one on the skeleton; an empty name only removes it.
  void setEffect(engine::Weak<engine::Node>& slot, std::string_view effect, engine::Vec2 offset = {});

  /// Replaces its label, which stands on the overlay just below its feet.
  void setLabel(engine::Node* label, engine::Node* overlay);
  /// Shown, and not left out.
  [[nodiscard]] bool labelWanted() const { return labelShown_ && !labelCrowdedOut_ && !labelCovered_; }
  /// Removes all that it has put outside itself.
  virtual void removeAttachments();
  void teardown() override { removeAttachments(); }

 private:
  engine::Weak<PartsSkeletonAnimation> skeleton_;
  engine::Weak<engine::Node> label_;
  engine::Weak<engine::Node> groundHighlight_;
  bool labelShown_ = true;
  bool labelCrowdedOut_ = false;
  bool labelCovered_ = false;
};
