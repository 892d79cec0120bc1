#pragma once

#include <json/value.h>

#include <cstdint>

#include "registry/ids.h"

namespace server {

class User;

/// The kinds of things that are only counted. The numbers are stored.
enum class Pocket {
  /// Cooked food too: it shares the table of consumables.
  Consumable = 0,
  Ingredient = 1,
  Jewel = 2,
  /// With the ids 0 to `kGuildMaterialCount` - 1.
  GuildMaterial = 3,
};
inline constexpr int kGuildMaterialCount = 5;

/// A user's counted things, by the id of their table row.
class Bag {
 public:
  explicit Bag(User& user) : user_{user} {}

  [[nodiscard]] int64_t count(Pocket pocket, DataId id);
  /// Both return the new count. `take` refuses with the pocket's "not enough" code.
  int64_t add(Pocket pocket, DataId id, int64_t amount);
  int64_t take(Pocket pocket, DataId id, int64_t amount);

  /// [id, count] for everything held, in the order of the ids.
  [[nodiscard]] Json::Value rows(Pocket pocket);
  /// The five counts, as replies carry them.
  [[nodiscard]] Json::Value guildMaterials();

 private:
  User& user_;
};

}  // namespace server
