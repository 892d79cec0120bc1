/*
 * Opens the whole management popup in a lobby and checks how its panels, buttons and events work
 * together, above all when an action has to be refused. Tests set up the cards and the
 * representative first, because the popup chooses the card to show when it appears. They then tap
 * buttons or send events, step the lobby, and look at which message or popup is open. The item
 * manager, the user data and the material list factory are shared, so tests write to them
 * directly.
 */
#include <gtest/gtest.h>

#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "management/info/game_management_info.h"
#include "management/info/game_management_item_info.h"
#include "management/list/game_management_list.h"
#include "management/popup/game_management_popup.h"
#include "management/popup/management_panel_roles.h"
#include "management/screens.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db/data_default.h"
#include "player/item_manager.h"
#include "registry/card_state.h"
#include "support/lobby_driver.h"
#include "ui/framework/lobby/lobby_screens.h"

namespace {

constexpr DataId kJun = 10101;

class ManagementPopup : public testing::Test {
 protected:
  LobbyDriver ui{{1280, 720}, [] { registerManagementScreens(lobbyScreens()); }};

  // A popup that was never opened and one that is merely hidden both count as not shown.
  [[nodiscard]] bool isShown(PopupId id) const {
    const CGameUI* popup = ui.lobby().FindPopupUI(id);
    return popup && popup->isVisible();
  }
};

}  // namespace

TEST_F(ManagementPopup, WithoutAFocusOrARepresentativeThePanelShowsNoCardAndItsButtonsDoNothing) {
  ItemManager::getInstancePtr()->CreateItemReward(5, kJun, 1, 1, false);
  // Card 99 is not held, and card 5 is neither selected nor the representative, so the panel has
  // nothing to fall back on.
  userInfo().mainCardId = 99;
  auto& popup = ui.open<GameManagementPopup>(PopupId::Management);
  EXPECT_FALSE(popup.info()->card());
  EXPECT_EQ(popup.list()->currentCards().size(), 1U);
  for (const char* button : {"button_main_char_select", "button_lock", "button_level_up", "button_inchant"}) {
    ui.tap(button);
    ui.step(2);
  }
  // Either message would mean that the button had acted on a card even though none is shown.
  for (const MessageId message : {MessageId::AskSetRepresentChar, MessageId::AlreadyRepresentChar}) {
    EXPECT_FALSE(ui.lobby().IsOpenMsgPopup(message));
  }
  EXPECT_TRUE(popup.list()->isVisible());
}

TEST_F(ManagementPopup, ATabEventOutsideTheTwoTabsDoesNothing) {
  auto& popup = ui.open<GameManagementPopup>(PopupId::Management);
  // Only 0 and 1 are tabs. The second event shows that the same route does switch the tab when the
  // number is valid.
  LayerEventMgr::RunLayerEvent(EventId::SelectManagementTab, 7);
  ui.step(2);
  EXPECT_EQ(popup.list()->tab(), 0);
  LayerEventMgr::RunLayerEvent(EventId::SelectManagementTab, 1);
  ui.step(2);
  EXPECT_EQ(popup.list()->tab(), 1);
}

TEST_F(ManagementPopup, HidingClearsTheFocusSoTheNextShowingStartsFromTheRepresentative) {
  GameItem& first = *ItemManager::getInstancePtr()->CreateItemReward(5, kJun, 1, 1, false);
  GameItem& leader = *ItemManager::getInstancePtr()->CreateItemReward(6, kJun, 2, 1, false);
  userInfo().mainCardId = 6;
  // This flag marks the focused card and wins over the representative, card 6, while it is set.
  first.m_bSelect = true;
  auto& popup = ui.open<GameManagementPopup>(PopupId::Management);
  EXPECT_EQ(popup.info()->card(), &first);
  // Hiding clears the flag on the card itself, so the next showing finds no focus and turns to
  // card 6.
  popup.setVisible(false);
  EXPECT_FALSE(first.m_bSelect);
  popup.setVisible(true);
  ui.step();
  EXPECT_EQ(popup.info()->card(), &leader);
}

