#pragma once

#include "support/engine/driver.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"

/// A driver for one screen on its own: the game's content and a bare scene layer, but no server and no lobby.
class ScreenDriver : public Driver {
 public:
  explicit ScreenDriver(engine::Size frameSize = {1280, 720});

  [[nodiscard]] BaseLayer& layer() const { return *layer_; }

  /// Starts a layer of another class in place of the bare one, and lets it fade in.
  template <class Layer>
  Layer& replaceLayer() {
    const engine::Ref<Layer> layer = engine::create<Layer>();
    start(*layer);
    return *layer;
  }

  /// Makes, starts and shows a screen as the lobby does a popup.
  template <class Screen>
  Screen& open() {
    const engine::Ref<Screen> screen = CGameUI::CreateUI<Screen>(layer_);
    if (!screen) fail("the screen's init failed");
    show(*screen);
    return *screen;
  }

 private:
  void start(BaseLayer& layer);
  void show(CGameUI& screen);

  engine::Weak<BaseLayer> layer_;
};
