#pragma once

#include <cstddef>

/// The children of a scene layer, from back to front. Everything that a scene shows stands in one of them.
enum class LayerTier {
  Back,        ///< The background, and the lobby's main view.
  EffectBack,  ///< Effects behind the fighters.
  Game,        ///< Fighters, and the effects that are sorted among them.
  Zoom,
  Skill,        ///< Skill objects.
  EffectFront,  ///< Effects in front of the fighters.
  Damage,       ///< Damage numbers.
  Ui,           ///< Screens and the HUD.
  OutLine,
  Popup,
  MsgPopup,  ///< Message boxes, small popups, tooltips, the scenario and tutorial players.
  UiEffect,
  Stage,  ///< Stage objects and the scene fades.
  Guide,  ///< The guide's dark layer.
  Lock,   ///< What blocks touches during a lock.
};

inline constexpr std::size_t kLayerTierCount = static_cast<std::size_t>(LayerTier::Lock) + 1;

/// What the children of the game tier are tagged with.
inline constexpr int kHeroTag = 1;
inline constexpr int kNpcTag = 2;
inline constexpr int kGameEffectTag = 3;
