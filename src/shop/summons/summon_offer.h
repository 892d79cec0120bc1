#pragma once

#include <array>

#include "registry/cash_type.h"

class BaseLayer;

/// The four summons, in the order of the summons screen's buttons.
enum class SummonKind { Character = 0, Item = 1, CharacterEleven = 2, ItemEleven = 3 };

inline constexpr std::array kSummonKinds{SummonKind::Character, SummonKind::Item, SummonKind::CharacterEleven,
                                         SummonKind::ItemEleven};

/// What one summon deals and costs. The summons screen and the results' "again" read the same rows.
struct SummonOffer {
  eCashType ticket;
  int cards;
  bool characters;
  /// In gems, from the game constants.
  [[nodiscard]] int gemPrice() const;
};

[[nodiscard]] const SummonOffer& summonOffer(SummonKind kind);
[[nodiscard]] SummonKind summonKind(bool characters, bool single);

/// Whether the inventory has room for the summon's cards; otherwise the layer has said why not.
[[nodiscard]] bool hasRoomFor(BaseLayer& layer, SummonKind kind);
/// Sends the paid summon, which takes a ticket when one is held and else gems. False when nothing went out.
bool sendPaidSummon(SummonKind kind);
