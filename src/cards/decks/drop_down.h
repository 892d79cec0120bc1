#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}
class CGameUI;

/// A button that shows the present choice, and the buttons of the choices that it opens. Each has a "text", and each
/// choice an "icon_check".
class DropDown {
 public:
  /// The first name is the header's. It starts closed, on the first choice; choices count from 0.
  void bind(CGameUI& screen, std::span<const std::string_view> buttons,
            const std::function<void(int choice)>& onChoose);
  /// Opening either of the two closes the other.
  void exclude(DropDown& other);

  void setOpen(bool open);
  [[nodiscard]] int choice() const { return choice_; }

 private:
  void show(int choice);

  CGameUI* screen_ = nullptr;
  engine::Node* header_ = nullptr;
  std::vector<engine::Node*> choices_;
  DropDown* rival_ = nullptr;
  int choice_ = 0;
  bool open_ = false;
};
