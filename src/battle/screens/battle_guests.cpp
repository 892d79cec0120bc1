/*
 * Holds the one shared set of screen factories, and makes from a factory a screen that is hidden
 * only after `Start`.
 */
#include "battle/screens/battle_guests.h"

#include "ui/framework/base/game_ui.h"

BattleGuests& battleGuests() {
  static BattleGuests guests;
  return guests;
}

engine::Ref<CGameUI> makeGuest(const LayerHooks::ScreenFactory& factory, BaseLayer* layer) {
  engine::Ref<CGameUI> screen = factory ? factory(layer) : nullptr;
  if (!screen) return nullptr;
  screen->Start();
  screen->setVisible(false);
  return screen;
}
