/*
 * Shows one place of supporters in a battle, attacker and defender, each with a name and up to
 * five cards. init() finds the panels and Start() makes the card widgets, so both come before
 * setPostData(). That call notes the viewer's side, sets the frames and then sends both sides
 * through the same setPlayer(). The row can be filled again with another place or report, since
 * each fill also hides what the new data lacks.
 */
#include "mail/reports/muster/game_detail_muster_card.h"

#include "cards/widgets/square/game_square_char_card.h"
#include "mail/model/report_sides.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace {

constexpr int kCards = 5;

}  // namespace

bool GameDetailMusterCard::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_1_list_1.csb")->setPosition({0, 0});
  attackPanel_ = get("node_atk");
  defencePanel_ = get("node_def");
  // The report's list sizes the row's item by this content size.
  if (const engine::Node* size = get("img_size")) setContentSize(size->contentSize());
  return true;
}

void GameDetailMusterCard::Start() {
  attackCards_ = GamePostDetailPopup::makeCards(*this, "node_char_atk_", kCards, true);
  defenceCards_ = GamePostDetailPopup::makeCards(*this, "node_char_def_", kCards, false);
}

// viewerAttacks_ is set first because setAttackPlayer() and setDefencePlayer() read it to choose
// the frame. Called by themselves, they use the side from the last setPostData().
void GameDetailMusterCard::setPostData(const sPostDetailInfo30& sides, bool attacker, size_t index) {
  viewerAttacks_ = attacker;
  for (GameSquareCharCard* card : attackCards_) {
    if (card) card->setFriendly(attacker);
  }
  for (GameSquareCharCard* card : defenceCards_) {
    if (card) card->setFriendly(!attacker);
  }
  setAttackPlayer(sides, index);
  setDefencePlayer(sides, index);
}

void GameDetailMusterCard::setAttackPlayer(const sPostDetailInfo30& sides, size_t index) {
  setPlayer(sides.attacker, index, viewerAttacks_, attackPanel_, attackCards_, "text_player_name_atk");
}

void GameDetailMusterCard::setDefencePlayer(const sPostDetailInfo30& sides, size_t index) {
  setPlayer(sides.defender, index, !viewerAttacks_, defencePanel_, defenceCards_, "text_player_name_def");
}

void GameDetailMusterCard::setPlayer(const sPostDetailGatheringInfo& side, size_t index, bool friendly,
                                     engine::Node* panel, const std::vector<GameSquareCharCard*>& cards,
                                     std::string_view nameText) {
  // The sides may differ in length. With three attacking supporters and one defending, index 1
  // shows the attacker, hides the defence panel and empties its name.
  const bool there = side.supporters.size() > index;
  if (panel) panel->setVisible(there);
  if (there) setSupportPlayer(side, side.supporters[index], cards, friendly);
  setText(nameText, there ? side.supporters[index].nickname : std::string{}, panel);
}

void GameDetailMusterCard::setSupportPlayer(const sPostDetailGatheringInfo& side,
                                            const sPostDetailGatheringSupport& supporter,
                                            const std::vector<GameSquareCharCard*>& cards, bool friendly) {
  for (size_t k = 0; k < cards.size(); ++k) {
    GameSquareCharCard* card = cards[k];
    if (!card) continue;
    // The supporter lists only card ids; the cards themselves are in the side's map. Position k
    // stays tied to widget k, so an id missing from the map leaves a gap and the later cards do
    // not move up. With three ids, the widgets at k = 3 and 4 are hidden.
    const auto entry = k < supporter.cards.size() ? side.cards.find(supporter.cards[k]) : side.cards.end();
    card->setVisible(entry != side.cards.end());
    if (entry != side.cards.end()) GamePostDetailPopup::showCard(card, entry->second, friendly);
  }
}
