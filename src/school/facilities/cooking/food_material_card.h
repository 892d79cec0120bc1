#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"

/// A picture of an ingredient or a dish that can be darkened.
class FoodMaterialCard : public CGameUI {
 public:
  bool init() override;

  /// A frame's name with its extension, as the food tables have it; empty clears the picture.
  void SetImg(std::string_view picture);
  void SetBlackLayer(bool dark);
};
