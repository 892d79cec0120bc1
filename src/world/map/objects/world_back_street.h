/*
 * Binds an alley's record to the common interface of map objects. The record is copied in by the
 * constructor, tells the map which tile the alley stands on, and supplies the level for its label.
 */
#pragma once

#include "world/map/model/world_records.h"
#include "world/map/objects/world_object.h"

/// A gang's alley, which takes a guild's muster to clear.
class WorldBackStreet : public WorldObject {
 public:
  explicit WorldBackStreet(const CBackStreetData& data) : data_{data} {}

  [[nodiscard]] const CBackStreetData& data() const { return data_; }
  // Replaces the record alone; skeleton and label are not touched.
  void SetObjectData(const CBackStreetData& data) { data_ = data; }

  [[nodiscard]] WorldObjectType GetObjectType() const override { return WorldObjectType::BackStreet; }
  [[nodiscard]] engine::Vec2 GetWorldPosition() const override { return data_.tile; }
  void CreateSpine() override;
  void AttachChild(engine::TileMap& map, const WorldLayers& layers) override;
  void SetDmgAnimation() override;

 private:
  CBackStreetData data_;
};
