#pragma once

#include <functional>

#include "school/services/board/game_info_list_cell.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

/// The title of a section of the work-status board, with the buttons that fold the section away and back.
class GameInfoTitleCell : public GameInfoListCell {
 public:
  bool init() override;
  void clear() override;

  void SetTextTitle(const std::string& text);
  /// Runs after either fold button was pressed.
  void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
  /// Whether the section shows its rows.
  [[nodiscard]] bool expanded() const { return expanded_; }

 private:
  void onClickUpDown(engine::Widget* sender);

  std::function<void()> callback_;
  bool expanded_ = false;
  engine::Text* title_ = nullptr;
  engine::Button* down_ = nullptr;
  engine::Button* up_ = nullptr;
};
