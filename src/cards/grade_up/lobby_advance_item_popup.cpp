/*
 * Fills the equipment result page from one card. SetItem first calls openFor, because the star
 * effect and the stat rows both depend on the grade it stores, then adds the picture, writes the
 * rows and builds the effects. The new values come from the card itself, while the old ones are
 * worked out by statsBefore, since the card has already reached its new grade.
 */
#include "cards/grade_up/lobby_advance_item_popup.h"

#include <cmath>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/grades.h"
#include "data/table_set.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/text.h"
#include "management/stat_display.h"
#include "player/cards/game_item.h"

using namespace engine;

namespace {

constexpr int kTopEnchant = 5;
/// Where the card's flash plays, from the picture's holder.
constexpr Vec2 kFlashOffset{30.59F, 33.89F};
/// The grades that add an extra stat, whose old value is none.
constexpr int kNewStatGrades[] = {3, 5};

}  // namespace

bool LobbyAdvanceItemPopup::init() {
  buildPage("ui/CharacterList/ItemList_levelup_page.csb");
  return true;
}

// For a card of grade 4 this reads the grade 3 row and passes 3 along with the card's extras.
// Without a row it starts from empty stats and still adds the extras.
DataAffect LobbyAdvanceItemPopup::statsBefore(const GameItem& card) {
  const int oldGrade = card.m_nGrade - 1;
  const DataGrade* row = gameTables().probeGradeRow(CardKind::Equipment, card.dataId(), oldGrade);
  DataAffect affect = row ? row->affect : DataAffect{};
  GameItem::ItemAddAffect(affect, card.m_vAddAffect, static_cast<float>(oldGrade));
  GameItem::GetLevelReinforceAffectItem(affect, card.dataId(), oldGrade, 1, kTopEnchant);
  return affect;
}

std::string LobbyAdvanceItemPopup::statText(AFFECT_TYPE kind, float value) {
  // Cut first, then rounded by the format: 12.349 becomes 12.34 and prints as 12.3%.
  if (kind == AFFECT_TYPE::CriPlus) return fmt::format("{:.1f}%", std::trunc(static_cast<double>(value) * 100) * 0.01);
  const StatDisplay* display = statDisplay(kind);
  return display ? display->text(std::trunc(static_cast<double>(value) * 10) * 0.1) : std::string{};
}

void LobbyAdvanceItemPopup::SetItem(Object* item) {
  auto* card = dynamic_cast<GameItem*>(item);
  if (!card) return;
  openFor(*card);

  Node* holder = find<Node>("item_deck");
  if (holder && SpriteFrameCache::instance().tryPicture(card->m_pData->picture)) {
    const Ref<Sprite> picture = Sprite::create(card->m_pData->picture);
    picture->setPosition(holder->contentSize().center());
    holder->addChild(picture);
  }
  showAbilities(*card);
  buildPresentation({holder ? this : nullptr, holder ? holder->position() + kFlashOffset : Vec2{}, {}});
}

void LobbyAdvanceItemPopup::showAbilities(GameItem& card) {
  card.SetAbility();
  const DataAffect before = statsBefore(card);
  const auto& extras = card.m_vAddAffect;
  const bool addsStat = std::ranges::find(kNewStatGrades, grade()) != std::end(kNewStatGrades);
  for (int row = 1; auto* label = find<Text>(fmt::format("txt_{}", row)); ++row) {
    // On a page with four labels, a card with two extras hides txt_3 and txt_4.
    if (row > static_cast<int>(extras.size())) {
      label->setVisible(false);
      continue;
    }
    const AFFECT_TYPE kind = extras[row - 1].kind;
    const StatDisplay* display = statDisplay(kind);
    if (kind == ExtraAffect::kEmpty || !display) continue;
    label->setVisible(true);
    label->setText(display->name());
    // The card's extras already include the added stat, so statsBefore counts it too; at grades 3
    // and 5 the last row's old value is therefore written as 0.
    const bool isNew = addsStat && row == static_cast<int>(extras.size());
    setText("num_1", isNew ? std::string{"0"} : statText(kind, before.get(kind)), label);
    setText("num_2", statText(kind, card.m_Affect.get(kind)), label);
    layRow(*label);
  }
}
