#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"

/// A tile of the world map that the player has marked.
struct sWorldBookMark {
  static constexpr int kKindCount = 3;
  static constexpr int kNoKind = -1;

  int id = 0;
  int kind = kNoKind;
  engine::Vec2 tile{};
  std::string name;
};

/// What a world search looks for.
enum class WorldSearchKind { Boss = 2, Resource = 3, Monster = 4, BackStreet = 5 };

/// One find of a world search.
struct WorldSearchData {
  WorldSearchKind kind{};
  int extra = 0;  ///< Bosses and resources only.
  engine::Vec2 tile{};
  int dataId = 0;  ///< A character, or a resource field.
  int level = 0;
  int amount = 0;      ///< A boss's battle point, or what a field holds.
  float distance = 0;  ///< For the search popup.
};

struct WorldSearchList {
  /// Replaces the results. Monsters are sorted by level, with the next level to beat first.
  void LoadSearchData(WorldSearchKind kind, Reply rows);

  int64_t time = 0;  ///< When it arrived; 0 once it is out of date.
  std::vector<WorldSearchData> results;
};
