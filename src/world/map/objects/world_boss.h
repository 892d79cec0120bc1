#pragma once

#include <string>

#include "world/map/model/world_records.h"
#include "world/map/objects/world_object.h"

/// A raid boss. Once its death has played, it takes itself off the map.
class WorldBoss : public WorldObject {
 public:
  /// The row id of the kind whose pictures are numbered 0; a boss's pictures go by how far its id is past it.
  static constexpr DataId kFirstId = 200000;

  explicit WorldBoss(const CBossData& data) : data_{data} {}

  [[nodiscard]] const CBossData& data() const { return data_; }
  /// Call `SetUI` after a change.
  [[nodiscard]] CBossData& data() { return data_; }
  void ChangeObjectData(const CBossData& data);
  /// Fills the status bar from the record.
  void SetUI();

  [[nodiscard]] WorldObjectType GetObjectType() const override { return WorldObjectType::Boss; }
  [[nodiscard]] engine::Vec2 GetWorldPosition() const override { return data_.tile; }
  void CreateSpine() override;
  void AttachChild(engine::TileMap& map, const WorldLayers& layers) override;
  void SetDmgAnimation() override;
  bool RunDeadAni() override;
  [[nodiscard]] bool IsRunDeadAni() const override { return dead_; }

 private:
  [[nodiscard]] std::string animationPrefix() const;
  void EffectComplete();

  CBossData data_;
  bool dead_ = false;
};
