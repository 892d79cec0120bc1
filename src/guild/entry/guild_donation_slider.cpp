/*
 * Runs one row of the donation: the slider control holds the amount and its maximum, while this
 * class holds the material and keeps icon, text and visibility in step. `bind` comes first, as it
 * finds the nodes.
 */
#include "guild/entry/guild_donation_slider.h"

#include <fmt/format.h>
#include <array>

#include "engine/render/sprite.h"
#include "engine/widgets/text.h"
#include "ui/framework/base/game_ui.h"

namespace {

// Indexed by material number, so the order matters.
constexpr std::array<const char*, 5> kMaterialIcons = {"ui_icon_guildgoods_mon.png", "ui_icon_guildgoods_tue.png",
                                                       "ui_icon_guildgoods_wed.png", "ui_icon_guildgoods_thu.png",
                                                       "ui_icon_guildgoods_fri.png"};

}  // namespace

void GuildDonationSlider::bind(CGameUI& popup, engine::Node* row) {
  row_ = row;
  label_ = popup.get<engine::Text>("num", row);
  icon_ = popup.get<engine::Sprite>("icon", row);
  // The callback captures `this`, so the slider must keep its address once bound.
  control_.bind(
      popup, "slidebar", "button_minus", "button_plus", [this](int) { SetText(); }, row);
  // A placeholder state: until the owner sets or clears the row, it counts as material 0.
  SetSliderBar(0, 100);
}

void GuildDonationSlider::SetSliderBar(int material, int maximum) {
  material_ = material;
  if (row_) row_->setVisible(true);
  if (material >= 0 && material < std::ssize(kMaterialIcons))
    CGameUI::changeSpriteFrame(kMaterialIcons[static_cast<std::size_t>(material)], icon_);
  control_.reset(0, maximum);
  SetText();
}

void GuildDonationSlider::clear() {
  // -1 is what keeps the row out of `chosenMaterials`.
  material_ = -1;
  control_.reset(0, 0);
  if (row_) row_->setVisible(false);
}

void GuildDonationSlider::SetText() {
  if (label_) label_->setText(fmt::format("{}/{}", value(), maximum()));
}
