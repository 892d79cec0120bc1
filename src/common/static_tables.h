#pragma once

#include <array>
#include <string_view>

#include "registry/deck_type.h"
#include "registry/post_tab.h"
#include "registry/reward_type.h"

// Constant names of nodes, pictures, effects and strings. A look-up outside its table gives the empty name.

// Decks

struct DeckStorageKey {
  eDeckType kind;
  std::string_view key;
};

/// Where the settings store keeps the card decks, by kind.
inline constexpr std::array<DeckStorageKey, 5> DB_Keys{{
    {eDeckType::Stage, "CARD_DECK_STAGE"},
    {eDeckType::ArenaAttack, "CARD_DECK_ARENA_ATTACK"},
    {eDeckType::WorldAttack, "CARD_DECK_WORLD_ATTACK"},
    {eDeckType::WorldResource, "CARD_DECK_WORLD_RESOURCE"},
    {eDeckType::Boss, "CARD_DECK_BOSS"},
}};

struct DeckSetting {
  std::string_view titleKey;
  int slotCount = 0;
};

/// The title and size of the deck in a mode of the deck popup.
[[nodiscard]] DeckSetting deckSetting(eDeckSettingType type);
/// The modes below this number are the decks that the server saves.
inline constexpr int kSavedDeckCount = 4;

/// The deck list's buttons, by tab and by sort order. The first of each also shows the present choice.
inline constexpr std::array<std::string_view, 5> kDeckAttributeTabs{"button_tap_attribute_all",
                                                                    "button_tap_attribute_0", "button_tap_attribute_1",
                                                                    "button_tap_attribute_2", "button_tap_attribute_3"};
inline constexpr std::array<std::string_view, 5> kDeckSortButtons{"button_ViewSortList", "button_sort_1",
                                                                  "button_sort_2", "button_sort_3", "button_sort_4"};

// Stages and battles

/// The icon on a chapter's reward button.
[[nodiscard]] std::string_view chapterRewardIcon(eReward type);
/// The icon on a stage's information bar for "gold", "red", "blue", "yellow", "char" or "item".
[[nodiscard]] std::string_view stageInfoIcon(std::string_view key);
/// The card mode's effect on the skill panel, for a combo of 2 to 8.
[[nodiscard]] std::string_view deckComboEffect(int comboCount);
/// The card mode's effect on a button, from skill level 2; it stops growing at level 5.
[[nodiscard]] std::string_view buttonComboEffect(int skillLevel);

// Mail, guild and chat

/// The mail box's pages and their buttons, by tab.
inline constexpr std::array<std::string_view, kPostTabCount> tapNode{"node_notice", "node_battle", "node_gift",
                                                                     "node_mail"};
inline constexpr std::array<std::string_view, kPostTabCount> tapButton{"button_notice", "button_battle", "button_gift",
                                                                       "button_message"};

struct GuildGradeButton {
  std::string_view button;
  std::string_view dimmed;
};

/// The buttons of the guild's grade popup, by grade.
inline constexpr std::array<GuildGradeButton, 4> menuButton{{
    {"button_member", "black_member"},
    {"button_greatmember", "black_greatmember"},
    {"button_submaster", "black_submaster"},
    {"button_master", "black_master"},
}};

/// The chat window's tab buttons, by channel.
inline constexpr std::array<std::string_view, 3> kChatChannelTabs{"tap_all", "tap_guild", "tap_system"};

namespace IMPL {
/// The bytes that the chat filter treats as punctuation.
inline constexpr std::string_view s_Punctutations = R"( `~!@#$%^&*()-_=+\|[{]};:'",<.>?/)";
}  // namespace IMPL
