/*
 * Shows the fighters and rewards of a report in a row of the interface. Cards are first collected
 * with `add`, which records a face and its attribute, and `show` then writes both to the row's
 * nodes. The reward icons and the card lookup stand apart from that and keep no state.
 */
#include "mail/reports/backstreet/alley_faces.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/supplies.h"
#include "engine/render/sprite.h"
#include "mail/model/report_sides.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace {

constexpr int kRewardGroups = 4;

}  // namespace

void AlleyFaces::add(const sPostBattleDeck* card) {
  if (!card || std::ssize(faces) >= kCount) return;
  const auto* row = gameTables().probe<DataItem>(card->charType);
  // A character without a table row is dropped before anything is recorded, so it takes up no
  // place among the faces.
  if (!row) return;
  const auto kind = static_cast<size_t>(row->attribute);
  if (kind < perKind.size()) ++perKind[kind];
  faces.push_back(card->charType);
}

void AlleyFaces::show(CGameUI& row, std::string_view prefix, std::string_view side) const {
  for (int i = 0; i < kCount; ++i) {
    engine::Node* holder = row.get(fmt::format("{}{}", prefix, i + 1));
    if (i < std::ssize(faces)) {
      GamePostDetailPopup::showFace(holder, faces[static_cast<size_t>(i)]);
    } else if (holder) {
      // Clears the places beyond the last face, so a row that is filled again keeps no face from
      // before.
      holder->removeAllChildren();
    }
  }
  for (size_t kind = 0; kind < perKind.size(); ++kind) {
    row.setText(fmt::format("num_type_{}_{}", kind + 1, side), perKind[kind]);
  }
}

// Each group node is a layout for one number of icons. Three ids show `node_reward_3` with
// `icon_1` to `icon_3`; no ids hide all four groups, and ids past the fourth are ignored.
void showRewardIcons(CGameUI& row, std::span<const int> consumableIds, engine::Node* parent) {
  const int shown = std::min(static_cast<int>(consumableIds.size()), kRewardGroups);
  for (int group = 1; group <= kRewardGroups; ++group) {
    engine::Node* node = row.setNodeVisible(fmt::format("node_reward_{}", group), group == shown, parent);
    if (group != shown) continue;
    for (int i = 1; i <= shown; ++i) {
      auto* icon = row.get<engine::Sprite>(fmt::format("icon_{}", i), node);
      const auto* item = gameTables().probe<DataConsumeItem>(consumableIds[static_cast<size_t>(i - 1)]);
      if (!icon) continue;
      icon->setVisible(item != nullptr);
      if (item) CGameUI::changeSpriteFrame(item->consumeIcon, icon);
    }
  }
}

// The pointer leads into the side's own map, so `side` must outlive it; null means that no line
// held the card.
const sPostBattleDeck* gatheringCard(const sPostDetailGatheringInfo& side, CardId card) {
  const auto found = side.cards.find(card);
  return found == side.cards.end() ? nullptr : &found->second;
}
