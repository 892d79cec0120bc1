#pragma once

#include <string>

#include "world/map/model/world_records.h"
#include "world/map/objects/world_object.h"

/// A player's school, with its representative at the gate.
class WorldChar : public WorldObject {
 public:
  explicit WorldChar(const CAvataData& data) { data_.SetData(data); }

  [[nodiscard]] const CAvataData& data() const { return data_; }
  /// For changes that need not show at once.
  [[nodiscard]] CAvataData& data() { return data_; }
  /// Takes a newer record and shows what differs. A school that is not attached ignores it.
  void ChangeObjectData(const CAvataData& data);

  [[nodiscard]] WorldObjectType GetObjectType() const override { return WorldObjectType::School; }
  [[nodiscard]] engine::Vec2 GetWorldPosition() const override { return data_.tile; }
  /// Also shows the state and the shield.
  void CreateSpine() override;
  void AttachChild(engine::TileMap& map, const WorldLayers& layers) override;
  void SetDmgAnimation() override;
  /// Leaves the screen until it is next placed.
  void onDetachChild();

  /// Each shows that part of the record.
  void SetState();
  /// The two halves of `SetState`, for a state that the record does not hold, as the world tutorial shows.
  void SetAnimation(AvataState state);
  void SetWinLoseEffect(AvataState state);
  void SetBuff();
  void NameBarUpdate();

  /// The player's own school.
  [[nodiscard]] bool keepsLabelInPlace() const override { return isOwn(); }
  /// The words and the emblem on the tag, and not the clear rest of its picture.
  [[nodiscard]] engine::Rect labelContent() const override { return tagInk_; }
  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;

 private:
  [[nodiscard]] bool isOwn() const { return data_.userId == ownAvata().userId; }
  [[nodiscard]] bool isGuildMate() const;
  void SetMyEffect();

  CAvataData data_;
  engine::Rect tagInk_;
  std::string animationPrefix_;
  engine::Weak<engine::Node> shieldEffect_;
  engine::Weak<engine::Node> homeRing_;
  engine::Weak<engine::Node> homeArrow_;
  engine::Weak<engine::Node> outcomeEffect_;
};
