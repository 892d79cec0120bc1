#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "registry/cash_type.h"
#include "registry/ids.h"

class GameInventory;
class GameItem;

/// What the enchant screen decides by itself: the chance of each material, the price, and which cards may serve.
/// The server decides again with the same numbers.
namespace enchant {

inline constexpr int kMaxMaterials = 10;
inline constexpr int kMaxLevel = 5;

/// Whether the target is a character or a piece of equipment.
enum class Mode { Character = 0, Equipment = 1 };

/// The per cent chance that one material raises the target: 100 when it is of the target's grade or above, less the
/// further it falls below.
[[nodiscard]] int materialChance(int targetGrade, int materialGrade);

struct Price {
  eCashType currency = eCashType::Gold;
  int64_t amount = 0;
};

/// Equipment costs gold, grade cubed x 100 for each material; a character costs the stone of its attribute, grade
/// squared x 10 for each. A character of no known attribute pays in gold.
[[nodiscard]] Price price(Mode mode, int grade, int attribute, int materials);

/// The hand of an attribute; empty outside 0 to 2.
[[nodiscard]] std::string_view attributeIcon(int attribute);
/// "ui_icon_enchant_lv3.png"; empty for level 0 or below.
[[nodiscard]] std::string enchantLevelIcon(int level);

/// Whether the automatic choice may take the card for this target, beside those chosen already.
[[nodiscard]] bool isAutoMaterial(const GameItem& candidate, const GameItem& target, std::span<GameItem* const> chosen);

/// The list states of the material list.
enum class ListState { Browse = 0, LevelUp = 1, Enchant = 2, Third = 3 };

/// Whether the material list shows the card. `target` is the enchant target, `representative` the player's leader.
[[nodiscard]] bool isListedMaterial(const GameItem& card, ListState state, CardId target, CardId representative,
                                    const GameInventory& inventory);

}  // namespace enchant
