/*
 * Builds and fills the rows of the back-street battle report: the leader against the gang's first
 * line, the member rows, the experience and the rewards. Each row loads its own layout in init
 * through loadRow, which also sets its size. The member and experience rows gather their widgets
 * in Start, which must run before setPostData. The rows take their values from the same report:
 * attacker cards are found by id through lookUp, while the gang's cards are taken by position,
 * five to a line.
 */
#include "mail/reports/backstreet/game_back_street_battle_rows.h"

#include <fmt/format.h>

#include <algorithm>

#include "cards/widgets/square/game_square_char_card.h"
#include "data/string_table.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "mail/model/post_detail.h"
#include "mail/reports/backstreet/alley_faces.h"

namespace {

constexpr std::string_view kAlley = "avata/world_obj_alley";
constexpr std::string_view kAlleyIdle = "world_obj_alley_idle";
constexpr int kLine = 5;

// Finds a card of the attacker by its id. The pointer leads into the report and is good only as
// long as the report is; an unknown id gives null rather than a new entry.
const sPostBattleDeck* lookUp(const sPostDetailGatheringInfo& side, CardId card) {
  const auto found = side.cards.find(card);
  return found == side.cards.end() ? nullptr : &found->second;
}

/// Card i shows entry i through the look-up; a slot without an entry is hidden.
void showOrHide(std::span<GameSquareCharCard* const> cards, std::span<const sPostBattleDeck* const> entries,
                bool friendly) {
  // Entries beyond the last slot are dropped, and slots beyond the last entry are hidden: two
  // entries in five slots leave slots 2 to 4 hidden.
  for (size_t i = 0; i < cards.size(); ++i) {
    GameSquareCharCard* card = cards[i];
    if (!card) continue;
    const sPostBattleDeck* entry = i < entries.size() ? entries[i] : nullptr;
    card->setVisible(entry != nullptr);
    if (entry) {
      GamePostDetailPopup::showCard(card, *entry, friendly);
    } else {
      // The slot is used again for later rows and reports, so a hidden card is also emptied of
      // what it showed before.
      card->setReset();
    }
  }
}

}  // namespace

void GameBackStreetBattleRow::loadRow(std::string_view layout) {
  addCSS(layout);
  // A layout without "img_size" leaves the row's size as it was.
  if (const engine::Node* size = get("img_size")) setContentSize(size->contentSize());
}

// The player row

bool GameBackStreetBattlePlayer::init() {
  loadRow("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_9_list_0.csb");
  return true;
}

void GameBackStreetBattlePlayer::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Hiding takes the figure out of the tree, so a row that is shown again needs setPostData to get
  // it back.
  if (!visible) GamePostDetailPopup::removeFigures(*this);
}

// The order of the three steps is free, since each writes widgets of its own.
void GameBackStreetBattlePlayer::setPostData(const PostBackStreetDetailAttack& report) {
  setAttackPlayer(report);
  setBackStreet(report);
  setBattlePoint(report);
}

void GameBackStreetBattlePlayer::setAttackPlayer(const PostBackStreetDetailAttack& report) {
  const sPostDetailMainGathering& leader = report.attacker.leader;
  GamePostDetailPopup::showFace(get("node_char_atk"), leader.representChar);
  setText("text_name_atk", leader.nickname);
  setText("text_guild_atk", leader.guildName);
  setText("text_pos_atk", GamePostDetailPopup::tileText(leader.tile));
  setTextMoney("num_ability_point_atk", leader.ability);
  // The counts add up inside this object, so a new one is needed for each side and each call.
  AlleyFaces faces;
  for (const CardId card : leader.cards) faces.add(lookUp(report.attacker, card));
  faces.show(*this, "node_char_atk_", "atk");
}

void GameBackStreetBattlePlayer::setBackStreet(const PostBackStreetDetailAttack& report) {
  // Only the figure needs the skeleton: the place, the faces and the counts are the record's.
  GamePostDetailPopup::showFigure(get("node_char_def"), kAlley, kAlleyIdle);
  const sPostDetailBackStreet& gang = report.backStreet;
  setText("text_pos_def", GamePostDetailPopup::tileText(gang.tile));
  AlleyFaces faces;
  // The gang's cards lie in one list, line after line. Only the first five are this row's; card 5
  // and on go to the member rows.
  for (size_t i = 0; i < std::min<size_t>(kLine, gang.cards.size()); ++i) faces.add(&gang.cards[i]);
  faces.show(*this, "node_char_def_", "def");
}

