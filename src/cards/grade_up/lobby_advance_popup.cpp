/*
 * Fills the character result page and puts an animated figure on it. SetItem stores the grade
 * through openFor, creates the figure hidden, writes the stat rows and hands OnCharAnimation to
 * the presentation as the end of the card's flash. The figure appears in onOpened and cheers once
 * that flash has ended. Both columns of stats are computed by gradeStats from the tables, not read
 * from the card, so they depend only on the character and the grade.
 */
#include "cards/grade_up/lobby_advance_popup.h"

#include <cmath>

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/fighter/fighter_types.h"
#include "battle/actors/manager/character_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/character.h"
#include "data/records/grades.h"
#include "data/string_table.h"
#include "data/table_set.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace {

constexpr float kFigureScale = 1.3F;
/// The top level of a grade is five for each grade; the old grade is shown there, fully enchanted.
constexpr int kLevelsPerGrade = 5;
constexpr int kTopEnchant = 5;
constexpr float kEnchantStep = 0.04F;
/// Stats below these are too small to show.
constexpr float kWholeFloor = 1;
constexpr float kShareFloor = 0.1F;

enum class Cut { Tenth, Hundredth, Whole, Percent };

struct AbilityRow {
  AbilityType stat;
  Cut cut;
  std::string_view label;
  std::string_view format;
};

/// The eight rows of the page, from "txt_1".
constexpr AbilityRow kRows[] = {
    {AbilityType::Hp, Cut::Tenth, "STRING_HP", "{:.0f}"},
    {AbilityType::AtkMin, Cut::Whole, "STRING_ATK", ""},
    {AbilityType::Def, Cut::Tenth, "STRING_DEF", "{:.0f}"},
    {AbilityType::Cri, Cut::Hundredth, "STRING_CRI", "{:.1f}%"},
    {AbilityType::CriDmg, Cut::Tenth, "STRING_CRI_DMG", "{:.1f}%"},
    // Critical guard and life steal are shares of 1, shown as percentages.
    {AbilityType::CriReduce, Cut::Percent, "STRING_CRI_REDUCE", "{:.1f}%"},
    {AbilityType::AtkSpeed, Cut::Hundredth, "STRING_ATKSPEED", "{:.0f}"},
    {AbilityType::MaxHpStealPer, Cut::Percent, "STRING_HP_STEAL", "{:.1f}%"},
};

// Truncates before the format rounds, so 150.78 cut to a tenth is 150.7, and printed without
// decimals gives 151. Percent is only scaled: 0.1234 becomes 12.34, printed as 12.3%.
double cutValue(float value, Cut cut) {
  const auto v = static_cast<double>(value);
  switch (cut) {
    case Cut::Tenth: return std::trunc(v * 10) * 0.1;
    case Cut::Hundredth: return std::trunc(v * 100) * 0.01;
    case Cut::Whole: return std::trunc(v);
    case Cut::Percent: return v * 100;
  }
  return v;
}

std::string valueText(const AbilityRow& row, const Abilities& stats) {
  // The attack row is a range, such as 120~150, so it takes both limits and ignores the row's
  // format, which is empty.
  if (row.cut == Cut::Whole) {
    return fmt::format("{}~{}", static_cast<int>(stats.get(AbilityType::AtkMin)),
                       static_cast<int>(stats.get(AbilityType::AtkMax)));
  }
  return fmt::format(fmt::runtime(row.format), cutValue(stats.get(row.stat), row.cut));
}

}  // namespace

bool LobbyAdvancePopup::init() {
  buildPage("ui/CharacterList/character_levelup_page.csb");
  return true;
}

Abilities LobbyAdvancePopup::gradeStats(DataId character, int grade, int level, int enchant) {
  const DataGrade* row = gameTables().probeGradeRow(CardKind::Character, character, grade);
  if (!row) return {};
  DataAffect affect = row->affect;
  GameItem::GetLevelAffect(affect, CardKind::Character, character, grade, level);
  // The factor covers the grade row and the level's share together, so it comes after
  // GetLevelAffect: step 5 gives 1 + 5 * 0.04 = 1.2, and step 0 leaves the four values as they
  // are.
  const float factor = 1 + static_cast<float>(enchant) * kEnchantStep;
  using enum AFFECT_TYPE;
  for (const AFFECT_TYPE kind : {HpPlus, AtkMinPlus, AtkMaxPlus, DefPlus}) affect.set(kind, affect.get(kind) * factor);
  Abilities stats = GameItem::CalculateAffect(affect, GameItem::kFullHpFactor, CardKind::Character);
  // rowTexts gives no texts for a stat that is 0, so these floors also decide which rows get
  // values.
  for (const AbilityType stat : {AbilityType::Hp, AbilityType::AtkMin, AbilityType::AtkMax, AbilityType::Def}) {
    if (stats.get(stat) < kWholeFloor) stats.set(stat, 0);
  }
  for (const AbilityType stat : {AbilityType::Cri, AbilityType::CriDmg, AbilityType::CriReduce, AbilityType::AtkSpeed,
                                 AbilityType::MaxHpStealPer}) {
    if (stats.get(stat) < kShareFloor) stats.set(stat, 0);
  }
  return stats;
}

