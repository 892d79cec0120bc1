#pragma once

#include <array>
#include <string>
#include <string_view>

#include "management/stat_display.h"
#include "registry/world_affect.h"

/// How screens show one kind of world bonus.
struct sWorldAffectKind {
  /// In the player's language.
  [[nodiscard]] const std::string& title() const;
  /// The number that players read. The soldier limits' bonuses are stored as fractions, so 0.05 of them gives 5.
  [[nodiscard]] double shown(double value) const;
  /// "2" for a bonus that counts things, "12.5%" for any other.
  [[nodiscard]] std::string text(double value) const { return valueText(shown(value), form); }

  WorldAffectType kind;
  std::string_view name;  ///< As data files write it; also the key of its title.
  ValueForm form;
};

/// By kind, with a last row for `WORLD_AFFECT_MAX`.
extern const std::array<sWorldAffectKind, WORLD_AFFECT_MAX + 1> g_WorldAffectKindTable;

/// Null for a number that is no kind of bonus, as `WORLD_AFFECT_MAX` is none.
[[nodiscard]] const sWorldAffectKind* worldAffectKind(WorldAffectType kind);