void GameBackStreetBattlePlayer::setBattlePoint(const PostBackStreetDetailAttack& report) {
  setText("num_battle_point_atk", GamePostDetailPopup::battlePointText(report.attacker.battlePoint));
  setText("num_battle_point_def", GamePostDetailPopup::battlePointText(report.backStreet.battlePoint));
}

// A member row

bool GameBackStreetBattleCard::init() {
  loadRow("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_9_list_1.csb");
  return true;
}

// The slots are made once and kept, and setPostData only changes what they show.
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
  // ssize is signed, so the comparison with the int row holds without a conversion to unsigned. A
  // row past the last supporter occurs when the gang has more further lines than there are
  // supporters.
  const bool shown = row >= 0 && row < std::ssize(supporters);
  setNodeVisible("node_atk", shown);
  if (!shown) {
    // The name is cleared on its own, besides hiding the node.
    setText("text_player_name_atk", "");
    return;
  }
  const sPostDetailGatheringSupport& member = supporters[static_cast<size_t>(row)];
  setText("text_player_name_atk", member.nickname);
  std::vector<const sPostBattleDeck*> entries;
  // An id without a card adds null, so its slot is hidden and the later cards keep their places.
  for (const CardId card : member.cards) entries.push_back(lookUp(report.attacker, card));
  showOrHide(members_, entries, true);
}

void GameBackStreetBattleCard::setBackStreet(const PostBackStreetDetailAttack& report, int row) {
  const auto& cards = report.backStreet.cards;
  const size_t first = static_cast<size_t>(kLine) * static_cast<size_t>(row + 1);
  // A line with at least one card is shown. With 11 cards, row 1 starts at 10 and shows a single
  // card, while row 2 starts at 15 and is hidden.
  const bool shown = row < kLine && cards.size() > first;
  setNodeVisible("node_def", shown);
  if (!shown) return;
  std::vector<const sPostBattleDeck*> entries;
  for (size_t i = first; i < std::min(cards.size(), first + kLine); ++i) entries.push_back(&cards[i]);
  showOrHide(gang_, entries, false);
  setText("text_player_name_def", localText("STRING_TILE_BACK_STREET_GATHER"));
}

// The experience row

bool GameBackStreetBattleExp::init() {
  loadRow("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_9_list_2.csb");
  return true;
}

void GameBackStreetBattleExp::Start() {
  rows_ = GamePostDetailPopup::makeDeckRows(*this, kLine);
}

void GameBackStreetBattleExp::setPostData(const PostBackStreetDetailAttack& report) {
  // Rows without a card are only hidden further down, so the old contents are cleared here for all
  // of them.
  GamePostDetailPopup::clearDeckRows(rows_);
  const auto& cards = report.attacker.leader.cards;
  for (size_t i = 0; i < rows_.size(); ++i) {
    GamePostDetailPopup::sDeckCharResultInfo& row = rows_[i];
    const sPostBattleDeck* entry = i < cards.size() ? lookUp(report.attacker, cards[i]) : nullptr;
    // The casts give the three widgets one common type for the list; a null widget is passed over.
    for (engine::Node* part : {static_cast<engine::Node*>(row.card), static_cast<engine::Node*>(row.bar),
                               static_cast<engine::Node*>(row.text)}) {
      if (part) part->setVisible(entry != nullptr);
    }
    if (!entry) continue;
    // The injured ids are kept per line, so all lines are searched until one names this card.
    const bool injured = std::ranges::any_of(report.attacker.lines, [&](const sPostBattleLineDeck& line) {
      return std::ranges::find(line.injuredCards, entry->cardId) != line.injuredCards.end();
    });
    const std::array<const sPostCard*, 1> one{entry};
    const std::array<CardId, 1> hurt{entry->cardId};
    // The row is passed as a deck of one, so that a missing card can be skipped without putting a
    // null among the entries. The text is the same for each card: a cardExp of 120 gives
    // "+120EXP".
    GamePostDetailPopup::fillDeckRows(std::span(&row, 1), one, fmt::format("+{}EXP", report.cardExp),
                                      injured ? std::span<const CardId>(hurt) : std::span<const CardId>{});
  }
}

// The reward row

bool GameBackStreetBattleReward::init() {
  loadRow("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_9_list_3.csb");
  return true;
}

void GameBackStreetBattleReward::setPostData(const PostBackStreetDetailAttack& report) {
  std::vector<int> ids;
  // The order of the rewards in the report becomes the order of the icons.
  for (const sPostReward& reward : report.rewards) ids.push_back(reward.id);
  showRewardIcons(*this, ids);
}
