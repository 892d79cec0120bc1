/*
 * Fills card frames for the collection book and the world-skill screens, and turns a tap on them
 * into a layer event. A frame has one holder for characters and one for equipment; the data
 * setters show the one that fits and fill its picture from the item row. The book frames remember
 * a kind and an id, and a tap reports those, while the world-skill frames hold a player's card
 * weakly and report that card instead. `init` has to run first, since it loads the layout and
 * finds the buttons and stars.
 */
#include "cards/book/game_illustrate_card.h"

#include <algorithm>

#include "cards/widgets/base/card_icons.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/table_set.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_item.h"

using namespace engine;

namespace {

/// The grade that the book shows for a card of any grade.
constexpr int kTopBookGrade = 6;

/// Where the stars stand, by grade and star; those past the grade stand at 0.
constexpr int kStarX[6][6] = {
    {0, 0, 0, 0, 0, 0},       {-11, 11, 0, 0, 0, 0},    {-22, 0, 22, 0, 0, 0},
    {-33, -11, 11, 33, 0, 0}, {-44, -22, 22, 44, 0, 0}, {-55, -33, -11, 11, 33, 55},
};

const DataItem* itemRow(DataId id) {
  return gameTables().probe<DataItem>(id);
}

/// Shows the holder of the row's kind, on the rim of its rarity.
void showHolders(CGameUI& frame, const DataItem& row, bool character) {
  // One layout serves both kinds, so each call sets both holders; a frame reused for the other
  // kind would otherwise show two pictures.
  frame.setNodeVisible("node_char", character);
  frame.setNodeVisible("node_item", !character);
  if (Node* rim = frame.get("rarity_plate")) rim->setColor(rarityColour(row.rarity));
}

EventId bookEvent(int kind) {
  return kind == static_cast<int>(BookKind::Character) ? EventId::ShowCollectionChar : EventId::ShowCollectionItem;
}

// Guards the taps: a frame that has had no data has kind 0, and raises no event.
bool isBookKind(int kind) {
  return kind == static_cast<int>(BookKind::Character) || kind == static_cast<int>(BookKind::Item);
}

}  // namespace

// The name frame

bool GameIllustrateCard::init() {
  addCSS("ui/Public/Card/Card_guide_frame_collect.csb");
  setNodeVisible("character_choice_frame", false);
  characterBack_ = addBtnFunc("char_back_frame", &GameIllustrateCard::onButtonEnd);
  itemBack_ = addBtnFunc("item_back_frame", &GameIllustrateCard::onButtonEnd);
  for (Button* back : {characterBack_, itemBack_}) {
    // Touches that are not swallowed can also reach what lies behind the button.
    if (back) back->setSwallowTouches(false);
  }
  return true;
}

void GameIllustrateCard::ButtonEnable(bool enabled) {
  for (Button* back : {characterBack_, itemBack_}) {
    if (back) back->setTouchEnabled(enabled);
  }
}

void GameIllustrateCard::setData(int kind, DataId dataId) {
  // The kind and id are stored before the lookup, so selection and taps go by them even when no
  // row is found.
  kind_ = kind;
  dataId_ = dataId;
  const DataItem* row = itemRow(dataId);
  if (!row) return;
  if (kind == static_cast<int>(BookKind::Item)) setItemUI(*row);
  if (kind == static_cast<int>(BookKind::Character)) setCharUI(*row);
}

void GameIllustrateCard::setCharUI(const DataItem& row) {
  showHolders(*this, row, true);
  setAddNodeSpriteFrame(characterFace(static_cast<DataId>(row.id)), get("node_char_img"));
  setText("txt_name", row.name);
  setText("txt_modifier", row.modifier);
}

void GameIllustrateCard::setItemUI(const DataItem& row) {
  showHolders(*this, row, false);
  setAddNodeSpriteFrame(row.picture, get("node_item_img"));
  setText("txt_name", row.name);
  setText("txt_modifier", row.modifier);
}

void GameIllustrateCard::setSelectCard(DataId dataId) {
  // Meant to be called on each frame with the same id: the match lights up, and the others go dark
  // in the same pass.
  setNodeVisible("character_choice_frame", dataId == dataId_);
}

void GameIllustrateCard::onButtonEnd() {
  if (!isBookKind(kind_)) return;
  LayerEventMgr::RunLayerEvent(bookEvent(kind_), static_cast<int>(dataId_), kTopBookGrade, false);
}

// The graded frame

