#include "cards/widgets/battle/game_exp_char_card.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "engine/actions/actions.h"
#include "player/cards/game_item.h"
#include "ui/framework/actions/gauge_actions.h"

using namespace engine;

namespace {

constexpr int kLevelsPerGrade = 5;
constexpr float kFull = 100;

bool isAtTopLevel(const GameItem& card) {
  return card.GetLevel() >= card.m_nGrade * kLevelsPerGrade;
}

const DataCharGrade* gradeRowOf(const GameItem* card) {
  return card ? gameTables().probe<DataCharGrade>(gradeRowId(card->m_pData->id, card->m_nGrade)) : nullptr;
}

/// The experience of one level of the card's grade, as cards grow: that of the level-up table, else that of the
/// character's grade row; 0 without either.
int levelExp(const GameItem* card) {
  if (!card) return 0;
  for (const DataCommonGrade& row : gameTables().GetMultData<DataCommonGrade>(DataCommonGrade::kLevelUpId)) {
    if (row.grade == card->m_nGrade && row.expPerLevel > 0) return row.expPerLevel;
  }
  const DataCharGrade* grade = gradeRowOf(card);
  return grade ? grade->needExp : 0;
}

/// All that the card holds of its grade's experience, counted from the start of level 1; a card at the top holds none
/// past it.
int64_t heldExp(const GameItem& card, int needed) {
  return int64_t{card.GetLevel() - 1} * needed + (isAtTopLevel(card) ? 0 : card.m_nCount);
}

}  // namespace

bool GameExpCharCard::init() {
  loadLayout("ui/InGame/Ingame_stage_clear_deck_char.csb", Binding::Direct);
  gauge_ = get<LoadingBar>("progress_bar");
  return true;
}

void GameExpCharCard::setCard(GameItem* card) {
  remember(card);
  // The stage-clear screen is made before the stage's reward reaches the cards.
  shownExp_ = card ? heldExp(*card, levelExp(card)) : 0;
  if (!card) return setNoneCard();
  setNodeVisible("progress_bg", true);
  setLevel();
  setGrade();
  setImage();
  initExpProgress();
}

void GameExpCharCard::setNoneCard() {
  parts().stars.hide();
  for (const auto* name : {"char_img_node", "level", "progress_bg"}) setNodeVisible(name, false);
  setAddNodeSpriteFrame({}, parts().attributeHolder);
  showRarityColour(0);
}

void GameExpCharCard::setLevel() {
  if (!card()) return;
  SetLevel(card()->GetLevel());
  if (isAtTopLevel(*card())) setText("number", "MAX");
}

void GameExpCharCard::setGrade() {
  if (card()) SetGrade(card()->m_nGrade);
}

void GameExpCharCard::setImage() {
  if (!card()) return;
  setNodeVisible("char_img_node", true);
  showFace(card()->dataId());
  SetAttribute(row()->attribute);
}

void GameExpCharCard::initExpProgress() {
  if (!card()) return;
  gauge_->stopAllActions();
  const int needed = levelExp(card());
  if (needed <= 0 || isAtTopLevel(*card())) return gauge_->setPercent(kFull);
  // Integer division: the gauge stands on the whole percent at or below the share.
  const int64_t percent = int64_t{card()->m_nCount} * 100 / needed;
  gauge_->setPercent(static_cast<float>(percent));
}

void GameExpCharCard::setExpProgress(int gained) {
  if (!card()) return;
  gauge_->stopAllActions();
  const int needed = levelExp(card());
  if (needed <= 0) {
    setLevel();
    return gauge_->setPercent(kFull);
  }
  // The card already holds what the stage gave. The gauge starts where the card stood before and runs forward, a level
  // at a time, to where it stands now. Below the top the gain tells where that was; at the top what went past it is
  // lost, and the card stood where it was when it was put on the screen.
  const int level = card()->GetLevel();
  const bool top = isAtTopLevel(*card());
  const int64_t now = heldExp(*card(), needed);
  int64_t before = std::max<int64_t>(now - std::max(gained, 0), 0);
  if (top) before = std::clamp(shownExp_, before, now);
  const int fromLevel = static_cast<int>(before / needed) + 1;
  showLevel(fromLevel);
  if (fromLevel >= level && top) return gauge_->setPercent(kFull);
  RunGauge(needed, before % needed, level - fromLevel, top ? -1 : card()->m_nCount, fromLevel);
}

void GameExpCharCard::showLevel(int level) {
  if (!card()) return;
  SetLevel(level);
  if (level >= card()->m_nGrade * kLevelsPerGrade) setText("number", "MAX");
}

void GameExpCharCard::RunGauge(int needed, int64_t from, int levels, int64_t to, int fromLevel) {
  const auto percentOf = [needed](int64_t exp) {
    return static_cast<float>(std::min<int64_t>(exp, needed)) / static_cast<float>(needed) * kFull;
  };
  gauge_->setPercent(percentOf(from));
  std::vector<act::Timed> steps;
  float start = percentOf(from);
  for (int step = 1; step <= levels; ++step) {
    steps.push_back(LoadingGaugeTo::create(kGaugeStepSeconds, start, kFull));
    steps.push_back(act::call([this, level = fromLevel + step] { showLevel(level); }));
    start = 0;
  }
  // The step into the grade's top ends the run on a full gauge.
  if (to >= 0) steps.push_back(LoadingGaugeTo::create(kGaugeStepSeconds, start, percentOf(to)));
  gauge_->runAction(act::sequence(std::move(steps)));
}
