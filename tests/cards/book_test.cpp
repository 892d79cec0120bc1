// The collection book's frames and pages, the card illustration and the grade-up results, each on its own.

#include "card_table.h"
#include "cards/book/game_illustrate_card.h"
#include "cards/book/game_illustrate_char_info.h"
#include "cards/book/game_illustrate_item_info.h"
#include "cards/book/game_illustrate_popup.h"
#include "cards/book/game_spine_illustrate_popup.h"
#include "cards/grade_up/lobby_advance_item_popup.h"
#include "cards/grade_up/lobby_advance_popup.h"
#include "cards/screens.h"
#include "data/data_files.h"
#include "data/normal_data_mgr.h"
#include "data/records/affect.h"
#include "data/records/card_bonuses.h"
#include "data/records/cards.h"
#include "data/string_table.h"
#include "data/table_set.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "support/engine/screen_fit.h"
#include "support/shown_widgets.h"
#include "ui/framework/lobby/lobby_screens.h"

namespace {

using enum EventId;
using namespace std::chrono_literals;

/// Loads the table from its file without a row: only the three heading lines stay.
void emptyTable(MapTable table, std::string_view file) {
  const std::string text = readDataFile(file).value();
  std::size_t end = 0;
  // Each pass moves just past the next line break, so after three the offset is the length of the
  // headings. The file must have three breaks: a failed find gives npos, and npos + 1 wraps to 0.
  for (int line = 0; line < 3; ++line) end = text.find('\n', end) + 1;
  const std::string headings = text.substr(0, end);
  NNormalDataMgr::getInstancePtr()->reload(table, [&](std::string_view) { return std::optional{headings}; });
}

/// What the book's frames raise, with its payload as they write it.
struct BookTap {
  // Lets whole lists of taps be compared in one expectation.
  bool operator==(const BookTap&) const = default;
  friend void PrintTo(const BookTap& tap, std::ostream* out) {
    *out << toInt(tap.id) << " " << tap.first << " " << tap.second << " " << tap.flag;
  }

  // The meaning of the numbers depends on the event. For the two collection events they are card
  // type and grade, with the flag as the scroll request. For the world skill events the first is
  // the card's own index and the second the slot.
  EventId id;
  int first = 0;
  int second = 0;
  bool flag = false;
};

// Fixture that opens a listening screen beside the table, so that a touch on a frame can be judged
// by the events it raises. Handlers append to a list, and the tap helper hands that list over and
// empties it.
class Book : public CardTable {
 protected:
  Book() {
    ear_ = &ui.open<CGameUI>();
    for (const EventId id : {ShowCollectionChar, ShowCollectionItem}) {
      // The id is captured by value because the one handler body serves both events and must
      // record which of them arrived.
      ear_->onEvent(id, [this, id](int card, int grade, bool scroll) { taps_.push_back({id, card, grade, scroll}); });
    }
    ear_->onEvent(WorldSkillSlotTapped, [this](CardId card, int slot) {
      taps_.push_back({WorldSkillSlotTapped, static_cast<int>(card), slot});
    });
    // This event has no slot, so the second number stays 0.
    ear_->onEvent(WorldSkillCardTapped, [this](CardId card) {
      taps_.push_back({WorldSkillCardTapped, static_cast<int>(card)});
    });
  }

  // Touches what lies on the table, optionally with a drag, and returns the events that followed.
  // The exchange leaves the list empty, so a later call never returns taps from an earlier one.
  std::vector<BookTap> tap(float drag = 0) {
    touch(drag);
    ui.step();
    return std::exchange(taps_, {});
  }

  /// The x of each star shown.
  static std::vector<int> stars(GameIllustrateGradeCard& frame) {
    std::vector<int> places;
    // Goes by star number and not from left to right, so the order of the result tells which
    // picture sits where. A hidden star adds nothing.
    for (int star = 1; star <= GameIllustrateGradeCard::kStarCount; ++star) {
      const engine::Node* picture = frame.findByName(fmt::format("grade_star_{}", star));
      if (picture->isVisible()) places.push_back(static_cast<int>(picture->position().x));
    }
    return places;
  }

