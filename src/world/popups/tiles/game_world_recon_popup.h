#pragma once

#include <array>
#include <functional>

#include "ui/framework/popups/world_map_game_popup.h"

enum class WorldObjectType;

/// Scouting a tile: who holds it, where it is, and the gold that the scouts cost. It knows another player's school, a
/// fort and a back street, and closes at once on anything else, resource fields too. The report comes by mail.
class GameWorldReconPopup : public WorldMapGamePopup {
 public:
  /// 600 gold up to a distance of 60, and 10 a step beyond.
  [[nodiscard]] static int reconCost(engine::Vec2 from, engine::Vec2 to);

  bool init() override;
  void UiEvent() override {}
  /// Fills the table of what each kind of object shows.
  void Start() override;
  void clear() override {}
  bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
  void setWorldPos(engine::Vec2 tile) override;

  [[nodiscard]] int cost() const { return cost_; }

 private:
  using Show = std::function<void(WorldObject& object)>;
  static constexpr std::size_t kKindCount = 7;

  void setWorldAvata(WorldObject& object);
  void setWorldFort(WorldObject& object);
  void setWorldBackStreet(WorldObject& object);
  void onRecon();

  engine::Vec2 tile_{};
  int kind_ = 0;
  int cost_ = 0;
  engine::Node* root_ = nullptr;
  engine::Node* picture_ = nullptr;
  std::array<Show, kKindCount> shows_;
};
