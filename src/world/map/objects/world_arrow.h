#pragma once

#include "world/map/model/arrow_data.h"
#include "world/map/objects/world_object.h"

class AniMoveChar;
class ArrowFast;

/// A march on the map: a road of arrows, and a figure that walks it and can be touched. Both stand on the overlay; the
/// node itself is on no layer.
class WorldArrow : public WorldObject {
 public:
  /// Who fights at the end of an attack on a school.
  enum class BattleRole { PlayerAttacks = 0, PlayerDefends = 1, Others = 2 };

  /// A march that returns from a beaten monster lets that monster die.
  void SetArrowData(CArrowData march);
  [[nodiscard]] const CArrowData& data() const { return data_; }
  /// Call `ResetAttach` after a change of its times or its way.
  [[nodiscard]] CArrowData& data() { return data_; }

  [[nodiscard]] WorldObjectType GetObjectType() const override { return WorldObjectType::March; }
  /// Draws the march and starts its walk, once. Marches that wait or gather draw nothing.
  void AttachChild(engine::TileMap& map, const WorldLayers& layers) override;
  /// Starts the walk again for the record's times. The figure goes on from where it is, unless it is made anew.
  void ResetAttach(bool recreateFigure);
  /// Calls the march back; see `CArrowData::ReturnExChange`.
  void ReturnExChange();
  /// Takes over the record's new ends, and forgets its emoticon.
  void PosExChange();
  /// Shows an emoticon over the figure; 0 changes nothing.
  void SetEmoticon(uint32_t emoticon);
  /// A clipped march is not drawn.
  void SetCliping(bool clipped);
  /// Selects the march, as a touch on its figure does.
  void worldAutoMoveAndOnPopupEvent() const;
  [[nodiscard]] BattleRole getBattleResultType() const;

  /// Each may be null. The figure's `position()` is where the march is now.
  [[nodiscard]] ArrowFast* road() const;
  [[nodiscard]] AniMoveChar* figure() const;

 private:
  void removeAttachments() override;

  /// False for the kinds that are not drawn.
  bool SetArrowTime();
  void TilePosToLayerPos();
  void AttachArrow(float speed);
  /// False when the kind has no figure.
  bool AttachChar(bool recreate);
  void startWalk();
  void SetBattleTimeAction();
  void SetBossRaidHpAction();
  void ResetPopup() const;
  void ShowAttackSprite();
  void AttachBattleResultUI();

  CArrowData data_;
  engine::Weak<engine::TileMap> map_;
  WorldLayers layers_;
  engine::Weak<ArrowFast> road_;
  engine::Weak<AniMoveChar> figure_;
  engine::Weak<engine::Node> bubble_;
  engine::Vec2 start_;  ///< On the layers.
  engine::Vec2 end_;
  float walkSeconds_ = 0;
  int walkSecondsLeft_ = 0;
};