  CGameUI* ear_ = nullptr;
  std::vector<BookTap> taps_;
};

// The first number given to a frame picks the kind: 1 raises the character event, 2 the item
// event, and 3 raises neither. The name frame has no grade of its own and asks for 6, while the
// graded frame passes on the grade it was given.
TEST_F(Book, TheNameFramesAskForTheTopGradeAndTheGradedOnesForTheirOwn) {
  auto& named = lay<GameIllustrateCard>();
  named.setData(2, kRarePiece);
  EXPECT_EQ(ui.text("txt_name"), row(kRarePiece)->name);
  EXPECT_EQ(ui.text("txt_modifier"), row(kRarePiece)->modifier);
  EXPECT_TRUE(ui.sees("node_item_img") && !ui.sees("node_char_img"));
  ui.screenshot("cards_book_name_frame");
  EXPECT_EQ(tap(), (std::vector<BookTap>{{ShowCollectionItem, kRarePiece, 6, false}}));
  named.setData(1, kKaede);
  EXPECT_EQ(tap(), (std::vector<BookTap>{{ShowCollectionChar, kKaede, 6, false}}));
  EXPECT_TRUE(tap(80).empty()) << "a drag is no tap";
  named.setData(3, kKaede);
  EXPECT_TRUE(tap().empty()) << "another kind asks for nothing";

  // The named frame goes first, so that the touches and lookups below meet the graded one.
  clearTable();
  auto& graded = lay<GameIllustrateGradeCard>();
  graded.setData(1, kJun, 3);
  EXPECT_EQ(stars(graded), (std::vector{-22, 0, 22}));
  // The choice frame needs both the card type and the grade to match, as the two calls show.
  graded.setSelectCard(kJun, 4);
  EXPECT_FALSE(ui.sees("character_choice_frame")) << "another grade of the same card";
  graded.setSelectCard(kJun, 3);
  EXPECT_TRUE(ui.sees("character_choice_frame"));
  ui.run(1.5s);
  ui.screenshot("cards_book_grade_frame");
  EXPECT_EQ(tap(), (std::vector<BookTap>{{ShowCollectionChar, kJun, 3, false}}));

  // Stars stand 22 apart around the middle. An odd count has one at 0, an even count is shifted by
  // half a step, as with -11 and 11 for six. For grade 5 the fifth star takes the centre, hence 0
  // at the end of the list. Grade 9 shows the same six places as grade 6.
  const std::pair<int, std::vector<int>> grades[] = {{0, {}},
                                                     {1, {0}},
                                                     {5, {-44, -22, 22, 44, 0}},
                                                     {6, {-55, -33, -11, 11, 33, 55}},
                                                     {9, {-55, -33, -11, 11, 33, 55}}};
  for (const auto& [grade, places] : grades) {
    graded.setStar(grade);
    EXPECT_EQ(stars(graded), places) << "grade " << grade;
  }
}

TEST_F(Book, WorldSkillFramesTellTheirCardAndSlot) {
  GameItem& kaede = card(kKaede, 4);
  auto& slot = lay<GameWorldSkillCharCard>();
  // The slot number is set before a card is there, and -1 is passed through to the event
  // unchanged.
  slot.setSlotNumber(-1);
  EXPECT_TRUE(tap().empty()) << "no card yet";
  slot.SetCharItem(&kaede);
  EXPECT_EQ(stars(slot).size(), 4U);
  // World skill frames name the player's own card by its index, not by its type, since the same
  // type can be owned more than once.
  EXPECT_EQ(tap(), (std::vector<BookTap>{{WorldSkillSlotTapped, static_cast<int>(kaede.m_nSvIndex), -1}}));
  // Giving no card hides the whole frame.
  slot.SetCharItem(nullptr);
  EXPECT_FALSE(slot.isVisible());

  clearTable();
  // The list frame lies in the middle, between two slot frames. The single event expected below
  // comes from it, so its neighbours must stay silent.
  lay<GameWorldSkillCharListCard>().SetCharItem(&kaede);
  lay<GameWorldSkillCharCard>({-120, 0}).SetCharItem(&card(kSol, 6));
  lay<GameWorldSkillCharCard>({120, 0}).SetCharItem(&card(kMina, 1));
  ui.run(1.5s);
  ui.screenshot("cards_world_skill_frame");
  EXPECT_EQ(tap(), (std::vector<BookTap>{{WorldSkillCardTapped, static_cast<int>(kaede.m_nSvIndex)}}));
}

// The values are picked to tell rounding from cutting. Health 1234.96 becomes 1235, while the
// attack ends 120.9 and 150.2 lose their fractions and give 120~150. Shares keep one decimal, so
// 12.345 reads 12.3%.
TEST_F(Book, TheCharacterPageShowsItsStatsAsTheTablesMeanThem) {
  DataAffect affect;
  affect.set(AFFECT_TYPE::HpPlus, 1234.96F);
  affect.set(AFFECT_TYPE::AtkMinPlus, 120.9F);
  affect.set(AFFECT_TYPE::AtkMaxPlus, 150.2F);
  affect.set(AFFECT_TYPE::CriPlus, 12.345F);
  affect.set(AFFECT_TYPE::CriReducePlus, 20);
  affect.set(AFFECT_TYPE::HpStealPerPlus, 5);
  const auto texts = GameIllustrateCharInfo::statTexts(affect);
  EXPECT_EQ(texts[0], "1235");
  EXPECT_EQ(texts[1], "120~150");
  EXPECT_EQ(texts[3], "12.3%");
  EXPECT_EQ(texts[5], "20.0%");
  EXPECT_EQ(texts[7], "5.0%") << "life steal is held as a percentage";

  auto& page = lay<GameIllustrateCharInfo>();
  // Descriptions are split at the break tag into at most two lines. A third part is dropped, and a
  // line left empty is hidden as well as cleared.
  const std::pair<std::string_view, std::pair<std::string, std::string>> descriptions[] = {
      {"", {"", ""}}, {"One", {"One", ""}}, {"One<br>Two", {"One", "Two"}}, {"One<br>Two<br>Three", {"One", "Two"}}};
  for (const auto& [description, lines] : descriptions) {
    showTwoLines(page, description, "text_active_info_1", "text_active_info_2");
    const auto* first = page.find<engine::Text>("text_active_info_1");
    const auto* second = page.find<engine::Text>("text_active_info_2");
    EXPECT_EQ(first->text(), lines.first) << description;
    EXPECT_EQ(second->text(), lines.second) << description;
    EXPECT_EQ(first->isVisible(), !lines.first.empty()) << description;
    EXPECT_EQ(second->isVisible(), !lines.second.empty()) << description;
  }
}

TEST_F(Book, TheCharacterPagePreviewsLevelsAndEnchantsWithinTheGrade) {
  auto& page = lay<GameIllustrateCharInfo>();
  // The level limit follows the grade, five levels for each: 15 at grade 3 here, 5 at grade 1
  // further down.
  page.setInitUI(kKaede, 3);
  EXPECT_TRUE(page.findByName("star_3")->isVisible());
  EXPECT_FALSE(page.findByName("star_4")->isVisible()) << "one star for each grade";
  EXPECT_EQ(ui.text("num_char_level"), "Lv.1/15");
  EXPECT_EQ(ui.text("num_setting_inchant"), "+0");
  // Kept from level 1 without enchants, to show later that the previews change the stat.
  const std::string plain = ui.text("num_status_1");
  // Twenty taps go past both limits, 14 steps to level 15 and 5 to +5, so the surplus taps must
  // have no effect.
  for (int taps = 0; taps < 20; ++taps) {
    ui.tap("button_level_right");
    ui.tap("button_inchant_right");
  }
  EXPECT_EQ(ui.text("num_char_level"), "Lv.15/15");
  EXPECT_EQ(ui.text("num_setting_inchant"), "+5");
  EXPECT_NE(ui.text("num_status_1"), plain);
  ui.screenshot("cards_book_character_page");

  // The same page is filled again with another character. Level and enchant must not carry over
  // from the taps above.
  page.setInitUI(kJun, 1);
  EXPECT_EQ(ui.text("num_char_level"), "Lv.1/5") << "a new fill starts again";
  EXPECT_EQ(ui.text("text_char_name"), "Jun");
  EXPECT_FALSE(page.findByName("node_char_zodiac")->children().empty());

  // A rival has neither an active skill in its slot nor a passive: Jun's stay behind no longer.
  page.setInitUI(kPunk, 1);
  for (const char* name : {"text_active_name", "text_active_cool", "text_passive_name"}) {
    EXPECT_EQ(page.find<engine::Text>(name)->text(), "") << name;
  }
  EXPECT_FALSE(ui.sees("text_active_info_1") || ui.sees("text_passive_info_1"));
  // The icon of the skill shown before must be taken out of its slot, not just have its texts
  // cleared.
  EXPECT_TRUE(page.findByName("node_skill_slot_1")->children().empty());

  // Emptied last, because the check above needs the star sign's row. The page is then filled anew
  // and has to look the row up again.
  emptyTable(MapTable::Zodiac, "jsondata/ZodiacBuffTable.csv");
  page.setInitUI(kJun, 1);
  EXPECT_TRUE(page.findByName("node_char_zodiac")->children().empty()) << "no row for the star sign";
}

TEST_F(Book, TheItemPageShowsRangesAndEmptiesWhatAnotherRowLacks) {
  auto& page = lay<GameIllustrateItemInfo>();
  page.setInitUI(kPlainPiece, 4);
  EXPECT_EQ(ui.text("num_item_level"), "Lv.1/20");
  EXPECT_EQ(ui.text("text_item_set_name"), "Classroom Set");
  const DataSetItem& set = *GameIllustrateItemInfo::getItemSetData(kPlainPiece);
  EXPECT_EQ(ui.text("text_2set_effect_info"), "Health +8.0%");
  // The last number picks the bonus value. With none at 9 the text is still built, with 0.0% in
  // the value's place.
  EXPECT_EQ(GameIllustrateItemInfo::setBonusText(set, 0, 9), "Health +0.0%") << "past the values";
  EXPECT_FALSE(ui.text("num_stat_2").empty());
  ui.screenshot("cards_book_item_page");

  DataAffect values;
  values.set(AFFECT_TYPE::DefPlus, 100);
  // The base of 100 grows by 8 at the low end and by 20 at the high end, which is 2 and 5 taken
  // four times.
  EXPECT_EQ(GameIllustrateItemInfo::statRange(values, {AFFECT_TYPE::DefPlus, 2, 5}, 4), "108~120");

  // A character's row has no set and no extra stats.
  page.setInitUI(kJun, 1);
  EXPECT_EQ(ui.text("text_item_set_name"), "");
  for (const char* text : {"text_2set_effect_info", "text_3set_effect_info", "text_4set_effect_info"}) {
    EXPECT_EQ(ui.text(text), localText("STRING_ITEM_SET_NONE")) << text;
  }
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(ui.text(fmt::format("num_stat_{}", row)), "") << row;
  EXPECT_EQ(ui.text("text_name_stat_1"), "") << "no main stat";

  // A description without its mark, and an item action, are shown with no value.
  DataSetItem odd;
  // Two bonuses made by hand, with one value each. The first text has no mark to replace, so it
  // comes back whole. The second is an action, so its mark is cut out and nothing is put in, which
  // leaves the two spaces seen in the expected text.
  odd.bonuses.resize(2);
  odd.bonuses[0].bonusText = "Calm under pressure";
  odd.bonuses[0].affectKind = AFFECT_TYPE::HpRate;
  odd.bonuses[0].bonusValues = {5};
  odd.bonuses[1].bonusText = "Stuns <n> the foe";
  odd.bonuses[1].isAction = true;
  odd.bonuses[1].bonusValues = {5};
  EXPECT_EQ(GameIllustrateItemInfo::setBonusText(odd, 0, 1), "Calm under pressure");
  EXPECT_EQ(GameIllustrateItemInfo::setBonusText(odd, 1, 1), "Stuns  the foe");
}

// Abilities hold shares as fractions and the rows show them as percentages: 0.2 gives 20.0% and
// 0.05 gives 5.0%. A row without a value before the grade-up is blank on both sides, even though
// health reaches 500 after it.
TEST_F(Book, TheGradeUpRowsScaleTheSharesAndHideWhatIsTooSmall) {
  Abilities before;
  Abilities after;
  before.set(AbilityType::CriReduce, 0.2F);
  after.set(AbilityType::CriReduce, 0.25F);
  before.set(AbilityType::MaxHpStealPer, 0.05F);
  after.set(AbilityType::MaxHpStealPer, 0.07F);
  after.set(AbilityType::Hp, 500);
  EXPECT_EQ(LobbyAdvancePopup::rowTexts(6, before, after), (std::array<std::string, 2>{"20.0%", "25.0%"}));
  EXPECT_EQ(LobbyAdvancePopup::rowTexts(8, before, after), (std::array<std::string, 2>{"5.0%", "7.0%"}));
  EXPECT_EQ(LobbyAdvancePopup::rowTexts(1, before, after), (std::array<std::string, 2>{})) << "no value before";

  // The first level of grade 2 must beat the fifth of grade 1, the last one that grade reaches on
  // the character page.
  const Abilities grown = LobbyAdvancePopup::gradeStats(kJun, 2, 1, 0);
  EXPECT_GT(grown.get(AbilityType::Hp), LobbyAdvancePopup::gradeStats(kJun, 1, 5, 0).get(AbilityType::Hp));
  // A grade without a row yields empty abilities and no failure.
  EXPECT_EQ(LobbyAdvancePopup::gradeStats(kJun, 99, 1, 0), Abilities{}) << "no such grade row";

  // A guard of 5 % is a share of 0.05, too small to show; one of 25 % shows.
  std::string grades = readDataFile("jsondata/CharacterGrade.csv").value();
  for (const auto& [grade, guard] : {std::pair{1, "5"}, std::pair{2, "25"}}) {
    // The search includes the line break before the key and the comma after it, so it matches a
    // whole id at the start of a line. Adding 1 steps over the break.
    const std::size_t start = grades.find(fmt::format("\n{},", kJun * 1000 + grade)) + 1;
    std::string line = grades.substr(start, grades.find('\n', start) - start);
    std::size_t cell = 0;
    // Skips one comma more than the index of the affect, since the id takes the first column. The
    // cell offset then stands at the start of the wanted value.
    for (std::size_t comma = 0; comma <= toIndex(AFFECT_TYPE::CriReducePlus); ++comma) cell = line.find(',', cell) + 1;
    line.replace(cell, line.find(',', cell) - cell, guard);
    // The changed copy goes to the end and leaves the old row in place, so the key occurs twice
    // and the checks below count on the later row. The text must end in a line break, or the copy
    // would join the last row.
    grades += line + "\n";
  }
  NNormalDataMgr::getInstancePtr()->reload(MapTable::CharacterGrade, [&](std::string_view) { return grades; });
  EXPECT_EQ(LobbyAdvancePopup::gradeStats(kJun, 1, 1, 0).get(AbilityType::CriReduce), 0);
  EXPECT_FLOAT_EQ(LobbyAdvancePopup::gradeStats(kJun, 2, 1, 0).get(AbilityType::CriReduce), 0.25F);
  // Both forms round here: 2.456 to one decimal gives 2.5%, and 120.97 to a whole number gives
  // 121.
  EXPECT_EQ(LobbyAdvanceItemPopup::statText(AFFECT_TYPE::CriPlus, 2.456F), "2.5%");
  EXPECT_EQ(LobbyAdvanceItemPopup::statText(AFFECT_TYPE::HpPlus, 120.97F), "121");
}

TEST_F(Book, TheIllustrationLoadsOnceAndAnyTouchClosesIt) {
  // The screens are registered before the popup is opened by its id.
  registerCardScreens(lobbyScreens());
  auto& popup = ui.open<GameSpineIllustratePopup>(PopupId::Illust);
  popup.SetSpine("illust_kaede");
  ASSERT_NE(popup.spine(), nullptr);
  // The address is kept so that a second load under the same name would show as a different
  // object.
  const auto* first = popup.spine();
  popup.SetSpine("illust_kaede");
  EXPECT_EQ(popup.spine(), first) << "the same name loads nothing";
  popup.SpineAccelRotate(true);
  ui.run(0.5s);
  ui.screenshot("cards_illustration");
  // The touch lands near a corner, to show that closing needs no particular button.
  ui.tapAt({100, 100});
  ui.step(2);
  EXPECT_FALSE(popup.isVisible());
  // Closing also clears the path. Otherwise the next call with the same name would count as
  // already loaded.
  EXPECT_TRUE(popup.spinePath().empty());
  popup.setVisible(true);
  EXPECT_EQ(popup.spine(), nullptr) << "nothing until it is given again";
}

}  // namespace

