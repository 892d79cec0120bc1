/*
 * Binds a row of numbered tab buttons and marks one of them as chosen.
 */
#include "shop/cells/tab_buttons.h"

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "ui/framework/base/game_ui.h"

void TabButtons::bind(CGameUI& screen, int count, const std::function<void(int index)>& onTap) {
  buttons_.clear();
  for (int i = 0; i < count; ++i) {
    // Names count from 1 and indexes from 0; the callback is captured by value, so it outlives
    // this call.
    buttons_.push_back(screen.addBtnFunc(fmt::format("button_{}", i + 1), [onTap, i] { onTap(i); }));
  }
}

int TabButtons::select(int index) {
  const engine::Button* chosen = index >= 0 && index < std::ssize(buttons_) ? buttons_[index] : nullptr;
  return CGameUI::ButtonTabEnableTextOn(chosen, buttons_, "text_on", "text_off");
}
