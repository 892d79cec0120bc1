#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"

/// A jewel's picture that can be darkened, 80x80 around its origin.
class JewelCard : public CGameUI {
 public:
  static constexpr engine::Size kSize{80, 80};

  bool init() override;

  /// A name without its extension, as the jewel table has it.
  void SetImg(std::string_view picture);
  void SetBlackLayer(bool dark);
};