namespace {

/// Whether the tab carries the mark of a reward that waits.
bool hasBadge(LobbyDriver& ui, std::string_view tab) {
  // The leading colons reach the global helper that takes a node. Without them the lookup would
  // stop at this function, which has the same name.
  return ::hasBadge(ui.get(std::string{tab}));
}

TEST(BookBadges, OnlyTheTabsOutOfViewShowWhereARewardWaits) {
  LobbyDriver ui;
  // Four fighters are entered at grade 2, enough to complete one grade collection.
  for (const DataId type : {10101, 10201, 10301, 10401}) ItemManager::getInstancePtr()->AddCollection(type, 2);
  ui.open<GameIllustratePopup>(PopupId::Illustrate);
  ui.step(2);
  EXPECT_TRUE(hasBadge(ui, "button_tap_grade")) << "a grade collection of fighters is complete";
  for (const char* tab : {"button_tap_collect", "button_tap_char", "button_tap_item"}) {
    EXPECT_FALSE(hasBadge(ui, tab)) << tab;
  }
  ui.tap("button_tap_grade");
  EXPECT_FALSE(hasBadge(ui, "button_tap_grade")) << "the tab in view carries none";
  EXPECT_TRUE(ui.sees("button_reward"));
  // The book has two pairs of tabs. Going over to the items puts the fighters' reward out of view,
  // so the mark must now appear on the character tab.
  ui.tap("button_tap_item");
  EXPECT_TRUE(hasBadge(ui, "button_tap_char"));
}

// A card that arrives while the book is open, say a raid's spoils, lights its place and offers the claim of the
// collection that it completes, with the count of those complete.
TEST(BookArrivals, TheOpenBookFollowsACardAsItArrives) {
  LobbyDriver ui;
  auto& items = *ItemManager::getInstancePtr();
  CardId id = 900;
  // Indexes 901 to 905 go to five of the six cards that the collection needs. The sixth must wait
  // until the book is open.
  for (const DataId type : {10101, 10201, 10301, 10401, 10501}) items.CreateItemReward(++id, type, 1, 1, false);
  ui.open<GameIllustratePopup>(PopupId::Illustrate);
  ui.step(2);
  ASSERT_EQ(ui.text("num_take_now"), "0");
  EXPECT_FALSE(ui.sees("button_reward")) << "Class 1-C lacks its sixth";

  // Nothing reopens the book after this card is created, so the claim, the uncovered place and the
  // count must come from its own update.
  items.CreateItemReward(++id, 10601, 1, 1, false);
  ui.step(2);
  EXPECT_TRUE(ui.sees("button_reward"));
  EXPECT_FALSE(ui.sees("black_layer_card_6"));
  EXPECT_EQ(ui.text("num_take_now"), "1");
}

TEST(BookArrivals, AGradeUpIsInTheBookOnceItsResultShows) {
  LobbyDriver ui;
  auto& items = *ItemManager::getInstancePtr();
  // Created at grade 2, so an entry for grade 3 can only stem from the steps below.
  GameItem& card = *items.CreateItemReward(901, 10201, 2, 1, false);
  card.SetGrade(3);
  // Setting the grade is followed by the event that brings up the result. The flag marks a
  // character and the index names the card.
  LayerEventMgr::RunLayerEvent(EventId::CardGradedUp, true, card.m_nSvIndex);
  ui.step(2);
  EXPECT_TRUE(items.isCheckGradeCollection(10201, 3));
}

TEST(BookWithoutCollections, AnEmptyViewOpensNoPage) {
  using enum EventId;
  LobbyDriver ui;
  // Must come before the book is opened, so that the book is built from the empty table.
  emptyTable(MapTable::Collection, "jsondata/GuideCollectionTable.csv");
  // Stops the test if any collection is left, since the silence expected below would then prove
  // nothing.
  ASSERT_TRUE(gameTables().all<DataCollection>().empty());

  ui.open<GameIllustratePopup>(PopupId::Illustrate);
  // Listens in the book's place: what it would be asked to show.
  std::vector<EventId> heard;
  auto& ear = ui.open<CGameUI>();
  for (const EventId id : {ShowCollectionChar, ShowCollectionItem}) {
    // The list is captured by reference and the id by value, so each handler records the event it
    // was set up for.
    ear.onEvent(id, [&heard, id](int, int, bool) { heard.push_back(id); });
  }
  ui.step(2);
  // The second view is opened too, because it could ask for a page of its own.
  ui.tap("button_tap_item");
  ui.step(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(ui.text("num_take_max"), "0");
}

TEST(BookOnAWideScreen, TheBookFillsTheScreenBelowTheTopBar) {
  LobbyDriver ui{kWideWindow};
  auto& book = ui.open<GameIllustratePopup>(PopupId::Illustrate);
  // Half a second passes before the fit is measured, so the opening frames are not what is judged.
  ui.run(std::chrono::duration<double>{0.5});
  EXPECT_TRUE(ui.sees("button_tap_char") && ui.sees("button_preview"));
  expectFits(ui, book, Placement::Spans, "cards_book");
}

TEST(GradeUpOnAWideScreen, BothResultsStayWholeInTheMiddle) {
  LobbyDriver ui{{2340, 1080}};
  for (const auto& [type, shot] :
       {std::pair{DataId{10201}, "cards_grade_up"}, std::pair{DataId{50602}, "cards_grade_up_item"}}) {
    // Adding the type to 900 gives the two cards different indexes, 11101 and 51502.
    const GameItem& card = *ItemManager::getInstancePtr()->CreateItemReward(900 + type, type, 3, 1, false);
    // Types below 50000 count as characters here: 10201 passes true and 50602 passes false, which
    // brings up the other result.
    LayerEventMgr::RunLayerEvent(EventId::CardGradedUp, type < 50000, card.m_nSvIndex);
    ui.run(std::chrono::duration<double>{4});
    ASSERT_TRUE(ui.sees("butom_ok"));
    // Climbs from the button through its parents to the nearest screen, which is what has to fit.
    // The result screens are opened by the event, so the test has no reference of its own to them.
    const engine::Node* result = &ui.get("butom_ok");
    while (result && !dynamic_cast<const CGameUI*>(result)) result = result->parent();
    ASSERT_NE(result, nullptr);
    expectFits(ui, *result, Placement::Centred, shot);
    // Closes this result before the next pass, so that the button found there belongs to the new
    // one.
    ui.tap("butom_ok");
    ui.step(2);
  }
}

}  // namespace
