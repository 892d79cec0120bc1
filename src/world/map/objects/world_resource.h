#pragma once

#include <string>

#include "world/map/model/world_records.h"
#include "world/map/objects/world_object.h"

class CArrowData;
struct DataCollectResource;

/// A resource field, which shows whether somebody gathers there, and on whose side they are.
class WorldResource : public WorldObject {
 public:
  /// The march that works on the field; all zero while there is none.
  struct Gathering {
    MarchId marchId = 0;
    UserId userId = 0;
    std::string name;
    uint32_t battlePoint = 0;
    int level = 0;
    int shareLeft = 0;  ///< The part of the reserve that the time left stands for.
    int remainingSeconds = 0;
    int totalSeconds = 0;
  };

  explicit WorldResource(const CRssData& data) : data_{data} {}

  [[nodiscard]] const CRssData& data() const { return data_; }
  [[nodiscard]] CRssData& data() { return data_; }
  /// The look stays as it is.
  void SetObjectData(const CRssData& data) { data_ = data; }
  [[nodiscard]] int GetReserve() const { return data_.reserve; }
  /// Null when the table has none of its kind and level.
  [[nodiscard]] const DataCollectResource* row() const;

  void SetCollectArrowData(const CArrowData& march);
  /// Nobody gathers any more.
  void InitData();
  /// Shows `gathering`.
  void SetAnimation();

  [[nodiscard]] WorldObjectType GetObjectType() const override { return WorldObjectType::Resource; }
  [[nodiscard]] engine::Vec2 GetWorldPosition() const override { return data_.tile; }
  void CreateSpine() override;
  void AttachChild(engine::TileMap& /*map*/, const WorldLayers& /*layers*/) override { SetAnimation(); }

  Gathering gathering;

 private:
  void IdentifyEffect();

  CRssData data_;
  std::string animationPrefix_;
  std::string_view ownerEffectName_;
  engine::Weak<engine::Node> ownerEffect_;
};
