/*
 * Fills the page of a back street's scouting report: the general facts, then each line of the
 * gang, then the rewards. A line or the rewards can be empty, in which case the page hides that
 * section's node and shows its notice instead. Hiding the page removes the skeleton figure, which
 * setPostData creates again.
 */
#include "mail/reports/backstreet/game_post_detail_back_street_recon_data.h"

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "mail/model/recon_detail.h"
#include "mail/reports/backstreet/alley_faces.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace {

constexpr std::string_view kAlley = "avata/world_obj_alley";
constexpr std::string_view kAlleyIdle = "world_obj_alley_idle";
// The order must follow the numeric values of a card's attribute, since the same index picks the
// count and the name.
constexpr std::array<std::string_view, kAttributeCount> kKinds{"rock", "scissors", "paper"};

}  // namespace

bool GamePostDetailBackStreetReconData::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_10.csb");
  setContentSize(kSize);
  return true;
}

void GamePostDetailBackStreetReconData::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) GamePostDetailPopup::removeFigures(*this);
}

void GamePostDetailBackStreetReconData::setPostData(const PostBackStreetDetailRecon& report) {
  SetBackStreetInfo(report);
  for (int line = 0; line < std::ssize(report.lines); ++line) SetBackStreetDeckInfo(report, line);
  SetBackStreetReward(report);
}

void GamePostDetailBackStreetReconData::SetBackStreetInfo(const PostBackStreetDetailRecon& report) {
  // Only the figure needs the skeleton.
  GamePostDetailPopup::showFigure(get("node_avatar"), kAlley, kAlleyIdle);
  setText("text_lv", fmt::format("Lv.{}", report.info.level));
  setTextMoney("num_ability_point", report.info.battlePoint);
  setText("text_pos",
          fmt::format("X:{}/Y:{}", static_cast<int>(report.info.tile.x), static_cast<int>(report.info.tile.y)));
}

void GamePostDetailBackStreetReconData::SetBackStreetDeckInfo(const PostBackStreetDetailRecon& report, int line) {
  const auto& cards = report.lines[static_cast<size_t>(line)];
  engine::Node* node = setNodeVisible(fmt::format("node_lv{}", line + 2), !cards.empty());
  setNodeVisible(fmt::format("notice_lv{}", line + 2), cards.empty());
  if (cards.empty()) return;
  std::array<int, kAttributeCount> perKind{};
  int64_t battlePoint = 0;
  for (const sReconCard& card : cards) {
    const auto* row = gameTables().probe<DataItem>(card.charType);
    // A card without an item row adds neither to the counts nor to the battle points.
    if (!row) continue;
    const auto kind = static_cast<size_t>(row->attribute);
    // An attribute outside the three kinds is not counted, but the card's battle points still are.
    // A negative value becomes a huge size_t and fails the same test.
    if (kind < perKind.size()) ++perKind[kind];
    battlePoint += card.battlePoint;
  }
  for (size_t kind = 0; kind < kKinds.size(); ++kind) {
    // A kind without cards is written as 0, so no count from an earlier report remains.
    setText(fmt::format("num_{}_{}", kKinds[kind], line + 1), perKind[kind], node);
  }
  setTextMoney(fmt::format("num_battle_point_{}", line + 1), battlePoint, node);
}

void GamePostDetailBackStreetReconData::SetBackStreetReward(const PostBackStreetDetailRecon& report) {
  // The rewards use number 5, the next after the nodes 2 to 4 of the three lines.
  engine::Node* node = setNodeVisible("node_lv5", !report.rewards.empty());
  setNodeVisible("notice_lv5", report.rewards.empty());
  if (report.rewards.empty()) return;
  // A reward's one value names the consumable; its amount text stays empty.
  std::vector<int> ids;
  for (const sPostReward& reward : report.rewards) ids.push_back(reward.id);
  // The section's node goes along as the parent of the icon groups.
  showRewardIcons(*this, ids, node);
}
