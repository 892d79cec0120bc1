#pragma once

#include "server/cards/card_growth.h"
#include "server/rules.h"
#include "server/school/school.h"

struct DataCommonGrade;

// What the cards' files of rules share.
namespace server {

void addInventoryRules(RuleBook& rules);
void addDeckRules(RuleBook& rules);
void addEnchantRules(RuleBook& rules);
void addTrainingRules(RuleBook& rules);
void addCureRules(RuleBook& rules);
void addScoutRules(RuleBook& rules);

inline constexpr int kMaxEnchantLevel = 5;

/// What feeding, training and curing cost at the card's grade.
[[nodiscard]] const DataCommonGrade& gradePrices(const Game& game, const Card& card);
/// A card that the user may sell or use up; refuses with `notFound`, or with what holds it back.
[[nodiscard]] Card& spareCard(User& user, CardId id, CardKind kind, ResultCode notFound);
[[nodiscard]] bool standsInTeam(User& user, CardId character);

// The parts of the two inventory replies.

/// [deck, id..., soldiers] for each deck that the deck popup edits.
[[nodiscard]] Json::Value teamRows(User& user);
/// [slot, card, period, remaining seconds] for each open slot of the gym or the workshop.
[[nodiscard]] Json::Value trainingRows(User& user, CardKind kind);
/// [patients, whether a cure runs, its times]
[[nodiscard]] Json::Value infirmaryBlock(User& user);

}  // namespace server
