/*
 * Keeps one entry per button in a plain list that is searched by address. Only the lookup that may
 * add an entry also drops those whose button is gone; the read-only lookups leave the list as it
 * is.
 */
#include "ui/framework/base/button_bindings.h"

#include <algorithm>

#include "engine/widgets/widget.h"

ButtonBindings::Binding& ButtonBindings::of(engine::Widget& button) {
  // Without this, a screen that keeps rebuilding its buttons would gather dead entries.
  std::erase_if(bindings_, [](const Binding& binding) { return !binding.button; });
  for (Binding& binding : bindings_) {
    if (binding.button == &button) return binding;
  }
  Binding& added = bindings_.emplace_back();
  added.button = &button;
  return added;
}

const ButtonBindings::Binding* ButtonBindings::find(const engine::Widget* button) const {
  if (!button) return nullptr;
  const auto found = std::ranges::find(bindings_, button, [](const Binding& binding) { return binding.button.get(); });
  return found == bindings_.end() ? nullptr : &*found;
}

std::string ButtonBindings::soundOf(const engine::Widget* button) const {
  const Binding* binding = find(button);
  return binding && !binding->sound.empty() ? binding->sound : "Button_common";
}
