#pragma once

#include "ui/framework/widgets/slider_count.h"

namespace engine {
class Node;
class Sprite;
class Text;
}  // namespace engine

/// One row of the material donation: which material, and how much of it, picked with a slider and minus and plus.
class GuildDonationSlider {
 public:
  /// Finds "slidebar", "num", "icon", "button_minus" and "button_plus" below the row.
  void bind(CGameUI& popup, engine::Node* row);

  /// Gives the row a material, with an amount of 0 out of `maximum`, and shows it.
  void SetSliderBar(int material, int maximum);
  /// Hides the row and leaves it out of the donation.
  void clear();

  /// -1 for a row that is not in use.
  [[nodiscard]] int material() const { return material_; }
  [[nodiscard]] int value() const { return control_.count(); }
  [[nodiscard]] int maximum() const { return control_.maximum(); }

 private:
  void SetText();

  int material_ = -1;
  SliderCountControl control_;
  engine::Node* row_ = nullptr;
  engine::Text* label_ = nullptr;
  engine::Sprite* icon_ = nullptr;
};
