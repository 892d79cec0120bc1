/*
 * Draws one line of the soldier breakdown in a table cell that is reused for lines of different
 * types. All four layouts are loaded once and lie in the same cell; showing a line hides them all,
 * reveals the one for its type and reads the values from the line's stream. Each setter must read
 * in exactly the order and with the types that the line was written with.
 */
#include "mail/reports/battle/game_post_soldier_cell.h"

#include <string>

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/widgets/text.h"

namespace {

// Indexed by the numeric value of `SoldierCellInfo::Type`: title 0, attribute 1, player 2, soldier
// 3. The setters use the same numbers, so a reordering here must be matched there and in the enum.
constexpr std::array<std::string_view, 4> kLayouts{
    "ui/Popup/Lobby_popup/Mailbox/Mail_box_soldier_info_battle_list_title.csb",
    "ui/Popup/Lobby_popup/Mailbox/Mail_box_soldier_info_battle_list_0.csb",
    "ui/Popup/Lobby_popup/Mailbox/Mail_box_soldier_info_battle_list_1.csb",
    "ui/Popup/Lobby_popup/Mailbox/Mail_box_soldier_info_battle_list_2.csb",
};

}  // namespace

bool GamePostSoldierCell::init() {
  for (size_t i = 0; i < kLayouts.size(); ++i) layouts_[i] = addCSS(kLayouts[i]);
  setContentSize(kSize);
  AllHide();
  return true;
}

void GamePostSoldierCell::AllHide() {
  for (engine::Node* layout : layouts_) layout->setVisible(false);
}

void GamePostSoldierCell::SetSoldierCell(const SoldierCellInfo& info) {
  AllHide();
  const auto type = static_cast<size_t>(info.type);
  // A type beyond the layouts leaves the cell blank, since everything was hidden just before.
  if (type >= layouts_.size()) return;
  layouts_[type]->setVisible(true);
  simple::mem_istream values = info.reader();
  switch (info.type) {
    case SoldierCellInfo::Type::Title: return SetTitle(values);
    case SoldierCellInfo::Type::Attribute: return SetAttribute(values);
    case SoldierCellInfo::Type::Player: return SetPlayer(values);
    case SoldierCellInfo::Type::Soldier: return SetSoldier(values);
  }
}

void GamePostSoldierCell::SetTitle(simple::mem_istream& values) {
  setText("title", values.read<std::string>(), layouts_[0]);
}

void GamePostSoldierCell::SetAttribute(simple::mem_istream& values) {
  // The stream holds three counts in this order, so 10, 20, 30 puts 10 under rock, 20 under
  // scissors and 30 under paper.
  for (const std::string_view name : {"num_rock", "num_scissors", "num_paper"}) {
    setTextMoney(name, values.read<int32_t>(), layouts_[1]);
  }
}

void GamePostSoldierCell::SetPlayer(simple::mem_istream& values) {
  const auto name = values.read<std::string>();
  const bool ownSide = values.read<bool>();
  if (engine::Text* text = setText("text_player_name", name, layouts_[2])) {
    // Set for both sides, because a reused cell still has the colour of its last player.
    text->setTextColor(ownSide ? kOwnSide : kOtherSide);
  }
}

void GamePostSoldierCell::SetSoldier(simple::mem_istream& values) {
  // Read into locals first, as each read moves the stream on: id, count, lost. The counts are
  // shown even when the id has no row.
  const auto id = values.read<int32_t>();
  const auto count = values.read<int32_t>();
  const auto lost = values.read<int32_t>();
  engine::Node* layout = layouts_[3];
  // A soldier without its row shows no icon or name of the cell's last soldier.
  const auto* row = gameTables().probe<DataSolder>(id);
  setAddNodeSpriteFrame(row ? row->soldierIcon + ".png" : "", get("node_icon_attribute", layout));
  setText("text_soldier_name", row ? row->soldierName : "", layout);
  setTextMoney("num_soldier_all", count, layout);
  setTextMoney("num_soldier_dead", lost, layout);
}
