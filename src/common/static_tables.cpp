/*
 * Turns enum values, short keys and combo counts into constant texts, slot counts and effect or
 * icon names. The public functions reduce their argument to a row number or a key and leave the
 * look-up to two private helpers, `entryAt` by position and `entryFor` by key. A miss in either
 * helper yields a value-initialised entry, so a caller needs no range check of its own. Tables
 * read by position depend on their row order, which has to follow the numbers that index them.
 */
#include "common/static_tables.h"

#include <algorithm>
#include <utility>

namespace {

// Rows stand in the order of `eDeckSettingType`. The last five share a title and differ in their
// slot count, 1 to 5.
constexpr auto kDeckSettings = std::to_array<DeckSetting>({
    {"STRING_DECK_SETTING_STAGE", 4},
    {"STRING_DECK_SETTING_WORLD_DEFENCE", 5},
    {"STRING_DECK_SETTING_ARENA_ATTACK", 5},
    {"STRING_DECK_SETTING_ARENA_DEFENCE", 5},
    {"STRING_DECK_SETTING_WORLD_ATTACK", 5},
    {"STRING_DECK_SETTING_WORLD_GETHERING", 5},
    {"STRING_DECK_SETTING_WORLD_SUPPORT", 5},
    {"STRING_DECK_SETTING_WORLD_RESOURCE", 5},
    {"STRING_DECK_SETTING_BOSS", 4},
    {"STRING_DECK_SETTING_MONSTER", 4},
    {"STRING_DECK_SETTING_OCCUPATION_ATTACK", 5},
    {"STRING_DECK_SETTING_OCCUPATION_GETHERING", 5},
    {"STRING_DECK_SETTING_OCCUPATION_SUPPORT", 1},
    {"STRING_DECK_SETTING_OCCUPATION_SUPPORT", 2},
    {"STRING_DECK_SETTING_OCCUPATION_SUPPORT", 3},
    {"STRING_DECK_SETTING_OCCUPATION_SUPPORT", 4},
    {"STRING_DECK_SETTING_OCCUPATION_SUPPORT", 5},
});
// Stops the build when the row count and the number of types differ. Rows in the wrong order would
// still pass.
static_assert(kDeckSettings.size() == kDeckSettingTypeCount);

constexpr auto kRewardIcons = std::to_array<std::string_view>({
    "",
    "ui_icon_gem.png",
    "ui_icon_gold.png",
    "ui_icon_energy.png",
    "ui_icon_redstone.png",
    "ui_icon_bluestone.png",
    "ui_icon_yellowstone.png",
    "ui_icon_info_cardcount.png",
    "ui_icon_info_cardcount.png",
});

constexpr auto kStageInfoRewards = std::to_array<std::pair<std::string_view, eReward>>({
    {"gold", eReward::Gold},
    {"red", eReward::RedStone},
    {"blue", eReward::BlueStone},
    {"yellow", eReward::YellowStone},
    {"char", eReward::Character},
    {"item", eReward::Item},
});

// The combo or level that the first row of both effect tables stands for; subtracting it gives the
// row.
constexpr int kSmallestCombo = 2;

constexpr auto kDeckComboEffects = std::to_array<std::string_view>({
    "fx_card_combo_long_2",
    "fx_card_combo_long_3",
    "fx_card_combo_long_4",
    "fx_card_combo_long_5",
    "fx_card_combo_long_6",
    "fx_card_combo_long_7",
    "fx_card_combo_long_8",
});

constexpr auto kButtonComboEffects = std::to_array<std::string_view>({
    "fx_card_combo_2",
    "fx_card_combo_3",
    "fx_card_combo_4",
    "fx_card_combo_5",
});

template <class Entry, std::size_t Count>
Entry entryAt(const std::array<Entry, Count>& table, int index) {
  // `std::ssize` is signed, so a negative index is compared as negative and not turned into a huge
  // unsigned number.
  return index >= 0 && index < std::ssize(table) ? table[index] : Entry{};
}

template <class Key, class Entry, std::size_t Count>
Entry entryFor(const std::array<std::pair<Key, Entry>, Count>& table, Key key) {
  const auto found = std::ranges::find(table, key, &std::pair<Key, Entry>::first);
  return found != table.end() ? found->second : Entry{};
}

}  // namespace

DeckSetting deckSetting(eDeckSettingType type) {
  return entryAt(kDeckSettings, toInt(type));
}

std::string_view chapterRewardIcon(eReward type) {
  return entryAt(kRewardIcons, toInt(type));
}

std::string_view stageInfoIcon(std::string_view key) {
  // Two look-ups in a row: "red" gives `RedStone`, whose number then picks the icon. An unknown
  // key becomes the reward numbered 0 and so takes the first icon row.
  return chapterRewardIcon(entryFor(kStageInfoRewards, key));
}

std::string_view deckComboEffect(int comboCount) {
  // A combo of 8 reads row 6, the last one; combos of 1 and 9 give -1 and 7, which both miss.
  return entryAt(kDeckComboEffects, comboCount - kSmallestCombo);
}

std::string_view buttonComboEffect(int skillLevel) {
  // Only the upper end is capped: level 9 gives 7, cut to row 3, while level 1 gives -1 and is
  // left for `entryAt` to turn away.
  return entryAt(kButtonComboEffects, std::min<int>(skillLevel - kSmallestCombo, kButtonComboEffects.size() - 1));
}
