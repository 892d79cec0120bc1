/*
 * Fills the head of a battle report with both leaders, their soldiers, cards and battle points.
 * Both sides go through setMuster(), which builds the names of the layout's nodes from a side word
 * and a hand word. It collects the characters of the leader's cards and leaves the faces to
 * setDeckSetting(). The head is used again for later reports, so old faces are removed before new
 * ones are shown.
 */
#include "mail/reports/muster/game_post_muster_player.h"

#include <fmt/format.h>

#include <vector>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "engine/widgets/text.h"
#include "mail/model/report_sides.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace {

constexpr int kFaces = 5;
/// The list gives the head more room than its "img_size".
constexpr float kHeightShare = 1.5F;

}  // namespace

bool GamePostMusterPlayer::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_1_list_0.csb")->setPosition({0, 0});
  attackPanel_ = get("node_atk");
  defencePanel_ = get("node_def");
  if (const engine::Node* size = get("img_size")) {
    // The height is raised here because the list takes its item size from the content size: an
    // "img_size" 200 high gives an item of 300.
    setContentSize({size->contentSize().width, size->contentSize().height * kHeightShare});
  }
  return true;
}

void GamePostMusterPlayer::setPostData(const sPostDetailInfo30& sides, bool attacker) {
  // Only the panel of the viewer's side is visible, although the texts of both sides are filled
  // below.
  if (attackPanel_) attackPanel_->setVisible(attacker);
  if (defencePanel_) defencePanel_->setVisible(!attacker);
  setAttackMuster(sides.attacker);
  setDefenceMuster(sides.defender);
  setBattlePoint(sides.attacker.battlePoint, sides.defender.battlePoint);
}

void GamePostMusterPlayer::setAttackMuster(const sPostDetailGatheringInfo& side) {
  setMuster(side, "atk", "left");
}

void GamePostMusterPlayer::setDefenceMuster(const sPostDetailGatheringInfo& side) {
  setMuster(side, "def", "right");
}

// The layout names its nodes in two ways, hence the two words: "atk" leads to "text_name_atk", but
// the soldier counts need "left", as in "num_soldier_all_left".
void GamePostMusterPlayer::setMuster(const sPostDetailGatheringInfo& side, std::string_view name,
                                     std::string_view hand) {
  const auto& leader = side.leader;
  GamePostDetailPopup::showFace(get(fmt::format("node_char_{}", name)), leader.representChar);
  setText(fmt::format("text_name_{}", name), leader.nickname);
  setText(fmt::format("text_guild_{}", name), leader.guildName);
  setText(fmt::format("text_pos_{}", name), GamePostDetailPopup::tileText(leader.tile));
  setTextMoney(fmt::format("num_ability_point_{}", name), leader.ability);
  setTextMoney(fmt::format("num_soldier_all_{}", hand), side.soldiers.count);
  setTextMoney(fmt::format("num_soldier_dead_{}", hand), side.soldiers.injured);

  std::vector<DataId> characters;
  for (const CardId card : leader.cards) {
    const auto entry = side.cards.find(card);
    // A card is passed over when the side's map lacks it or its character has no row in the item
    // table. The faces then close up: if the second of five cards is missing, faces 1 to 4 are
    // filled and the fifth stays empty.
    if (entry == side.cards.end() || !gameTables().probe<DataItem>(entry->second.charType)) continue;
    characters.push_back(entry->second.charType);
  }
  setDeckSetting(characters, fmt::format("node_char_{}_", name));

  for (size_t attribute = 0; attribute < side.cardsPerAttribute.size(); ++attribute) {
    // The array counts from 0 and the node names from 1, so entry 0 goes to "num_type_1_atk" on
    // the attacking side.
    setText(fmt::format("num_type_{}_{}", attribute + 1, name), side.cardsPerAttribute[attribute]);
  }
}

void GamePostMusterPlayer::setBattlePoint(int64_t attack, int64_t defence) {
  setText("num_battle_point_atk", GamePostDetailPopup::battlePointText(attack));
  setText("num_battle_point_def", GamePostDetailPopup::battlePointText(defence));
}

// The prefix ends in an underscore, so face 0 of the attacker is "node_char_atk_1", apart from the
// leader's own "node_char_atk".
void GamePostMusterPlayer::setDeckSetting(std::span<const DataId> characters, std::string_view prefix) {
  for (int face = 0; face < kFaces; ++face) {
    engine::Node* holder = get(fmt::format("{}{}", prefix, face + 1));
    if (!holder) continue;
    // Emptied even when no character follows, so that a shorter deck does not keep faces from the
    // last report.
    holder->removeAllChildren();
    if (face < std::ssize(characters)) GamePostDetailPopup::showFace(holder, characters[face]);
  }
}
