#pragma once

#include <array>

#include "data/reply.h"
#include "registry/cash_type.h"

/// The resources of the world map, in the order in which pushes list them.
inline constexpr std::array kWorldResources{eCashType::Gold, eCashType::RedStone, eCashType::BlueStone,
                                            eCashType::YellowStone};

/// Adds to a currency, or takes from it; it may fall below 0.
void changeCash(eCashType currency, int64_t change);
/// The same for a list of the four resources, times `sign`. An empty list does nothing.
void changeResources(Reply amounts, int sign);
