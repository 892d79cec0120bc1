/*
 * Shows one character beside the synergy and team skill lists: figure, name, grade, stats and
 * skills. SelectCharacter drives it, choosing the grade to show and passing the matching table row
 * to showStats and showSkills. showStats also reads synergy_, so SetSynergy has to be called
 * before SelectCharacter for the same character. Other setters fill the title, the notice and a
 * holder for a page that the caller supplies.
 */
#include "cards/synergy/game_chemi_left.h"

#include <algorithm>

#include "battle/actors/fighter/fighter_types.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/manager/chemistry_mgr.h"
#include "battle/actors/manager/passive_manager.h"
#include "cards/synergy/stat_lines.h"
#include "cards/widgets/info/game_info_skill_btn.h"
#include "data/normal_data_mgr.h"
#include "data/records/character.h"
#include "data/records/grades.h"
#include "data/records/skills.h"
#include "data/string_table.h"
#include "engine/widgets/text.h"
#include "fx/effect_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

/// By `StatPiece::Kind`.
constexpr Color kPieceColours[] = {{0x59, 0xFE, 0xFF}, {255, 255, 255}, {255, 127, 0}};

}  // namespace

// Gives 0 when the player owns no card of the character, which lets SelectCharacter tell that case
// from an owned grade 1.
int bestOwnedGrade(DataId character) {
  int best = 0;
  for (const GameItem* card : ItemManager::getInstancePtr()->inventory().FindCharType(character)) {
    best = std::max<int>(best, card->m_nGrade);
  }
  return best;
}

bool GameChemiLeft::init() {
  addCSS("ui/TeamSkillSynergy/Team_synergy_left.csb");
  addBtnFunc("button_character", [this] { ownerLayer()->GetPopupUI(PopupId::Summons); });
  return true;
}

void GameChemiLeft::Start() {
  if (Node* holder = findByName("spine_effect")) {
    NEffectMgr::getInstancePtr()->CreateUIEffectAuto("char_intensify_backlight", holder);
  }
}

void GameChemiLeft::setMode(ChemiMode mode) {
  const bool isSynergy = mode == ChemiMode::Synergy;
  setNodeVisible("title_synergy", isSynergy);
  setNodeVisible("title_skill", !isSynergy);
  SetNotice(localText(isSynergy ? "STRING_SYNERGY_NOTICE" : "STRING_TEAMSKILL_NOTICE"));
}

void GameChemiLeft::SetTitleNum(int active, int total) {
  setText("title_num", fmt::format("({}/{})", active, total));
}

void GameChemiLeft::SetNotice(std::string_view text) {
  setText("Text", text);
}

// The holder keeps one page at a time, so the earlier one is removed first.
void GameChemiLeft::AddInfo(Node* page) {
  Node* holder = get("node_info");
  holder->removeAllChildren();
  holder->addChild(page);
}

void GameChemiLeft::SetSynergy(DataId character) {
  // Emptied first, so character 0 leaves nothing of the previous synergy behind.
  synergy_ = {};
  if (character != 0) NChemistryMgr::getInstancePtr()->GetChemiData(character, synergy_);
}

void GameChemiLeft::SelectCharacter(DataId character, ChemiMode mode) {
  figure_.show(character, get("spine_character"));
  if (!figure_.isShown()) return;

  const int owned = bestOwnedGrade(character);
  const int collected =
      mode == ChemiMode::Synergy ? ItemManager::getInstancePtr()->GetIllustrateMaxGrade(character) : 0;
  // With owned 3 and collected 5, grade 5 is shown and Text_1 appears, as 3 is below 5. A
  // character without a card has owned 0 and is shown at grade 1 or higher, so Text_1 appears then
  // too.
  const int grade = std::max({1, owned, collected});
  const DataCharacter& row = *CharacterManager::getInstancePtr()->GetData(character);
  setText("name_Character", row.name);
  setText("style", localText(row.isLongDistance() ? "STRING_LONG_DIS_ATK" : "STRING_SHORT_DIS_ATK"));
  setNodeVisible("Text_1", owned < grade);
  showGrade(grade);

  // Asking for CardKind::Character is what makes the cast to DataCharGrade valid.
  const auto* gradeRow =
      static_cast<const DataCharGrade*>(gameTables().probeGradeRow(CardKind::Character, character, grade));
  if (gradeRow) showStats(*gradeRow);
  showSkills(row, gradeRow);
}

void GameChemiLeft::showGrade(int grade) {
  Node* stars = get("star_bg");
  for (int number = 1; Node* star = stars->findByName(fmt::format("star_{}", number)); ++number) {
    star->setVisible(number <= grade);
  }
  const TableSet& tables = gameTables();
  setText("number_Lv", fmt::format("Lv. {}/{}", 1 + tables.GetHalfOverLevel(grade), tables.GetGradeMaxLevel(grade)));
}

void GameChemiLeft::showStats(const DataCharGrade& row) {
  Node* holder = get("Text_hp");
  const Text* model = get<Text>("Text_attack");
  // The layout's distance between the two texts sets the line spacing: with Text_hp at y 300 and
  // Text_attack at 270, the lines go to 0, -30 and -60 inside Text_hp.
  const float lineStep = holder->position().y - model->position().y;
  holder->removeAllChildren();

  Vec2 pen;
  for (const StatLine& line : statLines(row.affect, synergy_)) {
    for (const StatPiece& piece : line) {
      const Ref<Text> text = model->clone();
      text->setName("stat_piece");
      text->setText(piece.text);
      // The colour table has three entries, so a new kind of piece needs one there too.
      text->setTextColor(kPieceColours[toIndex(piece.kind)]);
      text->setPosition(pen);
      holder->addChild(text);
      pen.x += text->contentSize().width;
    }
    pen = {0, pen.y - lineStep};
  }
}

void GameChemiLeft::showSkills(const DataCharacter& character, const DataCharGrade* row) {
  const auto newButton = [this](int number) {
    Node* holder = get(fmt::format("skill_icon{}", number));
    holder->removeAllChildren();
    auto* button = addUI<GameInfoSkillBtn>(holder);
    button->setPosition(holder->contentSize().center());
    return button;
  };
  constexpr int kEach = 2;
  // Skills fill icons 1 and 2, passives 3 and 4: index 0 serves skill_icon1 and skill_icon3.
  // Passives are looked up by the character's group and do not need the grade row; without that
  // row the skill buttons get null.
  for (int index = 0; index < kEach; ++index) {
    newButton(index + 1)->SetSkill(row ? gameTables().probe<DataSkill>(row->skillIds[kFirstSkillSlot + index])
                                       : nullptr);
    newButton(kEach + index + 1)->SetSkillPassive(PassiveManager::GetPassiveData(character.groupId, index == 0));
  }
}
