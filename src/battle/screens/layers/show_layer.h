#pragma once

#include <optional>

#include "battle/flow/field_layers.h"
#include "battle/screens/layers/framing_camera.h"
#include "ui/framework/base/game_ui.h"

/// The layer of a battle that the player watches. The tiers of its field hang in one game node.
class ShowLayer : public FieldLayer {
 public:
  void update(float dt) override;
  void LayerGameStart() override;
  /// The back key does nothing, unless a derived layer gives it a meaning.
  void AppBack() override {}

 protected:
  enum class Camera { Fixed, Framing };

  /// Fighters may stand up to `highestY`.
  ShowLayer(Camera camera, float highestY) : camera_{camera}, highestY_{highestY} {}

  void CreateLayer() override;

  /// Makes the HUD, the floating numbers and the tooltip.
  template <std::derived_from<CGameUI> Hud>
  Hud* createScreens() {
    const engine::Ref<Hud> hud = CGameUI::CreateUI<Hud>(this);
    addScreens(hud);
    return hud;
  }

  static constexpr float kOpenFieldHighestY = 250;

 private:
  void addScreens(CGameUI* hud);

  Camera camera_;
  float highestY_;
  engine::Node* zoomNode_ = nullptr;
  engine::Node* gameNode_ = nullptr;
  std::optional<FramingCamera> framing_;
};
