#pragma once

#include <string_view>

#include "registry/enums.h"

/// The player's currencies. 5 and 6 hold nothing.
enum class eCashType {
  Gold = 0,
  Gem = 1,
  Stone = 2,
  Energy = 3,
  WorldEnergy = 4,
  RedStone = 7,
  BlueStone = 8,
  YellowStone = 9,
  ArenaTicket = 10,
  ItemSummonTicket = 11,
  CharSummonTicket = 12,
  ItemElevenSummonTicket = 13,
  CharElevenSummonTicket = 14,
};
inline constexpr int kCashTypeCount = 15;

/// The icon of a currency, the same as that of the reward that gives it. Only gold, gems, the two energies and the
/// three stones have one; the others give an empty name.
[[nodiscard]] constexpr std::string_view cashIcon(eCashType currency) {
  switch (currency) {
    case eCashType::Gold: return "ui_icon_gold.png";
    case eCashType::Gem: return "ui_icon_gem.png";
    case eCashType::Energy: return "ui_icon_energy.png";
    case eCashType::WorldEnergy: return "ui_icon_worldenergy.png";
    case eCashType::RedStone: return "ui_icon_redstone.png";
    case eCashType::BlueStone: return "ui_icon_bluestone.png";
    case eCashType::YellowStone: return "ui_icon_yellowstone.png";
    default: return {};
  }
}

/// The school's facilities number the resources that they keep, yield and charge as 0 gold, 1 red, 2 blue and
/// 3 yellow stone. Any other number stands for gold.
[[nodiscard]] constexpr eCashType resourceCurrency(int resource) {
  switch (resource) {
    case 1: return eCashType::RedStone;
    case 2: return eCashType::BlueStone;
    case 3: return eCashType::YellowStone;
    default: return eCashType::Gold;
  }
}

/// The icon of such a resource. The facilities draw gold with the shop's coin, not with the currency's own icon.
[[nodiscard]] constexpr std::string_view resourceIcon(int resource) {
  const eCashType currency = resourceCurrency(resource);
  return currency == eCashType::Gold ? "Shop_ButtonIcon_2.png" : cashIcon(currency);
}
