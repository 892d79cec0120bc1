/*
 * Lays card widgets on the table, touches them, and compares the raised events, visible nodes and
 * texts with what the card's state calls for. The fixture starts listening before it lays a
 * widget, and touch() empties the list as it returns it, so an expectation covers what was raised
 * since the touch before. Several tests change a card's fields after handing it to a widget and
 * rely on the next touch seeing the change.
 */
#include "card_table.h"
#include "cards/widgets/base/card_roles.h"
#include "cards/widgets/battle/game_card_battle.h"
#include "cards/widgets/battle/game_exp_char_card.h"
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
#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "data/records/skills.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "player/game_db/data_default.h"
#include "ui/framework/lobby/lobby_screens.h"

using testing::IsEmpty;
using enum EventId;

namespace {

class Cards : public CardTable {
 protected:
  Cards() {
    listenTo({ShowCharInfo, ManagementCharTapped, ManagementItemTapped, EnchantCharTapped, EnchantItemTapped,
              MaterialSlotTapped, DeckSquareTapped, EnchantMaterialRemoved, EquipSlotShowTapped, EquipSlotChangeTapped,
              DeckCardTapped, DeckSlotTapped, InjuredCardTapped, ArenaCardTapped, ArenaSlotCardTapped});
    listenTo({EquipMaterialTapped, SimpleCardTapped, SynergyTapped, TeamSkillTapped, EmptySlotTapped, ChosenSlotTapped,
              EquipButtonCardTapped, EquipButtonChosenTapped, EquipButtonEmptyTapped, EquipButtonHalfOpenTapped});
  }

  /// Taps a widget that shows the card, and expects these events with its server id.
  template <class Widget>
  void expectTap(GameItem& shown, const std::vector<EventId>& events) {
    // Whatever was laid before sits at the same point and could answer the touch as well.
    clearTable();
    auto& widget = lay<Widget>();
    // The widget families take their card through different setters; a type that derives from
    // neither base named here goes to setGameItem().
    if constexpr (std::derived_from<Widget, GameCharSelectCardBtnUI>) {
      widget.SetCharItem(&shown);
    } else if constexpr (std::derived_from<Widget, GameItemBtn>) {
      widget.setCard(&shown);
    } else {
      widget.setGameItem(&shown);
    }
    Events expected;
    // Events are compared as vectors, so the caller has to list them in the order in which the
    // widget raises them.
    for (const EventId id : events) expected.push_back({id, {shown.m_nSvIndex}});
    EXPECT_EQ(touch(), expected) << typeid(Widget).name();
  }

