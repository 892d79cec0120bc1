// What the level-up screen shows of its card: the level, the experience and its gauge, the stats and the gold.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "data/table_set.h"
#include "engine/actions/actions.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "management/enchant/model/enchant_rules.h"
#include "management/levelup/game_management_level_up.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "ui/framework/actions/effect_actions.h"
#include "ui/framework/actions/gauge_actions.h"
#include "ui/framework/actions/text_actions.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr float kStep = 0.4F;
constexpr float kLineWidth = 252;
constexpr float kLevelTextWidth = 500;
constexpr Vec2 kLevelTextEffect{126, 17};
constexpr float kGaugeSecondsPerLevel = 0.3F;
constexpr std::string_view kLineEffect = "levelup_line_effect";

struct Row {
  AFFECT_TYPE stat;
  bool range;
  std::string_view icon;
};

constexpr std::array<Row, GameManagementLevelUp::kStatRows> kRows{{
    {AFFECT_TYPE::HpPlus, false, "ui_icon_info_hp.png"},
    {AFFECT_TYPE::AtkMinPlus, true, "ui_icon_info_atk.png"},
    {AFFECT_TYPE::DefPlus, false, "ui_icon_info_def.png"},
}};

// Cuts fractions off, so 120.7 shows as 120. A range row joins the minimum attack with the
// maximum, as in "30 ~ 45".
std::string statText(const DataAffect& affect, const Row& row) {
  const float value = std::floor(affect.get(row.stat));
  if (!row.range) return fmt::format("{}", static_cast<int>(value));
  return fmt::format("{:.0f} ~ {:.0f}", value, affect.get(AFFECT_TYPE::AtkMaxPlus));
}

}  // namespace

void GameManagementLevelUp::setCardInfo(GameItem* card) {
  card_ = card;
  grade_ = card ? level_up::growthOf(card->m_nGrade) : nullptr;
  if (grade_) {
    // Experience is counted from level 1 on one scale. At 100 per level and a top level of 10 the
    // maximum is 9 * 100 = 900, and a level 3 card with 40 towards the next stands at 40 + 200 =
    // 240.
    maximumExp_ = (grade_->maxLevel - 1) * grade_->expPerLevel;
    baseExp_ = card->m_nCount + (card->GetLevel() - 1) * grade_->expPerLevel;
  } else {
    maximumExp_ = baseExp_ = 0;
  }
  currentExp_ = baseExp_;
  if (picture_) picture_->removeAllChildren();
  if (card && picture_) setAddNodeSpriteFrame(card->m_pData->picture, picture_);
  for (size_t star = 0; star < stars_.size(); ++star) {
    if (stars_[star]) stars_[star]->setVisible(card && card->m_nGrade >= static_cast<int>(star) + 1);
  }
  setText("text_card_name", card ? card->m_pData->modifier + " " + card->m_pData->name : std::string{});
  // Restarts the stagger. The level text must come before setCardAddUpdate, which queues the stat
  // lines after it and then switches the animation off.
  delay_ = 0;
  TextUpdateAction(levelNow_, card ? level_up::levelText(card->GetLevel(), card->m_nGrade) : std::string{},
                   kLevelTextWidth);
  setText("num_battle_point", card ? commify(card->m_fBattlePoint) : std::string{});
  setCardAddUpdate();
  // Zero is right because setVisible and eventlevelUpExcute empty units_ before the card is set.
  if (Text* gold = setText("num_gold", "0")) gold->setTextColor(kWhite);
}

void GameManagementLevelUp::clearPreview() {
  for (std::string_view name : {"num_exp_state", "num_level_next", "num_increase_exp"}) setText(name, "");
  if (gauge_) gauge_->setPercent(0);
}

void GameManagementLevelUp::setCardAddUpdate() {
  setText("num_increase_exp", "0");
  // Without a card or a growth row there is nothing to work out, and setCardStatus below relies on
  // card_ being set.
  if (!card_ || !grade_) return clearPreview();
  const level_up::Preview shown = level_up::preview(growth(), card_->m_nCount, card_->GetLevel(), unitExp());
  // The preview is worked out afresh from the card and all chosen units, so repeated adding and
  // removing cannot make it drift.
  currentExp_ = shown.current;
  // A running gauge is left alone, since setting it here would jump ahead of the animation
  // expAddAction has just started.
  if (gauge_ && gauge_->runningActionCount() == 0) gauge_->setPercent(shown.gaugePercent);
  setText("num_exp_state", shown.expState);
  setText("num_level_next", shown.nextLevel);
  setText("num_increase_exp", shown.increase);
  setCardStatus(shown.reachedLevel);
  if (attribute_) {
    attribute_->removeAllChildren();
    setAddNodeSpriteFrame(enchant::attributeIcon(static_cast<int>(card_->m_pData->attribute)), attribute_);
  }
  for (size_t row = 0; row < rows_.size(); ++row) {
    if (Node* icon = rows_[row].nodes[0]) setAddNodeSpriteFrame(kRows[row].icon, icon);
    for (Node* node : rows_[row].nodes) {
      if (node) node->setVisible(true);
    }
  }
}

