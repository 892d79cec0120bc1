#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"

/// One row of the player information's world bonuses: a title, or a bonus with its icon and value.
class WorldAffectInfoCell : public CGameUI {
 public:
  bool init() override;

  /// What the row takes in its list.
  [[nodiscard]] engine::Size cellSize() const;

  void SetTitle(std::string_view text);
  void SetAffectTitle(std::string_view text);
  void SetAffectData(std::string_view value);
  void SetAffectIcon(std::string_view picture);

 private:
  engine::Node* root_ = nullptr;
  engine::Node* titleNode_ = nullptr;
  engine::Node* textNode_ = nullptr;
};