namespace {

/// A material list that offers every piece of the inventory.
class AllPieces : public ManagementMaterialList {
 public:
  void fill() {
    // The list is rebuilt from the inventory, so a second call does not list a piece twice.
    cards_.clear();
    for (GameItem* card : ItemManager::getInstancePtr()->inventory().equipment()) cards_.emplace_back(card);
  }
};

}  // namespace

TEST_F(ManagementPopup, TenMaterialsAreTheMostAndThenNoneIsUnmarkedEither) {
  // The factory has to be set before the popup opens, since the popup makes its material list
  // through it.
  GameManagementPopup::materialListFactory() = [](BaseLayer* layer) -> engine::Ref<ManagementMaterialList> {
    return CGameUI::CreateUI<AllPieces>(layer);
  };
  for (CardId id = 1; id <= 11; ++id) ItemManager::getInstancePtr()->CreateItemReward(100 + id, 50101, 1, 1, false);
  auto& popup = ui.open<GameManagementPopup>(PopupId::Management);
  // The cast to a reference throws if the popup holds another kind of list, so a factory that was
  // not used shows up here.
  auto& list = dynamic_cast<AllPieces&>(*popup.materialList());
  list.fill();
  for (CardId id = 101; id <= 110; ++id) popup.selectReinforceListItem(id);
  // Counts anew at each call, as the mark sits on the card and changes with every selection.
  const auto marked = [&] {
    return std::ranges::count_if(list.currentCards(), [](const auto& card) { return card->m_bMaterialSelect; });
  };
  EXPECT_EQ(marked(), 10);
  popup.selectReinforceListItem(111);
  // Piece 101 is already marked. With ten chosen, selecting it again does not free its place.
  popup.selectReinforceListItem(101);
  EXPECT_EQ(marked(), 10) << "neither an eleventh nor an unmarking";
  // The factory outlives the popup, so it is put back to keep this list out of later tests.
  GameManagementPopup::materialListFactory() = nullptr;
}

TEST_F(ManagementPopup, TheGuidesFingerOnAnEmptyListFailsTheStep) {
  ui.open<GameManagementPopup>(PopupId::Management);
  bool next = false;
  // The guide must go on to its next step even though there is no card to point at. The flag
  // records that, and the error check follows only once it is set.
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::GuideRunNextStep, [&next](simple::mem_istream&) { next = true; });
  LayerEventMgr::RunLayerEvent(EventId::GuideFocusManagementCard, 0);
  ui.waitUntil([&] { return next; });
  EXPECT_TRUE(guideManager().hasErrorProcess());
}

TEST_F(ManagementPopup, TooFewGemsForAnInventoryStepSaySoAndTheLargestSizeOffersNothing) {
  ItemManager& items = *ItemManager::getInstancePtr();
  items.SetCash(eCashType::Gem, 0);
  // A size of 60 still has a next step with a price, which no gems cannot pay.
  items.m_nCharInvenMax = 60;
  ui.open<GameManagementPopup>(PopupId::Management);
  ui.tap("button_plus");
  ui.step(2);
  EXPECT_TRUE(ui.lobby().IsOpenMsgPopup(MessageId::NotEnoughGemsToExpand));
  // The message is closed first, or it would still be open for the checks on the largest size.
  ui.lobby().CloseMsgPopup();
  ui.step(2);

  items.SetCash(eCashType::Gem, 100000);
  // At the largest size there is no next step, so neither the question nor the shortage message
  // appears, however many gems are held.
  items.m_nCharInvenMax = gameConstants().inventorySizeMax;
  ui.tap("button_plus");
  ui.step(2);
  EXPECT_FALSE(ui.lobby().IsOpenMsgPopup(MessageId::AskExpandCharInventory));
  EXPECT_FALSE(ui.lobby().IsOpenMsgPopup(MessageId::NotEnoughGemsToExpand));
}

