#pragma once

#include "world/map/model/world_records.h"
#include "world/map/objects/world_object.h"

struct DataOccupation;

/// A fort that guilds fight over. It covers several tiles, and is never taken off the map.
class WorldMainFort : public WorldObject {
 public:
  explicit WorldMainFort(const DataOccupation& row);

  [[nodiscard]] const DataOccupation& row() const { return row_; }
  [[nodiscard]] const CFortData& data() const { return data_; }
  /// Call `DataUpdate` after a change.
  [[nodiscard]] CFortData& data() { return data_; }
  /// Takes another record and builds the look anew.
  void ChangeObjectData(const CFortData& data);
  /// Shows which guild holds it.
  void DataUpdate();
  /// It shakes for as long as the state is `Lost`.
  void SetAnimation(AvataState state);

  [[nodiscard]] WorldObjectType GetObjectType() const override { return WorldObjectType::Fort; }
  [[nodiscard]] engine::Vec2 GetWorldPosition() const override { return data_.tile; }
  void CreateSpine() override;
  void AttachChild(engine::TileMap& /*map*/, const WorldLayers& layers) override { CreateNameBar(layers.overlay); }
  void SetDmgAnimation() override;

 private:
  void CreateNameBar(engine::Node* overlay);

  const DataOccupation& row_;
  CFortData data_;
};
