#include "cards/widgets/battle/game_exp_char_card.h"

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

bool canGrow(const GameItem& card, const DataCharGrade& grade) {
  return !isAtTopLevel(card) && grade.needExp > 0;
}

const DataCharGrade* gradeRowOf(const GameItem* card) {
  return card ? gameTables().probe<DataCharGrade>(gradeRowId(card->m_pData->id, card->m_nGrade)) : nullptr;
}

}  // namespace

bool GameExpCharCard::init() {
  loadLayout("ui/InGame/Ingame_stage_clear_deck_char.csb", Binding::Direct);
  gauge_ = get<LoadingBar>("progress_bar");
  return true;
}

void GameExpCharCard::setCard(GameItem* card) {
  remember(card);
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
  const DataCharGrade* grade = gradeRowOf(card());
  if (!grade) return;
  gauge_->stopAllActions();
  if (!canGrow(*card(), *grade)) return gauge_->setPercent(kFull);
  // Integer division: the gauge stands on the whole percent at or below the share.
  const int64_t percent = int64_t{card()->m_nCount} * 100 / grade->needExp;
  gauge_->setPercent(static_cast<float>(percent));
}

void GameExpCharCard::setExpProgress(int gained) {
  const DataCharGrade* grade = gradeRowOf(card());
  if (!grade) return;
  initExpProgress();
  if (canGrow(*card(), *grade)) RunGauge(grade->needExp, card()->m_nCount, gained);
}

void GameExpCharCard::RunGauge(int needed, int current, int gained) {
  const auto percentOf = [needed](int64_t exp) { return static_cast<float>(exp) / static_cast<float>(needed) * kFull; };
  std::vector<act::Timed> steps;
  float from = percentOf(current);
  int64_t reached = int64_t{current} + gained;
  for (; reached > needed; reached -= needed) {
    steps.push_back(LoadingGaugeTo::create(kGaugeStepSeconds, from, kFull));
    from = 0;
  }
  steps.push_back(LoadingGaugeTo::create(kGaugeStepSeconds, from, percentOf(reached)));
  gauge_->runAction(act::sequence(std::move(steps)));
}
