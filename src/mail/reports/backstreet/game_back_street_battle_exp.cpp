/*
 * Shows the experience and the injuries of the leader's cards in up to five deck rows. Start
 * collects the widgets of the rows, and setPostData clears them, looks up each card of the leader
 * and fills its row alone.
 */
#include "mail/reports/backstreet/game_back_street_battle_exp.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "cards/widgets/square/game_square_char_card.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "mail/model/post_detail.h"
#include "mail/reports/backstreet/alley_faces.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace {

constexpr int kLine = 5;

}  // namespace

bool GameBackStreetBattleExp::init() {
  loadRow("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_9_list_2.csb");
  return true;
}

void GameBackStreetBattleExp::Start() {
  rows_ = GamePostDetailPopup::makeDeckRows(*this, kLine);
}

void GameBackStreetBattleExp::setPostData(const PostBackStreetDetailAttack& report) {
  GamePostDetailPopup::clearDeckRows(rows_);
  const auto& cards = report.attacker.leader.cards;
  for (size_t i = 0; i < rows_.size(); ++i) {
    GamePostDetailPopup::sDeckCharResultInfo& row = rows_[i];
    const sPostBattleDeck* entry = i < cards.size() ? gatheringCard(report.attacker, cards[i]) : nullptr;
    GamePostDetailPopup::showDeckRow(row, entry != nullptr);
    if (!entry) continue;
    // A card counts as injured if at least one line of the attacker lists its id.
    const bool injured = std::ranges::any_of(report.attacker.lines, [&](const sPostBattleLineDeck& line) {
      return std::ranges::find(line.injuredCards, entry->cardId) != line.injuredCards.end();
    });
    const std::array<const sPostCard*, 1> one{entry};
    const std::array<CardId, 1> hurt{entry->cardId};
    // fillDeckRows reads its entries without a null check, so rows without a card have to be
    // skipped before this. Each call handles one row, with an injured list of one id or none.
    GamePostDetailPopup::fillDeckRows(std::span(&row, 1), one, fmt::format("+{}EXP", report.cardExp),
                                      injured ? std::span<const CardId>(hurt) : std::span<const CardId>{});
  }
}
