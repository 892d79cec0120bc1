/*
 * Lists the cards of the leader on the viewer's side with the experience of the battle. Start()
 * makes five rows, and setPostData() picks the side, clears the rows and fills them from the
 * leader's card ids through the side's card map. The rows are kept between reports, so each fill
 * has to set everything that it shows.
 */
#include "mail/reports/muster/game_detail_muster_exp.h"

#include <fmt/format.h>

#include <algorithm>

#include "cards/widgets/square/game_square_char_card.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "mail/model/post_detail.h"

namespace {

constexpr int kRows = 5;

// A battle has several lines, each with its own list of injured cards; one mention in any of them
// is enough.
bool injuredIn(const sPostDetailGatheringInfo& side, CardId card) {
  return std::ranges::any_of(
      side.lines, [&](const sPostBattleLineDeck& line) { return std::ranges::count(line.injuredCards, card) > 0; });
}

}  // namespace

bool GameDetailMusterExp::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_1_list_2.csb")->setPosition({0, 0});
  if (const engine::Node* size = get("img_size")) setContentSize(size->contentSize());
  return true;
}

void GameDetailMusterExp::Start() {
  rows_ = GamePostDetailPopup::makeDeckRows(*this, kRows);
}

void GameDetailMusterExp::setPostData(const sPostDetailResult& result, const sPostDetailInfo30& sides, bool attacker) {
  const sPostDetailGatheringInfo& side = attacker ? sides.attacker : sides.defender;
  const int exp = attacker ? result.attackerExp : result.defenderExp;
  // The figure is the side's and is not divided among the cards: 300 puts "+300 EXP" on each row
  // shown.
  const std::string expText = exp == 0 ? std::string{"0 Exp"} : fmt::format("+{} EXP", exp);
  GamePostDetailPopup::clearDeckRows(rows_);
  for (size_t k = 0; k < rows_.size(); ++k) {
    sDeckCharResultInfo& row = rows_[k];
    // Ids past the end of the leader's list and ids that the map lacks both end as end(), which
    // hides the row below.
    const auto entry = k < side.leader.cards.size() ? side.cards.find(side.leader.cards[k]) : side.cards.end();
    GamePostDetailPopup::showDeckRow(row, entry != side.cards.end());
    if (entry == side.cards.end()) continue;
    // Always the friendly frame, since the side shown is the viewer's own.
    GamePostDetailPopup::showCard(row.card, entry->second, true);
    // Both states are set outright, so that a card widget used again does not stay injured from an
    // earlier report.
    if (row.card) row.card->SetCardState(injuredIn(side, entry->first) ? CardState::Injured : CardState::Ready);
    if (row.bar) row.bar->setPercent(GamePostDetailPopup::expPercent(entry->second));
    if (row.text) row.text->setText(expText);
  }
}
