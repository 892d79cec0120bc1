/*
 * Joins the two halves of a screen: a tap on the right arrives as an event, and the left half then
 * gets the character and a page about the group. The base class keeps the level being viewed and
 * the order of the steps, while the derived classes look up the record, count its levels and build
 * the page. Viewing another level changes only the page, not the group's own level in the list.
 */
#include "cards/synergy/game_chemi_screen.h"

#include "cards/synergy/game_chemi_left.h"
#include "cards/synergy/game_chemi_list.h"
#include "cards/synergy/game_chemi_right.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "data/string_table.h"
#include "fx/effect_mgr.h"

using namespace engine;

namespace {

constexpr int kBackgroundZOrder = -30;

std::string describe(std::string_view pattern, int value) {
  std::string text;
  StrAddStr(pattern, text, {std::to_string(value)});
  return StrBr(text);
}

}  // namespace

bool GameChemiScreen::init() {
  TouchLock();
  Node* background = add<Node>();
  // Below zero, so that the background effect is drawn behind the halves, which are added later.
  background->setZOrder(kBackgroundZOrder);
  NEffectMgr::getInstancePtr()->CreateUIEffectAuto("handsome_bg", background);
  return true;
}

void GameChemiScreen::UiEvent() {
  // The two screens listen to different events, so each answers only to taps of its own kind of
  // group.
  onEvent(mode_ == ChemiMode::Synergy ? EventId::SynergyTapped : EventId::TeamSkillTapped,
          &GameChemiScreen::SelectSimpleBtn);
}

void GameChemiScreen::Start() {
  left_ = addUI<GameChemiLeft>();
  left_->setMode(mode_);
  addBtnFunc("Button_low", &GameChemiScreen::onLeftClick, left_);
  addBtnFunc("Button_hign", &GameChemiScreen::onRightClick, left_);

  right_ = addList();
  right_->GotoButtonEnable(mode_, {this, &GameChemiScreen::goToOtherScreen});
  // Both numbers are counted from the rows, so the list must have been filled by now.
  left_->SetTitleNum(right_->activeCount(), right_->groupCount());
}

void GameChemiScreen::SelectSimpleBtn(uint32_t character, uint32_t group) {
  // Must come before `SelectCharacter`, which uses it. Passing 0 for team skills keeps a synergy
  // bonus out of the stats.
  left_->SetSynergy(mode_ == ChemiMode::Synergy ? character : 0);
  left_->SelectCharacter(character, mode_);
  hasGroup_ = selectGroup(group);
  // Opens the page at the level the group has reached; an inactive group gives 0, which becomes 1.
  SetSkillInfo(right_->FindListGrade(group));
}

void GameChemiScreen::onLeftClick() {
  SetSkillInfo(level_ - 1);
}

void GameChemiScreen::onRightClick() {
  // The check has to be here as well as in `SetSkillInfo`, because `levelCount` reads the selected
  // record, which is null without a group. The step stops at the last level: with 5 levels, 5
  // stays 5.
  if (hasGroup_) SetSkillInfo(std::min(level_ + 1, levelCount()));
}

void GameChemiScreen::SetSkillInfo(int level) {
  if (!hasGroup_) return;
  // The lower end for both arrows and taps: stepping down from 1 gives 0, which is put back to 1.
  level_ = std::max(level, 1);
  left_->AddInfo(makePage(level_));
}

void GameChemiScreen::goToOtherScreen() {
  // The reference holds the new screen until the parent has it. This screen leaves last, because
  // its scale, parent and z-order are still needed for the other.
  const Ref<CGameUI> other = makeOtherScreen();
  other->Start();
  other->setScale(scaleX());
  parent()->addChild(other, zOrder());
  removeFromParent();
}

// Synergies

GameChemiRight* GamePlayerChemi::addList() {
  return addUI<GameChemiRightChemiList>();
}

Ref<CGameUI> GamePlayerChemi::makeOtherScreen() const {
  return CreateUI<GameTeamSkill>(ownerLayer());
}

bool GamePlayerChemi::selectGroup(uint32_t id) {
  synergy_ = gameTables().probe<DataPlayerChemistry>(id);
  return synergy_ != nullptr;
}

int GamePlayerChemi::levelCount() const {
  // The first bonus alone sets the number of levels, as it is also the one the page shows.
  return static_cast<int>(synergy_->bonuses.front().affectValues.size());
}

Ref<Node> GamePlayerChemi::makePage(int level) {
  const DataPlayerChemistry::Bonus& bonus = synergy_->bonuses.front();
  // Cut to a whole number, 12.7 to 12, so the summary and the description show the same figure.
  const auto value = static_cast<int>(valueAtLevel(bonus.affectValues, level));
  const std::string summary =
      fmt::format("Lv.{}/ {} {}%{}", level, localText(bonus.affectLabel), value, localText("STRING_INCREASE"));

  Ref<Node> page = getCSS("ui/TeamSkillSynergy/Team_synergy_info.csb");
  setText("Text_name", synergy_->chemiName, page);
  setText("Text_Lv", summary, page);
  setText("Text_content", describe(synergy_->chemiDesc, value), page);
  return page;
}

// Team skills

GameChemiRight* GameTeamSkill::addList() {
  return addUI<GameTeamRightTeamSkillList>();
}

Ref<CGameUI> GameTeamSkill::makeOtherScreen() const {
  return CreateUI<GamePlayerChemi>(ownerLayer());
}

bool GameTeamSkill::selectGroup(uint32_t id) {
  skill_ = gameTables().probe<DataTeamSkill>(id);
  return skill_ != nullptr;
}

int GameTeamSkill::levelCount() const {
  return static_cast<int>(skill_->levelValues.size());
}

Ref<Node> GameTeamSkill::makePage(int level) {
  const auto value = static_cast<int>(valueAtLevel(skill_->levelValues, level));
  // The cooldown is one value for the whole skill; only the number in the description changes with
  // the level.
  const std::string summary =
      fmt::format("Lv.{}/{} {:.0f}{}", level, localText("STRING_COOL"), skill_->coolTime, localText("STRING_SEC"));

  Ref<Node> page = getCSS("ui/TeamSkillSynergy/Team_skill_info.csb");
  setSpriteFrameName("icon", skill_->teamSkillIcon + ".png", page);
  setText("Text_name", skill_->teamSkillName, page);
  setText("Text_Lv", summary, page);
  setText("Text_content", describe(skill_->teamSkillDesc, value), page);
  return page;
}
