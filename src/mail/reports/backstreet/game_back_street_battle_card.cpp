/*
 * Fills one list row that sets a supporter's cards against one later line of the gang. Start
 * builds two lists of five card slots, and setPostData then fills both sides for one row number,
 * so Start must come first. The sides are independent: either can be hidden while the other shows.
 * Both go through showOrHide, which matches slots and entries by index.
 */
#include "mail/reports/backstreet/game_back_street_battle_card.h"

#include <algorithm>
#include <span>

#include "cards/widgets/square/game_square_char_card.h"
#include "data/string_table.h"
#include "mail/model/post_detail.h"
#include "mail/reports/backstreet/alley_faces.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace {

constexpr int kLine = 5;

/// Card i shows entry i; a slot without an entry is hidden.
void showOrHide(std::span<GameSquareCharCard* const> cards, std::span<const sPostBattleDeck* const> entries,
                bool friendly) {
  // The slots set the bound: with three entries and five slots, slots 0 to 2 show cards, 3 and 4
  // are hidden, and a sixth entry would be dropped.
  for (size_t i = 0; i < cards.size(); ++i) {
    GameSquareCharCard* card = cards[i];
    if (!card) continue;
    const sPostBattleDeck* entry = i < entries.size() ? entries[i] : nullptr;
    card->setVisible(entry != nullptr);
    if (entry) {
      GamePostDetailPopup::showCard(card, *entry, friendly);
    } else {
      card->setReset();
    }
  }
}

}  // namespace

bool GameBackStreetBattleCard::init() {
  loadRow("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_9_list_1.csb");
  return true;
}

void GameBackStreetBattleCard::Start() {
  members_ = GamePostDetailPopup::makeCards(*this, "node_char_atk_", kLine, true);
  gang_ = GamePostDetailPopup::makeCards(*this, "node_char_def_", kLine, false);
}

void GameBackStreetBattleCard::setPostData(const PostBackStreetDetailAttack& report, int row) {
  setAttackPlayer(report, row);
  setBackStreet(report, row);
}

void GameBackStreetBattleCard::setAttackPlayer(const PostBackStreetDetailAttack& report, int row) {
  const auto& supporters = report.attacker.supporters;
  // The gang may have more further lines than there are supporters, so a row past the last
  // supporter is a normal case.
  const bool shown = row >= 0 && row < std::ssize(supporters);
  setNodeVisible("node_atk", shown);
  if (!shown) {
    setText("text_player_name_atk", "");
    return;
  }
  const sPostDetailGatheringSupport& member = supporters[static_cast<size_t>(row)];
  setText("text_player_name_atk", member.nickname);
  std::vector<const sPostBattleDeck*> entries;
  // A card id that is not found gives null, which is kept so that the cards after it stay in their
  // own slots.
  for (const CardId card : member.cards) entries.push_back(gatheringCard(report.attacker, card));
  showOrHide(members_, entries, true);
}

void GameBackStreetBattleCard::setBackStreet(const PostBackStreetDetailAttack& report, int row) {
  const auto& cards = report.backStreet.cards;
  const size_t first = static_cast<size_t>(kLine) * static_cast<size_t>(row + 1);
  const bool shown = row < kLine && cards.size() > first;
  setNodeVisible("node_def", shown);
  if (!shown) return;
  std::vector<const sPostBattleDeck*> entries;
  for (size_t i = first; i < std::min(cards.size(), first + kLine); ++i) entries.push_back(&cards[i]);
  showOrHide(gang_, entries, false);
  setText("text_player_name_def", localText("STRING_TILE_BACK_STREET_GATHER"));
}