bool GameIllustrateGradeCard::init() {
  addCSS("ui/Public/Card/Card_guide_frame_grade.csb");
  setNodeVisible("character_choice_frame", false);
  // The call goes through the virtual `onButtonEnd`, so a derived card changes what a tap does
  // without wiring its own buttons.
  characterBack_ = addBtnFunc("char_back_frame", [this] { onButtonEnd(); });
  itemBack_ = addBtnFunc("item_back_frame", [this] { onButtonEnd(); });
  SetBlackLayer(false);
  setSwallowTouches(false);
  for (int star = 0; star < kStarCount; ++star) stars_[star] = get(fmt::format("grade_star_{}", star + 1));
  return true;
}

void GameIllustrateGradeCard::ButtonEnable(bool enabled) {
  for (Button* back : {characterBack_, itemBack_}) {
    if (back) back->setTouchEnabled(enabled);
  }
}

void GameIllustrateGradeCard::setSwallowTouches(bool swallow) {
  for (Button* back : {characterBack_, itemBack_}) {
    if (back) back->setSwallowTouches(swallow);
  }
}

void GameIllustrateGradeCard::setData(int kind, DataId dataId, int grade) {
  kind_ = kind;
  dataId_ = dataId;
  grade_ = grade;
  if (const DataItem* row = itemRow(dataId)) {
    if (kind == static_cast<int>(BookKind::Item)) setItemUI(*row);
    if (kind == static_cast<int>(BookKind::Character)) setCharUI(*row);
  }
  // Outside the row check, because the stars need only the grade.
  setStar(grade);
}

void GameIllustrateGradeCard::setCharUI(const DataItem& row) {
  showHolders(*this, row, true);
  setAddNodeSpriteFrame(characterFace(static_cast<DataId>(row.id)), get("node_char_img"));
}

void GameIllustrateGradeCard::setItemUI(const DataItem& row) {
  showHolders(*this, row, false);
  setAddNodeSpriteFrame(row.picture, get("node_item_img"));
}

void GameIllustrateGradeCard::setStar(int grade) {
  const int shown = std::clamp(grade, 0, kStarCount);
  for (int star = 0; star < kStarCount; ++star) {
    Node* picture = stars_[star];
    if (!picture) continue;
    picture->setVisible(star < shown);
    // Three stars use the third row of the table and stand at -22, 0 and 22. With five, the fifth
    // star takes the middle at 0, between the third at 22 and the second at -22.
    const int x = shown > 0 && star < shown ? kStarX[shown - 1][star] : 0;
    // Only x is set; the height comes from the layout.
    picture->setPosition({static_cast<float>(x), picture->position().y});
  }
}

void GameIllustrateGradeCard::setSelectCard(DataId dataId, int grade) {
  // The same card appears once for each grade in a grade row, so the id alone would mark several
  // frames.
  setSelectCard(dataId == dataId_ && grade == grade_);
}

void GameIllustrateGradeCard::setSelectCard(bool chosen) {
  setNodeVisible("character_choice_frame", chosen);
}

void GameIllustrateGradeCard::SetBlackLayer(bool dark) {
  setNodeVisible("blacklayer", dark);
}

void GameIllustrateGradeCard::onButtonEnd() {
  if (!isBookKind(kind_)) return;
  LayerEventMgr::RunLayerEvent(bookEvent(kind_), static_cast<int>(dataId_), grade_, false);
}

// The world-skill frames

void GameWorldSkillCharCard::SetCharItem(GameItem* card) {
  card_ = card;
  setVisible(card != nullptr);
  if (!card) return;
  // `m_pData` must not be null here. Only the picture and stars follow the card: `dataId()` and
  // `grade()` keep what `setData` last gave them, and a tap reads the held card.
  setCharUI(*card->m_pData);
  setStar(card->m_nGrade);
}

GameItem* GameWorldSkillCharCard::card() const {
  return card_.get();
}

void GameWorldSkillCharCard::onButtonEnd() {
  // The weak reference is read anew at each tap, so a card that has gone since it was shown raises
  // no event. The slot is 0 until `setSlotNumber` is called.
  if (const GameItem* held = card()) {
    LayerEventMgr::RunLayerEvent(EventId::WorldSkillSlotTapped, held->m_nSvIndex, slotNumber());
  }
}

void GameWorldSkillCharListCard::onButtonEnd() {
  if (const GameItem* held = card()) LayerEventMgr::RunLayerEvent(EventId::WorldSkillCardTapped, held->m_nSvIndex);
}
