/*
 * Drives the enchant panel through choosing materials, receiving an answer and showing the result.
 * Materials are added and removed by the events the panel listens to, and the answer is made up
 * locally as a list of records in the item manager. The panel then stays pending while the effects
 * run and takes the used cards out of the inventory when they end or when it is closed early.
 * Tests keep the ids of their materials, since a used card no longer exists after that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/layer_event_mgr.h"
#include "management/enchant/game_management_inchant.h"
#include "management/enchant/model/enchant_rules.h"
#include "management_table.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"

namespace {

class EnchantPanel : public ManagementTable {
 protected:
  GameManagementInchant& open(GameItem& target) {
    auto& panel = ui.open<GameManagementInchant>(PopupId::ManagementEnchant);
    // The card goes in before the slots are set up, and the number beside it tells the panel
    // whether it is equipment.
    panel.setCardInfo(&target, target.isEquipment() ? 1 : 0);
    panel.slotCardSetting();
    ui.step();
    return panel;
  }

  void pick(const GameItem& material) {
    LayerEventMgr::RunLayerEvent(EventId::EnchantMaterialAdded, material.m_nSvIndex);
    ui.step();
  }

  /// What the server would answer, without the server: the records, then the event.
  void answer(std::vector<sReinforceData> records) {
    // The event carries no data, so the records must be in place before it is sent. A record that
    // starts with 0 or 1 uses its material up; one that starts with 2 gives it back.
    ItemManager::getInstancePtr()->m_ReinforceList = std::move(records);
    LayerEventMgr::RunLayerEvent(EventId::EnchantCompleted);
    ui.step();
  }

  // Looks the card up by id, because a pointer to a removed card could not be used for the
  // question.
  static bool held(CardId id) { return ItemManager::getInstancePtr()->inventory().FindCharSvIndex(id) != nullptr; }
};

TEST_F(EnchantPanel, EachMaterialShowsItsOwnChanceAndThePriceGrowsWithTheirNumber) {
  GameItem& target = card(kJun, 5);
  auto& panel = open(target);
  // Against a target of grade 5 these grades give 100, 50, 25 and 1 percent. Four materials at 250
  // each cost 1000.
  for (const int grade : {5, 4, 3, 1}) pick(card(kMina, grade));
  EXPECT_EQ(panel.materials().size(), 4U);
  EXPECT_EQ(textOf("num_inchant_rate_1"), "100%");
  EXPECT_EQ(textOf("num_inchant_rate_2"), "50%");
  EXPECT_EQ(textOf("num_inchant_rate_3"), "25%");
  EXPECT_EQ(textOf("num_inchant_rate_4"), "1%");
  EXPECT_FALSE(ui.sees("num_inchant_rate_5"));
  // Jun is of rock, who pays in blue stones: 5 x 5 x 10 for each material.
  EXPECT_EQ(panel.currentPrice().currency, eCashType::BlueStone);
  EXPECT_EQ(textOf("num_resource"), "1000");

  // Removing the second material moves the later ones up, so slot 2 now shows the 25% of the grade
  // 3 card. Three materials at 250 cost 750.
  LayerEventMgr::RunLayerEvent(EventId::EnchantMaterialRemoved, panel.materials()[1]->m_nSvIndex);
  ui.step();
  EXPECT_EQ(textOf("num_inchant_rate_2"), "25%");
  EXPECT_EQ(textOf("num_resource"), "750");
  ui.screenshot("management_enchant_choosing");
}

TEST_F(EnchantPanel, EnchantingWithoutMaterialsAsksForSomeAndSendsNothing) {
  auto& panel = open(card(kJun, 2));
  ui.tap("button_inchant");
  EXPECT_TRUE(ui.lobby().IsOpenMsgPopup(MessageId::NoMaterialSelected));
  EXPECT_FALSE(panel.isResultPending());
}

TEST_F(EnchantPanel, TheAutomaticChoiceTakesTenPlainCardsAndSkipsTheRest) {
  GameItem& target = card(kJun, 3);
  target.m_nReinforce = 2;
  // These three differ from the plain cards in level, in grade above the target's and in
  // character. None of them may be chosen.
  std::vector<const GameItem*> refused{&card(kMina, 3, 2), &card(kMina, 4), &card(kKaede, 1)};
  GameItem& enchanted = card(kMina, 1);
  enchanted.m_nReinforce = 1;
  GameItem& locked = card(kMina, 1);
  locked.m_bLock = true;
  refused.insert(refused.end(), {&enchanted, &locked});
  // Four cards each of the grades 1, 2 and 3. Ten taken from the lowest grade up are four, four
  // and two, so the limit cuts into the last grade.
  for (int plain = 0; plain < 12; ++plain) card(kMina, 1 + plain % 3);
  auto& panel = open(target);
  ui.tap("button_auto_select");
  const std::vector<GameItem*> chosen = panel.materials();
  EXPECT_EQ(chosen.size(), 10U);
  for (const GameItem* card : chosen) {
    EXPECT_THAT(refused, testing::Not(testing::Contains(card)));
    EXPECT_NE(card, &target);
    EXPECT_TRUE(card->m_bMaterialSelect);
  }
  // Lowest grade first.
  EXPECT_TRUE(std::ranges::is_sorted(chosen, {}, &GameItem::m_nGrade));

  // A target already at the highest level can gain nothing more, so the automatic choice must
  // leave the slots empty.
  GameItem& top = card(kJun, 3);
  top.m_nReinforce = enchant::kMaxLevel;
  auto& full = open(top);
  ui.tap("button_auto_select");
  EXPECT_TRUE(full.materials().empty());
}

TEST_F(EnchantPanel, TheResultLabelsEachMaterialThenTheUsedCardsLeave) {
  GameItem& target = card(kJun, 5);
  auto& panel = open(target);
  std::vector<GameItem*> materials{&card(kMina, 5), &card(kMina, 3), &card(kMina, 5)};
  for (GameItem* material : materials) pick(*material);
  // Taken now, since the first two cards are gone by the time they are looked up again.
  const std::vector<CardId> ids{materials[0]->m_nSvIndex, materials[1]->m_nSvIndex, materials[2]->m_nSvIndex};
  // The answer does not raise the target's level, so the test does it by hand. The result then
  // reads from +0 to +1.
  target.m_nReinforce = 1;
  answer({{1, 1, ids[0], materials[0]}, {0, 0, ids[1], materials[1]}, {2, 0, ids[2], materials[2]}});
  EXPECT_TRUE(panel.isResultMode());
  EXPECT_TRUE(panel.isResultPending());
  // Until the last used material's effect ends, the returned one shows nothing and every card is still held.
  EXPECT_TRUE(held(ids[0]));
  ui.run(std::chrono::seconds(3));
  EXPECT_FALSE(panel.isResultPending());
  EXPECT_FALSE(held(ids[0]));
  EXPECT_FALSE(held(ids[1]));
  EXPECT_TRUE(held(ids[2]));
  EXPECT_EQ(textOf("num_1"), "+0");
  EXPECT_EQ(textOf("num_2"), "+1");
  // A material of chance 25 gives the next try a tenth of that.
  EXPECT_THAT(ui.texts(), testing::Contains("+2%"));
  for (const int row : {1, 2, 3}) EXPECT_TRUE(ui.sees(fmt::format("num_next_status_{}", row)));
  ui.screenshot("management_enchant_result");

  ui.tap("button_complete");
  EXPECT_FALSE(panel.isResultMode());
}

TEST_F(EnchantPanel, AResultCutShortStillRemovesTheUsedCardsOnce) {
  GameItem& target = card(kJun, 5);
  auto& panel = open(target);
  GameItem& used = card(kMina, 5);
  GameItem& returned = card(kMina, 5);
  pick(used);
  pick(returned);
  const CardId usedId = used.m_nSvIndex, returnedId = returned.m_nSvIndex;
  answer({{0, 0, usedId, &used}, {2, 0, returnedId, &returned}});
  ASSERT_TRUE(panel.isResultPending());
  // Closing during the effects must finish the result at once: the used card leaves and the
  // returned one stays.
  panel.setVisible(false);
  EXPECT_FALSE(panel.isResultPending());
  EXPECT_FALSE(held(usedId));
  EXPECT_TRUE(held(returnedId));
  // Runs past the time the effects would have ended, to show that nothing more is removed
  // afterwards.
  ui.run(std::chrono::seconds(3));
  EXPECT_TRUE(held(returnedId));
}

TEST_F(EnchantPanel, AnAnswerWithNothingUsedEndsAtOnceAndRecordsPastTheTenthAreIgnored) {
  GameItem& target = card(kJun, 5);
  auto& panel = open(target);
  GameItem& kept = card(kMina, 5);
  // With no used material there is no effect to wait for, so the result is complete without
  // running the clock.
  answer({{2, 0, kept.m_nSvIndex, &kept}});
  EXPECT_FALSE(panel.isResultPending());
  EXPECT_TRUE(held(kept.m_nSvIndex));
  answer({});
  EXPECT_FALSE(panel.isResultPending());
  EXPECT_TRUE(panel.isResultMode());

  // Ten returned records without a card fill all the places. The eleventh says its card is used,
  // so the card would be gone if that record were read.
  std::vector<sReinforceData> records(10, sReinforceData{2, 0, 0, nullptr});
  GameItem& eleventh = card(kMina, 5);
  records.push_back({0, 0, eleventh.m_nSvIndex, &eleventh});
  answer(records);
  EXPECT_FALSE(panel.isResultPending());
  EXPECT_TRUE(held(eleventh.m_nSvIndex));
}

TEST_F(EnchantPanel, AUsedCharacterLeavesItsEquipmentFree) {
  GameItem& wearer = card(kMina, 2);
  GameItem& piece = card(kPencil, 1);
  ItemManager::getInstancePtr()->inventory().setWearer(piece, wearer.m_nSvIndex, 0);
  ASSERT_EQ(piece.m_nEquipSvIndex, wearer.m_nSvIndex);
  GameItem& target = card(kJun, 5);
  auto& panel = open(target);
  pick(wearer);
  panel.setVisible(false);  // nothing was sent, so nothing is removed
  EXPECT_TRUE(held(wearer.m_nSvIndex));
  open(target);
  const CardId used = wearer.m_nSvIndex;  // the card itself goes with the answer
  answer({{1, 1, used, &wearer}});
  ui.run(std::chrono::seconds(3));
  EXPECT_FALSE(held(used));
  // An index of 0 means that nobody wears the piece.
  EXPECT_EQ(piece.m_nEquipSvIndex, 0U);
}

TEST_F(EnchantPanel, AnEquipmentTargetFillsARowForEachStatItHasAndIsShownAgainOnClosing) {
  GameItem& target = card(kBlazer, 3);
  // Two filled entries with an empty one between them: the rows below must be numbered 1 and 2
  // without a gap.
  target.m_vAddAffect = {{AFFECT_TYPE::HpPlus, 10}, {ExtraAffect::kEmpty, 0}, {AFFECT_TYPE::CriPlus, 1}};
  // The fields are set directly, so the abilities have to be worked out again, here and after the
  // level changes.
  target.SetAbility();
  auto& panel = open(target);
  EXPECT_EQ(panel.mode(), enchant::Mode::Equipment);
  GameItem& material = card(kPencil, 3);
  pick(material);
  EXPECT_EQ(textOf("num_resource"), "2700");
  EXPECT_EQ(panel.currentPrice().currency, eCashType::Gold);
  target.m_nReinforce = 1;
  target.SetAbility();
  const CardId used = material.m_nSvIndex;  // the card itself goes with the answer
  answer({{1, 1, used, &material}});
  ui.run(std::chrono::seconds(3));
  EXPECT_TRUE(ui.sees("num_next_status_1"));
  EXPECT_TRUE(ui.sees("num_next_status_2"));
  EXPECT_FALSE(ui.sees("num_next_status_3"));
  EXPECT_EQ(ItemManager::getInstancePtr()->inventory().FindItemSvIndex(used), nullptr);

  // Left empty until the event arrives, so an event that never came differs from one with a wrong
  // id. Listening starts only now, so that only the closing is caught.
  std::optional<CardId> shownAgain;
  ui.open<CGameUI>().onEvent(EventId::ManagementItemTapped, [&](CardId id) { shownAgain = id; });
  panel.setVisible(false);
  ui.step(2);
  EXPECT_EQ(shownAgain, target.m_nSvIndex);
}

}  // namespace