TEST_F(ManagementPopup, ABusyCardRefusesLevelUpAndEnchantWithItsStateMessage) {
  GameItem& card = *ItemManager::getInstancePtr()->CreateItemReward(5, kJun, 2, 1, false);
  userInfo().mainCardId = 5;
  auto& popup = ui.open<GameManagementPopup>(PopupId::Management);
  ASSERT_EQ(popup.info()->card(), &card);
  const std::pair<CardState, MessageId> cases[] = {{CardState::Away, MessageId::CardAway},
                                                   {CardState::Training, MessageId::CardInTraining},
                                                   {CardState::Injured, MessageId::CardInjured},
                                                   {CardState::BeingCured, MessageId::CardBeingCured}};
  for (const auto& [state, message] : cases) {
    // The state changes while the popup stays open, so the buttons have to read it from the card
    // at the moment of the tap.
    card.m_nState = state;
    for (const char* button : {"button_level_up", "button_inchant"}) {
      SCOPED_TRACE(button);
      ui.tap(button);
      ui.step(2);
      EXPECT_TRUE(ui.lobby().IsOpenMsgPopup(message));
      EXPECT_FALSE(isShown(PopupId::ManagementLevelUp));
      EXPECT_FALSE(isShown(PopupId::ManagementEnchant));
      // Closed after each button, because a message left open would satisfy the next check without
      // a new refusal.
      ui.lobby().CloseMsgPopup();
      ui.step(2);
    }
  }
}

TEST_F(ManagementPopup, ACardAtTheTopEnchantLevelRefusesTheEnchantWith8003) {
  GameItem& card = *ItemManager::getInstancePtr()->CreateItemReward(5, kJun, 2, 1, false);
  // Level 5 is the top for enchanting, so the popup answers with a message and does not open the
  // enchant screen.
  card.m_nReinforce = 5;
  userInfo().mainCardId = 5;
  ui.open<GameManagementPopup>(PopupId::Management);
  ui.tap("button_inchant");
  ui.step(2);
  EXPECT_TRUE(ui.lobby().IsOpenMsgPopup(MessageId::EnchantAtMaximum));
  EXPECT_FALSE(isShown(PopupId::ManagementEnchant));
}

TEST_F(ManagementPopup, TheTopLevelAPieceInTheWorkshopAndAFighterWithoutAFreeSlotSayWhyNothingHappens) {
  // Grade 2 tops out at level 10.
  GameItem& fighter = *ItemManager::getInstancePtr()->CreateItemReward(5, kJun, 2, 10, false);
  GameItem& piece = *ItemManager::getInstancePtr()->CreateItemReward(6, 50101, 1, 1, false);
  // The state called Training for a fighter reads as being in the workshop for a piece of
  // equipment.
  piece.m_nState = CardState::Training;
  userInfo().mainCardId = 5;
  auto& popup = ui.open<GameManagementPopup>(PopupId::Management);
  ui.tap("button_level_up");
  ui.step(2);
  EXPECT_TRUE(ui.seesText("This fighter is at the highest level of its grade."));
  EXPECT_FALSE(isShown(PopupId::ManagementLevelUp));
  ASSERT_TRUE(ui.lobby().CloseMsgPopup());
  ui.step(2);
  // Opens the item panel for the piece while the fighter stays the card in the main panel.
  popup.showItemInfoShow(true, false, piece.m_nSvIndex);
  ui.step(2);
  ASSERT_NE(popup.itemInfo(), nullptr);
  // The button is looked up inside the item panel because the main panel has one of the same name,
  // which would act on the fighter.
  ui.tap(popup.itemInfo()->findByName("button_inchant"));
  ui.step(2);
  EXPECT_TRUE(ui.seesText("This equipment is in the workshop."));
  EXPECT_FALSE(isShown(PopupId::ManagementEnchant));
  ASSERT_TRUE(ui.lobby().CloseMsgPopup());
  ui.step(2);
  // A fighter whose grade opens no slot has none free for the piece.
  fighter.m_nTier = 0;
  // The piece is made ready again so that only the missing slot can stop it from being equipped.
  piece.m_nState = CardState::Ready;
  popup.showItemInfoShow(true, false, piece.m_nSvIndex);
  ui.step(2);
  ui.tap(popup.itemInfo()->findByName("button_equip"));
  ui.step(2);
  EXPECT_TRUE(ui.seesText("This fighter has no free equipment slot."));
}
