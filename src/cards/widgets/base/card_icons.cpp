/*
 * Maps a card's values to frame names and a ground colour. Values outside the known ones give an
 * empty name, or the first colour, so callers can pass what they have without checking it.
 */
#include "cards/widgets/base/card_icons.h"

#include <fmt/format.h>

#include <array>

#include "battle/actors/manager/character_manager.h"
#include "data/records/character.h"

namespace {

// Looked up by the attribute's number, so the order must follow the enum.
constexpr std::array<std::string_view, kAttributeCount> kAttributeIcons{"ui_icon_roc.png", "ui_icon_sci.png",
                                                                        "ui_icon_pap.png"};

/// From N to SSR: lighter tones of the rarity icons.
constexpr std::array<engine::Color, 4> kRarityColours{
    {{190, 197, 212}, {116, 178, 255}, {184, 140, 250}, {255, 178, 72}},
};

std::string_view iconOf(Attribute attribute, const std::array<std::string_view, kAttributeCount>& icons) {
  const int index = toInt(attribute);
  // Tested as a signed number before the lookup, so a negative attribute is turned away as well as
  // one past the end.
  return index >= 0 && index < kAttributeCount ? icons[toIndex(attribute)] : std::string_view{};
}

}  // namespace

std::string_view attributeIcon(Attribute attribute) {
  return iconOf(attribute, kAttributeIcons);
}

std::string_view cardStateIcon(CardState state) {
  switch (state) {
    // Leaves the switch for the empty name below, which a ready card shares with an unknown state.
    case CardState::Ready: break;
    case CardState::Away: return "main_map_progress_shelter.png";
    case CardState::Training: return "main_map_progress_icon_training.png";
    case CardState::Injured: return "main_map_progress_icon_medical.png";
    case CardState::BeingCured: return "main_map_progress_icon_mix.png";
  }
  return {};
}

std::string enchantIcon(int level) {
  return level > 0 ? fmt::format("ui_icon_enchant_lv{}.png", level) : std::string{};
}

std::string characterFace(DataId character) {
  const DataCharacter* row = CharacterManager::getInstancePtr()->GetData(static_cast<uint32_t>(character));
  // A character without a row has no picture.
  return row ? row->icon + ".png" : std::string{};
}

engine::Color rarityColour(int rarity) {
  const bool known = rarity >= 0 && rarity < std::ssize(kRarityColours);
  return kRarityColours[known ? static_cast<size_t>(rarity) : 0];
}
