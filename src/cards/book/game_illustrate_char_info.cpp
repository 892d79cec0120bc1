/*
 * Fills the book's pane for one character at a previewed grade, level and enchantment: texts,
 * icons, stats, skills, an animated figure and a card illustration. `setInitUI` stores the
 * character and restarts `preview_`, and the setters after it read that shared state and look up
 * their own table rows. The arrow buttons change `preview_` and refresh only what depends on it.
 * The figure and the card picture are held apart from the texts, and are released when the pane is
 * hidden, cleared or destroyed. The preview button notes the book's position and asks for a test
 * battle.
 */
#include "cards/book/game_illustrate_char_info.h"

#include <cmath>

#include "battle/actors/fighter/char_data.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/fighter/fighter_types.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/manager/passive_manager.h"
#include "cards/book/game_illustrate_list.h"
#include "cards/book/game_illustrate_popup.h"
#include "cards/widgets/base/card_icons.h"
#include "common/game_static.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/character.h"
#include "data/records/grades.h"
#include "data/records/skills.h"
#include "data/string_table.h"
#include "data/table_set.h"
#include "engine/render/texture_cache.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_item.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr const char* kCardFolder = "character/card/";
/// The level whose value a passive's description shows.
constexpr int kPassiveLevel = 1;

// Rounds down to a fraction of `scale`, since formatting alone rounds to the nearest: 12.37 at
// scale 10 becomes 12.3, where `{:.1f}` would give 12.4. The scale does not set the digits
// printed: 4.567 at scale 100 becomes 4.56, which still prints as 4.6.
double cut(float value, double scale) {
  return std::floor(static_cast<double>(value) * scale) / scale;
}

const DataCharacter* characterRow(DataId id) {
  return CharacterManager::getInstancePtr()->GetData(id);
}

}  // namespace

// Splits at `<br>` and hides a line that has no part. With `A<br>B<br>C` the lines show A and B,
// and C is dropped.
void showTwoLines(CGameUI& screen, std::string_view description, std::string_view first, std::string_view second) {
  std::vector<std::string> parts;
  StrSplit(description, parts, "<br>");
  screen.setText(first, parts.empty() ? std::string{} : parts[0]);
  screen.setText(second, parts.size() < 2 ? std::string{} : parts[1]);
  screen.setNodeVisible(first, !parts.empty());
  screen.setNodeVisible(second, parts.size() >= 2);
}

GameIllustrateCharInfo::~GameIllustrateCharInfo() {
  removeFigure();
  // The texture cache keeps the picture by its path, beyond the life of the sprite, so it has to
  // be removed by name.
  if (!cardPicture_.empty()) TextureCache::instance().remove(cardPicture_);
}

bool GameIllustrateCharInfo::init() {
  addCSS("ui/Popup/Lobby_popup/Guide/Guide_left_char.csb");
  cardFront_ = get("node_char_card_front");
  if (cardFront_) cardFront_->setVisible(false);
  addBtnFunc("button_preview", &GameIllustrateCharInfo::onPreview);
  addBtnFunc("button_inchant_left", [this] { stepEnchant(-1); });
  addBtnFunc("button_inchant_right", [this] { stepEnchant(1); });
  addBtnFunc("button_level_left", [this] { stepLevel(-1); });
  addBtnFunc("button_level_right", [this] { stepLevel(1); });
  addBtnFunc("button_show_card", &GameIllustrateCharInfo::onShowCard);
  return true;
}

void GameIllustrateCharInfo::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Hiding releases the figure and the card, and showing does not bring them back; that takes
  // another `setInitUI`.
  if (visible) return;
  removeFigure();
  dropCardPicture();
  if (cardFront_) cardFront_->setVisible(false);
}

void GameIllustrateCharInfo::clear() {
  removeFigure();
  dropCardPicture();
  CGameUI::clear();
}

void GameIllustrateCharInfo::setInitUI(DataId character, int grade) {
  character_ = character;
  // Must come before the setters, which read the grade, level and enchantment from `preview_`.
  preview_.restart(grade);
  setRainforce();
  setLevel();
  setSpineChar();
  setSkillUI();
  setName();
  setStar();
  setAttribute();
  setStatus();
  setIcon();
  setZodiac();
  setCardImg();
}

void GameIllustrateCharInfo::setRainforce() {
  preview_.showEnchant(*this, "num_setting_inchant", "node_char_attribute");
}

void GameIllustrateCharInfo::setLevel() {
  preview_.showLevel(*this, "num_setting_level", "num_char_level");
}

void GameIllustrateCharInfo::setName() {
  const DataCharacter* row = characterRow(character_);
  setText("text_char_name", row ? row->name : std::string{});
}

void GameIllustrateCharInfo::setStar() {
  preview_.showStars(*this);
}

