/*
 * Drives the reward and consumable cells through their setters and reads back the nodes they show.
 * The reward tests run a table of cases through cells that already held something else, so a value
 * left from an earlier reward fails a case. The consumable test also presses use, and checks that
 * the kind in the item's row decides which popup the lobby opens.
 */
#include <gtest/gtest.h>

#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "data/records/world.h"
#include "player/items/item_consume_bag.h"
#include "shop/cells/game_consume_item.h"
#include "shop/cells/game_reward_item.h"
#include "shop/consumables/game_item_use_popup.h"
#include "support/lobby_driver.h"
#include "ui/framework/lobby/lobby_screens.h"

TEST(RewardCell, ShowsEachKindAndNothingOfTheRewardBefore) {
  struct Case {
    eReward type;
    int id;
    int count;
    bool hasIcon;
    std::string number;
    int stars = 0;
  };
  // Which argument gives the number depends on the type. Gold takes it from the id, so id 5000
  // with count 7 shows 5000, while Food and Jewel take it from the count. For Character and Item
  // the count is the number of stars, and no number is shown. The last four cases have no icon and
  // must leave the cell blank.
  const Case cases[] = {
      {eReward::Gold, 5000, 7, true, "5000"},
      {eReward::Gem, 0, -1, true, ""},
      {eReward::Character, 10101, 3, true, "", 3},
      {eReward::Item, 50101, 6, true, "", 6},
      {eReward::ConsumeItem, 101, 0, true, ""},
      {eReward::Food, 501, 4, true, "4"},
      {eReward::Jewel, 1001, 2, true, "2"},
      {eReward::FoodIngredients, 1, 12, true, "12"},
      {eReward::SkillMaterial, 0, 9, true, "9"},
      {eReward::SkillMaterial, 4, 9, true, "9"},
      {eReward::GachaTicket, 0, 1, true, "1"},
      {eReward::Character, 99, 3, false, ""},
      {eReward::SkillMaterial, 5, 9, false, ""},
      {eReward::SelectBox, 1, 1, false, ""},
      {eReward{21}, 5, 5, false, ""},
  };
  ScreenDriver ui;
  float x = -600;
  for (const Case& reward : cases) {
    SCOPED_TRACE(fmt::format("type {}, id {}", reward.type, reward.id));
    auto& cell = ui.open<GameRewardItem>();
    // exchange() hands back the old x, so the first cell stands at -600, the next at -508, and the
    // screenshot shows them side by side.
    cell.setPositionX(std::exchange(x, x + 92));
    // These two fills put stars, a number and consumable data into the cell, which the third fill
    // has to clear.
    cell.setReworld(eReward::Character, 10201, 5);
    cell.setReworld(eReward::Food, 501, 8);
    cell.setReworld(reward.type, reward.id, reward.count);

    // The bool is compared with a count: true means exactly one child, so an icon stacked on an
    // older one fails as well.
    EXPECT_EQ(cell.get("node_consumeitem_img")->children().size(), reward.hasIcon);
    EXPECT_EQ(cell.get("num")->displayedText(), reward.number);
    EXPECT_EQ(cell.get("star_off")->isVisible(), reward.stars > 0);
    EXPECT_EQ(cell.get("star_4")->isVisible(), reward.stars >= 4);
    EXPECT_EQ(cell.m_pConsumeData != nullptr, reward.type == eReward::ConsumeItem || reward.type == eReward::Food);
  }
  ui.screenshot("reward_cells");
}

TEST(RewardCell, AMonstersRewardShowsTheAmountOfACurrencyAndOneOfEachThing) {
  struct Case {
    eReward type;
    uint32_t param;
    std::string number;
  };
  // As the monsters' rows name them: gold and stones by amount, rice, a rice ball and guild goods one each.
  const Case cases[] = {
      {eReward::Gold, 500, "500"},        {eReward::BlueStone, 120, "120"}, {eReward::FoodIngredients, 1, "1"},
      {eReward::ConsumeItem, 501, "1"},   {eReward::SkillMaterial, 0, "1"}, {eReward::Item, 50201, ""},
      {eReward::FoodIngredients, 99, ""},
  };
  ScreenDriver ui;
  auto& cell = ui.open<GameRewardItem>();
  for (const Case& reward : cases) {
    SCOPED_TRACE(fmt::format("type {}, param {}", reward.type, reward.param));
    DataBossReward row;
    row.rewardType = reward.type;
    // The parameter is an amount for Gold and BlueStone but an id for the rest, so ConsumeItem 501
    // shows 1 and not 501. The cell is reused, so Item 50201 also has to clear the 1 left by the
    // case before it.
    row.rewardParam1 = reward.param;
    cell.setBossReward(row);
    EXPECT_EQ(cell.get("num")->displayedText(), reward.number);
    EXPECT_FALSE(cell.get("star_off")->isVisible()) << "a card shows no grade";
  }
}

TEST(ConsumeCell, ShowsACountOfZeroAndOpensThePopupOfItsKind) {
  LobbyDriver ui{{1280, 720}, [] {
                   lobbyScreens().addPopup<GameItemUsePopup>(PopupId::ItemUse);
                   lobbyScreens().addPopup<GameItemInfoPopup>(PopupId::ItemInfo);
                 }};
  auto& cell = ui.open<GameConsumeItem>();
  // A local copy, so that changing its kind further down leaves the shared table alone. The second
  // onUse() opens the other popup only if the held item reads this very row, which therefore has
  // to outlive it.
  DataConsumeItem row = *gameTables().GetNormalData<DataConsumeItem>(101);
  const auto held = engine::make<CConsumeItem>(row, 0);
  cell.SetConsumeItem(held);
  EXPECT_EQ(ui.text("num"), "0");

  cell.onUse();
  EXPECT_EQ(ui.lobby().GetLastHistory(), PopupId::ItemUse);
  auto* use = dynamic_cast<GameItemInfoPopup*>(ui.lobby().FindPopupUI(PopupId::ItemUse));
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->consumeItem(), held.get()) << "the popup shows the held item";
  row.consumeKind = ConsumeType::CureTimeAccel;
  cell.onUse();
  EXPECT_EQ(ui.lobby().GetLastHistory(), PopupId::ItemInfo);

  cell.SetConsumeItem(nullptr);
  EXPECT_FALSE(cell.isVisible());
}