std::array<std::string, 2> LobbyAdvancePopup::rowTexts(int row, const Abilities& before, const Abilities& after) {
  if (row < 1 || row > kRowCount) return {};
  const AbilityRow& shown = kRows[row - 1];
  // For the attack row the minimum alone is tested; the maximum does not matter here.
  if (before.get(shown.stat) == 0 || after.get(shown.stat) == 0) return {};
  return {valueText(shown, before), valueText(shown, after)};
}

void LobbyAdvancePopup::SetItem(Object* item) {
  auto* card = dynamic_cast<GameItem*>(item);
  if (!card) return;
  openFor(*card);

  // A second call replaces the figure instead of adding another to the holder.
  removeFigure();
  Node* holder = get("spine_character");
  // Created only when there is a holder to put it under: figure_ is a weak reference, so it is the
  // holder that keeps the figure.
  if (Character* figure = holder ? CharacterManager::getInstancePtr()->CreateTempCharacter(card) : nullptr) {
    figure->setVisible(false);
    figure->setScale(kFigureScale);
    figure->SetAniState(AniState::Idle);
    holder->addChild(figure);
    figure_ = figure;
  }

  const DataCharacter* character = CharacterManager::getInstancePtr()->GetData(card->dataId());
  if (character) {
    const std::string picture = "character/card/" + character->cardArt + ".png";
    if (auto* background = find<Sprite>("character_bg");
        background && SpriteFrameCache::instance().tryPicture(picture)) {
      changeSpriteFrame(picture, background);
      background->setVisible(true);
    }
  }
  showAbilities(card->dataId());
  const TableSet& tables = gameTables();
  setText("level_txt_1", tables.GetGradeMaxLevel(grade() - 1));
  setText("level_txt_2", tables.GetGradeMaxLevel(grade()));

  Node* popup = this;
  buildPresentation({popup, {}, [this] { OnCharAnimation(); }});
}

// At new grade 4 the left column is grade 3, level 15, enchant step 5, and the right one is grade
// 4, level 1, step 0.
void LobbyAdvancePopup::showAbilities(DataId character) {
  const int oldGrade = grade() - 1;
  const Abilities before = gradeStats(character, oldGrade, kLevelsPerGrade * oldGrade, kTopEnchant);
  const Abilities after = gradeStats(character, grade(), 1, 0);
  for (int row = 1; row <= kRowCount; ++row) {
    auto* label = find<Text>(fmt::format("txt_{}", row));
    if (!label) continue;
    label->setText(localText(kRows[row - 1].label));
    const auto texts = rowTexts(row, before, after);
    if (!texts[0].empty()) {
      setText("num_1", texts[0], label);
      setText("num_2", texts[1], label);
    }
    // Comes last, since it measures the texts just set.
    layRow(*label);
  }
}

void LobbyAdvancePopup::onOpened() {
  if (figure_) figure_->setVisible(true);
}

void LobbyAdvancePopup::OnCharAnimation() {
  Character* figure = figure_.get();
  if (!figure) return;
  AniController& ani = figure->ani();
  // The results of the calls choose the path: with char_win_pre the win is queued behind it,
  // without it the win is set at once. Idle is then queued as a loop after the win, or set
  // directly when char_win was not taken.
  const bool cheered = ani.KeySetAnimation("char_win_pre", false);
  const bool won = cheered ? ani.KeyAddAnimation("char_win", false) : ani.KeySetAnimation("char_win", false);
  if (won) {
    ani.KeyAddAnimation("char_idle", true);
  } else {
    ani.KeySetAnimation("char_idle", true);
  }
}

void LobbyAdvancePopup::removeFigure() {
  if (figure_) figure_->removeFromParent();
  figure_.reset();
}

void LobbyAdvancePopup::clear() {
  removeFigure();
  GradeUpPopup::clear();
}
