#pragma once

#include <array>
#include <vector>

#include "registry/attribute.h"
#include "server/rules.h"

namespace server {

/// Amounts of the four resources, in the order of `kGoodsTypes`.
using Goods = std::array<int64_t, 4>;
inline constexpr std::array kGoodsTypes{eCashType::Gold, eCashType::RedStone, eCashType::BlueStone,
                                        eCashType::YellowStone};
/// The same four as rewards. A field's kind is one of these numbers too.
inline constexpr std::array kGoodsRewards{eReward::Gold, eReward::RedStone, eReward::BlueStone, eReward::YellowStone};

/// The place in `Goods` of what a field of this kind yields.
[[nodiscard]] size_t goodsIndex(int resourceKind);

/// Soldiers of one kind.
struct Squad {
  DataId soldier = 0;
  /// With those who were lost since.
  int count = 0;
  int lost = 0;

  [[nodiscard]] int fit() const { return count - lost; }

  SERVER_FIELDS(soldier, count, lost);
};

/// The characters and soldiers of one march. What befalls them is noted here, and settled when they are home.
struct Army {
  static constexpr int kMaxCards = 5;
  /// Against a monster or a boss.
  static constexpr int kMaxHunters = 4;

  std::vector<CardId> cards;
  std::vector<Squad> soldiers;
  std::vector<CardId> injured;
  /// For each character.
  int exp = 0;

  SERVER_FIELDS(cards, soldiers, injured, exp);
};

/// Takes a command's cards, and its "military" if it has any, out of the school. Refuses what is not there or too much.
[[nodiscard]] Army enlist(User& user, const Args& args, std::string_view cardsKey, int maxCards = Army::kMaxCards);
/// Takes the army back into the school, with its experience, injuries and losses.
void dismiss(User& user, const Army& army);

/// The most soldiers that these characters can lead, as the client shows it.
[[nodiscard]] int soldierLimit(User& user, const std::vector<CardId>& cards);
/// How much of each resource the characters can carry.
[[nodiscard]] Goods capacityOf(User& user, const Army& army);

[[nodiscard]] Attribute attributeOf(const Game& game, const Card& character);
[[nodiscard]] Attribute attributeOf(const Game& game, const Squad& squad);
/// Of those who are fit.
[[nodiscard]] int64_t powerOf(const Game& game, const Squad& squad);
[[nodiscard]] int64_t powerOf(User& user, const Army& army);

}  // namespace server
