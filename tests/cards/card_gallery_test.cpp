// Every card widget, at every size that the screens use. Look at shots/cards_*.png after a change of their art.

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "card_table.h"
#include "cards/widgets/battle/game_card_battle.h"
#include "cards/widgets/battle/game_card_mode_btn.h"
#include "cards/widgets/battle/game_exp_char_card.h"
#include "cards/widgets/battle/game_in_game_card_btn_ui.h"
#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/full/game_simple_char_card.h"
#include "cards/widgets/full/game_slot_empty_btn.h"
#include "cards/widgets/full/list_item_cards.h"
#include "cards/widgets/info/game_info_equip_item_btn.h"
#include "cards/widgets/info/game_info_skill_btn.h"
#include "cards/widgets/square/common_item_btn.h"
#include "cards/widgets/square/game_card_char_frame_square.h"
#include "cards/widgets/square/game_card_item_frame_square.h"
#include "cards/widgets/square/game_deck_setting_cell.h"
#include "cards/widgets/square/game_square_char_card.h"
#include "cards/widgets/square/game_state_reward_btn.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "data/records/skills.h"
#include "engine/render/progress_sprite.h"
#include "player/item_manager.h"

namespace {

// Fixture that sets widgets side by side and saves a picture of them. A cursor holds the left edge
// of the free space, and a row must be started before the first widget is laid.
class CardGallery : public CardTable {
 protected:
  /// Eight characters that between them have every rarity, attribute, state and mark.
  std::vector<GameItem*> characters() {
    // The three numbers are type, grade and level. Marks are added afterwards by position, so
    // changing the order moves them to other characters.
    std::vector<GameItem*> cards{&card(kMina, 1, 3),  &card(kJun, 2, 10),  &card(kKaede, 3, 14), &card(kSol, 6, 30),
                                 &card(10501, 4, 18), &card(11001, 5, 25), &card(11401, 6, 27),  &card(10901, 2, 7)};
    cards[0]->m_bNew = true;
    cards[1]->m_bLock = true;
    cards[2]->m_nReinforce = 3;
    cards[3]->m_nReinforce = 10;
    cards[3]->m_nGrade = 8;
    // States 2 to 5 go to places 4 to 7, after the four cards already marked above.
    for (int state = 2; state <= 5; ++state) cards[static_cast<size_t>(state) + 2]->m_nState = toEnum<CardState>(state);
    return cards;
  }

  /// Lays widgets from left to right.
  template <class Widget>
  Widget& next(float width, float scale = 1) {
    // The cursor moves on by the full width and the widget is centred half a width back. In a new
    // row a width of 156 puts the first centre at -624 + 78 = -546. The scale does not enter into
    // this, so callers pass the width already scaled.
    cursor_.x += width;
    return lay<Widget>({cursor_.x - width / 2, cursor_.y}, scale);
  }
  // Eight widgets 156 wide take up 1248, which from -624 ends at 624, so a full row is centred.
  void startRow(float y) { cursor_ = {-624, y}; }

  void shoot(std::string_view name) {
    // Thirty steps run before the picture is taken, which gives the widgets time to settle.
    ui.step(30);
    ui.screenshot(name);
  }

