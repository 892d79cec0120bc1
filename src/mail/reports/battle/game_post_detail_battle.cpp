/*
 * Fills the body of a battle report as the viewer's side sees it. `init` looks up the widgets of
 * the layout, `Start` puts the cards into its holders, and `setUI` empties the whole body before
 * it fills anything, so one body serves report after report. The side that the viewer fought on is
 * settled first and kept in `viewerAttacks_`; the later steps read it to choose the view, the card
 * frames, the experience and the sign of the loot.
 */
#include "mail/reports/battle/game_post_detail_battle.h"

#include <fmt/format.h>

#include "cards/widgets/square/game_square_char_card.h"
#include "engine/widgets/text.h"
#include "mail/model/post_detail.h"
#include "net/connection/net_user_info.h"

namespace {

// Bounds the slots, the cards of a side and the experience rows alike. The holders are numbered
// from 1, so the last one is 5.
constexpr int kCards = 5;

}  // namespace

bool GamePostDetailBattle::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_0_list.csb");
  setContentSize(kSize);
  attackerView_ = get("node");
  defenderView_ = get("node_def");
  attacker_ = findSide("atk", "left");
  defender_ = findSide("def", "right");
  // `setBattleReward` pairs its amounts with these labels by index, so both lists must keep the
  // same order.
  const std::array<std::string_view, 4> rewardNames{"num_gold", "num_redstone", "num_bluestone", "num_yellowstone"};
  for (size_t i = 0; i < rewardNames.size(); ++i) rewards_[i] = get<engine::Text>(rewardNames[i]);
  return true;
}

// The layout names a side in two ways, so both are passed: "atk" with "left" finds "text_name_atk"
// and "node_char_atk_1", but "num_soldier_all_left". The cards of the returned side stay empty
// until `Start`.
GamePostDetailBattle::sPlayerInfo GamePostDetailBattle::findSide(std::string_view side, std::string_view soldierSide) {
  sPlayerInfo info;
  info.name = get<engine::Text>(fmt::format("text_name_{}", side));
  info.guild = get<engine::Text>(fmt::format("text_guild_{}", side));
  info.position = get<engine::Text>(fmt::format("text_pos_{}", side));
  info.abilityPoint = get<engine::Text>(fmt::format("num_ability_point_{}", side));
  info.battlePoint = get<engine::Text>(fmt::format("num_battle_point_{}", side));
  info.soldierCount = get<engine::Text>(fmt::format("num_soldier_all_{}", soldierSide));
  info.soldiersLost = get<engine::Text>(fmt::format("num_soldier_dead_{}", soldierSide));
  for (int i = 1; i <= kCards; ++i) info.slots.push_back(get(fmt::format("node_char_{}_{}", side, i)));
  return info;
}

// Needs the layout from `init`, as the holders are found by name. The side given to the cards here
// is only a start value, since `showCards` gets it anew with each report.
void GamePostDetailBattle::Start() {
  attacker_.cards = GamePostDetailPopup::makeCards(*this, "node_char_atk_", kCards, true);
  defender_.cards = GamePostDetailPopup::makeCards(*this, "node_char_def_", kCards, false);
  expRows_ = GamePostDetailPopup::makeDeckRows(*this, kCards);
}

void GamePostDetailBattle::setUI(const PostDetailBattle* report) {
  GamePostDetailPopup::emptyReport(*this);
  // Both views have holders of the same two names, so each lookup needs its view as the parent.
  // All four are cleared, as the view hidden now may be the one shown for the next report.
  for (engine::Node* holder : {get("node_char_atk", attackerView_), get("node_char_def", attackerView_),
                               get("node_char_atk", defenderView_), get("node_char_def", defenderView_)}) {
    if (holder) holder->removeAllChildren();
  }
  // Without a report the attacker's view stands in, empty, and `viewerAttacked` answers true.
  if (!report) {
    viewerAttacks_ = true;
    if (attackerView_) attackerView_->setVisible(true);
    if (defenderView_) defenderView_->setVisible(false);
    return;
  }
  setFriendly(*report);
  setResultUI(*report);
  setBattleResultUI(*report);
  setBattleDeck(*report);
  setBattleReward(*report);
}

// A viewer whose user id is not the attacker's counts as the defender, so the two views are never
// both switched on.
void GamePostDetailBattle::setFriendly(const PostDetailBattle& report) {
  viewerAttacks_ = report.attacker.userId == userInfo().userId;
  if (attackerView_) attackerView_->setVisible(viewerAttacks_);
  if (defenderView_) defenderView_->setVisible(!viewerAttacks_);
}

void GamePostDetailBattle::setResultUI(const PostDetailBattle& report) {
  engine::Node* view = viewerAttacks_ ? attackerView_ : defenderView_;
  GamePostDetailPopup::showFace(get("node_char_atk", view), report.attacker.representChar);
  GamePostDetailPopup::showFace(get("node_char_def", view), report.defender.representChar);
}

void GamePostDetailBattle::setBattleResultUI(const PostDetailBattle& report) {
  // The battle point is a parameter because the sides count it differently: with 1000 points and a
  // soldier power of 200, the attacker shows 1200 and the defender 1000.
  const auto fillSide = [](const sPlayerInfo& info, const sPostDetailBattleUserInfo& side, int64_t battlePoint,
                           bool friendly) {
    if (info.name) info.name->setText(side.nickname);
    if (info.guild) info.guild->setText(side.guildName);
    if (info.position) info.position->setText(GamePostDetailPopup::tileText(side.tile));
    setTextMoney(info.abilityPoint, side.ability);
    setTextMoney(info.soldierCount, side.soldiers.count);
    setTextMoney(info.soldiersLost, side.soldiers.injured);
    if (info.battlePoint) info.battlePoint->setText(GamePostDetailPopup::battlePointText(battlePoint));
    GamePostDetailPopup::showCards(info.cards, GamePostDetailPopup::entriesOf(side.line.deck), friendly);
  };
  // The attacker's point counts its soldiers, the defender's does not.
  fillSide(attacker_, report.attacker, report.attacker.battlePoint + report.attacker.soldiers.power, viewerAttacks_);
  fillSide(defender_, report.defender, report.defender.battlePoint, !viewerAttacks_);
}

// The rows show the viewer's own deck only. The report holds one amount per side, so each filled
// row gets the same text, "+120EXP" for 120, while the bars follow the single cards.
void GamePostDetailBattle::setBattleDeck(const PostDetailBattle& report) {
  const sPostDetailBattleUserInfo& side = viewerAttacks_ ? report.attacker : report.defender;
  const int exp = viewerAttacks_ ? report.result.attackerExp : report.result.defenderExp;
  GamePostDetailPopup::fillDeckRows(expRows_, GamePostDetailPopup::entriesOf(side.line.deck),
                                    fmt::format("+{}EXP", exp), side.line.injuredCards);
}

void GamePostDetailBattle::setBattleReward(const PostDetailBattle& report) {
  const sPostResources& loot = report.result.loot;
  const std::array<int64_t, 4> amounts{loot.gold, loot.redStone, loot.blueStone, loot.yellowStone};
  // The attackers carry the amounts off: a gain for the attacker, and for the defender what was taken.
  for (size_t i = 0; i < rewards_.size(); ++i) {
    if (!rewards_[i]) continue;
    // Loot of 500 reads "+500" to the attacker and "-500" to the defender. With no loot they read
    // "+0" and "0".
    rewards_[i]->setText(viewerAttacks_ ? GamePostDetailPopup::plusAmount(amounts[i])
                                        : GamePostDetailPopup::minusAmount(amounts[i]));
  }
}