void GameIllustrateCharInfo::setIcon() {
  const DataItem* item = gameTables().probe<DataItem>(character_);
  if (Node* holder = find<Node>("node_char_rare_grade")) {
    // Emptied whether or not a row was found, so a character without one does not keep the icon of
    // the last.
    holder->removeAllChildren();
    if (item) SetRareLevel(holder, item->rarity, false);
  }
  if (Node* holder = find<Node>("node_char_type")) {
    holder->removeAllChildren();
    if (item) setAddNodeSpriteFrame(attributeIcon(item->attribute), holder);
  }
}

void GameIllustrateCharInfo::setZodiac() {
  Node* holder = find<Node>("node_char_zodiac");
  if (!holder) return;
  holder->removeAllChildren();
  const DataCharacter* row = characterRow(character_);
  // Two lookups in a chain: the character's row gives the zodiac's id. If either row is missing
  // the holder stays empty.
  const auto* zodiac = row ? gameTables().probe<DataZodiac>(row->zodiacId) : nullptr;
  if (zodiac) setAddNodeSpriteFrame(zodiac->zodiacIcon, holder);
}

void GameIllustrateCharInfo::setAttribute() {
  const DataCharacter* row = characterRow(character_);
  // Only 0 and 1 have a text and an icon; for another type the nodes are left untouched.
  if (!row || (row->attackType != 0 && row->attackType != 1)) return;
  const bool ranged = row->isLongDistance();
  setText("text_char_attack_type", localText(ranged ? "STRING_LONG_DIS_ATK" : "STRING_SHORT_DIS_ATK"));
  setNodeVisible("icon_long_range", ranged);
  setNodeVisible("icon_short_range", !ranged);
}

// The order is the contract with `setStatus`: the first text goes to `num_status_1`, the second to
// `num_status_2`, and so on. The list must hold at least `kStatCount` texts. Attack is a range of
// whole numbers, so 120.7 and 150.2 give `120~150`.
std::vector<std::string> GameIllustrateCharInfo::statTexts(const DataAffect& affect) {
  using enum AFFECT_TYPE;
  const auto at = [&](AFFECT_TYPE kind) { return affect.get(kind); };
  return {
      fmt::format("{:.0f}", cut(at(HpPlus), 10)),
      fmt::format("{}~{}", static_cast<int>(std::floor(at(AtkMinPlus))), static_cast<int>(std::floor(at(AtkMaxPlus)))),
      fmt::format("{:.0f}", cut(at(DefPlus), 10)),
      fmt::format("{:.1f}%", cut(at(CriPlus), 100)),
      fmt::format("{:.1f}%", cut(at(CriDmgPlus), 10)),
      fmt::format("{:.1f}%", cut(at(CriReducePlus), 10)),
      fmt::format("{:.0f}", cut(at(AtkSpeedPlus), 100)),
      // The tables hold life steal as a percentage already.
      fmt::format("{:.1f}%", cut(at(HpStealPerPlus), 100)),
  };
}

void GameIllustrateCharInfo::setStatus() {
  // The cast holds because the row is asked for with `CardKind::Character`.
  const auto* row =
      static_cast<const DataCharGrade*>(gameTables().probeGradeRow(CardKind::Character, character_, preview_.grade));
  if (!row) return;
  // A copy, because the level and enchantment bonuses are worked into it in place, and the table's
  // row must keep its base values for the next preview.
  DataAffect affect = row->affect;
  GameItem::GetLevelReinforceAffectChar(affect, CardKind::Character, character_, preview_.grade, preview_.level,
                                        preview_.enchant);
  const std::vector<std::string> texts = statTexts(affect);
  for (int index = 0; index < kStatCount; ++index) {
    const std::string name = fmt::format("num_status_{}", index + 1);
    setTextColor(name, Color{255, 255, 255});
    setText(name, texts[index]);
  }
}

void GameIllustrateCharInfo::setSkillUI() {
  showActiveSkill();
  showPassive();
}

void GameIllustrateCharInfo::showActiveSkill() {
  const auto* gradeRow =
      static_cast<const DataCharGrade*>(gameTables().probeGradeRow(CardKind::Character, character_, preview_.grade));
  // An id of 0 stands for no skill, as does a grade without a row. Both end in the branch that
  // blanks the texts, so nothing of the last character's skill remains.
  const int skillId = gradeRow ? gradeRow->skillIds[kFirstSkillSlot] : 0;
  const DataSkill* skill = skillId != 0 ? gameTables().probe<DataSkill>(skillId) : nullptr;
  Node* icon = find<Node>("node_skill_slot_1");
  if (icon) icon->removeAllChildren();
  if (!skill) {
    setText("text_active_name", "");
    setText("text_active_cool", "");
    showTwoLines(*this, "", "text_active_info_1", "text_active_info_2");
    return;
  }
  if (icon) setAddNodeSpriteFrame(skill->skillIcon + ".png", icon);
  setText("text_active_name", skill->skillName);
  showTwoLines(*this, skill->descTemplate, "text_active_info_1", "text_active_info_2");
  // `{:g}` drops needless zeros: 12 seconds print as `12`, and 7.5 as `7.5`.
  setText("text_active_cool", fmt::format("{:g}{}", skill->coolTime, localText("STRING_SEC")));
}