 private:
  engine::Vec2 cursor_;
};

TEST_F(CardGallery, FullCards) {
  const auto cards = characters();
  startRow(235);
  for (GameItem* each : cards) next<GameCharSelectCardBtnUI>(156).SetCharItem(each);

  startRow(10);
  // The three passes set one selection mark each and clear the other two. The types are 10701,
  // 10801 and 10901.
  for (int look = 0; look < 3; ++look) {
    GameItem& marked = card(10701 + 100 * look, 3, 12);
    marked.m_bSelect = look == 0;
    marked.m_bMaterialSelect = look == 1;
    marked.m_bSaleSelect = look == 2;
    auto& widget = next<GameManagementCharCard>(156);
    widget.SetCharItem(&marked);
    widget.SetZodiac(look == 0);
  }
  for (int look = 0; look < 5; ++look) {
    // The types run 50201, 50302, 50403, 50504 and 50601, as the remainder returns to 0 in the
    // last pass. Grades go from 1 to 5 and levels from 1 to 17 in steps of 4.
    GameItem& piece = card(50201 + 100 * look + look % 4, look + 1, 4 * look + 1);
    piece.m_bNew = piece.m_bLock = look == 0;
    piece.m_nEquipSvIndex = look == 1 ? 1 : 0;
    piece.m_nReinforce = look;
    piece.m_bSelect = look == 2;
    if (look == 3) piece.m_nState = CardState::Training;
    next<ListItemBtn>(156).setCard(&piece);
  }

  startRow(-220);
  for (GameItem* each : cards) next<GameCharStageCardBtnUI>(102, 0.68f).SetCharItem(each);
  next<GameItemBtn>(102, 0.68f).setCard(row(kRarePiece), 5, 21);
  next<GameCharItemDataBtnUI>(156).SetCharItem(row(kKaede), 3);
  next<CommonRewardItemBtn>(156).SetCommonBtn("gold", 1250);

  shoot("cards_full");
  // Twenty characters are eight in the first row, three in the second and nine in the third. The
  // six items are the five pieces and the one given by its table row. A widget added above changes
  // these counts.
  EXPECT_EQ(ui.findAll("character_image").size(), 20u);
  EXPECT_EQ(ui.findAll("item_image").size(), 6u);
}

TEST_F(CardGallery, Squares) {
  const auto cards = characters();
  startRow(280);
  for (GameItem* each : cards) next<GameDeckSettingCell>(104).setGameItem(each);
  auto& chosen = next<GameCardCharFrameSquare>(104);
  chosen.setGameItem(cards[1]);
  chosen.SetChoice(true);
  next<GameCardCharGuildSquare>(104).setItemData(row(kSol));
  for (const bool friendly : {true, false}) {
    auto& report = next<GameSquareCharCard>(104);
    report.setFriendly(friendly);
    report.setCharType(friendly ? kKaede : kPunk);
    report.SetGrade(4);
    report.SetLevel(17);
    report.SetAttribute(Attribute::Scissors);
  }

  startRow(170);
  for (GameItem* each : cards) next<GameArenaDeckSettingSlotSquare>(78, 0.75f).setGameItem(each);
  // This piece is shared by both frame squares and the equipment button further down.
  GameItem& piece = card(kRarePiece, 4, 12);
  piece.m_nReinforce = 2;
  for (const bool open : {true, false}) {
    auto& slot = next<GameCardItemFrameSquare>(104);
    slot.setGameItem(&piece);
    slot.ShowLvGrade(true);
    slot.SetLock(open);
    slot.SetOpenCondition(2);
  }
  for (const DataId reward : {kKaede, kPlainPiece}) next<GameStateRewardBtn>(104).setCard(row(reward));
  next<CommonItemBtn>(104).SetCommonBtn("stone", 300, 1);
  next<CommonItemBtn>(104).SetCommonBtn("gem", 25);

  startRow(30);
  // Half of what the grade row asks for, so the card shows progress that is neither empty nor
  // full.
  cards[2]->m_nCount = gameTables().gradeRow(CardKind::Character, kKaede, 3).needExp / 2;
  // The cast gives all three entries one type. A bare nullptr would leave the list's type
  // impossible to deduce. The null entry draws the card without a character.
  for (GameItem* each : {cards[1], cards[2], static_cast<GameItem*>(nullptr)}) next<GameExpCharCard>(136).setCard(each);
  next<GameCardModeBtn>(104).setGameItem(cards[2]);
  next<GameInfoEquipItemBtn>(136).SetOpen(false);
  next<GameInfoEquipItemBtn>(136).SetSemiOpen(true);
  next<GameInfoEquipItemBtn>(136).SetOpen(true);
  next<GameInfoEquipItemBtn>(136).SetItem(&piece);
  next<GameInfoSkillBtn>(80).SetSkill(gameTables().probe<DataSkill>(kJun * 10 + 4));
  next<GameInfoSkillBtn>(80).SetSkill(nullptr);

  startRow(-205);
  // Both types are entered for grades 1 to 6 before the cards are filled.
  for (int grade = 1; grade <= 6; ++grade) {
    for (const DataId type : {kKaede, kRarePiece}) ItemManager::getInstancePtr()->AddIllustrateGrade(type, grade);
  }
  // The item has one entry more, for grade 0. That is what sets it apart: after the same call on
  // both cards, one reward mark and one check mark are expected.
  ItemManager::getInstancePtr()->AddIllustrateGrade(kRarePiece, 0);
  auto& possible = next<GameSimpleCharCard>(156);
  possible.SetItemData(row(kKaede));
  possible.OnRewardPossible();
  auto& taken = next<GameSimpleItemCard>(156);
  taken.SetItemData(row(kRarePiece));
  taken.OnRewardPossible();
  auto& unknown = next<GameSimpleCharCard>(130, 0.8f);
  unknown.SetItemData(row(kSol));
  unknown.setLayer(true);
  next<GameCardBattle>(156).SetGameItem(cards[2]);
  next<GameSlotEmptyBtn>(156).SetCharItem(nullptr);
  next<GameSlotEmptyBtn>(156).SetCharItem(cards[1]);
  // The battle bar shows its fighters at 0.7, under a cool-down that fills from the bottom.
  for (const float coolDown : {0.f, 40.f}) {
    auto& fighterCard = next<GameInGameCardBtnUI>(112, 0.7f);
    // The fighter without a cool-down uses card 3 and the other card 6, so the two differ in the
    // picture.
    Character* fighter = CharacterManager::getInstancePtr()->CreateTempCharacter(cards[coolDown > 0 ? 6 : 3]);
    fighter->setVisible(false);
    fighterCard.addChild(fighter);
    fighterCard.SetChar(fighter);
    // The first card keeps no timer at all.
    if (coolDown == 0) continue;
    fighterCard.SetCoolTimer();
    // The timer is set up by the call above and is read only after it. The percentage is then
    // fixed by hand, so the picture shows a set amount.
    fighterCard.coolTimer()->setPercentage(coolDown);
  }

  shoot("cards_squares");
  // The space inside this name belongs to it, and the lookup needs it exactly so.
  EXPECT_EQ(ui.findAll("reward_ possible").size(), 1u);
  EXPECT_EQ(ui.findAll("reward_ok_check").size(), 1u);
  EXPECT_TRUE(ui.seesText("MAX"));
  // The open condition was given as 2 and is expected to read as 5 stars.
  EXPECT_EQ(ui.text("text_open_condition"), "5 stars");
}

}  // namespace
