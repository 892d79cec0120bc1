/*
 * Shows what scouts learnt of a school. setPostData() writes the head of the report, then the
 * soldiers, then each line of defenders; the soldiers and the lines each have a numbered panel and
 * a notice, of which one shows, depending on whether the report has entries for them. The name,
 * place and figure come from the fort's table row, the rest of the head from the report.
 */
#include "mail/reports/recon/game_post_school_recon_data.h"

#include <fmt/format.h>

#include <array>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/world.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace {

// These names are parts of widget names, and their order must match both the soldier entries and
// the attribute numbers counted per line.
constexpr std::array<const char*, 3> kAttributeNames{"rock", "scissors", "paper"};
/// The panels of the soldiers and of the first line; the other lines follow.
constexpr int kSoldierPanel = 2;
constexpr int kFirstLinePanel = 3;

}  // namespace

bool GamePostSchoolReconData::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_12.csb")->setPosition({0, 0});
  avatar_ = get("node_avatar");
  return true;
}

void GamePostSchoolReconData::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Showing the content again does not bring the figure back; SetSchoolInfo() has to run for that.
  if (!visible && avatar_) GamePostDetailPopup::removeFigures(*avatar_);
}

void GamePostSchoolReconData::setPostData(const PostSchoolDetailRecon& report) {
  SetSchoolInfo(report);
  SetSoldier(report.soldiers);
  for (int line = 0; line < kLines; ++line) SetSchoolDeckInfo(report, line);
}

void GamePostSchoolReconData::SetSchoolInfo(const PostSchoolDetailRecon& report) {
  const auto* fort = gameTables().probe<DataOccupation>(report.school.id);
  setText("text_name", fort ? fort->occupationName : std::string{});
  setText("text_pos",
          fort ? fmt::format("X:{}/Y:{}", static_cast<int>(fort->areaCenter.x), static_cast<int>(fort->areaCenter.y))
               : std::string{});
  setText("text_player_name", report.school.nickname);
  setText("text_guild_name", report.school.guildName);
  setTextMoney("num_ability_point", report.totalPower);
  if (!avatar_) return;
  // Removed before the row is checked, so a second report neither stacks figures nor keeps the old
  // one when its school has no row.
  GamePostDetailPopup::removeFigures(*avatar_);
  if (fort) GamePostDetailPopup::showFigure(avatar_, "avata/" + fort->skeletonName(), "world_obj_main_citadel_idle");
}

void GamePostSchoolReconData::SetSoldier(const std::vector<PostSchoolDetailRecon::sSoldier>& soldiers) {
  const bool seen = !soldiers.empty();
  setNodeVisible(fmt::format("node_lv{}", kSoldierPanel), seen);
  setNodeVisible(fmt::format("notice_lv{}", kSoldierPanel), !seen);
  if (!seen) return;
  int64_t total = 0;
  for (size_t kind = 0; kind < kAttributeNames.size(); ++kind) {
    // Two entries of 500 and 300 give 500, 300 and 0, with a sum of 800. Entries after the third
    // are left out of the sum too.
    const int count = kind < soldiers.size() ? soldiers[kind].count : 0;
    total += count;
    setTextMoney(fmt::format("num_{}_soldier", kAttributeNames[kind]), count);
  }
  setTextMoney("num_battle_point_soldier", total);
}

void GamePostSchoolReconData::SetSchoolDeckInfo(const PostSchoolDetailRecon& report, int line) {
  const std::vector<sReconCard>& cards = report.lines[line];
  // The panel is kept because the texts below are searched for inside it.
  engine::Node* panel = setNodeVisible(fmt::format("node_lv{}", kFirstLinePanel + line), !cards.empty());
  setNodeVisible(fmt::format("notice_lv{}", kFirstLinePanel + line), cards.empty());
  if (cards.empty() || !panel) return;
  std::array<int, 3> counts{};
  int64_t power = 0;
  for (const sReconCard& card : cards) {
    const auto* item = gameTables().probe<DataItem>(card.charType);
    if (!item) continue;
    const int attribute = toInt(item->attribute);
    // The check guards the array; a card whose attribute lies outside 0 to 2 is not counted by
    // kind but still adds its power.
    if (attribute >= 0 && attribute < std::ssize(counts)) ++counts[attribute];
    power += card.battlePoint;
  }
  for (size_t kind = 0; kind < kAttributeNames.size(); ++kind) {
    setText(fmt::format("num_{}_{}", kAttributeNames[kind], line + 1), counts[kind], panel);
  }
  setTextMoney(fmt::format("num_battle_point_{}", line + 1), power, panel);
}