void GameIllustrateCharInfo::showPassive() {
  const DataCharacter* row = characterRow(character_);
  // A group of 0 means no passive, and is not looked up.
  const DataPassive* passive = row && row->groupId != 0 ? PassiveManager::GetPassiveData(row->groupId, true) : nullptr;
  Node* icon = find<Node>("node_skill_slot_2");
  if (icon) icon->removeAllChildren();
  if (!passive) {
    setText("text_passive_name", "");
    showTwoLines(*this, "", "text_passive_info_1", "text_passive_info_2");
    return;
  }
  if (icon) setAddNodeSpriteFrame(passive->icon + ".png", icon);
  setText("text_passive_name", passive->name);
  std::string description;
  // The value goes in as a whole number, cut toward zero, so 12.8 reads as 12. The text is split
  // into lines only after that.
  StrAddStr(passive->description, description, {std::to_string(static_cast<int>(passive->valueAt(kPassiveLevel)))});
  showTwoLines(*this, description, "text_passive_info_1", "text_passive_info_2");
}

void GameIllustrateCharInfo::setSpineChar() {
  // The same character at another grade keeps its figure, so the animation runs on without a
  // restart.
  if (figure_ && static_cast<DataId>(figure_->characterId()) == character_) return;
  removeFigure();
  Node* holder = get("node_char_spine");
  Character* figure = holder ? CharacterManager::getInstancePtr()->CreateTempCharacter(character_, 1) : nullptr;
  if (!figure) return;
  figure->SetAniState(AniState::Idle);
  holder->addChild(figure);
  figure_ = figure;
}

void GameIllustrateCharInfo::setCardImg() {
  // Has to come before `cardPicture_` is set: it removes the texture under the stored path, which
  // must still be the old one. It also leaves the path empty if the row is missing.
  dropCardPicture();
  const DataCharacter* row = characterRow(character_);
  if (!row || !cardFront_) return;
  cardPicture_ = kCardFolder + row->illustration + ".jpg";
  setAddNodeSprite(cardPicture_, cardFront_);
}

void GameIllustrateCharInfo::removeFigure() {
  if (figure_) figure_->removeFromParent();
  figure_.reset();
}

void GameIllustrateCharInfo::dropCardPicture() {
  // The sprite goes before its texture leaves the cache. Clearing the path afterwards makes a
  // second call harmless to the cache.
  if (cardFront_) cardFront_->removeAllChildren();
  if (!cardPicture_.empty()) TextureCache::instance().remove(cardPicture_);
  cardPicture_.clear();
}

void GameIllustrateCharInfo::stepEnchant(int step) {
  // A step that `preview_` turns down leaves the pane as it is. Otherwise the stats are worked out
  // again, but not the skills: these depend on the grade, and the passive is shown at a fixed
  // level.
  if (!preview_.stepEnchant(step)) return;
  setRainforce();
  setStatus();
}

void GameIllustrateCharInfo::stepLevel(int step) {
  if (!preview_.stepLevel(step)) return;
  setLevel();
  setStatus();
}

void GameIllustrateCharInfo::onShowCard() {
  // Turns the card over the pane on and off, but only while there is a figure.
  if (figure_ && cardFront_) cardFront_->setVisible(!cardFront_->isVisible());
}

void GameIllustrateCharInfo::onPreview() {
  // The figure goes even when there is no layer to leave from.
  removeFigure();
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  if (CGameUI* management = layer->FindPopupUI(PopupId::Management); management && management->isVisible()) {
    management->setVisible(false);
  }
  // The position is noted only when the book is the latest popup in the layer's history; otherwise
  // the static fields keep their earlier values. Being static, they outlive this pane and its
  // list.
  if (layer->GetLastHistory() == PopupId::Illustrate) {
    if (const auto* book = dynamic_cast<GameIllustratePopup*>(layer->FindPopupUI(PopupId::Illustrate))) {
      const GameIllustrateList& list = book->list();
      GameStatic::m_nCollactionScrollOffest = list.scrollOffset();
      GameStatic::m_nCollactionUid = static_cast<int>(character_);
      GameStatic::m_nCollactionGrade = preview_.grade;
      GameStatic::m_nCollactionTapType = list.shownKind();
      GameStatic::m_nCollactionCategoryType = list.shownCategory();
    }
  }
  LayerEventMgr::RunLayerEvent(EventId::GoToTestBattle, static_cast<uint32_t>(character_));
}