  // Looks for star_1 to star_12, so a grade above 12 still counts as 12.
  int shownStars() const {
    int count = 0;
    for (int star = 1; star <= 12; ++star) count += ui.sees(fmt::format("star_{}", star));
    return count;
  }
  // An icon is a child put into its holder node, so a holder without children shows no picture.
  bool hasIcon(std::string_view holder) const { return !ui.get(std::string{holder}).children().empty(); }
};

TEST_F(Cards, EachWidgetRaisesTheEventsOfItsScreen) {
  GameItem& hero = card();
  expectTap<GameCharSelectCardBtnUI>(hero, {ShowCharInfo, ManagementCharTapped, DeckCardTapped});
  expectTap<GameManagementCharCard>(hero, {ShowCharInfo, ManagementCharTapped});
  expectTap<GameManagementInchantCharCard>(hero, {EnchantCharTapped});
  expectTap<GameInchantSlotCharCard>(hero, {MaterialSlotTapped, EnchantMaterialRemoved});
  expectTap<GameArenaDeckSettingCharCard>(hero, {ArenaCardTapped});
  expectTap<GameCharStageCardBtnUI>(hero, {});
  expectTap<GameCharInfirmaryCardBtnUI>(hero, {});
  expectTap<GameCardCharFrameSquare>(hero, {});
  expectTap<GameStageSelectSlotSquare>(hero, {});
  expectTap<GameArenaDeckSettingSlotSquare>(hero, {ArenaSlotCardTapped});
  expectTap<GameDeckSettingCell>(hero, {MaterialSlotTapped, DeckSquareTapped, EnchantMaterialRemoved, DeckSlotTapped});

  // The injury changes what two widgets raise: the deck cell adds InjuredCardTapped after its four
  // events, and the stage slot goes from no event to that one.
  hero.m_nState = CardState::Injured;
  expectTap<GameDeckSettingCell>(
      hero, {MaterialSlotTapped, DeckSquareTapped, EnchantMaterialRemoved, DeckSlotTapped, InjuredCardTapped});
  expectTap<GameDeckSettingSlotSquare>(hero, {DeckSlotTapped});
  expectTap<GameStageSelectSlotSquare>(hero, {InjuredCardTapped});

  GameItem& piece = card(kPlainPiece);
  expectTap<GameItemBtn>(piece, {});
  expectTap<ListItemBtn>(piece, {ManagementItemTapped});
  expectTap<GameManagementItemCard>(piece, {ManagementItemTapped});
  expectTap<GameManagementInchantItemCard>(piece, {EnchantItemTapped});
  expectTap<GameInchantSlotItemCard>(piece, {MaterialSlotTapped, EnchantMaterialRemoved});

  clearTable();
  // This event carries the local index instead of the server id that expectTap() looks for, so it
  // is checked by hand. A drag of 80 still counts as its tap.
  lay<GameEquipAddMaterialUI>().setCard(&piece);
  EXPECT_EQ(touch(80), (Events{{EquipMaterialTapped, {piece.m_nIndex}}}));
}

TEST_F(Cards, AnInjuredCardCanBeChosenButItsSecondTapOffersTheInfirmary) {
  GameItem& hero = card();
  hero.m_nState = CardState::Injured;
  expectTap<GameDeckSettingCharCard>(hero, {DeckCardTapped});
  // Once the card is chosen, the same touch raises no event and opens a message box, seen from
  // CloseMsgPopup() returning true.
  hero.m_bSelect = true;
  expectTap<GameDeckSettingCharCard>(hero, {});
  EXPECT_TRUE(ui.layer().CloseMsgPopup());
}

TEST_F(Cards, ADragIsNoTapUnlessTheGuideRelaysItOrTheListDoesNotMind) {
  lay<GameManagementInchantCharCard>().SetCharItem(&card());
  // The limit lies between 50 and 52: a finger that moves 50 still taps, one that moves 52 does
  // not.
  EXPECT_EQ(touch(50).size(), 1u);
  EXPECT_THAT(touch(52), IsEmpty());
  CGameUI::c_bGuideTounch = true;
  EXPECT_EQ(touch(80).size(), 1u);
  // The flag is static and outlives this test; left on, it would turn later drags in the same
  // process into taps.
  CGameUI::c_bGuideTounch = false;

  clearTable();
  auto& piece = lay<ListItemBtn>();
  piece.setCard(&card(kPlainPiece));
  EXPECT_EQ(touch(80).size(), 1u);
  // Until this call the list button took the same drag of 80 as a tap.
  piece.setDontClickMove(true);
  EXPECT_THAT(touch(80), IsEmpty());
}

TEST_F(Cards, AReusedCardKeepsNothingOfTheLastOne) {
  GameItem& busy = card(kSol, 5, 22);
  busy.m_nState = CardState::Injured;
  busy.m_nReinforce = 4;
  // The first card turns on all the looks listed below, so whatever the widget fails to reset
  // shows up with the second card.
  busy.m_bSelect = busy.m_bLock = busy.m_bNew = busy.m_bSaleSelect = true;
  const auto looks = {"black_layer", "character_chioce", "icon_lock", "new_tap", "number_money"};

  auto& widget = lay<GameCharSelectCardBtnUI>();
  const engine::Node& root = *widget.children().front();
  widget.SetCharItem(&busy);
  widget.SetChoice(true);
  for (const char* look : looks) EXPECT_TRUE(ui.sees(look)) << look;
  EXPECT_EQ(root.children().size(), 3u) << "the frame and each effect once";
  // toWorld({}) gives a node's origin in world space, so the effect added last has to sit exactly
  // on the widget's own point.
  EXPECT_EQ(root.children().back()->toWorld({}), widget.toWorld({}));
  EXPECT_EQ(shownStars(), 5);
  EXPECT_GT(widget.zOrder(), 0);

  // A null item hides the whole widget, and the card set after it must start from a clean state:
  // no effect, state or reinforce icon may come back with it.
  widget.SetItem(nullptr);
  EXPECT_FALSE(widget.isVisible());
  widget.SetItem(&card(kMina, 2, 7));
  for (const char* look : looks) EXPECT_FALSE(ui.sees(look)) << look;
  EXPECT_FALSE(hasIcon("node_char_state"));
  EXPECT_FALSE(hasIcon("node_icon_reinforce"));
  EXPECT_EQ(root.children().size(), 1u);
  EXPECT_EQ(shownStars(), 2);
  EXPECT_EQ(ui.text("number"), "7");
  EXPECT_EQ(ui.text("txt_name"), "Mina");
  EXPECT_EQ(widget.zOrder(), 0);
}

TEST_F(Cards, ADimmedCardStaysDarkThoughItIsReady) {
  GameItem& hero = card();
  // No state is set on this card, so the dark layer can come from m_bMark alone.
  hero.m_bMark = true;
  lay<GameDeckSettingCharCard>().SetCharItem(&hero);
  EXPECT_TRUE(ui.sees("black_layer"));
}

TEST_F(Cards, MarksLiveOnTheCardAndThePriceFollowsItsGrade) {
  const auto& prices = gameConstants().itemSaleGold;
  GameItem& piece = card(kPlainPiece);
  auto& widget = lay<ListItemBtn>();
  widget.setCard(&piece);
  // The material choice is made first and stays on through the sale steps. Its check mark must be
  // hidden while the piece is chosen for sale and return once that choice is taken back.
  widget.SetMaterialSelect(true);
  // The price list starts at grade 1, so grade 2 takes prices[1]. Grade 99 lies past the end and
  // takes the last price; grade 0 has none and shows 0.
  for (const auto& [grade, price] : {std::pair{2, prices[1]}, {99, prices.back()}, {0, 0u}}) {
    piece.m_nGrade = grade;
    widget.SetSaleSelect(true);
    EXPECT_EQ(ui.text("number_money"), commify(int64_t{price}));
    EXPECT_FALSE(ui.sees("Check"));
  }
  EXPECT_TRUE(piece.m_bSaleSelect && piece.m_bMaterialSelect);

  // Without a price list nothing sells for anything.
  auto& constants = const_cast<DataDefault&>(gameConstants());
  // The constants are shared by the whole process, so the list is taken out for this step only and
  // then put back. prices refers to this same list and must not be read in between.
  const auto kept = std::exchange(constants.itemSaleGold, {});
  piece.m_nGrade = 2;
  widget.SetSaleSelect(true);
  EXPECT_EQ(ui.text("number_money"), "0");
  constants.itemSaleGold = kept;

  widget.SetSaleSelect(false);
  EXPECT_TRUE(ui.sees("Check"));
  // This takes the mark off the widget but leaves the choice on the card.
  widget.SetMaterialCheck(false);
  EXPECT_FALSE(ui.sees("Check"));
  EXPECT_TRUE(piece.m_bMaterialSelect);
}

TEST_F(Cards, ValuesOutsideTheTablesShowNothing) {
  auto& square = lay<GameCardCharFrameSquare>();
  square.setGameItem(&card());
  // The card gave the square valid values first, so an empty holder below shows that an unknown
  // value also removes the picture of the one before it.
  square.SetAttribute(Attribute{3});
  square.SetCardState(CardState{9});
  square.setTypeID(987654);
  square.SetGrade(40);
  for (const char* holder : {"node_type_icon", "node_char_state", "character_img_node"}) EXPECT_FALSE(hasIcon(holder));
  EXPECT_EQ(shownStars(), 12);

  auto& box = lay<CommonItemBtn>();
  // Neither number belongs to a stone, so the box has to leave its reward node empty.
  for (const int stone : {-1, 4}) {
    box.SetCommonBtn("stone", 5, stone);
    EXPECT_FALSE(hasIcon("Node_reward"));
  }
}

TEST_F(Cards, TheInfirmaryDecidesWhetherItsCardIsChecked) {
  struct Infirmary : CGameUI, InfirmaryCardHost {
    // Choosing the chosen card again clears the choice: with 5 selected, SetSelected(5) stores 0
    // and returns false, while SetSelected(6) stores 6 and returns true. Id 0 means that no card
    // is chosen.
    bool SetSelected(uint32_t localId) override { return (selected = selected == localId ? 0 : localId) != 0; }
    void InjuryWaitUpdate() override { ++updates; }
    uint32_t selected = 0;
    int updates = 0;
  };
  // The widget is not handed its host, so the popup has to be registered and created before the
  // card is touched.
  lobbyScreens().addPopup<Infirmary>(PopupId::SchoolInfirmary);
  const auto& infirmary = static_cast<Infirmary&>(*ui.lobby().CreateAndFindPopupUI(PopupId::SchoolInfirmary));
  GameItem& hero = card();
  lay<GameCharInfirmaryCardBtnUI>().SetCharItem(&hero);

  touch();
  EXPECT_EQ(infirmary.selected, hero.m_nIndex);
  EXPECT_TRUE(ui.sees("Check"));
  // The drag still counts as a tap. It names the same card again, so the host clears the choice
  // and the widget drops its check mark.
  touch(80);
  EXPECT_FALSE(ui.sees("Check"));
  EXPECT_EQ(infirmary.updates, 2);
}

TEST_F(Cards, AnEquipmentSquareRaisesWhatItsScreenAsksFor) {
  using TapKind = GameCardItemFrameSquare::TapKind;
  GameItem& piece = card(kPlainPiece, 3);
  auto& square = lay<GameCardItemFrameSquare>();
  square.setGameItem(&piece);
  square.SetLock(true);
  // No tap kind is set yet, so a square with a card stays silent. The lock stays on for the two
  // touches that follow and does not silence them.
  EXPECT_THAT(touch(), IsEmpty());
  square.setTapKind(TapKind::Show);
  EXPECT_EQ(touch(), (Events{{EquipSlotShowTapped, {piece.m_nSvIndex}}}));
  square.setTapKind(TapKind::Change);
  EXPECT_EQ(touch(), (Events{{EquipSlotChangeTapped, {piece.m_nSvIndex}}}));

  // Hiding the stars must not lose the grade: showing them again brings back the piece's three.
  square.ShowLvGrade(false);
  EXPECT_EQ(shownStars(), 0);
  square.ShowLvGrade(true);
  EXPECT_EQ(shownStars(), 3);

  square.SetLock(false);
  square.SetOpenCondition(4);
  // The tap kind is still Change, yet the square raises nothing with the lock off and an open
  // condition set.
  EXPECT_THAT(touch(), IsEmpty());
  EXPECT_EQ(ui.text("text_open_condition"), "");
}

TEST_F(Cards, AReportCardWritesToOneSide) {
  auto& square = lay<GameSquareCharCard>();
  EXPECT_FALSE(ui.sees("character_base_frame"));
  square.setFriendly(true);
  square.SetLevel(0);
  square.SetCardState(CardState::Injured);
  EXPECT_EQ(ui.text("number"), "0");

  square.setFriendly(false);
  // Level 0 read "0" on the friendly side but hides the number on this one, and the injury given
  // to the friendly side must not darken it.
  square.SetLevel(0);
  EXPECT_FALSE(ui.sees("number"));
  EXPECT_FALSE(ui.sees("black_layer"));

  // The friendly side was left injured above, so looking at it again shows that the reset cleared
  // it.
  square.setReset();
  square.setFriendly(true);
  EXPECT_FALSE(ui.sees("black_layer"));
}

TEST_F(Cards, ASimpleCardRaisesItsRowByItsMode) {
  auto& simple = lay<GameSimpleCharCard>();
  simple.SetItemData(row(kJun));
  EXPECT_EQ(touch(), (Events{{SimpleCardTapped, {kJun}}}));
  // Outside the first mode the payload gains the number given here: 10101 alone becomes 10101 and
  // 4.
  simple.setMode(GameSimpleCharCard::Mode::Synergy, 4);
  EXPECT_EQ(touch(), (Events{{SynergyTapped, {kJun, 4}}}));
  simple.setMode(GameSimpleCharCard::Mode::TeamSkill, 1001);
  EXPECT_EQ(touch(), (Events{{TeamSkillTapped, {kJun, 1001}}}));

  // A list leaves room for the chosen frame around each card.
  simple.setScale(0.5f);
  simple.SetListView();
  const engine::Size chosen = simple.findByName("card_chioce")->contentSize();
  // The reported size takes in the card's own scale: at 0.5, a chosen frame 200 wide would give a
  // card 100 wide.
  EXPECT_EQ(simple.contentSize(), (engine::Size{chosen.width / 2, chosen.height / 2}));
  EXPECT_GT(chosen.width, simple.findByName("card_base_frame")->contentSize().width);
}

TEST_F(Cards, ASlotAnswersWhenItIsEmptyOrItsCardIsChosen) {
  GameItem& hero = card();
  auto& slot = lay<GameSlotEmptyBtn>();
  // Both events start with these two keys, and a chosen card adds its local index as a third
  // number. A card that is not chosen keeps the slot silent.
  slot.setOwnerKeys(2, 3);
  EXPECT_EQ(touch(), (Events{{EmptySlotTapped, {2, 3}}}));
  slot.SetCharItem(&hero);
  EXPECT_THAT(touch(), IsEmpty());
  hero.m_bSelect = true;
  EXPECT_EQ(touch(), (Events{{ChosenSlotTapped, {2, 3, hero.m_nIndex}}}));
}

TEST_F(Cards, AnEquipmentButtonAnswersByTheStateOfItsSlot) {
  GameItem& piece = card(kPlainPiece, 3, 7);
  auto& slot = lay<GameInfoEquipItemBtn>();
  slot.setSlot(2);
  slot.SetOpen(false);
  EXPECT_THAT(touch(), IsEmpty());
  slot.SetSemiOpen(true);
  EXPECT_EQ(touch(), (Events{{EquipButtonHalfOpenTapped, {2}}}));
  // The half-open state is not taken back, so being open has to win over it.
  slot.SetOpen(true);
  EXPECT_EQ(touch(), (Events{{EquipButtonEmptyTapped, {2}}}));
  slot.SetItem(&piece);
  // A level of one digit is padded with a space to two places.
  EXPECT_EQ(ui.text("number"), " 7");
  // A filled slot raises its card's local index, where an empty one raised the slot number 2.
  EXPECT_EQ(touch(), (Events{{EquipButtonCardTapped, {piece.m_nIndex}}}));
  piece.m_bSelect = true;
  EXPECT_EQ(touch(), (Events{{EquipButtonChosenTapped, {piece.m_nIndex}}}));
}

TEST_F(Cards, ASkillExplainsItselfWhileItIsHeld) {
  // The skill's id is the card's type with one digit added: 10101 * 10 + 4 = 101014.
  const auto* skill = gameTables().probe<DataSkill>(kJun * 10 + 4);
  ui.layer().CreateToolTip();
  auto& button = lay<GameInfoSkillBtn>();
  button.SetSkill(skill);
  const auto& face = ui.get<engine::Button>("Character_button_Skill");
  bool explained = false;
  bool iconHeld = false;
  // The tooltip is gone again when hold() returns, so it is looked at from a scheduled callback
  // while the finger is down. One look that finds it is enough, since |= keeps the result.
  button.schedule("look", 0.1f, [&](float) {
    explained |= ui.layer().toolTip()->isVisible();
    iconHeld |= face.pressedImage().isVisible() && face.pressedImage().frame() == face.normalImage().frame();
  });
  ui.hold("Character_button_Skill", Driver::Seconds{0.5});
  EXPECT_TRUE(explained);
  EXPECT_TRUE(iconHeld) << "a held skill keeps showing its icon";
  EXPECT_FALSE(ui.layer().toolTip()->isVisible());
}

TEST_F(Cards, TheBattlePointDropsItsFraction) {
  // A float holds this value as 1234567.75; rounding would show 1,234,568.
  lay<GameCardBattle>().SetBattlePoint(1234567.8f);
  EXPECT_EQ(ui.text("num_battle_point"), "1,234,567");
}

/// The experience of one level of a grade, as cards grow.
int levelExp(int grade) {
  for (const DataCommonGrade& row : gameTables().GetMultData<DataCommonGrade>(DataCommonGrade::kLevelUpId)) {
    if (row.grade == grade) return row.expPerLevel;
  }
  // A grade without a row gives 0, which the gauge test refuses before it builds on the number.
  return 0;
}

// The card holds its gain already: the gauge runs forward from where the card stood before it, and the level with it.
TEST_F(Cards, TheExperienceGaugeRunsForwardOnceForEachLevelToTheCardsLevel) {
  constexpr Driver::Seconds kStep{GameExpCharCard::kGaugeStepSeconds};
  const int need = levelExp(3);
  ASSERT_GT(need, 0);
  GameItem& hero = card(kJun, 3, 4);
  hero.m_nCount = need / 2;
  auto& widget = lay<GameExpCharCard>();
  // A null card must be accepted and must not get in the way of the card that follows.
  widget.setCard(nullptr);
  widget.setCard(&hero);
  const auto& gauge = ui.get<engine::LoadingBar>("progress_bar");

  // From the middle of level 2 to the middle of level 4.
  widget.setExpProgress(2 * need);
  // The start is counted back from the card: four and a half levels less the two gained is two and
  // a half.
  EXPECT_EQ(ui.text("number"), "2");
  // A level takes one step however far the gauge runs in it: 50 to 100 at level 2, 0 to 100 at
  // level 3, 0 to 50 at level 4. Halfway through those steps it stands at 75, 50 and 25.
  for (const auto& [halfway, level] : {std::pair{75.f, "2"}, std::pair{50.f, "3"}, std::pair{25.f, "4"}}) {
    ui.run(kStep / 2);
    EXPECT_NEAR(gauge.percent(), halfway, 3);
    EXPECT_EQ(ui.text("number"), level);
    ui.run(kStep / 2);
  }
  ui.run(kStep / 2);
  EXPECT_NEAR(gauge.percent(), 50, 1);
  EXPECT_EQ(ui.text("number"), "4");

  // Within the level.
  widget.setExpProgress(need / 4);
  // The card holds half a level and gained a quarter of one, so the gauge starts at 25 and ends at
  // 50.
  EXPECT_NEAR(gauge.percent(), 25, 1);
  ui.run(2 * kStep);
  EXPECT_NEAR(gauge.percent(), 50, 1);
  EXPECT_EQ(ui.text("number"), "4");

  // Into the grade's top, where the card holds no experience and a gain past the top is lost. The screen shows the
  // card before the stage's reward reaches it; the gauge runs from there to a full one, and ends.
  hero.m_nLevel = 14;
  hero.m_nCount = need / 2;
  widget.setCard(&hero);
  hero.m_nLevel = 15;
  hero.m_nCount = 0;
  // Counting two levels back from level 15 with no experience would start at level 13. The start
  // has to come from what the last setCard() saw: level 14, half full.
  widget.setExpProgress(2 * need);
  EXPECT_EQ(ui.text("number"), "14");
  EXPECT_NEAR(gauge.percent(), 50, 1);
  ui.run(kStep / 2);
  EXPECT_NEAR(gauge.percent(), 75, 3);
  ui.run(kStep);
  EXPECT_EQ(ui.text("number"), "MAX");
  EXPECT_EQ(gauge.percent(), 100);
  // The gain was worth two levels, but no further run may follow once the top is reached.
  EXPECT_EQ(gauge.runningActionCount(), 0);

  // A card that was at the top before the stage stays full, whatever the stage gave.
  widget.setCard(&hero);
  for (const int gained : {need / 2, 2 * need}) {
    widget.setExpProgress(gained);
    EXPECT_EQ(ui.text("number"), "MAX") << gained;
    EXPECT_EQ(gauge.percent(), 100) << gained;
    EXPECT_EQ(gauge.runningActionCount(), 0) << gained;
  }
}

}  // namespace
