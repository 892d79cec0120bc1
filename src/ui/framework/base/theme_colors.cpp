#include "ui/framework/base/theme_colors.h"

#include "engine/layout/layouts.h"

engine::Color tooDearColor() {
  // A theme without the colour has been reported; plain red still tells the player.
  return engine::Layouts::instance().color("too-dear").value_or(engine::kRed);
}
