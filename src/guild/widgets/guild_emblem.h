#pragma once

#include <array>
#include <span>
#include <string>

namespace engine {
class Node;
class Random;
}  // namespace engine

/// Replaces what the holder shows with the layers of a guild's emblem, the first part at the bottom. A part whose
/// index lies outside its list is left out.
void showGuildEmblem(engine::Node* holder, std::span<const int> parts);

/// The emblem that a master composes: an index into each of the three part lists of the guild icon table, as the
/// server stores it. Stepping wraps around its list; an empty list keeps the index at 0.
struct GuildEmblemChoice {
  static constexpr int kParts = 3;

  void previous(int part);
  void next(int part);
  /// Draws each part from its whole list, in part order, with one draw for a list of two rows or more.
  void randomize(engine::Random& random);
  /// The chosen row's name; empty when there is no such row.
  [[nodiscard]] std::string name(int part) const;
  void show(engine::Node* holder) const { showGuildEmblem(holder, parts); }

  std::array<int, kParts> parts{};
};
