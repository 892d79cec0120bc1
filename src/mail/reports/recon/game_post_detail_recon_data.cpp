/*
 * Lays a player's scouting report out over one layout. init() loads the layout, Start() puts the
 * defender cards into their holders, and setPostData() first switches the sections by the level
 * reached and then hands each part of the report to its own setter. The setters write their
 * widgets whatever the level is; only the visibility of the panels keeps the parts beyond it from
 * view.
 */
#include "mail/reports/recon/game_post_detail_recon_data.h"

#include <fmt/format.h>

#include <array>
#include <numeric>
#include <utility>

#include "mail/reports/base/game_post_detail_popup.h"
#include "mail/reports/recon/game_post_detail_recon_card.h"

bool GamePostDetailReconData::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_6_list.csb")->setPosition({0, 0});
  face_ = get("node_char");
  return true;
}

void GamePostDetailReconData::Start() {
  // Until this has run cards_ holds only nulls, and SetDefDeck() passes over them, so a report set
  // earlier would show no defenders.
  for (int card = 0; card < kCards; ++card) {
    cards_[card] = addUI<GamePostDetailReconCard>(get(fmt::format("node_char_{}", card + 1)));
  }
}

void GamePostDetailReconData::setPostData(const PostDetailRecon& report) {
  for (int level = 0; level < kLevels; ++level) {
    // A report of level 2 turns on node_lv0_on to node_lv2_on and shows notice_lv3 to notice_lv5
    // for the rest.
    const bool reached = level <= report.level;
    if (engine::Node* panel = find<engine::Node>(fmt::format("node_lv{}_on", level))) panel->setVisible(reached);
    if (engine::Node* notice = find<engine::Node>(fmt::format("notice_lv{}", level))) notice->setVisible(!reached);
  }
  SetPlayer(report.target);
  SetSoldier(report.soldiers);
  SetDefDeck(report.defenceDeck);
  SetAllRss(report.resources);
  SetGetRss(report.loot);
  SetBuff(report.defenceBuffs);
}

void GamePostDetailReconData::SetPlayer(const PostDetailRecon::sTargetInfo& target) {
  GamePostDetailPopup::showFace(face_, target.representChar);
  setText("text_name", target.nickname);
  // Without a guild the text is emptied, so that no bare "[]" shows.
  setText("text_guild", target.guildName.empty() ? std::string{} : fmt::format("[{}]", target.guildName));
  setText("text_pos", GamePostDetailPopup::tileText(target.tile));
  setTextMoney("num_ability_point", target.battlePoint);
}

void GamePostDetailReconData::SetSoldier(const std::vector<int>& soldiers) {
  // Summed in 64 bits, so that large int counts do not overflow the total.
  int64_t total = 0;
  for (const int count : soldiers) total += count;
  setTextMoney("num_set_soldier", total);
  // The split needs exactly three entries: {100, 200, 50} gives 350 with 100, 200 and 50, while a
  // lone {350} gives 350 with three zeros. The test also keeps soldiers[at] within range.
  const bool byAttribute = soldiers.size() == 3;
  for (const auto& [at, name] :
       std::array<std::pair<size_t, const char*>, 3>{{{0, "num_rock_1"}, {1, "num_scissors_1"}, {2, "num_paper_1"}}}) {
    setTextMoney(name, byAttribute ? soldiers[at] : 0);
  }
}

void GamePostDetailReconData::SetDefDeck(const std::vector<PostDetailRecon::sDefenceDeck>& cards) {
  for (size_t card = 0; card < cards_.size(); ++card) {
    if (!cards_[card]) continue;
    cards_[card]->setVisible(card < cards.size());
    if (card < cards.size()) cards_[card]->SetInfo(cards[card]);
  }
}

void GamePostDetailReconData::SetAllRss(const sPostResources& held) {
  setResources(held, "");
}

void GamePostDetailReconData::SetGetRss(const sPostResources& obtainable) {
  setResources(obtainable, "_reward");
}

void GamePostDetailReconData::setResources(const sPostResources& amounts, std::string_view suffix) {
  const std::array<std::pair<const char*, int64_t>, 4> kinds{{{"gold", amounts.gold},
                                                              {"redstone", amounts.redStone},
                                                              {"bluestone", amounts.blueStone},
                                                              {"yellowstone", amounts.yellowStone}}};
  // The suffix selects the set of widgets: gold goes to num_gold for what is held and to
  // num_gold_reward for the loot.
  for (const auto& [kind, amount] : kinds) setTextMoney(fmt::format("num_{}{}", kind, suffix), amount);
}
