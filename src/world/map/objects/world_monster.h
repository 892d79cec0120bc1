#pragma once

#include <string>

#include "world/map/model/world_records.h"
#include "world/map/objects/world_object.h"

/// A troublemaker on the streets. Once its death has played, it takes itself off the map.
class WorldMonster : public WorldObject {
 public:
  /// The row id of the kind whose pictures are numbered 0; a monster's pictures go by how far its id is past it.
  static constexpr DataId kFirstId = 300000;

  explicit WorldMonster(const CMonsterData& data) : data_{data} {}

  [[nodiscard]] const CMonsterData& data() const { return data_; }
  /// The look and the status bar stay as they are.
  void ChangeObjectData(const CMonsterData& data) { data_ = data; }

  [[nodiscard]] WorldObjectType GetObjectType() const override { return WorldObjectType::Monster; }
  [[nodiscard]] engine::Vec2 GetWorldPosition() const override { return data_.tile; }
  void CreateSpine() override;
  void AttachChild(engine::TileMap& map, const WorldLayers& layers) override;
  void SetDmgAnimation() override;
  bool RunDeadAni() override;
  /// Dies but stays registered: the tutorial watches `IsRunDeadAni` and removes it.
  bool TutoRunDeadAni();
  [[nodiscard]] bool IsRunDeadAni() const override { return dead_; }

 private:
  CMonsterData data_;
  std::string animationPrefix_;
  bool dead_ = false;
};