void GameManagementLevelUp::setCardStatus(int reachedLevel) {
  const GameItem& card = *card_;
  const auto* row = gameTables().probe<DataCharGrade>(gradeRowId(card.dataId(), card.m_nGrade));
  if (!row) return;
  // Two copies of the table row, one raised to the card's present level and one to the level
  // reached, so the shared table stays as it was.
  DataAffect now = row->affect;
  DataAffect next = row->affect;
  // At five levels per grade, a grade 3 card is at the top at level 15; both columns then show the
  // same values and no increase.
  const bool top = card.GetLevel() == card.m_nGrade * 5;
  GameItem::GetLevelReinforceAffectChar(now, CardKind::Character, card.dataId(), card.m_nGrade, card.GetLevel(),
                                        card.m_nReinforce);
  GameItem::GetLevelReinforceAffectChar(next, CardKind::Character, card.dataId(), card.m_nGrade,
                                        top ? card.GetLevel() : reachedLevel, card.m_nReinforce);
  for (size_t index = 0; index < kRows.size(); ++index) {
    const auto& nodes = rows_[index].nodes;
    if (auto* text = dynamic_cast<Text*>(nodes[2])) text->setText(statText(now, kRows[index]));
    if (auto* text = dynamic_cast<Text*>(nodes[4])) text->setText(statText(next, kRows[index]));
    // Both sides are floored before subtracting so that the increase agrees with the figures
    // shown: 120.7 to 135.2 gives 135 - 120 = 15. For attack it follows the minimum alone.
    const int gain = static_cast<int>(std::floor(next.get(kRows[index].stat)) - std::floor(now.get(kRows[index].stat)));
    if (auto* text = dynamic_cast<Text*>(nodes[5])) text->setText(gain != 0 ? fmt::format("(+{})", gain) : "");
    lineAction(lineAnchors_[index], kLevelTextWidth / kLineWidth);
  }
  // One level-up animates once; later redraws, such as after choosing food, set the texts
  // directly.
  animate_ = false;
}

void GameManagementLevelUp::SetLevelUpNeedGold() {
  // Widened before multiplying so that a large price doesn't overflow an int. Three units at 200
  // gold cost 600.
  const int64_t price = static_cast<int64_t>(units_.size()) * (grade_ ? grade_->foodGold : 0);
  Text* gold = setText("num_gold", std::to_string(price));
  // Red only warns that the gold doesn't suffice; SetLevelUp sends all the same.
  if (gold) gold->setTextColor(ItemManager::getInstancePtr()->IsUsedCash(eCashType::Gold, price) ? kWhite : kRed);
}

void GameManagementLevelUp::expAddAction(int gain) {
  if (!gauge_ || !grade_) return;
  // Drops the previous run together with its closing call, so quick taps leave one run, and only a
  // run that finishes reaches EndExpAction.
  gauge_->stopAllActions();
  const auto span = static_cast<float>(grade_->expPerLevel);
  // Percent runs on across levels, 100 for each. At 100 experience per level, going from 240 to
  // 390 runs from 240 to 390 percent and takes 1.5 * 0.3 = 0.45 seconds. The target stops at the
  // maximum, and the distance is taken as absolute because removing food runs backwards.
  const float from = static_cast<float>(currentExp_) / span * 100;
  const float to = static_cast<float>(std::min(currentExp_ + gain, maximumExp_)) / span * 100;
  const float duration = std::abs(to - from) / 100 * kGaugeSecondsPerLevel;
  // The closing call comes later, so it holds the popup weakly and does nothing if it has gone.
  const Weak<GameManagementLevelUp> self{this};
  gauge_->runAction(act::sequence(
      {LoadingGaugeToLoof::create(duration, from, to, currentExp_ + gain >= maximumExp_), act::call([self] {
         if (self) self->EndExpAction();
       })}));
}

void GameManagementLevelUp::EndExpAction() {
  // Reached after any finished run, also one from choosing food, when SetLevelUp has put up no
  // lock.
  if (ownerLayer()) ownerLayer()->ShowLockPopupUI(false);
}

void GameManagementLevelUp::TextUpdateAction(Text* text, const std::string& words, float scale) {
  if (!text) return;
  // Outside a level-up, or when the words stay the same, the text is set at once and takes no turn
  // in the stagger.
  if (!animate_ || text->text() == words) {
    text->setText(words);
    return;
  }
  // Each animated item waits one step longer than the last. After a level-up the level text
  // changes at 0.4 seconds, its line effect starts half a step earlier at 0.2, and the three stat
  // lines follow at 0.8, 1.2 and 1.6.
  delay_ += kStep;
  text->runAction(TextChangeAction::create(delay_, words));
  text->runAction(TimerEffectScaleAction::create(delay_ - kStep / 2, kLevelTextEffect, std::string{kLineEffect},
                                                 scale / kLineWidth, 1.0F));
}

void GameManagementLevelUp::lineAction(Node* node, float scale) {
  // Leaves before adding to delay_, so a missing anchor makes no gap in the sequence.
  if (!node || !animate_) return;
  delay_ += kStep;
  node->runAction(TimerEffectScaleAction::create(delay_, Vec2{}, std::string{kLineEffect}, scale, 1.0F));
}
