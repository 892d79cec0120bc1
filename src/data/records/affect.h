#pragma once

#include <array>
#include <cstddef>

#include "data/data_base.h"
#include "registry/affect_type.h"
#include "registry/world_affect.h"

/// A block of float values indexed by an enum. A kind outside the enum, such as the -1 of an unknown name, reads as 0
/// and adds nothing.
template <class Kind, std::size_t Count>
struct ValueBlock {
  static constexpr std::size_t kCount = Count;

  [[nodiscard]] static constexpr bool holds(Kind kind) { return static_cast<std::size_t>(kind) < Count; }

  [[nodiscard]] float get(Kind kind) const { return holds(kind) ? values[static_cast<std::size_t>(kind)] : 0.0F; }
  void set(Kind kind, float value) {
    if (holds(kind)) values[static_cast<std::size_t>(kind)] = value;
  }
  void add(Kind kind, float amount) { set(kind, get(kind) + amount); }

  bool operator==(const ValueBlock&) const = default;

  std::array<float, Count> values{};
};

/// The twenty stat modifiers of a card or a fighter.
struct DataAffect : ValueBlock<AFFECT_TYPE, 20> {
  bool ParsingStream(csv::istringstream& row);
  /// Reads the values from the elements of an array at `position`, and moves `position` past them.
  void Parsing(const Json::Value& json, int& position);
  /// Sets the stats that a list of [stat, base, bonus] entries names to base + bonus.
  void ParsingServerData(const Json::Value& json);

  DataAffect& operator+=(const DataAffect& other);
  DataAffect& operator-=(const DataAffect& other);
};

/// The amounts of all world bonuses.
struct WorldAffect : ValueBlock<WorldAffectType, 78> {
  /// Reads the values from the elements of an array at `position`, and moves `position` past them.
  void Parsing(const Json::Value& json, int& position);

  WorldAffect& operator+=(const WorldAffect& other);
};
