/*
 * Fills the top row of the battle report, with the muster's leader on one side and the gang's
 * first five cards on the other. setPostData fills the leader, then the gang, then both battle
 * points. The cards of each side pass through an AlleyFaces that is made anew for each call, so
 * counts never carry over from an earlier report. Hiding the row removes the gang's skeleton
 * figure, and only the next setPostData brings it back.
 */
#include "mail/reports/backstreet/game_back_street_battle_player.h"

#include "engine/widgets/text.h"
#include "mail/model/post_detail.h"
#include "mail/reports/backstreet/alley_faces.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace {

constexpr std::string_view kAlley = "avata/world_obj_alley";
constexpr std::string_view kAlleyIdle = "world_obj_alley_idle";
constexpr int kLine = 5;

}  // namespace

bool GameBackStreetBattlePlayer::init() {
  loadRow("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_9_list_0.csb");
  return true;
}

void GameBackStreetBattlePlayer::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Showing the row again does not rebuild the figure, so setPostData has to follow.
  if (!visible) GamePostDetailPopup::removeFigures(*this);
}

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
  AlleyFaces faces;
  // The leader's record holds card ids only; their details come from the attacker's side.
  for (const CardId card : leader.cards) faces.add(gatheringCard(report.attacker, card));
  faces.show(*this, "node_char_atk_", "atk");
}

void GameBackStreetBattlePlayer::setBackStreet(const PostBackStreetDetailAttack& report) {
  // Only the figure needs the skeleton: the place, the faces and the counts are the record's.
  GamePostDetailPopup::showFigure(get("node_char_def"), kAlley, kAlleyIdle);
  const sPostDetailBackStreet& gang = report.backStreet;
  setText("text_pos_def", GamePostDetailPopup::tileText(gang.tile));
  AlleyFaces faces;
  // Only cards 0 to 4 count here. With 12 cards the other seven belong to the member rows, and
  // with three the loop ends after three.
  for (size_t i = 0; i < std::min<size_t>(kLine, gang.cards.size()); ++i) faces.add(&gang.cards[i]);
  faces.show(*this, "node_char_def_", "def");
}

void GameBackStreetBattlePlayer::setBattlePoint(const PostBackStreetDetailAttack& report) {
  setText("num_battle_point_atk", GamePostDetailPopup::battlePointText(report.attacker.battlePoint));
  setText("num_battle_point_def", GamePostDetailPopup::battlePointText(report.backStreet.battlePoint));
}
