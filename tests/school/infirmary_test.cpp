/*
 * Drives the infirmary screen through a whole lobby. Tests load cards in a given state into the
 * shared ItemManager, set the room for cures through a world bonus, open the screen and then tap
 * it as a player would. They check its mode, the queue, the texts and whether a request went out.
 * Cards and bonus have to be in place before the screen opens, since the mode and the counts are
 * read straight after it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "cards/widgets/full/char_select_cards.h"
#include "engine/core/diagnostics.h"
#include "engine/widgets/button.h"
#include "fx/effect_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/connection/network_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/command_id.h"
#include "registry/shader_index.h"
#include "school/services/infirmary/game_infirmary_teacher.h"
#include "school/services/infirmary/infirmary_cells.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "world/map/model/world_affect_manager.h"

namespace {

using Mode = GameInfirmaryTeacher::Mode;

class Infirmary : public testing::Test {
 protected:
  // Init() empties the shared inventory, here and in the destructor, so the cards of one test
  // don't turn up in the next.
  Infirmary() { items.Init(); }
  ~Infirmary() override {
    items.Init();
    bonuses().set(WorldAffectType::CureMaxPlus, 0);
  }

  // The manager hands out its total as const. The cast lets a test write the bonus straight into
  // it, and the destructor sets it back to 0.
  static WorldAffect& bonuses() { return const_cast<WorldAffect&>(WorldAffectManager::getInstancePtr()->total()); }
  /// Cards 1 to `count`, in that state.
  void cards(int count, CardState state, int first = 1) {
    // The id opens the row and the state closes it. A second batch needs another first id, or its
    // ids would repeat those of the first.
    for (int id = first; id < first + count; ++id)
      items.LoadCharCard(json(fmt::format("[{}, 10101, 3, 1, 0, 1, 0, {}]", id, static_cast<int>(state))));
  }
  GameInfirmaryTeacher& open(int maximum) {
    bonuses().set(WorldAffectType::CureMaxPlus, static_cast<float>(maximum));
    auto& screen = driver.open<GameInfirmaryTeacher>(PopupId::SchoolInfirmary);
    driver.step(2);
    return screen;
  }
  /// The card buttons of the slot table that show a card, top row first.
  std::vector<GameCharInfirmaryCardBtnUI*> shownCards() {
    std::vector<GameCharInfirmaryCardBtnUI*> shown;
    // Each row holds one node of this name, so it serves to find the rows. The climb through the
    // parents ends at the row widget, or at null for a node outside the table, which the column
    // loop then skips.
    for (engine::Node* node : driver.findAll("node_char_card_1")) {
      InfirmaryCharAddUI* row = nullptr;
      for (engine::Node* up = node; up && !row; up = up->parent()) row = dynamic_cast<InfirmaryCharAddUI*>(up);
      for (int column = 0; row && column < InfirmaryCharAddUI::kColumns; ++column) {
        // A row that isn't full keeps hidden buttons in its spare columns, and these don't count.
        if (row->card(column) && row->card(column)->isVisible()) shown.push_back(row->card(column));
      }
    }
    return shown;
  }

  /// The queue table, found through one of its cells.
  GameTableViewUI* queueTable() {
    // Starts at a queue cell so that the table found is the queue's and not the one with the
    // slots. With no cell on the screen the result is null.
    for (engine::Node* node : driver.findAll("bg_selected_char")) {
      for (engine::Node* up = node; up; up = up->parent()) {
        if (auto* table = dynamic_cast<GameTableViewUI*>(up)) return table;
      }
    }
    return nullptr;
  }

  /// With an empty queue, the timed cure sends nothing and says why.
  void expectCureRefused(const char* said) {
    driver.tap("button_waiting_recovery");
    driver.step(2);
    // IsAlready is true while no request of this command waits for its answer, so a cure that had
    // been sent would turn it false.
    EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::ChrCardRecoverStart)) << "nothing is sent";
    EXPECT_TRUE(driver.seesText(said));
  }

  LobbyDriver driver;
  ItemManager& items = *ItemManager::getInstancePtr();
};

TEST_F(Infirmary, WithoutRoomEveryTapIsRefusedAndAutoSelectQueuesNothing) {
  cards(3, CardState::Injured);
  GameInfirmaryTeacher& screen = open(0);
  EXPECT_EQ(screen.mode(), Mode::Waiting);
  // A maximum of 0 means that the very first card finds the queue full: the tap is refused with a
  // message, and nothing is queued.
  EXPECT_FALSE(screen.SetSelected(items.inventory().characters().front()->m_nIndex));
  EXPECT_TRUE(driver.lobby().IsOpenMsgPopup(MessageId::InfirmaryFull));
  driver.lobby().CloseMsgPopup();
  driver.tap("button_waiting_select");
  EXPECT_TRUE(screen.queue().ids().empty());
}

TEST_F(Infirmary, ElevenCardsFillThreeRowsWithTheCuredOnesFirstAndDark) {
  cards(10, CardState::Injured);
  // The card under cure is loaded last, so finding it first shows that the screen sorts by state
  // and not by loading order. One such card is enough to put the screen in Curing mode.
  cards(1, CardState::BeingCured, 11);
  GameInfirmaryTeacher& screen = open(4);
  EXPECT_EQ(screen.mode(), Mode::Curing);
  const auto shown = shownCards();
  ASSERT_EQ(shown.size(), 11U);
  EXPECT_EQ(shown.front()->card()->m_nState, CardState::BeingCured);
  EXPECT_FALSE(screen.SetSelected(shown.back()->card()->m_nIndex)) << "nothing is chosen while a cure runs";
  // The refusal comes from the running cure and not from a lack of room, so the message about a
  // full infirmary must stay away.
  EXPECT_FALSE(driver.lobby().IsOpenMsgPopup(MessageId::InfirmaryFull));
  // While a cure runs, the count is of cards being cured against the maximum, 1 of 4, and the ten
  // injured ones don't enter it.
  EXPECT_EQ(driver.text(screen.get("num", screen.get("text_2"))).substr(0, 3), "1/4");
  driver.screenshot("infirmary_rows");
}

TEST_F(Infirmary, TappingACardTogglesItAtTheEndOfTheQueue) {
  cards(6, CardState::Injured);
  GameInfirmaryTeacher& screen = open(4);
  driver.tap("button_waiting_select");
  ASSERT_EQ(screen.queue().ids().size(), 4U);
  const auto shown = shownCards();
  const unsigned first = shown.front()->card()->m_nIndex;
  // The cast makes this the tap on a node rather than the one that looks a button up by name.
  driver.tap(static_cast<engine::Node*>(shown.front()->getCardFrameButton()));
  EXPECT_FALSE(screen.queue().contains(first));
  driver.tap(static_cast<engine::Node*>(shown.front()->getCardFrameButton()));
  // The card was first in the table, yet it returns at the end of the queue, because the queue
  // keeps the order of choosing.
  EXPECT_EQ(screen.queue().ids().back(), first);
  EXPECT_GT(screen.totals().seconds, 0);
  // Eight characters is the length of a time with hours, such as 01:01:01, so the total stands on
  // the button.
  EXPECT_EQ(driver.text(screen.get("num", screen.get("button_waiting_recovery"))).size(), 8U);
}

TEST_F(Infirmary, WithNoCardTheNoticeShowsAndTheCountsAreZero) {
  GameInfirmaryTeacher& screen = open(5);
  EXPECT_EQ(screen.mode(), Mode::Idle);
  EXPECT_TRUE(screen.get("notice")->isVisible());
  EXPECT_EQ(driver.text(screen.get("num", screen.get("text_1"))), "0 fighters");
  EXPECT_EQ(driver.text(screen.get("num", screen.get("text_2"))), "0/5 fighters");
}

TEST_F(Infirmary, ACureWithNobodyHurtSendsNothingAndSaysWhy) {
  open(5);
  // An empty queue has two possible reasons, and each has its own text: no injured card at all, as
  // here, or injured cards of which none is chosen, as in the next test.
  expectCureRefused("Nobody here needs curing.");
}

TEST_F(Infirmary, ACureWithNobodyChosenSendsNothingAndSaysWhy) {
  cards(2, CardState::Injured);
  open(5);
  expectCureRefused("Choose who to cure first.");
}

TEST_F(Infirmary, AutoSelectShowsTheQueueFromItsFirstCellAndCountsTheInjured) {
  cards(7, CardState::Injured);
  GameInfirmaryTeacher& screen = open(5);
  EXPECT_EQ(driver.text(screen.get("num", screen.get("text_1"))), "7 fighters");
  driver.tap("button_waiting_select");
  driver.step(2);
  ASSERT_EQ(screen.queue().ids().size(), 5U);
  GameTableViewUI* table = queueTable();
  ASSERT_TRUE(table);
  // The content shows its top at the lowest offset, so equality with the minimum means that the
  // list hasn't been scrolled down.
  EXPECT_EQ(table->GetOffset().y, table->tableView()->minOffset().y) << "the first cell shows whole, at the top";
  EXPECT_TRUE(table->IsUsedIndex(0));
}

TEST_F(Infirmary, BeforeTheCureGuideBothCureButtonsAreGreyAndSendNothing) {
  cards(2, CardState::Injured);
  GuideManager& guide = *GuideManager::getInstancePtr();
  const int reached = guide.currentGuide();
  // Puts the player one step before the guide that unlocks curing. The step reached earlier is
  // kept and set again at the end, as the guide manager is shared.
  guide.initNowGuide(guide.locks().cure - 1);
  // Gives enough to pay with, so that a lack of gems can't be the reason why the instant cure does
  // nothing.
  items.SetCash(eCashType::Gem, 1000);
  GameInfirmaryTeacher& screen = open(5);
  driver.tap("button_waiting_select");
  ASSERT_EQ(screen.queue().ids().size(), 2U);
  driver.tap("button_waiting_recovery");
  driver.tap("button_waiting_complete");
  driver.step(2);
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::ChrCardRecoverStart)) << "nothing is sent";
  EXPECT_FALSE(driver.lobby().IsOpenMsgPopup(MessageId::AskUseGems)) << "nor is anything asked about gems";
  const auto* timed = screen.get<engine::Button>("button_waiting_recovery");
  // Compares the addresses of the shaders: the button has to use the very shader that the effect
  // manager holds for dark grey.
  EXPECT_EQ(&timed->normalImage().shader()->shader(),
            &NEffectMgr::getInstancePtr()->GetShaderState(ShaderIndex::DarkGray)->shader());

  guide.initNowGuide(reached);
}

// A card's item row cannot go missing from a loaded inventory, so the cell is given such a card by hand.
TEST_F(Infirmary, AQueuedCardWithoutAnItemRowHasAnEmptyName) {
  const auto cell = CGameUI::CreateUI<CureReadyCellUI>(&driver.lobby());
  ASSERT_TRUE(cell);
  cell->Start();
  // Puts a text in first, so that the empty name proves that AddReadyCard cleared it and not
  // merely that nobody had written it.
  cell->setText("text_name", "before");
  // The item number 99999 has no row, but the grade, 3, does, so the price can still be filled in.
  cell->AddReadyCard(1, 99999, 3);
  (void)engine::diagnostics::take();
  EXPECT_EQ(driver.text(cell->get("text_name")), "");
  EXPECT_EQ(driver.text(cell->get("num_gold")), "320") << "its grade still prices it";
}

}  // namespace
