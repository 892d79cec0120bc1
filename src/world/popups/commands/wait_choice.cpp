/*
 * Makes four check boxes behave as one choice: a touch on any of them goes through onCheckBox,
 * which sets all four again.
 */
#include "world/popups/commands/wait_choice.h"

#include <fmt/format.h>

#include "engine/widgets/check_box.h"
#include "ui/framework/base/game_ui.h"

void WaitChoice::bind(CGameUI& screen) {
  for (int option = 1; option <= kOptions; ++option) {
    auto* box = screen.get<engine::CheckBox>(fmt::format("checkbox_{}", option));
    boxes_[static_cast<size_t>(option - 1)] = box;
    // The callback keeps `this`, so this object must stay in place while the boxes can be touched.
    if (box) box->setChangeCallback([this, option](engine::CheckBox*, bool) { onCheckBox(option); });
  }
  onCheckBox(1);
}

void WaitChoice::onCheckBox(int option) {
  if (option < 1 || option > kOptions) return;
  option_ = option;
  for (int other = 1; other <= kOptions; ++other) {
    // The chosen box is set too, so touching a ticked box leaves it ticked.
    if (auto* box = boxes_[static_cast<size_t>(other - 1)]) box->setSelected(other == option);
  }
}
