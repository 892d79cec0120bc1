/*
 * Lays out one row of the group list and the cell that tells what the group gives. A row takes its
 * measures from nodes in its layout, then its title, cards and level from the caller. The cell
 * comes last, because it is shown with the level that the row has stored.
 */
#include "cards/synergy/game_chemi_list.h"

#include "data/records/card_bonuses.h"
#include "data/string_table.h"
#include "events/layer_event_mgr.h"

bool GameChemiList::init() {
  addCSS("ui/TeamSkillSynergy/Team_synergy_list.csb");
  setContentSize(get("list_bg_dummy")->contentSize());
  // Two nodes of the layout give the first card's place and the step: at x 10 and 90, the cards go
  // to 10, 90 and 170.
  nextCard_ = get("Node_22")->position();
  cardStep_ = get("Node_22_0")->position().x - nextCard_.x;
  return true;
}

void GameChemiList::SetTitle(std::string_view title) {
  setText("Text_56", title);
}

void GameChemiList::SetLevel(int level, int maximum) {
  level_ = level;
  setText("Text_56_0", fmt::format("Lv.{0}({0}/{1})", level, maximum));
}

void GameChemiList::AddCard(Node* card) {
  card->setPosition(nextCard_);
  addChild(card);
  nextCard_.x += cardStep_;
}

void GameChemiList::showNoMembers() {
  setNodeVisible("empty_txt", true);
}

bool GameChemiSynergy::init() {
  addCSS("ui/TeamSkillSynergy/Team_synergy_synergy.csb");
  return true;
}

void GameChemiSynergy::show(const DataPlayerChemistry& synergy, int level) {
  // A synergy needs at least one bonus here.
  const DataPlayerChemistry::Bonus& bonus = synergy.bonuses.front();
  setSpriteFrameName("icon", synergy.chemiIcon);
  setText("Text_2", localText(bonus.affectLabel));
  // Level 0 is raised to 1 by `valueAtLevel`, so an inactive group shows what its first level
  // would give.
  setText("Text_3", fmt::format("{:.0f}%{}", valueAtLevel(bonus.affectValues, level), localText("STRING_INCREASE")));
}

bool GameTeamSkillIcon::init() {
  addCSS("ui/TeamSkillSynergy/Team_skill_synergy.csb");
  addBtnFunc("icon", &GameTeamSkillIcon::onSelect);
  return true;
}

void GameTeamSkillIcon::show(const DataTeamSkill& skill, int level) {
  // 0 stands for a skill without members.
  firstMember_ = skill.memberIds.empty() ? 0 : skill.memberIds.front();
  skillId_ = skill.id;
  setSpriteFrameName("icon_picture", skill.teamSkillIcon + ".png");
  setText("name", skill.teamSkillName);
  setText("lv", fmt::format("Lv.{}", level));
  setNodeVisible("lock", level == 0);
}

void GameTeamSkillIcon::onSelect() {
  LayerEventMgr::RunLayerEvent(EventId::TeamSkillTapped, firstMember_, skillId_);
}
