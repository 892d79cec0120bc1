#pragma once

#include "ui/framework/layer/layer_hooks.h"

/// The arena's result screen: `GameArenaResultUI`.
class ArenaResultScreen {
 public:
  virtual void SetResultUI() = 0;

 protected:
  ~ArenaResultScreen() = default;
};

/// The screens of other folders that appear in a battle. A battle does without whatever is left empty.
struct BattleGuests {
  LayerHooks::ScreenFactory options;
  LayerHooks::ScreenFactory arenaResult;  ///< Makes an `ArenaResultScreen`.
  LayerHooks::ScreenFactory arenaVersus;
};

[[nodiscard]] BattleGuests& battleGuests();

/// A guest that is started and hidden; null without a factory.
[[nodiscard]] engine::Ref<CGameUI> makeGuest(const LayerHooks::ScreenFactory& factory, BaseLayer* layer);
