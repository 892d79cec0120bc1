/*
 * Describes how each kind of stat is shown: its name key, number form and icon. The table is
 * indexed by the value of AFFECT_TYPE, so its rows must keep the order of that enum. Screens get a
 * row from statDisplay, then ask it for the translated name and the formatted value.
 */
#include "management/stat_display.h"

#include "data/string_table.h"

namespace {

using enum ValueForm;

/// By `AFFECT_TYPE`.
constexpr StatDisplay kStats[] = {
    {"STRING_HP", Whole, "ui_icon_info_hp.png"},
    {"STRING_HP_RATE", Percent, "ui_icon_info_hpup.png"},
    {"STRING_ATK_MIN", Whole, "ui_icon_info_atkmaxup.png"},
    {"STRING_ATK_MAX", Whole, "ui_icon_info_atkminup.png"},
    {"STRING_ATK_RATE", Percent, "ui_icon_info_atkup.png"},
    {"STRING_DEF", Whole, "ui_icon_info_def.png"},
    {"STRING_DEF_RATE", Percent, "ui_icon_info_defup.png"},
    {"STRING_CRI", Percent, "ui_icon_info_cri.png"},
    {"STRING_CRI_DMG", Percent, "ui_icon_info_criatk.png"},
    {"STRING_CRI_REDUCE", Percent, "ui_icon_info_defcri.png"},
    {"STRING_ATKSPEED", Decimal, "ui_icon_info_dpi.png"},
    {"STRING_MOVESPEED", Decimal, "ui_icon_info_speedup.png"},
    {"STRING_COOL_LEAVE", Decimal, "ui_icon_info_cooldown.png"},
    {"STRING_HP_STEAL", Percent, "ui_icon_info_vmp.png"},
    {"STRING_HEAL_PLUS", Percent, "ui_icon_info_hpup.png"},
    {"STRING_UNIQUE_PLUS", Percent, "ui_icon_info_natureup.png"},
    {"STRING_BURN_REG", Percent, "ui_icon_info_burnimu.png"},
    {"STRING_POISON_REG", Percent, "ui_icon_info_poisonimu.png"},
    {"STRING_STUN_REG", Percent, "ui_icon_info_stunimu.png"},
    {"STRING_KNOCKDOWN_REG", Percent, "ui_icon_info_downimu.png"},
};

}  // namespace

std::string valueText(double value, ValueForm form) {
  // The inner braces take the number of decimals from the next argument: 12.34 gives "12" as
  // Whole, "12.3" as Decimal and "12.3%" as Percent.
  return fmt::format("{:.{}f}{}", value, form == Whole ? 0 : 1, form == Percent ? "%" : "");
}

const std::string& StatDisplay::name() const {
  return localText(nameKey);
}

const StatDisplay* statDisplay(AFFECT_TYPE kind) {
  // The table has 20 rows, so index 19 is the last with an entry and 20 gives null.
  return toIndex(kind) < std::size(kStats) ? &kStats[toIndex(kind)] : nullptr;
}
