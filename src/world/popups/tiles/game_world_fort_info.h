#pragma once

#include <string>

#include "ui/framework/popups/world_map_game_popup.h"

struct CFortData;
class PartsSkeletonAnimation;
struct DataOccupation;

/// A fort of the city map: its figure, name, holders and place, the bonus that holding it gives and its dues.
class GameWorldFortInfo : public WorldMapGamePopup {
 public:
  bool init() override;
  void UiEvent() override {}
  void Start() override {}
  /// Also removes the figure.
  void clear() override;
  /// A tile without a fort changes nothing.
  void setWorldPos(engine::Vec2 tile) override;

  [[nodiscard]] const DataOccupation* shownRow() const { return row_; }
  [[nodiscard]] PartsSkeletonAnimation* figure() const;

 private:
  void CreateSpine();
  void RemoveSpine();
  void SetFortInfo(const CFortData& fort);
  void SetFortAffect();

  engine::Node* avatar_ = nullptr;
  engine::Weak<PartsSkeletonAnimation> figure_;
  const DataOccupation* row_ = nullptr;
};
