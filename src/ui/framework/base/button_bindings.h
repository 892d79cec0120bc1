#pragma once

#include <string>
#include <vector>

#include "ui/framework/base/game_ui.h"

/// What one screen has bound to its buttons. It keeps no button alive.
class ButtonBindings {
 public:
  struct Binding {
    engine::Weak<engine::Widget> button;
    ButtonHandler hook;
    CGameUI::sUsedJam gems;
    /// Empty for the common sound.
    std::string sound;
  };

  /// The button's binding, made if need be. Any reference to a binding lasts only until the next change.
  [[nodiscard]] Binding& of(engine::Widget& button);
  /// Null when it has none.
  [[nodiscard]] const Binding* find(const engine::Widget* button) const;
  [[nodiscard]] std::string soundOf(const engine::Widget* button) const;
  void clear() { bindings_.clear(); }

 private:
  std::vector<Binding> bindings_;
};
