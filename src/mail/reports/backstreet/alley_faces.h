#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "registry/attribute.h"
#include "registry/ids.h"

namespace engine {
class Node;
}

class CGameUI;
struct sPostBattleDeck;
struct sPostDetailGatheringInfo;

/// The faces of up to five cards of a back-street report and their count by rock, scissors and paper. A card
/// whose character has no item row counts in no column and shows no face.
struct AlleyFaces {
  static constexpr int kCount = 5;

  void add(const sPostBattleDeck* card);
  /// Holder i of "<prefix>1" to "<prefix>5" shows face i, or nothing; "num_type_1_<side>" to "num_type_3_<side>"
  /// show the counts.
  void show(CGameUI& row, std::string_view prefix, std::string_view side) const;

  std::vector<DataId> faces;
  std::array<int, kAttributeCount> perKind{};
};

/// The sprites "icon_1" and on of the group "node_reward_<n>" for n rewards (four at most): each shows the
/// consumable of its id, or is hidden. The other groups are hidden.
void showRewardIcons(CGameUI& row, std::span<const int> consumableIds, engine::Node* parent = nullptr);

/// The card of a muster's side by its id, or null.
[[nodiscard]] const sPostBattleDeck* gatheringCard(const sPostDetailGatheringInfo& side, CardId card);
